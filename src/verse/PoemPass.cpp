#include "verse/PoemPass.h"

#include "verse/RhymeSound.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <utility>
#include <map>

namespace {
// Lines of one sound share a letter across the whole poem, as a prosody
// manual letters a fable or a sonnet whose quatrains repeat their rhymes.

void numberStanzas(QList<PoemLine> &lines)
{
    int stanza = 0;
    bool inStanza = false;
    for (PoemLine &line : lines) {
        if (line.scan.blank()) {
            if (inStanza)
                ++stanza;
            inStanza = false;
            line.stanza = -1;
        } else {
            line.stanza = stanza;
            inStanza = true;
        }
    }
}

// The word readings as the overrides leave them.
QList<QList<int>> readingsOf(const PoemLine &line, int index, const VerseOverrides &overrides)
{
    QList<QList<int>> readings;
    for (int w = 0; w < line.scan.words.size(); ++w) {
        const auto found = overrides.constFind({index, w});
        readings.append(found != overrides.constEnd() ? QList<int> {found.value()} : line.scan.words[w].counts);
    }
    return readings;
}

int preferredTotal(const QList<QList<int>> &readings)
{
    int total = 0;
    for (const QList<int> &r : readings)
        total += r.front();
    return total;
}

// The readings reaching total with the fewest words off their preferred
// reading; empty when none does.
std::optional<QList<int>> readingsFor(const QList<QList<int>> &readings, int total)
{
    if (std::all_of(readings.begin(), readings.end(), [](const QList<int> &r) { return r.size() == 1; })) {
        QList<int> fronts;
        fronts.reserve(readings.size());
        for (const QList<int> &r : readings)
            fronts.append(r.front());
        return preferredTotal(readings) == total ? std::optional<QList<int>>(fronts) : std::nullopt;
    }
    // best[sum] = (changes, choices)
    std::map<int, std::pair<int, QList<int>>> best {{0, {0, {}}}};
    for (const QList<int> &r : readings) {
        std::map<int, std::pair<int, QList<int>>> next;
        for (const auto &[sum, state] : best) {
            for (int k = 0; k < r.size(); ++k) {
                const int s = sum + r[k];
                const int changes = state.first + (k == 0 ? 0 : 1);
                auto it = next.find(s);
                if (it == next.end() || it->second.first > changes) {
                    QList<int> choice = state.second;
                    choice.append(r[k]);
                    next[s] = {changes, choice};
                }
            }
        }
        best = std::move(next);
    }
    const auto it = best.find(total);
    if (it == best.end())
        return std::nullopt;
    return it->second.second;
}

QList<int> sumsOf(const QList<QList<int>> &readings)
{
    if (std::all_of(readings.begin(), readings.end(), [](const QList<int> &r) { return r.size() == 1; }))
        return {preferredTotal(readings)};
    QList<int> sums {0};
    for (const QList<int> &r : readings) {
        QList<int> next;
        for (int s : sums)
            for (int c : r)
                if (!next.contains(s + c))
                    next.append(s + c);
        sums = next;
    }
    std::sort(sums.begin(), sums.end());
    return sums;
}

// The metres of a set of lines: the commonest count, and in a poem of mixed
// metres (a fable) every count a fair share of lines uses.
QList<int> metresOf(const QList<int> &counts)
{
    QHash<int, int> histogram;
    for (int c : counts)
        ++histogram[c];
    QList<std::pair<int, int>> byFrequency;
    for (auto it = histogram.cbegin(); it != histogram.cend(); ++it)
        byFrequency.append({it.value(), it.key()});
    std::sort(byFrequency.begin(), byFrequency.end(), [](auto a, auto b) { return a.first != b.first ? a.first > b.first : a.second > b.second; });
    QList<int> metres;
    if (byFrequency.isEmpty())
        return metres;
    metres.append(byFrequency.front().second);
    const int total = int(counts.size());
    if (byFrequency.front().first * 100 >= total * 85)
        return metres;
    for (int i = 1; i < byFrequency.size(); ++i) {
        if (byFrequency[i].first >= 2 && byFrequency[i].first * 10 >= total)
            metres.append(byFrequency[i].second);
    }
    return metres;
}

// Whether the poet chose a count for some word of the line.
bool hasOverride(const VerseOverrides &overrides, int index)
{
    const auto it = overrides.lowerBound({index, 0});
    return it != overrides.constEnd() && it.key().first == index;
}

LineReadings lineReadingsOf(const PoemLine &line, int index, const VerseOverrides &overrides)
{
    LineReadings result;
    const QList<ScannedWord> &words = line.scan.words;
    const bool single = std::all_of(words.begin(), words.end(), [](const ScannedWord &w) { return w.counts.size() == 1; });
    if (single && !hasOverride(overrides, index)) {
        for (const ScannedWord &w : words)
            result.preferred += w.counts.front();
        result.possible = {result.preferred};
        return result;
    }
    result.readings = readingsOf(line, index, overrides);
    result.preferred = preferredTotal(result.readings);
    result.possible = sumsOf(result.readings);
    return result;
}

// The choice reaching total, as readingsFor gives it.
std::optional<QList<int>> choiceFor(const LineReadings &r, int total)
{
    if (!r.readings.isEmpty()) {
        // The same totals are asked of a line pass after pass.
        for (const auto &[asked, choice] : r.choices)
            if (asked == total)
                return choice;
        r.choices.append({total, readingsFor(r.readings, total)});
        return r.choices.back().second;
    }
    if (r.preferred != total)
        return std::nullopt;
    return QList<int>();
}

// Writes a choice into the line's words; an empty choice keeps each word's
// single reading.
void applyChoice(PoemLine &line, const std::optional<QList<int>> &choice, const LineReadings &r)
{
    const QList<ScannedWord> &words = std::as_const(line.scan.words);
    int syllables = 0;
    for (int w = 0; w < words.size(); ++w) {
        const int count = r.readings.isEmpty() ? words[w].counts.front() : (*choice)[w];
        if (words[w].chosen != count)
            line.scan.words[w].chosen = count;
        syllables += count;
    }
    line.scan.syllables = syllables;
    if (line.scan.possibleCounts != r.possible)
        line.scan.possibleCounts = r.possible;
}

void chooseReadings(QList<PoemLine> &lines, const VerseOverrides &overrides, QList<int> &poemMetres,
                    PoemPassCache &cache)
{
    if (cache.readings.size() != lines.size() || cache.stale.size() != lines.size()) {
        cache.readings.resize(lines.size());
        cache.stale = QList<bool>(lines.size(), true);
    }
    const QList<LineReadings> &readings = cache.readings;
    QList<int> preferred;
    preferred.reserve(lines.size());
    QList<const QList<int> *> possible;
    possible.reserve(lines.size());
    for (int i = 0; i < lines.size(); ++i) {
        if (cache.stale[i]) {
            cache.readings[i] = lineReadingsOf(lines[i], i, overrides);
            cache.readings[i].scanId = ++cache.lastScanId;
            cache.readings[i].wordKey = (quint64(qHash(lines[i].scan.rhymeWord.toLower(), 1)) << 32)
                ^ quint64(qHash(lines[i].scan.rhymeWord.toLower(), 7)) ^ CategoryClass(lines[i].scan.categories).unicode();
            const QString &key = lines[i].scan.rhymeKey;
            auto id = cache.rhymeIds.constFind(key);
            if (id == cache.rhymeIds.constEnd())
                id = cache.rhymeIds.insert(key, int(cache.rhymeIds.size()));
            cache.readings[i].rhymeId = id.value();
            const QString bare = BareRhymeKeyOf(lines[i].scan);
            auto bareId = cache.rhymeIds.constFind(bare);
            if (bareId == cache.rhymeIds.constEnd())
                bareId = cache.rhymeIds.insert(bare, int(cache.rhymeIds.size()));
            cache.readings[i].bareRhymeId = bareId.value();
            for (const QString &sound : lines[i].scan.otherSounds) {
                const QString other = RhymeKeyOfPhonemes(SoundPhonemes(sound), lines[i].scan.genre);
                auto otherId = cache.rhymeIds.constFind(other);
                if (otherId == cache.rhymeIds.constEnd())
                    otherId = cache.rhymeIds.insert(other, int(cache.rhymeIds.size()));
                cache.readings[i].otherRhymeIds.append(otherId.value());
            }
            cache.stale[i] = false;
        }
        if (!lines[i].scan.blank()) {
            preferred.append(readings[i].preferred);
            possible.append(&readings[i].possible);
        }
    }
    // A line that can be read in the commonest count votes for it.
    const QList<int> first = metresOf(preferred);
    if (!first.isEmpty()) {
        for (int k = 0; k < preferred.size(); ++k)
            if (possible[k]->contains(first.front()))
                preferred[k] = first.front();
    }
    poemMetres = metresOf(preferred);
    // A stanza of three lines or more all of one other count keeps it, and a
    // count two of its lines share is one of its metres (stances 12/6).
    // Stanzas are numbered in order, so a list indexed by stanza will do.
    struct StanzaCount {
        int size = 0;
        int count = 0;
        bool uniform = true;
        std::array<quint16, 32> uses {};   // lines of each count
    };
    QList<StanzaCount> stanzaCounts;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].scan.blank())
            continue;
        const int stanza = lines[i].stanza;
        if (stanzaCounts.size() <= stanza)
            stanzaCounts.resize(stanza + 1);
        StanzaCount &sc = stanzaCounts[stanza];
        const int c = readings[i].preferred;
        if (sc.size == 0)
            sc.count = c;
        else if (sc.count != c)
            sc.uniform = false;
        ++sc.size;
        if (c >= 0 && c < int(sc.uses.size()))
            ++sc.uses[std::size_t(c)];
    }
    // Free verse of mixed metres (a fable): any of the classical metres.
    static const QList<int> classicalMetres = {12, 10, 8, 7, 6, 5, 4, 3, 2};
    const bool freeMixture = poemMetres.size() >= 3;
    QList<QList<int>> metresOfStanza(stanzaCounts.size());
    for (qsizetype k = 0; k < stanzaCounts.size(); ++k) {
        const StanzaCount &inStanza = stanzaCounts[k];
        QList<int> &metres = metresOfStanza[k];
        metres = poemMetres;
        if (inStanza.size >= 3 && inStanza.uniform && !metres.contains(inStanza.count))
            metres = {inStanza.count};
        if (inStanza.size >= 3 && !inStanza.uniform)
            for (int c = 0; c < int(inStanza.uses.size()); ++c)
                if (inStanza.uses[std::size_t(c)] >= 2 && !metres.contains(c))
                    metres.append(c);
        if (freeMixture)
            for (int m : classicalMetres)
                if (!metres.contains(m))
                    metres.append(m);
    }
    QList<quint64> metresKey(metresOfStanza.size());
    for (qsizetype k = 0; k < metresOfStanza.size(); ++k)
        metresKey[k] = qHashRange(metresOfStanza[k].cbegin(), metresOfStanza[k].cend(), 17);
    for (int i = 0; i < lines.size(); ++i) {
        PoemLine &line = lines[i];
        if (line.scan.blank())
            continue;
        LineReadings &r = cache.readings[i];
        const QList<int> &metres = metresOfStanza[line.stanza];
        // Its scan and its stanza's metres unchanged: the line keeps the
        // reading the last pass gave it.
        const quint64 appliedFor = (quint64(r.scanId) << 32) ^ metresKey[line.stanza];
        if (r.appliedFor == appliedFor && r.appliedMetre >= 0) {
            line.metre = r.appliedMetre;
            continue;
        }
        const int wanted = r.preferred;
        std::optional<QList<int>> choice;
        int metre = 0;
        if (metres.contains(wanted)) {
            metre = wanted;
            choice = choiceFor(r, wanted);
        } else {
            for (int m : metres) {
                choice = choiceFor(r, m);
                if (choice) {
                    metre = m;
                    break;
                }
            }
        }
        if (!choice) {
            // Off every metre: judged against the nearest of the poem's own.
            choice = choiceFor(r, wanted);
            const QList<int> &own = poemMetres.isEmpty() ? metres : poemMetres;
            metre = own.front();
            for (int m : own)
                if (std::abs(m - wanted) < std::abs(metre - wanted))
                    metre = m;
        }
        line.metre = metre;
        applyChoice(line, choice, r);
        r.appliedFor = appliedFor;
        r.appliedMetre = metre;
    }
}

