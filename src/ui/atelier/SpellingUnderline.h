#pragma once

// The poem's unknown words underlined with a wavy red line, as a text
// editor does: a word the spelling lists lack. A capitalised word inside a
// line is taken as a name and left alone; so are the elided forms ("qu'",
// "jusqu'") and single letters.
#include <QSyntaxHighlighter>

class KnownWords;

class SpellingUnderline : public QSyntaxHighlighter {
    Q_OBJECT
public:
    SpellingUnderline(QTextDocument *document, KnownWords &words);

    void setEnabled(bool enabled);
    bool isEnabled() const { return m_enabled; }

    struct Word {
        int start = 0;
        int length = 0;
    };
    // The words of a line a spelling check looks at.
    static QList<Word> wordsToCheck(const QString &line);
    // The unknown words of a line (what is underlined).
    QList<Word> unknownWords(const QString &line) const;

protected:
    void highlightBlock(const QString &text) override;

private:
    KnownWords &m_words;
    bool m_enabled = true;
};
