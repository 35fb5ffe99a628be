/*
 * A QSyntaxHighlighter that, for each text block, takes the letter runs chosen by wordsToCheck,
 * keeps those KnownWords lacks (unknownWords), and gives them a red spell-check underline in
 * highlightBlock. setEnabled runs the highlighting again over the whole document, so switching it
 * off clears the underlines and switching it on restores them.
 */
#include "ui/atelier/SpellingUnderline.h"

#include "spelling/KnownWords.h"

#include <QRegularExpression>

SpellingUnderline::SpellingUnderline(QTextDocument *document, KnownWords &words)
    : QSyntaxHighlighter(document), m_words(words)
{
}

void SpellingUnderline::setEnabled(bool enabled)
{
    if (enabled == m_enabled)
        return;
    m_enabled = enabled;
    rehighlight();
}

QList<SpellingUnderline::Word> SpellingUnderline::wordsToCheck(const QString &line)
{
    static const QRegularExpression letters(QStringLiteral("\\p{L}+"));
    QList<Word> words;
    bool first = true;
    for (auto it = letters.globalMatch(line); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const int start = int(match.capturedStart());
        const int length = int(match.capturedLength());
        // Only the first letter run of the line counts as its start. The flag is cleared even when
        // that run is then skipped, so in "L'Homme" the "L" is skipped as elided and "Homme", no
        // longer at the line start, is skipped as a name.
        const bool lineStart = std::exchange(first, false);
        const int after = start + length;
        // A run followed by a straight or typographic apostrophe is an elided form. In
        // "jusqu'ici", "jusqu" is skipped and "ici" is checked.
        const bool elided = after < line.size() && (line.at(after) == u'\'' || line.at(after) == QChar(0x2019));
        if (length < 2 || elided)
            continue;
        if (!lineStart && line.at(start).isUpper())
            continue;
        words << Word {start, length};
    }
    return words;
}

QList<SpellingUnderline::Word> SpellingUnderline::unknownWords(const QString &line) const
{
    QList<Word> unknown;
    for (const Word &word : wordsToCheck(line)) {
        if (!m_words.contains(QStringView(line).mid(word.start, word.length)))
            unknown << word;
    }
    return unknown;
}

void SpellingUnderline::highlightBlock(const QString &text)
{
    // When disabled, no format is set, which leaves the block without underlines after a
    // rehighlight.
    if (!m_enabled)
        return;
    QTextCharFormat format;
    format.setUnderlineStyle(QTextCharFormat::SpellCheckUnderline);
    format.setUnderlineColor(QColor(210, 30, 30));
    for (const Word &word : unknownWords(text))
        setFormat(word.start, word.length, format);
}
