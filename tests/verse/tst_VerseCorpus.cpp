// The scansion of the classical verse corpus (tests/verse/corpus/*.txt), each
// line with its count, rhyme letter and genre as a prosody manual gives them.
// Prints the share counted right, the schemes and genres right, and every
// miss; fails only below the thresholds. Then the lines put off their metre
// in those poems (tests/verse/metre/probes.tsv), the warnings the corpus
// poems raise against those a manual gives (their "# alertes:" line), and
// the made cases of each warning (tests/verse/metre/cases.txt).
#include "VerseFixture.h"
#include "verse/PoemScanner.h"

#include <QDir>
#include <QSet>
#include <QFile>
#include <QTest>

#include <algorithm>

namespace {
// One row of a corpus file as the manual gives it: the verse, its syllable count, its rhyme letter
// and its genre ("f" or "m", as compared in corpus()). blank starts true, so a default-built entry
// stands for an empty row and keeps indices in step with ScanPoem's output.
struct ExpectedLine {
    QString text;
    int count = 0;
    QString letter;
    QString genre;
    bool blank = true;
};

// Rows starting with '#' are dropped outright, not kept as blanks. Whitespace-only rows become
// blank entries. Any other row must split into exactly four tab fields, or error is set and the
// lines read so far come back. An unopenable file also sets error and returns an empty list.
QList<ExpectedLine> readCorpusFile(const QString &path, QString &error)
{
    QList<ExpectedLine> lines;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("unreadable");
        return lines;
    }
    // Splitting on '\n' and then stripping '\r' from each row lets CRLF files read the same as LF
    // ones.
    const QStringList rows = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString row : rows) {
        row.remove(QLatin1Char('\r'));
        if (row.startsWith(QLatin1Char('#')))
            continue;
        ExpectedLine line;
        if (!row.trimmed().isEmpty()) {
            const QStringList fields = row.split(QLatin1Char('\t'));
            if (fields.size() != 4) {
                error = QStringLiteral("bad row: ") + row;
                return lines;
            }
            // The verse text keeps its spaces while letter and genre are trimmed. A count that is
            // not a number reads as 0 through toInt.
            line = {fields[0], fields[1].toInt(), fields[2].trimmed(), fields[3].trimmed(), false};
        }
        lines.append(line);
    }
    // Trailing blanks are cut so the list has as many entries as ScanPoem returns for the joined
    // text. For example, a file ending in "\n" leaves a last empty row, which is removed here; the
    // size QCOMPARE in corpus() relies on this.
    while (!lines.isEmpty() && lines.back().blank)
        lines.removeLast();
    return lines;
}

// Blank entries add empty strings, so each blank row stays an empty line at the same index once
// joined.
QString verseText(const QList<ExpectedLine> &lines)
{
    QStringList text;
    for (const ExpectedLine &line : lines)
        text << line.text;
    return text.join(QLatin1Char('\n'));
}

// The warnings of a scanned poem as "line:code", lines counted over verse
// lines only, as the corpus files' comments count them.
QStringList warningsOf(const QList<PoemLine> &lines)
{
    QStringList out;
    int verse = 0;
    for (const PoemLine &line : lines) {
        if (line.scan.blank())
            continue;
        ++verse;
        // Each warning gives its own entry, so a line with two warnings yields two "line:code"
        // strings.
        for (const VerseWarning &warning : line.warnings)
            out << QStringLiteral("%1:%2").arg(verse).arg(VerseWarningKey(warning.code));
    }
    return out;
}

// The "# alertes: 3:hiatus 7:cesure" comment of a corpus file.
QStringList expectedWarnings(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // The first "# alertes:" row wins. mid(10) skips that ten-character prefix, and SkipEmptyParts
    // keeps doubled spaces from making empty keys. An unreadable file or one with no such row
    // means no warnings are expected.
    for (const QString &row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n')))
        if (row.startsWith(QLatin1String("# alertes:")))
            return row.mid(10).split(QLatin1Char(' '), Qt::SkipEmptyParts);
    return {};
}

// A line without a rhyme letter is shown as an en dash.
QString letterShown(const PoemLine &line) { return line.rhymeLetter.isEmpty() ? QStringLiteral("\u2013") : line.rhymeLetter; }
// A file may mark a line without a rhyme either by an en dash or by a hyphen; both count as the
// same "no letter".
bool noLetter(const QString &letter) { return letter == QStringLiteral("\u2013") || letter == QLatin1String("-"); }
} // namespace

