#pragma once

// Finds the rhyming couplets of a verse quotation. The dictionary prints
// verse run on ("Sans mentir, si votre ramage Se rapporte à votre plumage"):
// each line starts with a capital, but so do names and sentences. The
// quotation is cut at capitals so that every line scans to a classical
// metre by the program's own scansion (the first and the last piece may be
// parts of lines), and two full lines within three of each other whose
// rhymes agree (same sound from the last vowel on, same genre) on different
// words make a couplet.
#include <QList>
#include <QString>
#include <QStringList>

class VerseLexicon;

struct FoundCouplet {
    QString firstLine;
    QString secondLine;
    QString firstWord;    // the rhyme words, in lower case
    QString secondWord;
};

struct QuotationLines {
    QStringList lines;    // the pieces in order
    QList<int> metres;    // each line's count, 0 for a part of a line
};

class CoupletFinder {
public:
    explicit CoupletFinder(const VerseLexicon &lexicon);

    // The best cut of a quotation into lines; no lines when no cut gives two
    // full lines.
    QuotationLines cutIntoLines(const QString &quotation) const;
    QList<FoundCouplet> couplets(const QString &quotation) const;

    // Quotations with more capitals than this are left alone (prose).
    static constexpr int MostCuts = 24;

private:
    int metreOf(const QString &line) const;

    const VerseLexicon &m_lexicon;
};
