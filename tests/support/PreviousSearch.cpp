/*
 * RunPreviousSearch builds up to three result lists for a typed text: rich rhymes sharing one
 * exact sound, approximate rhymes sharing one approximate sound, and words whose written tail ends
 * with the same last letters. Each sound comes from the typed word's own line when one matches,
 * and otherwise from the first line whose tail matches the prepared key. Every candidate must pass
 * the syllable, category, conjugation and genre filters. The take lambda lists a headword once per
 * kind and, unless duplicates are shown, drops approximate rhymes already listed as rich, so the
 * rich pass has to run before the approximate one.
 */
#include "support/PreviousSearch.h"

#include "lexicon/WordList.h"
#include "search/QueryPreparation.h"
#include "search/ResultOrder.h"
#include "search/RhymeGenre.h"
#include "search/SearchRun.h"

#include <QSet>
#include <algorithm>

namespace {

bool sameText(QStringView a, QStringView b)
{
    return a.size() == b.size() && a == b;
}

bool endsWith(QStringView tail, QStringView key)
{
    return tail.size() >= key.size() && sameText(tail.right(key.size()), key);
}

// Returns the first index in word-list order whose written tail equals the key (whole) or ends
// with it, or -1 when no tail matches.
int firstTail(const WordList &words, QStringView key, bool whole)
{
    for (int i = 0; i < words.wordCount(); ++i) {
        if (whole ? sameText(words.writtenTail(i), key) : endsWith(words.writtenTail(i), key))
            return i;
    }
    return -1;
}

// The key is changed in place, so the approximate and ending searches that follow see the
// shortened key. Only the part after the first blank is kept, so "la mer" becomes "mer".
QString exactSoundOf(const WordList &words, QString &key)
{
    const qsizetype blank = key.indexOf(QLatin1Char(' '));
    if (blank >= 0)
        key = key.mid(blank + 1);
    // At most three keys are tried. For example, "abcdef" fails, then "bcdef", then "cdef", and
    // the loop stops after two shortenings. A key under four letters is never shortened: "abcd"
    // becomes "bcd" and then stops.
    for (int shortenings = 0; !key.isEmpty(); ++shortenings) {
        int found = firstTail(words, key, true);
        if (found < 0)
            found = firstTail(words, key, false);
        if (found >= 0)
            return words.exactSound(found).toString();
        if (shortenings >= 2 || key.size() < 4)
            break;
        key.remove(0, 1);
    }
    return {};
}

// "Toutes" switches a filter off. A syllable filter that is not a number converts to 0.
bool passes(const WordList &words, int i, const SearchParameters &parameters)
{
    if (parameters.syllableFilter != QLatin1String("Toutes") && parameters.syllableFilter.toInt() != words.syllableCount(i))
        return false;
    if (parameters.categoryFilter != QLatin1String("Toutes")) {
        // An explicit category code wins over the one derived from the caption, and an empty code
        // rejects every word.
        const QString code = parameters.categoryCode.isEmpty() ? CategoryCodeFor(parameters.categoryFilter)
                                                               : parameters.categoryCode;
        if (code.isEmpty() || !words.categories(i).contains(code))
            return false;
    }
    if (parameters.excludeConjugated && words.isConjugated(i) == 1)
        return false;
    // When the genre caption names no genre, every word passes.
    const auto genre = GenreForCaption(parameters.genreFilter);
    return !genre || RhymeGenreOf(words.headword(i), words.exactSound(i), words.categories(i)) == *genre;
}

ResultEntry entryOf(const WordList &words, int i, const QString &headword)
{
    ResultEntry entry;
    entry.index = i;
    entry.headword = headword;
    entry.paddedHeadword = PaddedHeadword(headword);
    // The line is the padded headword, then the syllable count, ten blanks, and the category text.
    entry.line = entry.paddedHeadword + QString::number(words.syllableCount(i)) + QString(10, QLatin1Char(' '))
        + words.categories(i).toString();
    return entry;
}

// The entries are taken by value, so sorting leaves the caller's list untouched. Without sorting,
// lines keep word-list order.
QStringList linesOf(QList<ResultEntry> entries, bool alphabetical)
{
    if (alphabetical)
        SortAlphabetically(entries);
    QStringList lines;
    for (const ResultEntry &entry : entries)
        lines.append(entry.line);
    return lines;
}

// The typed word's own line: its sounds are the word's, whatever its
// spelling would suggest (mer: èr). The word as typed first, else in any case.
int ownLine(const WordList &words, const QString &key, const QString &typedText)
{
    // An empty key or an empty typed text has no own line.
    if (key.isEmpty() || typedText.isEmpty())
        return -1;
    // Both sides pass through SpellOutLigatures, so they are compared in one form.
    const QString typed = SpellOutLigatures(typedText);
    int anyCase = -1;
    for (int i = 0; i < words.wordCount(); ++i) {
        if (!sameText(words.writtenTail(i), key))
            continue;
        const QString headword = SpellOutLigatures(words.headword(i));
        if (headword == typed)
            return i;
        // An exact-case match returns at once. The first case-insensitive match is kept only as a
        // fallback.
        if (anyCase < 0 && headword.compare(typed, Qt::CaseInsensitive) == 0)
            anyCase = i;
    }
    return anyCase;
}

} // namespace

