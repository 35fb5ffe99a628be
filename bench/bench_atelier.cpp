// The workbench on a long poem: a keystroke typed into the editor of a
// 2,000- and a 20,000-line poem, from the key to the repainted lines and
// band (offscreen), each keystroke timed on its own so that the median and
// the 90th percentile can be told; the figures the window keeps, per line.
#include "BenchPoems.h"
#include "ui/atelier/FrmAtelier.h"
#include "ui/atelier/PoemScansion.h"

#include <QApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

namespace {
using BenchPoems::heapInUse;
using BenchPoems::variedPoem;

void loadWords()
{
    BenchPoems::shippedLexicon();
}

double quantile(std::vector<double> values, double q)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[std::size_t(q * double(values.size() - 1) + 0.5)];
}

// Runs the step once per iteration, each timed on its own, and reports the
// median and the 90th percentile of the times.
template <typename Step>
void timeEachIteration(benchmark::State &state, Step step)
{
    std::vector<double> times;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        step();
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    state.counters["median_ms"] = quantile(times, 0.5);
    state.counters["p90_ms"] = quantile(times, 0.9);
}

} // namespace

// A letter typed at the end of line 1,000's middle word, then taken back:
// each keystroke runs the window's whole answer (rescan, figures, state
// line) and the repaint of the editor and its band.
static void BM_WorkbenchKeystroke(benchmark::State &state)
{
    loadWords();
    QTemporaryDir folder;
    FrmAtelier window(folder.path());
    window.resize(900, 700);
    window.show();
    window.TxtPoeme->setPlainText(variedPoem(int(state.range(0))).join(u'\n'));
    QTextCursor cursor(window.TxtPoeme->document()->findBlockByNumber(1000));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 10);
    window.TxtPoeme->setTextCursor(cursor);
    window.TxtPoeme->centerCursor();
    QApplication::processEvents();
    int k = 0;
    timeEachIteration(state, [&] {
        QTest::keyClick(window.TxtPoeme, k++ % 2 == 0 ? Qt::Key_S : Qt::Key_Backspace);
        window.TxtPoeme->viewport()->repaint();
        window.findChild<QWidget *>(QStringLiteral("PoemGutter"))->repaint();
    });
}
BENCHMARK(BM_WorkbenchKeystroke)->Arg(2000)->Arg(20000)->Iterations(200)->Unit(benchmark::kMillisecond);

// The same keystroke as the scansion of the window sees it: the edited line
// handed over, then the figures of the lines a screen shows read back.
static void BM_ScansionKeystroke(benchmark::State &state)
{
    loadWords();
    PoemScansion scansion;
    const QStringList poem = variedPoem(int(state.range(0)));
    scansion.setLines(poem);
    const QString line = poem[1000];
    const QString typed[] = {QString(line).insert(10, QLatin1Char('s')), line, line + QLatin1Char('s'), line};
    int k = 0;
    timeEachIteration(state, [&] {
        scansion.replaceLines(1000, 1, {typed[k++ % 4]});
        int shown = 0;
        for (int i = 980; i < 1020; ++i)
            shown += scansion.figures(i).syllables;
        benchmark::DoNotOptimize(shown);
        benchmark::DoNotOptimize(scansion.cut(1000));
    });
}
BENCHMARK(BM_ScansionKeystroke)->Arg(2000)->Arg(20000)->Iterations(400)->Unit(benchmark::kMillisecond);

// What the window's scansion holds for a 20,000-line poem, per line.
static void BM_ScansionMemoryPerLine(benchmark::State &state)
{
    loadWords();
    const QStringList poem = variedPoem(20000);
    for (auto _ : state) {
        const std::size_t before = heapInUse();
        auto scansion = std::make_unique<PoemScansion>();
        scansion->setLines(poem);
        state.counters["bytes_per_line"] = double(heapInUse() - before) / 20000.0;
        benchmark::DoNotOptimize(scansion->lineCount());
    }
}
BENCHMARK(BM_ScansionMemoryPerLine)->Iterations(1)->Unit(benchmark::kMillisecond);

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
