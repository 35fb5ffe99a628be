/*
 * Runs one search of the word list in stages: rich rhymes by exact sound, approximate rhymes, word
 * endings, then a finishing stage. Each stage runs at most once and is skipped when its option is
 * off. The constructor prepares the key, finds the typed word's own line, derives the word's genre
 * and number, and for a word absent from the list may ask the French voice for its pronunciation.
 * Each list stage scans one column, applies the filters, keeps the first line of each headword,
 * and hands the list to completeList. runExact must come before runApprox, because the rich
 * headwords it records are what let runApprox leave duplicates out; stageAfter gives that order.
 */
#include "search/SearchRun.h"

#include "lexicon/WordList.h"
#include "search/QueryPreparation.h"
#include "search/ResultOrder.h"
#include "search/SoundLookup.h"
#include "search/RhymeNumber.h"
#include "search/FrenchVoice.h"
#include "search/IpaSounds.h"

#include <QVarLengthArray>
#include <algorithm>
#include <vector>

// Gives no word list and the own forms of an empty text.
SearchRun::SearchRun()
    : m_ownForms(QString())
{
}

// Genre and number are set even for a word the list lacks: they then come from its spelling alone,
// with an empty sound and empty categories.
SearchRun::SearchRun(const WordList &words, const SearchParameters &parameters)
    : m_words(&words),
      m_parameters(parameters),
      m_preparedKey(PrepareSearchKey(parameters.typedText)),
      m_searchKey(m_preparedKey),
      m_ownLine(FindOwnLine(words, m_preparedKey, parameters.typedText)),
      m_ownForms(parameters.typedText)
{
    // The word's genre and number, for "Comme le mot" and "Même nombre".
    const QString sound = m_ownLine >= 0 ? words.exactSoundText(m_ownLine) : QString();
    const QString categories = m_ownLine >= 0 ? words.categoriesText(m_ownLine) : QString();
    const QString word = SpellOutLigatures(parameters.typedText);
    m_parameters.searchedGenre = RhymeGenreOf(word, sound, categories);
    m_parameters.searchedNumber = RhymeNumberOf(word, sound, categories);
    // The voice is asked only when the word is absent, the option is on and the prepared key is
    // not empty; otherwise m_guess keeps NotNeeded.
    if (m_ownLine < 0 && parameters.guessAbsentWords && !m_preparedKey.isEmpty())
        guessSounds(word);
}

namespace {
// A word with no vowel letter ('zzzz', 'xkcd') is not a word the voice can
// say: it would spell its letters out ("zèd zèd"), and the rhymes of that
// are no rhymes of the word.
bool HasVowelLetter(const QString &word)
{
    for (const QChar c : word) {
        // Compares the first char of the canonical decomposition, so 'é' and 'É' count as 'e' and
        // 'Ï' as 'i'.
        const QChar base = c.decomposition().isEmpty() ? c.toLower() : c.decomposition().at(0).toLower();
        if (QStringView(u"aeiouy").contains(base))
            return true;
    }
    return false;
}
} // namespace

void SearchRun::guessSounds(const QString &word)
{
    // The tests run in this order: no vowel letter gives Silent, a missing voice gives NoVoice,
    // and an IPA with no vowel sound (or none returned) gives Silent.
    if (!HasVowelLetter(word)) {
        m_guess = Guess::Silent;
        return;
    }
    FrenchVoice &voice = FrenchVoice::instance();
    const std::optional<QString> ipa = voice.available() ? voice.ipa(word) : std::nullopt;
    if (!voice.available()) {
        m_guess = Guess::NoVoice;
        return;
    }
    // A non-empty exact sound implies ipa was returned, so dereferencing ipa below is valid.
    const IpaSounds sounds = ipa ? SoundsOfPhonemes(SplitIpa(*ipa)) : IpaSounds {};
    if (sounds.exact.isEmpty()) {
        m_guess = Guess::Silent;
        return;
    }
    m_guess = Guess::Guessed;
    m_guessedIpa = ipa->trimmed();
    m_guessedExact = sounds.exact;
    m_guessedApprox = sounds.approx;
}