// Whether a word ends at the middle of the line, on a syllable that is not a
// mute e; also notes the word end nearest the middle.
bool hasCaesura(LineScan &scan, int at)
{
    int total = 0;
    int nearest = 0;
    bool found = false;
    for (int w = 0; w + 1 < scan.words.size(); ++w) {
        total += scan.words[w].chosen;
        if (std::abs(total - at) < std::abs(nearest - at))
            nearest = total;
        if (total == at && !scan.words[w].muteCounted && scan.words[w].chosen > 0)
            found = true;
    }
    scan.caesuraWordEnd = nearest;
    return found;
}

void addWarning(PoemLine &line, VerseWarningCode code, int word, const QString &text)
{
    line.warnings.append({code, word, text});
}

// The sound two lines must share to rhyme: the last vowel and what follows;
// after a final é or è, the consonant before it too, so that "chanté" pairs
// with "été" first. Lines left without a partner then pair on the bare
// vowel, é and è alike ("pensées" and "croisées", "ailé" and "volait"): a
// poor rhyme, whose missing consonant is a warning of its own.
bool endsOnBareE(const QStringList &part)
{
    return part.size() == 1 && (part.front() == QStringLiteral("\u00E9") || part.front() == QStringLiteral("\u00E8"));
}

QString genreMark(RhymeGenre genre) { return genre == RhymeGenre::Feminine ? QStringLiteral("/f") : QStringLiteral("/m"); }
} // namespace

