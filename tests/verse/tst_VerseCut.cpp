// A line cut into its counted syllables, with a prosody manual's marks:
// syllable ends, the césure, elided and silent mute e, counted mute e,
// diérèse and a rare reading.
#include "VerseFixture.h"
#include "verse/PoemScanner.h"
#include "verse/VerseCut.h"

#include <QTest>

namespace {
QString cutOf(const QString &poem, int line)
{
    const QList<PoemLine> lines = ScanPoem(poem);
    return CutLineText(lines.at(line).scan, CaesuraOf(lines.at(line)));
}
} // namespace

class TestVerseCut : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QVERIFY(LoadShippedWords()); }

    void marks_data()
    {
        QTest::addColumn<QString>("poem");
        QTest::addColumn<int>("line");
        QTest::addColumn<QString>("cut");
        const QString hugo = QStringLiteral("Demain, d\u00E8s l'aube, \u00E0 l'heure o\u00F9 blanchit la campagne,\n"
                                            "Je partirai. Vois-tu, je sais que tu m'attends.\n");
        // Elided e in parentheses, the césure after the sixth.
        QTest::newRow("Demain") << hugo << 0
                                << QStringLiteral("De/main,/ d\u00E8s/ l'aub(e),/ \u00E0/ l'heur(e)// o\u00F9/ blan/chit/ la/ cam/pagn(e),");
        // Off the metre among alexandrines: no césure to mark.
        QTest::newRow("short line") << hugo + QStringLiteral("Le vieux chien dort au soleil de la cour.") << 2
                                    << QStringLiteral("Le/ vieux/ chien/ dort/ au/ so/leil/ de/ la/ cour.");
        // A counted mute e of a longer word gets a breve; a diérèse a tréma.
        QTest::newRow("counted e, diérèse") << QStringLiteral("une porte de lion") << 0
                                            << QStringLiteral("u/ne\u0306/ por/te\u0306/ de/ li/o\u0308n");
        QTest::newRow("-es inside") << QStringLiteral("les voiles au loin") << 0
                                    << QStringLiteral("les/ voi/le\u0306s/ au/ loin");
    }
    void marks()
    {
        QFETCH(QString, poem);
        QFETCH(int, line);
        QFETCH(QString, cut);
        QCOMPARE(cutOf(poem, line), cut);
    }

    void syllablesKnowTheirKind()
    {
        const QList<PoemLine> lines = ScanPoem(QStringLiteral("une porte de lion"));
        const QList<CutSyllable> syllables = CutLine(lines[0].scan, 0);
        QCOMPARE(syllables.size(), lines[0].scan.syllables);
        QCOMPARE(syllables[1].kind, SyllableKind::MuteE);
        QCOMPARE(syllables.back().kind, SyllableKind::Diaeresis);
        QCOMPARE(syllables[2].text, QStringLiteral("por"));
        QCOMPARE(SyllableKindKey(SyllableKind::Diaeresis), QStringLiteral("dierese"));
        // An elided word joins the next syllable.
        const QList<CutSyllable> aube = CutLine(ScanPoem(QStringLiteral("l'aube"))[0].scan, 0);
        QCOMPARE(aube.size(), 1);
        QCOMPARE(aube[0].text, QStringLiteral("l'aub"));
        QCOMPARE(aube[0].silent, QStringLiteral("e"));
    }

    void everyLineCutsIntoItsCount()
    {
        // Whatever the words, the cut has as many syllables as the count.
        const QString poem = QStringLiteral(
            "Heureux qui, comme Ulysse, a fait un beau voyage,\n"
            "Ou comme cestuy-l\u00E0 qui conquit la toison,\n"
            "Que des palais Romains le front audacieux,\n"
            "Ils s'envolent au loin, les oiseaux de lumi\u00E8re,\n"
            "Quand reverrai-je, h\u00E9las, de mon petit village\n"
            "Aujourd'hui, qu'il est tard, le po\u00E8te s'\u00E9veille !");
        for (const PoemLine &line : ScanPoem(poem))
            QCOMPARE(CutLine(line.scan, 0).size(), line.scan.syllables);
    }

    void rareReadingIsMarked()
    {
        const QString poem = QStringLiteral("Je ne regarderai ni l'or du soir qui tombe,\n"
                                            "Ni les voiles au loin descendant vers Harfleur,\n"
                                            "Hier je vis un vieux chien au soleil de la cour,");
        QVERIFY(cutOf(poem, 2).startsWith(QStringLiteral("Hier*/ je/")));
    }
};

QTEST_GUILESS_MAIN(TestVerseCut)
#include "tst_VerseCut.moc"