// Empty text when no guess was needed.
QString SearchRun::guessMessage() const
{
    switch (m_guess) {
    case Guess::Guessed:
        return QStringLiteral("Mot absent du lexique : prononciation devin\u00E9e [%1], rime riche \u00AB %2 \u00BB, "
                              "rime suffisante \u00AB %3 \u00BB.")
            .arg(m_guessedIpa, m_guessedExact, m_guessedApprox);
    case Guess::NoVoice:
        return QStringLiteral("Mot absent du lexique : aucune rime trouv\u00E9e, faute de la voix fran\u00E7aise "
                              "d'espeak-ng (paquet libespeak-ng1) pour le prononcer.");
    case Guess::Silent:
        return QStringLiteral("Mot absent du lexique : aucune rime trouv\u00E9e, la voix n'a pas su le prononcer.");
    case Guess::NotNeeded:
        break;
    }
    return {};
}

SearchStage SearchRun::firstStage() const
{
    if (m_parameters.richRhymes)
        return SearchStage::Exact;
    return stageAfter(SearchStage::Exact);
}

// Each fallthrough skips a stage whose option is off. For example, with only word endings on,
// Exact goes to Ending, then Finish, then None. Finish is reached even when all options are off,
// so the sets are always released.
SearchStage SearchRun::stageAfter(SearchStage stage) const
{
    switch (stage) {
    case SearchStage::Exact:
        if (m_parameters.approxRhymes)
            return SearchStage::Approx;
        [[fallthrough]];
    case SearchStage::Approx:
        if (m_parameters.wordEndings)
            return SearchStage::Ending;
        [[fallthrough]];
    case SearchStage::Ending:
        return SearchStage::Finish;
    case SearchStage::Finish:
    case SearchStage::None:
        break;
    }
    return SearchStage::None;
}

void SearchRun::runStage(SearchStage stage)
{
    switch (stage) {
    case SearchStage::Exact:
        runExact();
        break;
    case SearchStage::Approx:
        runApprox();
        break;
    case SearchStage::Ending:
        runEnding();
        break;
    case SearchStage::Finish:
        finish();
        break;
    case SearchStage::None:
        break;
    }
}

void SearchRun::runAll()
{
    for (SearchStage stage = firstStage(); stage != SearchStage::None; stage = stageAfter(stage))
        runStage(stage);
}

// None is never done.
bool SearchRun::stageDone(SearchStage stage) const
{
    switch (stage) {
    case SearchStage::Exact:
        return m_exactDone;
    case SearchStage::Approx:
        return m_approxDone;
    case SearchStage::Ending:
        return m_endingDone;
    case SearchStage::Finish:
        return m_finished;
    case SearchStage::None:
        break;
    }
    return false;
}

namespace {

// A listed line: everything the lists and the word details show of it.
ResultEntry makeEntry(const WordList &words, int index, const QString &headword, QString paddedHeadword)
{
    ResultEntry entry;
    entry.index = index;
    entry.headword = headword;
    entry.paddedHeadword = std::move(paddedHeadword);
    entry.line = FormatResultLine(words, index, entry.paddedHeadword);
    entry.syllables = words.syllableCount(index);
    entry.categories = words.categoriesText(index);
    entry.conjugated = words.isConjugated(index) == 1;
    // The sound is read where it is stored, decoded on the stack.
    const QByteArrayView soundBytes = words.exactSoundBytes(index);
    // Up to 64 sound chars stay on the stack.
    QVarLengthArray<char16_t, 64> sound(soundBytes.size());
    std::transform(soundBytes.begin(), soundBytes.end(), sound.begin(),
                   [](char byte) { return WordList::StoredChar(static_cast<unsigned char>(byte)); });
    entry.genre = RhymeGenreOf(headword, QStringView(sound.data(), sound.size()), entry.categories);
    // An older reading kept for verse says so instead of its code.
    if (entry.categories.endsWith(OldReadingCode)) {
        const qsizetype at = entry.line.lastIndexOf(OldReadingCode);
        const qsizetype cut = at > 0 && entry.line[at - 1] == QLatin1Char(';') ? at - 1 : at;
        entry.line = entry.line.left(cut) + OldReadingMark;
        entry.oldReading = true;
    }
    return entry;
}

// The lines a scan finds, in list order: counted before any is listed, so
// that the lists and sets are sized once.
std::vector<int> matchingLines(WordList::Scan scan)
{
    std::vector<int> lines;
    // next() returns a negative index once the scan ends.
    for (int i = scan.next(); i >= 0; i = scan.next())
        lines.push_back(i);
    return lines;
}

} // namespace