QString RhymeKeyOf(const LineScan &scan)
{
    return RhymeKeyOfPhonemes(scan.soundPhonemes, scan.genre);
}

QString RhymeKeyOfPhonemes(const QStringList &phonemes, RhymeGenre genre)
{
    QStringList part = RhymePart(phonemes);
    if (endsOnBareE(part) && phonemes.size() >= 2)
        part.prepend(phonemes[phonemes.size() - 2]);
    return part.join(QLatin1Char('.')) + genreMark(genre);
}

QString BareRhymeKeyOf(const LineScan &scan)
{
    QStringList part = RhymePart(scan.soundPhonemes);
    if (endsOnBareE(part))
        part = {QStringLiteral("\u00E9")};
    return part.join(QLatin1Char('.')) + genreMark(scan.genre);
}

namespace {

// "A", "B", … "Z", "AA", "AB", …, each made once per thread.
QString RhymeLetter(int n)
{
    thread_local QList<QString> made;
    while (made.size() <= n) {
        QString letter;
        int k = int(made.size());
        do {
            letter.prepend(QChar('A' + k % 26));
            k = k / 26 - 1;
        } while (k >= 0);
        made.append(letter);
    }
    return made[n];
}

// Phonemes shared from the end by two lines' words when either is read in
// another of its pronunciations.
int sharedByOtherSounds(const LineScan &a, const LineScan &b)
{
    int shared = 0;
    for (const QString &sound : a.otherSounds)
        shared = std::max(shared, SharedFromEnd(SoundPhonemes(sound), b.soundPhonemes));
    for (const QString &sound : b.otherSounds)
        shared = std::max(shared, SharedFromEnd(a.soundPhonemes, SoundPhonemes(sound)));
    return shared;
}

// Lines rhyme on their word's first pronunciation, or on another one
// ("hélas" with its s, "granit" without its t) when another line rhymes on it. Returns,
// for each line, the earlier line whose rhyme word is the same word in the
// same sense, -1 when none.
QList<int> groupRhymes(QList<PoemLine> &lines, PoemPassCache &cache)
{
    // Flat tables, one entry per line or per group: a keystroke in a long
    // poem allocates a handful of lists, not one per rhyme.
    const int count = int(lines.size());
    QList<int> groupById(cache.rhymeIds.size(), -1); // one group per sound
    QList<int> groupOf(count, -1);
    QList<int> size;
    for (int i = 0; i < count; ++i) {
        const LineScan &scan = lines[i].scan;
        if (scan.blank() || scan.lastVowel.isEmpty())
            continue;
        const LineReadings &r = cache.readings[i];
        int chosen = groupById[r.rhymeId];
        for (int other : r.otherRhymeIds) {
            if (chosen >= 0)
                break;
            chosen = groupById[other];
        }
        if (chosen < 0) {
            chosen = int(size.size());
            size.append(0);
            groupById[r.rhymeId] = chosen;
        }
        // A word read two ways rhymes on either, whichever line comes first:
        // "granit" (its older reading without t) then "finit".
        for (int other : r.otherRhymeIds) {
            if (groupById[other] < 0)
                groupById[other] = chosen;
        }
        ++size[chosen];
        groupOf[i] = chosen;
    }
    auto join = [&](int line, int into) {
        --size[groupOf[line]];
        ++size[into];
        groupOf[line] = into;
    };
    // Lines still alone pair on the bare vowel, with the nearest alone before.
    QList<int> aloneByBare(cache.rhymeIds.size(), -1);
    for (int i = 0; i < count; ++i) {
        if (groupOf[i] < 0 || size[groupOf[i]] != 1)
            continue;
        const int bare = cache.readings[i].bareRhymeId;
        const int earlier = aloneByBare[bare];
        if (earlier >= 0 && size[groupOf[earlier]] == 1) {
            join(i, groupOf[earlier]);
            aloneByBare[bare] = -1;
        } else {
            aloneByBare[bare] = i;
        }
    }
    // A line still alone joins the rhyme of a line of the same bare vowel
    // just before it ("forêts", "attirait", then "procès").
    for (int i = 0; i < count; ++i) {
        if (groupOf[i] < 0 || size[groupOf[i]] != 1)
            continue;
        const int bare = cache.readings[i].bareRhymeId;
        for (int k = i - 1; k >= std::max(0, i - 4); --k) {
            const int other = groupOf[k];
            if (other >= 0 && other != groupOf[i] && size[other] >= 2 && cache.readings[k].bareRhymeId == bare) {
                join(i, other);
                break;
            }
        }
    }
    // Letters in order of first appearance; each line's partner is the
    // line of its rhyme before it, or the second one for the first.
    QList<int> last(size.size(), -1);
    QList<int> second(size.size(), -1);
    QList<int> first(size.size(), -1);
    QList<int> letterOf(size.size(), -1);
    int letters = 0;
    for (int i = 0; i < count; ++i) {
        const int g = groupOf[i];
        if (g < 0 || size[g] < 2)
            continue;
        if (first[g] < 0)
            first[g] = i;
        else if (second[g] < 0)
            second[g] = i;
        if (letterOf[g] < 0)
            letterOf[g] = letters++;
    }
    for (int i = 0; i < count; ++i) {
        const int g = groupOf[i];
        if (g < 0 || size[g] < 2)
            continue;
        PoemLine &line = lines[i];
        line.rhymeLetter = RhymeLetter(letterOf[g]);
        line.partner = last[g] >= 0 ? last[g] : second[g];
        last[g] = i;
        // The quality is kept while the line and its partner are unchanged.
        LineReadings &r = cache.readings[i];
        const quint32 partnerId = cache.readings[line.partner].scanId;
        if (r.qualityPartnerId != partnerId) {
            const int shared = std::max(SharedFromEnd(line.scan.soundPhonemes, lines[line.partner].scan.soundPhonemes),
                                        sharedByOtherSounds(line.scan, lines[line.partner].scan));
            r.quality = shared >= 3 ? RhymeQuality::Rich : shared == 2 ? RhymeQuality::Sufficient : RhymeQuality::Poor;
            r.qualityPartnerId = partnerId;
        }
        line.quality = r.quality;
    }
    // The same word in the same sense earlier in the same rhyme.
    QList<int> sameWord(count, -1);
    QHash<quint64, int> lastOfWord;
    lastOfWord.reserve(count);
    for (int i = 0; i < count; ++i) {
        if (groupOf[i] < 0 || size[groupOf[i]] < 2)
            continue;
        auto found = lastOfWord.find(cache.readings[i].wordKey);
        if (found == lastOfWord.end()) {
            lastOfWord.insert(cache.readings[i].wordKey, i);
            continue;
        }
        if (groupOf[*found] == groupOf[i])
            sameWord[i] = *found;
        *found = i;
    }
    return sameWord;
}

// What is wrong with the césure after syllable at: nothing, no word ending
// there, a word across it ("Mu|se"), or a counted mute e on it.
struct CaesuraFault {
    enum Kind { None, NoWordEnd, InsideWord, OnMuteE } kind = None;
    int word = -1;
};

CaesuraFault caesuraFault(const LineScan &scan, int at)
{
    int total = 0;
    for (int w = 0; w + 1 < scan.words.size(); ++w) {
        const ScannedWord &word = scan.words[w];
        const int end = total + word.chosen;
        if (end == at && word.chosen > 0)
            return word.muteCounted && word.chosen > 1 ? CaesuraFault {CaesuraFault::OnMuteE, w} : CaesuraFault {};
        if (total < at && end > at)
            return {CaesuraFault::InsideWord, w};
        total = end;
    }
    return {CaesuraFault::NoWordEnd, -1};
}

// A plural ending for the eye: -s, -x, -z, or the silent -ent of a verb.
bool pluralEnding(const LineScan &scan) { return scan.plural; }

// Whether a line of the same rhyme and the same stanza, near it, has the
// same ending for the eye: "jour" and "cours" are not a pair when "jours"
// follows "cours" (Lamartine).
bool samePluralNearby(const QList<PoemLine> &lines, int i)
{
    const PoemLine &line = lines[i];
    for (int k = std::max(0, i - 4); k < std::min(int(lines.size()), i + 5); ++k)
        if (k != i && lines[k].stanza == line.stanza && lines[k].rhymeLetter == line.rhymeLetter
            && pluralEnding(lines[k].scan) == pluralEnding(line.scan))
            return true;
    return false;
}

void addCaesuraWarning(PoemLine &line, const LineScan &scan, const CaesuraFault &fault, int at)
{
    switch (fault.kind) {
    case CaesuraFault::None: return;
    case CaesuraFault::NoWordEnd:
        addWarning(line, VerseWarningCode::Caesura, -1, QStringLiteral("Pas de c\u00E9sure apr\u00E8s la %1e syllabe.").arg(at));
        return;
    case CaesuraFault::InsideWord:
        addWarning(line, VerseWarningCode::Caesura, fault.word,
                   QStringLiteral("La c\u00E9sure apr\u00E8s la %1e syllabe tombe dans le mot \u00AB %2 \u00BB.").arg(at).arg(scan.words[fault.word].text));
        return;
    case CaesuraFault::OnMuteE:
        addWarning(line, VerseWarningCode::Caesura, fault.word,
                   QStringLiteral("La c\u00E9sure apr\u00E8s la %1e syllabe tombe sur un e muet (\u00AB %2 \u00BB).").arg(at).arg(scan.words[fault.word].text));
        return;
    }
}

// A line of at most half the metre that rhymes with another is a short line
// the poet meant ("Tout l'été" among La Fontaine's lines of seven), not a
// line that lost a syllable.
bool shortLineByDesign(const PoemLine &line)
{
    return line.scan.syllables >= 2 && line.scan.syllables * 2 <= line.metre && !line.rhymeLetter.isEmpty();
}

// The césure of the poem's lines of ten: after the 4th syllable, or where
// most of them have it (5/5 in Baudelaire's "La Mort des amants", 6/4).
int caesuraOfTens(const QList<PoemLine> &lines)
{
    int at[3] = {0, 0, 0};
    for (const PoemLine &line : lines) {
        if (line.metre != 10 || line.scan.syllables != 10)
            continue;
        for (int k = 0; k < 3; ++k)
            at[k] += caesuraFault(line.scan, 4 + k).kind == CaesuraFault::None ? 1 : 0;
    }
    int best = 0;
    for (int k = 1; k < 3; ++k)
        if (at[k] > at[best] * 2)
            best = k;
    return 4 + best;
}

// The options as bits, for a line's check key.
quint32 optionBits(const VerseOptions &options)
{
    const bool bits[] = {options.genreAlternation, options.singularPlural, options.selfRhyme, options.hiatus,
                         options.offMetre, options.caesura, options.muteAfterVowel, options.weakRhyme};
    quint32 out = 0;
    for (bool bit : bits)
        out = (out << 1) | (bit ? 1u : 0u);
    return out;
}

// The warnings of a line, made again only when what they depend on changed
// since the last pass: a keystroke in a long poem formats the warnings of
// the few lines it touches, not of all of them.
void checkLine(QList<PoemLine> &lines, int i, const VerseOptions &options, int previous, int sameWordAs, int tenAt,
               LineReadings &cached, const PoemPassCache &cache)
{
    PoemLine &line = lines[i];
    LineScan &scan = line.scan;
    const bool offMetre = options.offMetre && line.metre > 0 && scan.syllables != line.metre && !shortLineByDesign(line);
    const bool judged = (line.metre == 12 || line.metre == 10) && scan.syllables == line.metre;
    const int at = judged ? (line.metre == 12 ? 6 : tenAt) : scan.syllables / 2;
    const bool paired = line.partner >= 0 && line.partner < i;
    const LineScan *other = paired ? &lines[line.partner].scan : nullptr;
    const bool plural = paired && options.singularPlural && pluralEnding(scan) != pluralEnding(*other) && !samePluralNearby(lines, i);
    const bool weak = paired && options.weakRhyme && line.quality == RhymeQuality::Poor && scan.lastVowel == QStringLiteral("\u00E9");
    const bool self = options.selfRhyme && sameWordAs >= 0;
    const bool alternation = options.genreAlternation && previous >= 0 && !line.rhymeLetter.isEmpty()
        && !lines[previous].rhymeLetter.isEmpty() && lines[previous].rhymeLetter != line.rhymeLetter
        && lines[previous].scan.genre == scan.genre;
    LineReadings::CheckKey key;
    key.scanId = cached.scanId;
    key.partnerId = paired ? cache.readings[line.partner].scanId : 0;
    key.syllables = scan.syllables;
    key.metre = line.metre;
    key.caesuraAt = at;
    key.flags = (optionBits(options) << 8) | (offMetre ? 1u : 0u) | (plural ? 2u : 0u) | (weak ? 4u : 0u)
        | (self ? 8u : 0u) | (alternation ? 16u : 0u);
    // The same scan, chosen readings and césure place: the same césure.
    if (key == cached.checked)
        return;
    cached.checked = key;
    hasCaesura(scan, at);
    const CaesuraFault fault = judged && options.caesura ? caesuraFault(scan, at) : CaesuraFault {};
    if (!line.warnings.isEmpty())
        line.warnings.clear();
    if (offMetre)
        addWarning(line, VerseWarningCode::OffMetre, -1,
                   QStringLiteral("Le vers compte %1 syllabes au lieu de %2.").arg(scan.syllables).arg(line.metre));
    if (fault.kind != CaesuraFault::None)
        addCaesuraWarning(line, scan, fault, at);
    if (options.hiatus) {
        for (int w : scan.hiatusAt)
            addWarning(line, VerseWarningCode::Hiatus, w,
                       QStringLiteral("Hiatus : \u00AB %1 \u00BB devant \u00AB %2 \u00BB.").arg(scan.words[w].text, scan.words[w + 1].text));
    }
    if (options.muteAfterVowel) {
        for (int w : scan.muteAfterVowelAt)
            addWarning(line, VerseWarningCode::MuteAfterVowel, w,
                       QStringLiteral("E muet apr\u00E8s une voyelle, non \u00E9lid\u00E9 : \u00AB %1 \u00BB devant \u00AB %2 \u00BB.").arg(scan.words[w].text, scan.words[w + 1].text));
    }
    if (plural)
        addWarning(line, VerseWarningCode::SingularPlural, int(scan.words.size()) - 1,
                   QStringLiteral("Un singulier rime avec un pluriel (\u00AB %1 \u00BB, \u00AB %2 \u00BB) : rime pour l\u2019\u0153il.")
                       .arg(other->rhymeWord, scan.rhymeWord));
    if (weak)
        addWarning(line, VerseWarningCode::WeakRhyme, int(scan.words.size()) - 1,
                   QStringLiteral("Rime insuffisante (\u00AB %1 \u00BB, \u00AB %2 \u00BB) : pas de consonne d\u2019appui devant \u00E9.")
                       .arg(other->rhymeWord, scan.rhymeWord));
    if (self)
        addWarning(line, VerseWarningCode::SelfRhyme, int(scan.words.size()) - 1,
                   QStringLiteral("\u00AB %1 \u00BB rime avec lui-m\u00EAme.").arg(scan.rhymeWord));
    if (alternation)
        addWarning(line, VerseWarningCode::GenreAlternation, -1,
                   scan.genre == RhymeGenre::Feminine
                       ? QStringLiteral("Deux rimes f\u00E9minines diff\u00E9rentes se suivent : les genres doivent alterner.")
                       : QStringLiteral("Deux rimes masculines diff\u00E9rentes se suivent : les genres doivent alterner."));
}
} // namespace

