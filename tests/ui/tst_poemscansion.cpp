// What the workbench's band shows after edits of every shape the editor
// reports (lines typed over, pasted, removed, a stanza split or merged, a
// whole passage replaced by fewer or more lines): the same figures, cut,
// metre and wanted genre as the same poem read at once.
#include "ui/atelier/PoemScansion.h"
#include "verse/VerseFixture.h"

#include <QRandomGenerator>
#include <QTest>

namespace {
const QStringList Verses = {
    QStringLiteral("Demain, d\u00E8s l'aube, \u00E0 l'heure o\u00F9 blanchit la campagne,"),
    QStringLiteral("Je partirai. Vois-tu, je sais que tu m'attends."),
    QStringLiteral("J'irai par la for\u00EAt, j'irai par la montagne."),
    QStringLiteral("Je ne puis demeurer loin de toi plus longtemps."),
    QStringLiteral("Quand vous serez bien vieille, au soir, \u00E0 la chandelle,"),
    QStringLiteral("Ronsard me c\u00E9l\u00E9brait du temps que j'\u00E9tais belle."),
    QStringLiteral("Le vieux chien dort au soleil de la cour."),
    QStringLiteral("Et quand j'arriverai, je mettrai sur ta tombe"),
    QStringLiteral("Ma\u00EEtre Corbeau, sur un arbre perch\u00E9,"),
    QStringLiteral("Tenait en son bec un fromage."),
    QString(),
    QString(),
};

void compareFigures(const PoemScansion &got, const PoemScansion &expected)
{
    QCOMPARE(got.lineCount(), expected.lineCount());
    QCOMPARE(got.metre(), expected.metre());
    for (int i = 0; i < got.lineCount(); ++i) {
        const LineFigures a = got.figures(i);
        const LineFigures b = expected.figures(i);
        QCOMPARE(a.blank, b.blank);
        QCOMPARE(a.syllables, b.syllables);
        QCOMPARE(a.rhyme, b.rhyme);
        QCOMPARE(a.genre, b.genre);
        QCOMPARE(a.warnings, b.warnings);
        QCOMPARE(got.cut(i), expected.cut(i));
        QCOMPARE(got.metreOf(i), expected.metreOf(i));
        QCOMPARE(got.wantedGenre(i), expected.wantedGenre(i));
        QCOMPARE(got.lastWord(i), expected.lastWord(i));
    }
}
} // namespace

class TestPoemScansion : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { QVERIFY(LoadShippedWords()); }

    void randomEditsShowWhatAWholeReadingShows()
    {
        QRandomGenerator random(29);
        auto some = [&](int n) {
            QStringList lines;
            for (int k = 0; k < n; ++k)
                lines << Verses[int(random.bounded(int(Verses.size())))];
            return lines;
        };
        QStringList poem = some(24);
        PoemScansion scansion;
        scansion.setLines(poem);
        for (int edit = 0; edit < 200; ++edit) {
            const int first = int(random.bounded(int(poem.size()) + 1));
            const int removed = std::min(int(random.bounded(4)), int(poem.size()) - first);
            // Most edits touch one line; some paste or cut a passage.
            const QStringList added = some(random.bounded(4) == 0 ? int(random.bounded(4)) : 1);
            scansion.replaceLines(first, removed, added);
            poem.remove(first, removed);
            for (int k = 0; k < added.size(); ++k)
                poem.insert(first + k, added[k]);
            PoemScansion whole;
            whole.setLines(poem);
            compareFigures(scansion, whole);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after edit %1").arg(edit)));
        }
    }

    void outOfRangeLinesHaveNoFigures()
    {
        PoemScansion scansion;
        scansion.setLines({Verses[0]});
        QVERIFY(scansion.figures(-1).blank);
        QVERIFY(scansion.figures(1).blank);
        QVERIFY(scansion.cut(5).isEmpty());
        QVERIFY(scansion.wantedGenre(-3).isEmpty());
        // A removal reaching past the end takes what there is.
        scansion.replaceLines(0, 10, {});
        QCOMPARE(scansion.lineCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestPoemScansion)
#include "tst_poemscansion.moc"