void SearchRun::runExact()
{
    if (m_exactDone)
        return;
    // The flag is set before any early return, so a repeated call does nothing.
    m_exactDone = true;
    if (!m_words)
        return;
    const WordList &words = *m_words;
    m_queryExactSound = FindExactSound(words, m_searchKey);
    // The own line's sound wins, then a guessed sound. A guess that failed leaves m_guessedExact
    // empty, so no list is made instead of one built from the spelling.
    if (m_ownLine >= 0)
        m_queryExactSound = words.exactSoundText(m_ownLine);
    else if (m_guess != Guess::NotNeeded)
        m_queryExactSound = m_guessedExact;
    if (m_queryExactSound.isEmpty())
        return;

    QList<ResultEntry> &list = m_results[int(ResultKind::Rich)];
    const std::vector<int> lines = matchingLines(
        WordList::Scan(words, WordList::Column::ExactSound, m_queryExactSound, WordList::Match::Equal));
    makeRoom(ResultKind::Rich, qsizetype(lines.size()));
    m_richHeadwords.reserve(qsizetype(lines.size()));
    for (const int i : lines) {
        // Filtering before the duplicate test keeps a rejected line from claiming its headword.
        if (!PassesFilters(words, i, m_parameters))
            continue;
        const QString headword = words.headword(i);
        if (!firstOfHeadword(ResultKind::Rich, headword))
            continue;
        // Every rich rhyme is remembered, however many: the approximate list
        // leaves all of them out.
        m_richHeadwords.insert(HeadwordKey{PaddingKey(headword)});
        list.append(makeEntry(words, i, headword, PaddedHeadword(headword)));
    }
    completeList(list);
}

void SearchRun::markOwnForms(QList<ResultEntry> &list) const
{
    // Own forms are tested after any sort, so they stay last even in alphabetical order.
    for (ResultEntry &entry : list) {
        if (m_ownForms.contains(entry.headword)) {
            entry.ownForm = true;
            entry.line += OwnFormMark;
        }
    }
    // The word's own forms last, each list keeping its order otherwise.
    std::stable_partition(list.begin(), list.end(), [](const ResultEntry &e) { return !e.ownForm; });
}

void SearchRun::runApprox()
{
    if (m_approxDone)
        return;
    m_approxDone = true;
    if (!m_words)
        return;
    const WordList &words = *m_words;
    // The same priority as runExact: own line, then guess, and only otherwise the sound found from
    // the key.
    if (m_ownLine >= 0)
        m_queryApproxSound = words.approxSoundText(m_ownLine);
    else if (m_guess != Guess::NotNeeded)
        m_queryApproxSound = m_guessedApprox;
    else
        m_queryApproxSound = FindApproxSound(words, m_searchKey);
    if (m_queryApproxSound.isEmpty())
        return;

    QList<ResultEntry> &list = m_results[int(ResultKind::Approx)];
    const std::vector<int> lines = matchingLines(
        WordList::Scan(words, WordList::Column::ApproxSound, m_queryApproxSound, WordList::Match::Equal));
    makeRoom(ResultKind::Approx, qsizetype(lines.size()));
    for (const int i : lines) {
        if (!PassesFilters(words, i, m_parameters))
            continue;
        const QString headword = words.headword(i);
        // The set is empty when rich rhymes were not searched, so nothing is dropped then.
        if (!m_parameters.showDuplicates && m_richHeadwords.contains(HeadwordKey{PaddingKey(headword)}))
            continue;
        if (!firstOfHeadword(ResultKind::Approx, headword))
            continue;
        list.append(makeEntry(words, i, headword, PaddedHeadword(headword)));
    }
    completeList(list);
}

