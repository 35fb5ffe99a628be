#pragma once

// The rhyme sounds of a pronunciation written in IPA, as the word list's
// build makes them: the phonemes, then the exact sound (last three phonemes,
// or the last vowel and what follows when longer; a w before that vowel is
// part of it) and the approximate sound (the last two), in the list's plain
// letter notation (é, è, e the schwa, eu, ou, an, on, in, ch, j, gn, ng, ï).
#include <QString>
#include <QStringList>

// The phonemes of an IPA text, stress, length, language switches and blanks
// dropped; the sounds of other languages as a French speaker says them.
QStringList SplitIpa(const QString &ipa);

struct IpaSounds {
    QString exact;
    QString approx;
    int syllables = 0;
};

// The sounds of a phoneme sequence; empty sounds when it holds no vowel.
IpaSounds SoundsOfPhonemes(QStringList phonemes);