PreviousSearchResult RunPreviousSearch(const WordList &words, const SearchParameters &parameters)
{
    PreviousSearchResult result;
    QString key = PrepareSearchKey(parameters.typedText);
    // This runs before exactSoundOf shortens the key, so the own line is matched against the whole
    // prepared key.
    const int own = ownLine(words, key, parameters.typedText);
    QSet<QString> rich;
    QSet<QString> listed[ResultKindCount];
    QList<ResultEntry> entries[ResultKindCount];
    auto take = [&](ResultKind kind, int i) {
        const QString headword = words.headword(i);
        // This test relies on the rich pass having already filled the rich set.
        if (kind == ResultKind::Approx && !parameters.showDuplicates && rich.contains(PaddedHeadword(headword)))
            return;
        // The ending list leaves out the typed word itself, in any case.
        if (kind == ResultKind::Ending && headword.compare(parameters.typedText, Qt::CaseInsensitive) == 0)
            return;
        // A headword found on several lines is listed once per kind, from its first line.
        if (listed[int(kind)].contains(headword))
            return;
        listed[int(kind)].insert(headword);
        entries[int(kind)].append(entryOf(words, i, headword));
        if (kind == ResultKind::Rich)
            rich.insert(PaddedHeadword(headword));
    };
    if (parameters.richRhymes) {
        // exactSoundOf still runs when an own line exists, and its shortening of the key carries
        // over to the later passes.
        result.exactSound = exactSoundOf(words, key);
        if (own >= 0)
            result.exactSound = words.exactSound(own).toString();
        // With an empty sound the loop never runs, so the rich list stays empty.
        for (int i = 0; !result.exactSound.isEmpty() && i < words.wordCount(); ++i) {
            if (sameText(words.exactSound(i), result.exactSound) && passes(words, i, parameters))
                take(ResultKind::Rich, i);
        }
    }
    if (parameters.approxRhymes && !key.isEmpty()) {
        // Without an own line, the approximate sound comes from the first tail ending with the
        // possibly shortened key.
        const int found = own >= 0 ? own : firstTail(words, key, false);
        result.approxSound = found >= 0 ? words.approxSound(found).toString() : QString();
        for (int i = 0; !result.approxSound.isEmpty() && i < words.wordCount(); ++i) {
            if (sameText(words.approxSound(i), result.approxSound) && passes(words, i, parameters))
                take(ResultKind::Approx, i);
        }
    }
    if (parameters.wordEndings) {
        // The ending keeps 2 to 5 letters. For example, a length of 7 clamps to 5, giving "delle"
        // for "hirondelle". A key shorter than that is kept whole.
        result.endingKey = key.right(std::clamp(parameters.endingLength, 2, 5));
        for (int i = 0; !result.endingKey.isEmpty() && i < words.wordCount(); ++i) {
            if (endsWith(words.writtenTail(i), result.endingKey) && passes(words, i, parameters))
                take(ResultKind::Ending, i);
        }
    }
    for (int kind = 0; kind < ResultKindCount; ++kind)
        result.lines[kind] = linesOf(entries[kind], parameters.alphabetical);
    return result;
}
