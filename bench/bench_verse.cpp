// Scanning a poem: the whole of a 2,000-line poem, and the rescan after one
// edited line (the line's own scan, then the poem pass); a keystroke in a
// poem of 2,000 and 20,000 lines, and the memory a poem line takes.
#include "lexicon/DataItems.h"
#include "lexicon/LexiconData.h"
#include "verse/PoemScanner.h"
#include "verse/VerseLexicon.h"

#include <QStringList>
#include <benchmark/benchmark.h>

#include <malloc.h>
#include <memory>

namespace {
const VerseLexicon &lexicon()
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
QStringList variedPoem(int lines)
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
std::size_t heapInUse()
{
    const struct mallinfo2 info = mallinfo2();
    return info.uordblks + info.hblkhd;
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
