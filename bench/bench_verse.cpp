// Scanning a poem: the whole of a 2,000-line poem, and the rescan after one
// edited line (the line's own scan, then the poem pass); a keystroke in a
// poem of 2,000 and 20,000 lines, and the memory a poem line takes.
#include "BenchPoems.h"
#include "verse/PoemScanner.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <memory>

namespace {
using BenchPoems::heapInUse;
using BenchPoems::variedPoem;

const VerseLexicon &lexicon()
{
    return BenchPoems::shippedLexicon();
}

QString longPoem()
{
    const QStringList stanza = {
        QStringLiteral("Heureux qui, comme Ulysse, a fait un beau voyage,"),
        QStringLiteral("Ou comme cestuy-l\u00E0 qui conquit la toison,"),
        QStringLiteral("Et puis est retourn\u00E9, plein d'usage et raison,"),
        QStringLiteral("Vivre entre ses parents le reste de son \u00E2ge !"),
        QString(),
    };
    QStringList lines;
    while (lines.size() < 2000)
        lines += stanza;
    return lines.mid(0, 2000).join(QLatin1Char('\n'));
}
} // namespace

static void BM_ScanPoem2000(benchmark::State &state)
{
    const VerseLexicon &words = lexicon();
    const QString poem = longPoem();
    for (auto _ : state) {
        PoemScanner scanner(words);
        scanner.setText(poem);
        benchmark::DoNotOptimize(scanner.lines().size());
    }
}
BENCHMARK(BM_ScanPoem2000)->Unit(benchmark::kMillisecond);

static void BM_RescanOneLine(benchmark::State &state)
{
    const VerseLexicon &words = lexicon();
    PoemScanner scanner(words);
    scanner.setText(longPoem());
    bool flip = false;
    for (auto _ : state) {
        scanner.setLine(1000, flip ? QStringLiteral("Vivre entre ses parents le reste de son \u00E2ge !")
                                   : QStringLiteral("Vivre entre ses amis le reste de son \u00E2ge !"));
        flip = !flip;
        benchmark::DoNotOptimize(scanner.lines().size());
    }
}
BENCHMARK(BM_RescanOneLine)->Unit(benchmark::kMicrosecond);

static void BM_ScanOneLine(benchmark::State &state)
{
    const VerseLexicon &words = lexicon();
    PoemScanner scanner(words);
    for (auto _ : state) {
        scanner.setText(QStringLiteral("Vivre entre ses parents le reste de son \u00E2ge !"));
        benchmark::DoNotOptimize(scanner.lines().size());
    }
}
BENCHMARK(BM_ScanOneLine)->Unit(benchmark::kMicrosecond);

// One keystroke in a long poem: a letter typed in line 1,000 (a word in the
// middle of the line, then its last word), the engine's whole answer.
static void BM_Keystroke(benchmark::State &state)
{
    const VerseLexicon &words = lexicon();
    PoemScanner scanner(words);
    const QStringList poem = variedPoem(int(state.range(0)));
    scanner.setText(poem.join(QLatin1Char('\n')));
    const QString line = poem[1000];
    const QString typed[] = {QString(line).insert(10, QLatin1Char('s')), line, line + QLatin1Char('s'), line};
    int k = 0;
    for (auto _ : state) {
        scanner.setLine(1000, typed[k++ % 4]);
        benchmark::DoNotOptimize(scanner.lines().size());
    }
}
BENCHMARK(BM_Keystroke)->Arg(2000)->Arg(20000)->Unit(benchmark::kMillisecond);

// The memory a poem line takes in the scanner, reported as a counter.
static void BM_MemoryPerLine(benchmark::State &state)
{
    const VerseLexicon &words = lexicon();
    const QString poem = variedPoem(20000).join(QLatin1Char('\n'));
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto scanner = std::make_unique<PoemScanner>(words);
        scanner->setText(poem);
        state.counters["bytes_per_line"] = double(heapInUse() - before) / 20000.0;
        benchmark::DoNotOptimize(scanner->lines().size());
    }
}
BENCHMARK(BM_MemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