void SearchRun::runEnding()
{
    if (m_endingDone)
        return;
    m_endingDone = true;
    // The ending is taken from the key, but the comparison below uses the raw typed text.
    m_endingKey = EndingKey(m_searchKey, m_parameters.endingLength);
    // An empty ending would match every line of the list.
    if (!m_words || m_endingKey.isEmpty())
        return;
    const WordList &words = *m_words;

    QList<ResultEntry> &list = m_results[int(ResultKind::Ending)];
    const std::vector<int> lines = matchingLines(
        WordList::Scan(words, WordList::Column::WrittenTail, m_endingKey, WordList::Match::EndsWith));
    makeRoom(ResultKind::Ending, qsizetype(lines.size()));
    for (const int i : lines) {
        if (!PassesFilters(words, i, m_parameters))
            continue;
        const QString headword = words.headword(i);
        // The typed word itself is no ending of its own, whatever its capitals.
        if (headword.compare(m_parameters.typedText, Qt::CaseInsensitive) == 0)
            continue;
        if (!firstOfHeadword(ResultKind::Ending, headword))
            continue;
        list.append(makeEntry(words, i, headword, PaddedHeadword(headword)));
    }
    completeList(list);
}

void SearchRun::completeList(QList<ResultEntry> &list) const
{
    // The room made for every line found is given back: filters may have
    // listed few of them, and the list lasts as long as the window shows it.
    list.squeeze();
    // The sort comes before markOwnForms so that the partition moves own forms last in the final
    // order.
    if (m_parameters.alphabetical)
        SortAlphabetically(list);
    markOwnForms(list);
}

void SearchRun::makeRoom(ResultKind kind, qsizetype lines)
{
    // Room is made for every matched line, though filters may keep fewer.
    m_results[int(kind)].reserve(lines);
    m_listedHeadwords[int(kind)].reserve(lines);
}

bool SearchRun::firstOfHeadword(ResultKind kind, const QString &headword)
{
    // One lookup: the set grows only with a new headword.
    QSet<HeadwordKey> &listed = m_listedHeadwords[int(kind)];
    // A repeated "ver" leaves the size at 1 and returns false; the first one raises it from 0 to 1
    // and returns true.
    const qsizetype before = listed.size();
    listed.insert(HeadwordKey{headword});
    return listed.size() != before;
}

void SearchRun::finish()
{
    // The result lists stay intact; only the lookup sets are emptied.
    m_finished = true;
    // The sets serve only while the lists are made.
    m_richHeadwords = {};
    for (QSet<HeadwordKey> &listed : m_listedHeadwords)
        listed = {};
}

bool SearchRun::wantsNoRichRhymeMessage() const
{
    // The message is shown only once the rich stage has run and listed nothing, and only when
    // secondary messages are on.
    return m_exactDone && m_results[int(ResultKind::Rich)].isEmpty() && m_parameters.showSecondaryMessages;
}

QStringList SearchRun::resultLines(ResultKind kind) const
{
    // Copies each line's text in list order, marks included.
    QStringList lines;
    lines.reserve(results(kind).size());
    for (const ResultEntry &entry : results(kind))
        lines.append(entry.line);
    return lines;
}

SearchSummary SearchRun::summary() const
{
    // The ending caption depends on the ending count, so runEnding's key is shown only when it
    // listed something.
    return Summary(m_parameters, m_queryExactSound, m_queryApproxSound, m_endingKey,
                   exactCount(), approxCount(), endingCount());
}
