#pragma once

// Whether a word is in the spelling lists, asked word after word as a poem
// is typed. Each letter's list is read once, when a word of that letter is
// first asked, and kept as its own bytes with a sorted index of where each
// word starts: a few megabytes for the whole alphabet, a binary search a word.
#include "lexicon/DataItems.h"

#include <QByteArray>
#include <QStringList>
#include <QStringView>

#include <array>
#include <vector>

class KnownWords {
public:
    explicit KnownWords(DataItemReader readItem = DataItems::read);

    // True for a word of the lists, whatever its capitals ("Rose", "rose");
    // "œ" and "æ" are looked for as the lists write them ("oe", "ae").
    // A word of no list's letter (a digit, a letter outside French) is
    // taken as known: it is not the lists' to judge.
    bool contains(QStringView word);
    // The spellings of the lists closest to the word, the nearest first.
    QStringList suggestions(const QString &word, int most = 8) const;

    // The word as the lists write it: lower case, in Latin-1 bytes; empty
    // when a letter has no Latin-1 form.
    static QByteArray listForm(QStringView word);

private:
    struct Letter {
        bool read = false;
        bool available = false;
        QByteArray bytes;
        std::vector<quint32> starts; // sorted by the words they start
    };
    const Letter &letter(int index);

    DataItemReader m_readItem;
    std::array<Letter, 26> m_letters;
};
