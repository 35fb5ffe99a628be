/*
 * Turns warning codes and rhyme qualities into their plain-letter keywords and reduces a category
 * string to one class letter. WordCounts is a fixed four-slot list whose begin and end span only
 * the filled slots, so contains, equality and toList never see unused slots.
 * LineScan::soundPhonemes rebuilds the phonemes of the exact sound on request, reopening a final é
 * when openE is set.
 */
#include "verse/VerseTypes.h"

#include "verse/RhymeSound.h"

#include <algorithm>

QString VerseWarningKey(VerseWarningCode code)
{
    switch (code) {
    case VerseWarningCode::GenreAlternation: return QStringLiteral("alternance");
    case VerseWarningCode::SingularPlural: return QStringLiteral("singulier-pluriel");
    case VerseWarningCode::SelfRhyme: return QStringLiteral("rime-du-meme-mot");
    case VerseWarningCode::Hiatus: return QStringLiteral("hiatus");
    case VerseWarningCode::OffMetre: return QStringLiteral("hors-metre");
    case VerseWarningCode::Caesura: return QStringLiteral("cesure");
    case VerseWarningCode::MuteAfterVowel: return QStringLiteral("e-muet-apres-voyelle");
    case VerseWarningCode::WeakRhyme: return QStringLiteral("rime-insuffisante");
    }
    // Reached only for a value outside the enumerators; the caller then gets an empty key.
    return {};
}

QString RhymeQualityKeyword(RhymeQuality quality)
{
    switch (quality) {
    case RhymeQuality::Poor: return QStringLiteral("pauvre");
    case RhymeQuality::Sufficient: return QStringLiteral("suffisante");
    case RhymeQuality::Rich: return QStringLiteral("riche");
    }
    return {};
}

QChar CategoryClass(const QString &categories)
{
    // VER wins over NOM and ADJ, so a string listing both a verb and a noun gives 'V'.
    if (categories.contains(QLatin1String("VER")))
        return QLatin1Char('V');
    if (categories.contains(QLatin1String("NOM")) || categories.contains(QLatin1String("ADJ")))
        return QLatin1Char('N');
    return QLatin1Char('W');
}

WordCounts::WordCounts(std::initializer_list<int> counts)
{
    for (int count : counts)
        append(count);
}

bool WordCounts::contains(int count) const
{
    return std::find(begin(), end(), count) != end();
}

void WordCounts::append(int count)
{
    // A fifth count and beyond is dropped without notice; a kept value is clamped to 0..65535, so
    // -1 is stored as 0.
    if (m_size < Capacity)
        m_values[m_size++] = quint16(std::clamp(count, 0, 0xFFFF));
}

QList<int> WordCounts::toList() const
{
    return QList<int>(begin(), end());
}

bool WordCounts::operator==(const WordCounts &other) const
{
    // True only for equal sizes with equal values in the same order.
    return std::equal(begin(), end(), other.begin(), other.end());
}

QStringList LineScan::soundPhonemes() const
{
    QStringList phonemes = SoundPhonemes(exactSound);
    // Only a last é changes, to è; an empty sound gives an empty list.
    if (openE && !phonemes.isEmpty() && phonemes.back() == QStringLiteral("\u00E9"))
        phonemes.back() = QStringLiteral("\u00E8");
    return phonemes;
}
