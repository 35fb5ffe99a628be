/*
 * Turns the verse engine's incremental scanner into what the workbench shows for each line.
 * setLines and replaceLines hand text to the scanner, add the number of lines handed over to
 * m_scanned, and call refresh so the poem's metre is read again. The readers (figures, metreOf,
 * cut, lastWord, lastWordSyllables, wantedGenre) read the scanner's current lines when asked and
 * keep nothing per line. Each reader checks the line index first and returns an empty or zero
 * value outside the poem.
 */
#include "ui/atelier/PoemScansion.h"

#include "verse/VerseCut.h"

#include "verse/LineScansion.h"

namespace {
QString genreLetter(RhymeGenre genre)
{
    return genre == RhymeGenre::Feminine ? QStringLiteral("f") : QStringLiteral("m");
}

// A too-long line gets only its flag and a warning, with no count, rhyme or genre. A blank scan
// keeps the default blank figures. Any other line gets its count, its rhyme letter (a dash when
// there is none), its genre letter and its warnings' texts.
LineFigures figuresOf(const PoemLine &line)
{
    LineFigures figures;
    // Checked before blank(), so a too-long line always comes back with blank false.
    if (line.scan.tooLong) {
        figures.blank = false;
        figures.tooLong = true;
        figures.warnings << TooLongLineText();
        return figures;
    }
    if (line.scan.blank())
        return figures;
    figures.blank = false;
    figures.syllables = line.scan.syllables;
    figures.rhyme = line.rhymeLetter.isEmpty() ? QStringLiteral("–") : line.rhymeLetter;
    figures.genre = genreLetter(line.scan.genre);
    for (const VerseWarning &warning : line.warnings)
        figures.warnings << warning.text;
    return figures;
}
} // namespace

void PoemScansion::setLines(const QStringList &lines)
{
    // The scanner receives the whole poem as one newline-joined text.
    m_scanner.setText(lines.join(u'\n'));
    // Counts the lines handed over, which is what takeScannedCount reports.
    m_scanned += int(lines.size());
    refresh();
}

void PoemScansion::replaceLines(int first, int removed, const QStringList &added)
{
    // Out-of-range arguments are pulled into the poem. With 10 lines, first 12 becomes 10 and
    // removed 3 becomes 0, so the added lines are appended.
    first = std::clamp(first, 0, m_scanner.lineCount());
    removed = std::clamp(removed, 0, m_scanner.lineCount() - first);
    // Lines present on both sides are overwritten in place; only the surplus is removed or
    // inserted. For example, removed 3 and added 1 gives one setLine and then removeLines(first +
    // 1, 2). Removed 1 and added 3 gives one setLine and then insertLines(first + 1, the last two
    // lines).
    const int kept = std::min(removed, int(added.size()));
    for (int i = 0; i < kept; ++i)
        m_scanner.setLine(first + i, added.at(i));
    if (removed > kept)
        m_scanner.removeLines(first + kept, removed - kept);
    if (added.size() > kept)
        m_scanner.insertLines(first + kept, added.mid(kept));
    // Only the added lines count as scanned; removals add nothing.
    m_scanned += int(added.size());
    refresh();
}

void PoemScansion::refresh()
{
    const QList<int> metres = m_scanner.metres();
    // The poem's metre is the first of the scanner's metres, or 0 when it reports none.
    m_metre = metres.isEmpty() ? 0 : metres.first();
}

LineFigures PoemScansion::figures(int line) const
{
    return line >= 0 && line < m_scanner.lineCount() ? figuresOf(m_scanner.lines().at(line)) : LineFigures();
}

int PoemScansion::takeScannedCount()
{
    // Returns the count and resets it, so each call covers only the changes since the previous
    // one.
    return std::exchange(m_scanned, 0);
}

int PoemScansion::metreOf(int line) const
{
    if (line < 0 || line >= m_scanner.lineCount())
        return 0;
    return m_scanner.lines().at(line).metre;
}

QString PoemScansion::cut(int line) const
{
    if (line < 0 || line >= m_scanner.lineCount())
        return {};
    const PoemLine &poemLine = m_scanner.lines().at(line);
    // Blank and too-long lines have no cut, matching figuresOf, which gives them no count.
    if (poemLine.scan.blank() || poemLine.scan.tooLong)
        return {};
    return QStringLiteral("%1 (%2)").arg(CutLineText(poemLine.scan, CaesuraOf(poemLine))).arg(poemLine.scan.syllables);
}

QString PoemScansion::lastWord(int line) const
{
    if (line < 0 || line >= m_scanner.lineCount())
        return {};
    const LineScan &scan = m_scanner.lines().at(line).scan;
    // Lower-cased so the word compares without regard to its capital at the head of a line.
    return scan.words.isEmpty() ? QString() : scan.wordText(int(scan.words.size()) - 1).toString().toLower();
}

int PoemScansion::lastWordSyllables(int line) const
{
    if (line < 0 || line >= m_scanner.lineCount())
        return 0;
    const LineScan &scan = m_scanner.lines().at(line).scan;
    // The last word's chosen count, or 0 for a line without words.
    return scan.words.isEmpty() ? 0 : scan.words.last().chosen;
}

// A line with a partner keeps its partner's genre; a line without one takes
// the genre opposite to the line before it.
QString PoemScansion::wantedGenre(int line) const
{
    const QList<PoemLine> &lines = m_scanner.lines();
    // A blank line, or an index outside the poem, asks for no genre.
    if (line < 0 || line >= lines.size() || figures(line).blank)
        return {};
    const PoemLine &own = lines.at(line);
    // The genre is taken only when the partner index lies inside the poem.
    if (own.partner >= 0 && own.partner < lines.size())
        return figures(own.partner).genre;
    // Walks back over blank lines to the nearest line with figures and returns the opposite genre:
    // "m" gives "f", anything else gives "m". When no earlier line has figures, the result is
    // empty.
    for (int i = line - 1; i >= 0; --i)
        if (const LineFigures earlier = figures(i); !earlier.blank)
            return earlier.genre == QStringLiteral("m") ? QStringLiteral("f") : QStringLiteral("m");
    return {};
}