class TestVerseCorpus : public QObject {
    Q_OBJECT

private slots:
    // The shipped word lists must load before any slot runs; a failure here stops the whole test
    // case.
    void initTestCase() { QVERIFY(LoadShippedWords()); }

    void corpus()
    {
        const QString folder = QFINDTESTDATA("corpus");
        QVERIFY2(!folder.isEmpty(), "corpus folder missing");
        // Files are taken in name order, so the printed misses come out in a stable order.
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        QVERIFY(!files.isEmpty());
        int lines = 0, countsRight = 0, genresRight = 0, schemesRight = 0, lettersRight = 0;
        QStringList misses;
        for (const QString &name : files) {
            QString error;
            const QList<ExpectedLine> expected = readCorpusFile(QDir(folder).filePath(name), error);
            QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
            QStringList text;
            for (const ExpectedLine &line : expected)
                text << line.text;
            const QList<PoemLine> scanned = ScanPoem(text.join(QLatin1Char('\n')));
            // A size mismatch means the scanner split the text into a different number of lines.
            // The per-index comparisons below would then be meaningless, so the test stops.
            QCOMPARE(scanned.size(), expected.size());
            // A file's scheme counts as right only if every rhyme letter in it matches; wrong
            // counts or genres do not spoil it.
            bool schemeRight = true;
            for (int i = 0; i < expected.size(); ++i) {
                const ExpectedLine &e = expected[i];
                if (e.blank)
                    continue;
                const PoemLine &got = scanned[i];
                ++lines;
                // i + 1 is the position among the kept rows, blanks included but '#' rows
                // excluded. It can therefore differ from the line number in the file.
                const QString where = QStringLiteral("%1:%2 \u00AB %3 \u00BB").arg(name).arg(i + 1).arg(e.text);
                if (got.scan.syllables == e.count)
                    ++countsRight;
                else
                    misses << QStringLiteral("compte %1 au lieu de %2 : %3").arg(got.scan.syllables).arg(e.count).arg(where);
                // Any genre other than Feminine is reported as "m".
                const QString genre = got.scan.genre == RhymeGenre::Feminine ? QStringLiteral("f") : QStringLiteral("m");
                if (genre == e.genre)
                    ++genresRight;
                else
                    misses << QStringLiteral("genre %1 au lieu de %2 : %3").arg(genre, e.genre, where);
                const QString letter = letterShown(got);
                if (letter == e.letter || (noLetter(letter) && noLetter(e.letter))) {
                    ++lettersRight;
                } else {
                    schemeRight = false;
                    // The four-string arg fills the markers in number order: %1 letter, %2
                    // expected letter, %3 where, %4 the scanned sound. The sound therefore prints
                    // in the parentheses even though %4 stands before %3.
                    misses << QStringLiteral("rime %1 au lieu de %2 (%4) : %3").arg(letter, e.letter, where, got.scan.exactSound);
                }
            }
            if (schemeRight)
                ++schemesRight;
        }
        // Percentage of scanned lines, or 0.0 when no line was read. For example, 490 right of 500
        // gives 98.0, just at the count threshold.
        const auto share = [&](int n) { return lines ? 100.0 * n / lines : 0.0; };
        const QString figures = QStringLiteral("%1 files, %2 lines: counts %3/%2 (%4 %), genres %5/%2 (%6 %), rhyme letters %7/%2 (%8 %), schemes %9/%1")
            .arg(files.size()).arg(lines).arg(countsRight).arg(share(countsRight), 0, 'f', 1).arg(genresRight)
            .arg(share(genresRight), 0, 'f', 1).arg(lettersRight).arg(share(lettersRight), 0, 'f', 1).arg(schemesRight);
        // Figures and every miss are printed before the checks, so a failing run still lists what
        // went wrong.
        qInfo().noquote() << figures;
        for (const QString &miss : misses)
            qInfo().noquote() << "  " << miss;
        // Only counts, genres and letters have thresholds; the scheme total is printed but never
        // checked.
        QVERIFY2(share(countsRight) >= 98.0, qPrintable(figures));
        QVERIFY2(share(genresRight) >= 98.0, qPrintable(figures));
        QVERIFY2(share(lettersRight) >= 85.0, qPrintable(figures));
    }

