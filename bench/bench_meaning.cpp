// Meaning: the first definition (the item inflated and its lines found, then
// one lookup), a lookup once it is open, a theme search over the rhymes of
// "rivage" (rich and approximate lists, about 4,000 forms) on the theme
// "mer", and a whole article read from the installed dictionary.
#include "lexicon/DataItems.h"
#include "lexicon/LexiconData.h"
#include "meaning/DefinitionStore.h"
#include "meaning/DictionaryArticles.h"
#include "meaning/ThemeProfiles.h"
#include "meaning/ThemeRanking.h"
#include "search/SearchRun.h"

#include <benchmark/benchmark.h>

namespace {
// Reads the shipped word list only if it holds no records yet, then searches "rivage" with word
// endings turned off. The rich headwords are collected first and the approximate ones after; a
// word found in both lists appears twice.
QStringList rhymesOfRivage()
{
    WordList &words = LexiconData::instance().words;
    if (words.recordCount() == 0) {
        words.readLines(DataItems::read(DataItems::WordListType, DataItems::WordListId));
        words.cutLines();
    }
    SearchParameters p;
    p.typedText = QStringLiteral("rivage");
    p.wordEndings = false;
    SearchRun run(words, p);
    run.runAll();
    QStringList forms;
    for (const ResultKind kind : {ResultKind::Rich, ResultKind::Approx})
        for (const ResultEntry &e : run.results(kind))
            forms.append(e.headword);
    return forms;
}
} // namespace

// Each iteration builds a new store from the item's bytes, so the build is timed together with the
// first lookup. If the item is missing, the store is built from an empty array.
static void BM_FirstDefinition(benchmark::State &state)
{
    for (auto _ : state) {
        const DefinitionStore store(DataItems::read(DefinitionStore::ItemType, DefinitionStore::ItemId).value_or(QByteArray()));
        benchmark::DoNotOptimize(store.lookup(QStringLiteral("ramage")));
    }
}
BENCHMARK(BM_FirstDefinition)->Unit(benchmark::kMillisecond);

// The store is obtained before the loop, so only the lookup of the inflected form is timed.
static void BM_DefinitionLookup(benchmark::State &state)
{
    const DefinitionStore &store = DefinitionStore::shipped();
    for (auto _ : state)
        benchmark::DoNotOptimize(store.lookup(QStringLiteral("portaient")));
}
BENCHMARK(BM_DefinitionLookup)->Unit(benchmark::kMicrosecond);

// Each iteration builds the profiles from the item's bytes; size() keeps the build from being
// optimised away.
static void BM_ThemeFirstUse(benchmark::State &state)
{
    for (auto _ : state) {
        const ThemeProfiles profiles(DataItems::read(ThemeProfiles::ItemType, ThemeProfiles::ItemId).value_or(QByteArray()));
        benchmark::DoNotOptimize(profiles.size());
    }
}
BENCHMARK(BM_ThemeFirstUse)->Unit(benchmark::kMillisecond);

// The forms are gathered once, outside the timed loop. The ranking is rebuilt on every iteration,
// so the time covers its construction on "mer" as well as the ordering.
static void BM_ThemeSearchRivageMer(benchmark::State &state)
{
    const QStringList forms = rhymesOfRivage();
    const ThemeProfiles &profiles = ThemeProfiles::shipped();
    const DefinitionStore &definitions = DefinitionStore::shipped();
    for (auto _ : state) {
        const ThemeRanking ranking(profiles, definitions, QStringLiteral("mer"));
        benchmark::DoNotOptimize(ranking.order(forms));
    }
    state.counters["formes"] = double(forms.size());
}
BENCHMARK(BM_ThemeSearchRivageMer)->Unit(benchmark::kMillisecond);

// The dictionary may be absent. Skipping returns before the loop, as the benchmark library
// requires.
static void BM_WholeArticle(benchmark::State &state)
{
    DictionaryArticles dictionary;
    if (!dictionary.installed()) {
        state.SkipWithError("stardict-xmlittre is not installed");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(dictionary.lookup(QStringLiteral("mer")));
}
BENCHMARK(BM_WholeArticle)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
