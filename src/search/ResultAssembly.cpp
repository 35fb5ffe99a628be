/*
 * Decides whether a word list line passes a search's filters and turns each kept line into its
 * display text: the headword padded to a fixed width, the syllable count, a gap of blanks, then
 * the categories decoded from their stored bytes. PassesFilters runs before a line is formatted.
 * PaddedHeadword pads a headword and PaddingKey strips that padding, so a padded and an unpadded
 * headword give the same key. Summary builds the count, column and sound captions of the three
 * lists from the counts a search reports.
 */
#include "search/ResultAssembly.h"

#include "lexicon/WordList.h"
#include "search/RhymeGenre.h"
#include "search/RhymeNumber.h"
#include "search/SoundLookup.h"

#include <algorithm>
#include <charconv>

// Cheap tests on stored values come first; the genre and number tests decode text, so they run
// only for lines that reach them. Each "Toutes" turns its filter off.
bool PassesFilters(const WordList &words, int index, const SearchParameters &parameters)
{
    if (parameters.syllableFilter != QLatin1String("Toutes")
        && parameters.syllableFilter.toInt() != words.syllableCount(index))
        return false;
    if (parameters.categoryFilter != QLatin1String("Toutes")) {
        // An empty code would be found in every line: take the caption's own.
        const QString code = parameters.categoryCode.isEmpty()
            ? CategoryCodeFor(parameters.categoryFilter) : parameters.categoryCode;
        if (code.isEmpty() || !StoredTextContains(words.categoriesBytes(index), code))
            return false;
    }
    // Only the stored value 1 counts as conjugated; any other value passes.
    if (parameters.excludeConjugated && words.isConjugated(index) == 1)
        return false;
    // Last: the genre and the number need the deciphered headword.
    std::optional<RhymeGenre> genre = GenreForCaption(parameters.genreFilter);
    // For "Comme le mot" the searched word's own genre replaces whatever the caption gives; if
    // that genre is unset, no genre test is made.
    if (parameters.genreFilter == GenreLikeWordCaption)
        genre = parameters.searchedGenre;
    // The number test needs both the option and a known number for the searched word.
    const bool byNumber = parameters.sameNumber && parameters.searchedNumber;
    if (!genre && !byNumber)
        return true;
    const QString headword = words.headword(index);
    const QString sound = words.exactSoundText(index);
    const QString categories = words.categoriesText(index);
    if (genre && RhymeGenreOf(headword, sound, categories) != *genre)
        return false;
    if (byNumber && RhymeNumberOf(headword, sound, categories) != *parameters.searchedNumber)
        return false;
    return true;
}

// A headword at or past the width comes back unchanged. A shorter one is copied and filled with
// blanks up to exactly PaddedHeadwordWidth, so "mer" becomes "mer" followed by width minus 3
// blanks.
QString PaddedHeadword(const QString &headword)
{
    if (headword.size() >= PaddedHeadwordWidth)
        return headword;
    QString padded(PaddedHeadwordWidth, Qt::Uninitialized);
    QChar *out = std::copy(headword.cbegin(), headword.cend(), padded.data());
    std::fill(out, padded.data() + PaddedHeadwordWidth, QLatin1Char(' '));
    return padded;
}

// Strips trailing blanks only from texts no longer than the width, since only those can have been
// padded.
QStringView PaddingKey(QStringView headword)
{
    if (headword.size() > PaddedHeadwordWidth)
        return headword;
    while (!headword.isEmpty() && headword.back() == QLatin1Char(' '))
        headword.chop(1);
    return headword;
}

QString PaddedHeadword(const WordList &words, int index)
{
    return PaddedHeadword(words.headword(index));
}

QString FormatResultLine(const WordList &words, int index, const QString &paddedHeadword)
{
    // Written in place into one string: a search lists thousands of lines.
    const QByteArrayView categories = words.categoriesBytes(index);
    // Twelve chars hold any int, sign included (at most 11), so to_chars cannot fail here.
    char syllables[12];
    const auto digits = std::to_chars(syllables, syllables + sizeof syllables, words.syllableCount(index));
    const qsizetype digitCount = digits.ptr - syllables;
    constexpr qsizetype Gap = 10;
    // The size is exact: each category byte maps to one QChar, so every uninitialized slot gets
    // written. For a count of 12 this is two digits, then 10 blanks.
    QString line(paddedHeadword.size() + digitCount + Gap + categories.size(), Qt::Uninitialized);
    QChar *out = std::copy(paddedHeadword.cbegin(), paddedHeadword.cend(), line.data());
    out = std::transform(syllables, digits.ptr, out, [](char digit) { return QLatin1Char(digit); });
    out = std::fill_n(out, Gap, QLatin1Char(' '));
    for (const char byte : categories)
        *out++ = QChar(WordList::StoredChar(static_cast<unsigned char>(byte)));
    return line;
}

// Zero or a negative count gives "Aucune", one gives the singular, and anything else gives the
// number with the plural.
QString CountCaption(int count)
{
    if (count <= 0)
        return QStringLiteral("Aucune rime trouv\u00E9e.");
    if (count == 1)
        return QStringLiteral("Une rime trouv\u00E9e.");
    return QString::number(count) + QStringLiteral(" rimes trouv\u00E9es.");
}

QString SoundCaption(const QString &sound)
{
    if (sound.isEmpty())
        return QStringLiteral(" Pas de rime. ");
    return QLatin1Char(' ') + sound + QLatin1Char(' ');
}

// Slots 0, 1 and 2 are the rich, approximate and ending lists. An unsearched kind keeps empty
// count and syllable labels, while all three sound labels are always set. The "Syllabes" header
// shows only above a list that found something.
SearchSummary Summary(const SearchParameters &parameters, const QString &queryExactSound,
                      const QString &queryApproxSound, const QString &endingKey,
                      int exactCount, int approxCount, int endingCount)
{
    SearchSummary summary;
    const bool searched[ResultKindCount] = {parameters.richRhymes, parameters.approxRhymes,
                                            parameters.wordEndings};
    const int counts[ResultKindCount] = {exactCount, approxCount, endingCount};
    for (int kind = 0; kind < ResultKindCount; ++kind) {
        if (!searched[kind])
            continue;
        summary.countLabel[kind] = CountCaption(counts[kind]);
        if (counts[kind] > 0)
            summary.syllableLabel[kind] = QStringLiteral("Syllabes");
    }
    summary.soundLabel[0] = SoundCaption(queryExactSound);
    summary.soundLabel[1] = SoundCaption(queryApproxSound);
    // The ending shows only when it listed something.
    summary.soundLabel[2] = SoundCaption(endingCount != 0 ? endingKey : QString());
    return summary;
}