void RunPoemPassInPlace(QList<PoemLine> &lines, QList<int> &metres, const VerseOptions &options,
                        const VerseOverrides &overrides, PoemPassCache &cache)
{
    // The warnings stay until their line is checked again (checkLine).
    for (PoemLine &line : lines) {
        line.metre = 0;
        if (!line.rhymeLetter.isEmpty())
            line.rhymeLetter.clear();
        line.partner = -1;
        line.quality.reset();
    }
    numberStanzas(lines);
    chooseReadings(lines, overrides, metres, cache);
    const QList<int> sameWord = groupRhymes(lines, cache);
    const int tenAt = caesuraOfTens(lines);
    int previous = -1;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines[i].scan.blank()) {
            if (!lines[i].warnings.isEmpty())
                lines[i].warnings.clear();
            cache.readings[i].checked = {};
            continue;
        }
        checkLine(lines, i, options, previous, sameWord[i], tenAt, cache.readings[i], cache);
        previous = i;
    }
}

PoemPassResult RunPoemPass(const QList<LineScan> &scans, const VerseOptions &options, const VerseOverrides &overrides)
{
    PoemPassResult result;
    result.lines.reserve(scans.size());
    for (const LineScan &scan : scans) {
        PoemLine line;
        line.scan = scan;
        result.lines.append(std::move(line));
    }
    PoemPassCache cache;
    RunPoemPassInPlace(result.lines, result.metres, options, overrides, cache);
    return result;
}