    // Each probe takes the place of one line of a corpus poem: a line off
    // the metre must be counted as worked out and warned; a right one with
    // the same words must be counted right and not warned.
    void offMetreProbes()
    {
        const QString corpus = QFINDTESTDATA("corpus");
        QFile file(QFINDTESTDATA("metre/probes.tsv"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        int off = 0, caught = 0, right = 0, unflagged = 0, counted = 0, probes = 0;
        QStringList misses;
        for (const QString &row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            if (row.isEmpty() || row.startsWith(QLatin1Char('#')))
                continue;
            // Fields: corpus file name, verse number (1-based over non-blank lines), replacement
            // text, expected count, and "off" for a line meant to be off the metre.
            const QStringList f = row.split(QLatin1Char('\t'));
            QCOMPARE(f.size(), 5);
            QString error;
            QList<ExpectedLine> poem = readCorpusFile(QDir(corpus).filePath(f[0]), error);
            QVERIFY2(error.isEmpty(), qPrintable(f[0]));
            int verse = 0, at = -1;
            // ++verse is reached only for non-blank rows, and the loop stops at the first match.
            // For example, verse 3 in a poem whose rows are line, line, blank, line gives at = 3.
            for (int i = 0; i < poem.size() && at < 0; ++i)
                if (!poem[i].blank && ++verse == f[1].toInt())
                    at = i;
            QVERIFY2(at >= 0, qPrintable(row));
            poem[at].text = f[2];
            // Only the one text is replaced and the whole poem is rescanned, so the probe is
            // judged against the metre of its unchanged neighbours.
            const PoemLine line = ScanPoem(verseText(poem)).at(at);
            // Any value other than "off" makes the probe a right line that must not be warned.
            const bool offExpected = f[4] == QLatin1String("off");
            const bool warned = std::any_of(line.warnings.begin(), line.warnings.end(),
                                            [](const VerseWarning &w) { return w.code == VerseWarningCode::OffMetre; });
            ++probes;
            if (line.scan.syllables == f[3].toInt())
                ++counted;
            else
                misses << QStringLiteral("compte %1 au lieu de %2 : %3").arg(line.scan.syllables).arg(f[3], f[2]);
            if (offExpected) {
                ++off;
                caught += warned ? 1 : 0;
            } else {
                ++right;
                unflagged += warned ? 0 : 1;
            }
            if (warned != offExpected)
                misses << QStringLiteral("%1 : %2").arg(offExpected ? QStringLiteral("non signal\u00E9") : QStringLiteral("signal\u00E9 \u00E0 tort"), f[2]);
        }
        qInfo().noquote() << QStringLiteral("probes: %1 counted right of %2; off the metre caught %3/%4; right lines not flagged %5/%6")
                                 .arg(counted).arg(probes).arg(caught).arg(off).arg(unflagged).arg(right);
        for (const QString &miss : misses)
            qInfo().noquote() << "  " << miss;
        // At least 60 off-metre and 40 right probes must exist, and every probe must pass all
        // three checks exactly.
        QVERIFY(off >= 60);
        QVERIFY(right >= 40);
        QCOMPARE(caught, off);
        QCOMPARE(unflagged, right);
        QCOMPARE(counted, probes);
    }

    // The corpus poems raise exactly the warnings a manual gives them.
    void cleanPassages()
    {
        const QString folder = QFINDTESTDATA("corpus");
        const QStringList files = QDir(folder).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
        int falseAlarms = 0, missed = 0, clean = 0;
        QStringList misses;
        for (const QString &name : files) {
            QString error;
            const QString path = QDir(folder).filePath(name);
            const QList<ExpectedLine> poem = readCorpusFile(path, error);
            QVERIFY(error.isEmpty());
            const QStringList got = warningsOf(ScanPoem(verseText(poem)));
            const QStringList wanted = expectedWarnings(path);
            // Membership uses contains, so a warning raised twice on the same line is matched by a
            // single expected entry and is not a false alarm.
            for (const QString &w : got)
                if (!wanted.contains(w)) {
                    ++falseAlarms;
                    misses << name + QStringLiteral(" fausse alerte ") + w;
                }
            for (const QString &w : wanted)
                if (!got.contains(w)) {
                    ++missed;
                    misses << name + QStringLiteral(" alerte manquante ") + w;
                }
            // Counts the files that raise no warning at all; it is only printed.
            clean += got.isEmpty() ? 1 : 0;
        }
        qInfo().noquote() << QStringLiteral("passages: %1, with no warning %2; false alarms %3, warnings missed %4")
                                 .arg(files.size()).arg(clean).arg(falseAlarms).arg(missed);
        for (const QString &miss : misses)
            qInfo().noquote() << "  " << miss;
        // This slot does not stop on an empty folder itself; this floor of 30 files catches that
        // case.
        QVERIFY(files.size() >= 30);
        QCOMPARE(falseAlarms, 0);
        QCOMPARE(missed, 0);
    }

    // Made cases, one or more per warning: "== code line" then the poem; the
    // warning must be raised on that line (1-based over the case's lines),
    // "== - 0" a case that must raise none.
    void madeCases()
    {
        QFile file(QFINDTESTDATA("metre/cases.txt"));
        QVERIFY(file.open(QIODevice::ReadOnly));
        struct Case {
            QString code;
            int line = 0;
            QStringList text;
        };
        QList<Case> cases;
        for (const QString &row : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
            // '#' rows are skipped anywhere, even inside a case's poem.
            if (row.startsWith(QLatin1Char('#')))
                continue;
            if (row.startsWith(QLatin1String("== "))) {
                // "== code line": f[0] is the warning key or "-", and f[1] is the 1-based line. A
                // header with fewer than two words fails the test.
                const QStringList f = row.mid(3).split(QLatin1Char(' '), Qt::SkipEmptyParts);
                QVERIFY(f.size() >= 2);
                cases.append({f[0], f[1].toInt(), {}});
            } else if (!cases.isEmpty()) {
                cases.back().text << row;
            }
        }
        QSet<QString> codes;
        int passed = 0;
        // These options differ from the defaults only in weakRhyme being on.
        VerseOptions all;
        all.weakRhyme = true;
        for (Case &c : cases) {
            // The blank rows that separate cases are cut from the end so they do not become extra
            // lines of the poem.
            while (!c.text.isEmpty() && c.text.back().isEmpty())
                c.text.removeLast();
            const QList<PoemLine> lines = ScanPoem(c.text.join(QLatin1Char('\n')), all);
            const QStringList got = warningsOf(lines);
            // For "-", no warning at all may be raised. Otherwise the wanted "line:code" must
            // appear, and other warnings are allowed. For example, "== hiatus 2" passes when got
            // holds "2:hiatus".
            const bool ok = c.code == QLatin1String("-") ? got.isEmpty() : got.contains(QStringLiteral("%1:%2").arg(c.line).arg(c.code));
            if (ok)
                ++passed;
            else
                qInfo().noquote() << "  " << c.code << c.line << c.text.join(QStringLiteral(" / ")) << "->" << got.join(QLatin1Char(' '));
            codes.insert(c.code);
        }
        qInfo().noquote() << QStringLiteral("made cases: %1/%2 raise their warning").arg(passed).arg(cases.size());
        QVERIFY(cases.size() >= 20);
        QCOMPARE(passed, int(cases.size()));
        // Each of these eight codes must have its key among the case headers, so every warning has
        // at least one made case.
        for (VerseWarningCode code : {VerseWarningCode::GenreAlternation, VerseWarningCode::SingularPlural, VerseWarningCode::SelfRhyme,
                                      VerseWarningCode::Hiatus, VerseWarningCode::OffMetre, VerseWarningCode::Caesura,
                                      VerseWarningCode::MuteAfterVowel, VerseWarningCode::WeakRhyme})
            QVERIFY2(codes.contains(VerseWarningKey(code)), qPrintable(VerseWarningKey(code)));
    }
};

QTEST_GUILESS_MAIN(TestVerseCorpus)
#include "tst_VerseCorpus.moc"
