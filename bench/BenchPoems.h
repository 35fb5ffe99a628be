#pragma once

// What the verse and workbench benchmarks share: the shipped word list read
// once, a poem of varied stanzas, and the memory the allocator holds.
#include "lexicon/DataItems.h"
#include "lexicon/LexiconData.h"
#include "verse/VerseLexicon.h"

#include <QStringList>

#include <cstddef>
#include <malloc.h>

namespace BenchPoems {
// The shipped word list, read and cut once, and the verse index of it made
// before anything is measured.
inline const VerseLexicon &shippedLexicon()
{
    WordList &words = LexiconData::instance().words;
    if (words.recordCount() == 0) {
        words.readLines(DataItems::read(DataItems::WordListType, DataItems::WordListId));
        words.cutLines();
    }
    return VerseLexicon::shipped();
}

// A poem of varied stanzas (every rhyme word of a stanza its own), lines
// long.
inline QStringList variedPoem(int lines)
{
    const QStringList stanzas[] = {
        {QStringLiteral("Demain, d\u00E8s l'aube, \u00E0 l'heure o\u00F9 blanchit la campagne,"),
         QStringLiteral("Je partirai. Vois-tu, je sais que tu m'attends."),
         QStringLiteral("J'irai par la for\u00EAt, j'irai par la montagne."),
         QStringLiteral("Je ne puis demeurer loin de toi plus longtemps.")},
        {QStringLiteral("Quand vous serez bien vieille, au soir, \u00E0 la chandelle,"),
         QStringLiteral("Assise aupr\u00E8s du feu, d\u00E9vidant et filant,"),
         QStringLiteral("Direz, chantant mes vers, en vous \u00E9merveillant :"),
         QStringLiteral("Ronsard me c\u00E9l\u00E9brait du temps que j'\u00E9tais belle.")},
        {QStringLiteral("Souvent, pour s'amuser, les hommes d'\u00E9quipage"),
         QStringLiteral("Prennent des albatros, vastes oiseaux des mers,"),
         QStringLiteral("Qui suivent, indolents compagnons de voyage,"),
         QStringLiteral("Le navire glissant sur les gouffres amers.")},
    };
    QStringList out;
    for (int k = 0; out.size() < lines; ++k) {
        out += stanzas[k % 3];
        out += QString();
    }
    return out.mid(0, lines);
}

// Bytes the allocator holds, the large blocks it maps on their own (a
// poem's array of lines) included.
inline std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
}
} // namespace BenchPoems
