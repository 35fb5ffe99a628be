// A theme typed over the results in the window: the 3,938 approximate rhymes
// of "rivage" in a shown list, ordered on the theme "mer" and marked, and
// back to the search's order.
#include "lexicon/DataItems.h"
#include "lexicon/LexiconData.h"
#include "meaning/DefinitionStore.h"
#include "meaning/ThemeProfiles.h"
#include "meaning/ThemeRanking.h"
#include "search/SearchRun.h"
#include "ui/main/ResultListMarks.h"

#include <QApplication>
#include <QListWidget>
#include <benchmark/benchmark.h>

namespace {
// The approximate list of "rivage" as the window shows its lines.
QStringList approximateLinesOfRivage()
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
    QStringList lines;
    for (const ResultEntry &e : run.results(ResultKind::Approx))
        lines.append(e.headword.leftJustified(23) + QStringLiteral("1          NOM"));
    return lines;
}
} // namespace

static void BM_ThemeOverShownList(benchmark::State &state)
{
    QListWidget list;
    list.addItems(approximateLinesOfRivage());
    list.setCurrentRow(10);
    list.show();
    QApplication::processEvents();
    const ThemeRanking ranking(ThemeProfiles::shipped(), DefinitionStore::shipped(), QStringLiteral("mer"));
    int k = 0;
    for (auto _ : state) {
        // The theme, then none: each pass moves every line.
        ResultListMarks::apply(&list, {}, k++ % 2 == 0 ? &ranking : nullptr, QStringLiteral("mer"));
        QApplication::processEvents();
    }
    state.counters["lignes"] = double(list.count());
}
BENCHMARK(BM_ThemeOverShownList)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
