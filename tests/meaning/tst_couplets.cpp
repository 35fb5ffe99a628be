// The couplets of the classics: the quotation cut into lines by the
// program's scansion, and the pairs of lines whose rhymes agree; the store
// and its lines as the details and rimes show them.
#include "meaning/CoupletFinder.h"
#include "meaning/CoupletStore.h"
#include "verse/VerseFixture.h"

#include <QTest>

// Every slot builds its finder over VerseLexicon::shipped(), which relies on the words that
// initTestCase loads once.
class TestCouplets : public QObject {
    Q_OBJECT

private slots:
    // If loading the shipped words fails here, Qt Test skips every slot of the class.
    void initTestCase() { QVERIFY(LoadShippedWords()); }

    void runOnVerseIsCutAtItsLines()
    {
        const CoupletFinder finder(VerseLexicon::shipped());
        // Two octosyllables given as one run of text: cutIntoLines splits them before the second
        // line, giving the lines and one metre for each.
        const QuotationLines fable = finder.cutIntoLines(
            QStringLiteral("Sans mentir, si votre ramage Se rapporte \u00E0 votre plumage"));
        QCOMPARE(fable.lines, (QStringList{QStringLiteral("Sans mentir, si votre ramage"),
                                           QStringLiteral("Se rapporte \u00E0 votre plumage")}));
        QCOMPARE(fable.metres, (QList<int>{8, 8}));

        // A name inside a line is no line start; an alexandrine keeps it.
        const QuotationLines racine = finder.cutIntoLines(QStringLiteral(
            "Quoi ! pour noyer les Grecs et leurs mille vaisseaux, Mer, tu n'ouvriras pas des ab\u00EEmes nouveaux ?"));
        QCOMPARE(racine.lines.size(), 2);
        QCOMPARE(racine.metres, (QList<int>{12, 12}));
        // contains checks that the first line kept the capitalised name together with its
        // neighbours.
        QVERIFY(racine.lines[0].contains(QStringLiteral("les Grecs et")));
    }

    // Each row pairs a quotation with the rhymes expected as "first-second", in the order couplets
    // returns them; an empty list means no pair.
    void couplets_data()
    {
        QTest::addColumn<QString>("quotation");
        QTest::addColumn<QStringList>("words");   // the rhyme pairs found, "a-b"
        QTest::newRow("La Fontaine") << QStringLiteral("Sans mentir, si votre ramage Se rapporte \u00E0 votre plumage")
                                     << QStringList{QStringLiteral("ramage-plumage")};
        QTest::newRow("Racine") << QStringLiteral("Les vents agitent l'air d'heureux fr\u00E9missements, Et la mer leur "
                                                  "r\u00E9pond par ses mugissements")
                                << QStringList{QStringLiteral("frémissements-mugissements")};
        // A first line cut short, then a full line: nothing to pair.
        QTest::newRow("part of a line") << QStringLiteral("Qu'il te souvienne De garder ta parole, et je tiendrai la mienne")
                                        << QStringList{};
        // Two lines that do not rhyme.
        QTest::newRow("no rhyme") << QStringLiteral("Au seul son de sa voix, la mer fuit, le ciel tremble, Et le monde "
                                                    "se tait devant son roi puissant")
                                  << QStringList{};
        // Prose gives no pair.
        QTest::newRow("prose") << QStringLiteral("Je vais passer la mer, pour voir si l'Afrique a rien de rare")
                               << QStringList{};
        // The same word twice is no rhyme.
        QTest::newRow("same word") << QStringLiteral("Il faut bien que je parte en ce jour pour la guerre Et que mon "
                                                     "fils aussi s'en aille \u00E0 la guerre")
                                   << QStringList{};
    }

    void couplets()
    {
        QFETCH(QString, quotation);
        QFETCH(QStringList, words);
        const CoupletFinder finder(VerseLexicon::shipped());
        QStringList found;
        // Each found couplet is joined as "first-second" so that the list compares with the row.
        for (const FoundCouplet &c : finder.couplets(quotation))
            found.append(c.firstWord + QLatin1Char('-') + c.secondWord);
        QCOMPARE(found, words);
    }

    void storeFindsBothWordsAndSaysTheCouplet()
    {
        // Tab-separated lines of six fields: the two rhyme words, the two verses, the author and
        // the work; the line without fields is skipped.
        const QByteArray item = "ramage\tplumage\tSans mentir, si votre ramage\tSe rapporte \xC3\xA0 votre plumage\t"
                                "La Fontaine\tFables\n"
                                "ramage\tvoisinage\tCar \xC3\xA0 peine les coqs, commen\xC3\xA7""ant leur ramage\t"
                                "Auront de cris aigus frapp\xC3\xA9 le voisinage\tBoileau\tSatires\n"
                                "bad line without fields\n"
                                "voisinage\tramage\tIl est parbleu ! grand jour ; d\xC3\xA9j\xC3\xA0 de leur ramage\t"
                                "Les coqs ont \xC3\xA9veill\xC3\xA9 tout notre voisinage\tRegnard\tLe Joueur\n"
                                // The same couplet from another edition: shown once.
                                "voisinage\tramage\tIl est, parbleu ! grand jour ; d\xC3\xA9j\xC3\xA0 de leur ramage\t"
                                "Les coqs ont r\xC3\xA9veill\xC3\xA9 tout notre voisinage\tRegnard\tLe Joueur\n";
        const CoupletStore store(item);
        // The count includes both Regnard editions; only lookup merges them.
        QCOMPARE(store.coupletCount(), 4);
        // Lookup ignores case and finds the word in either column, giving three couplets for
        // ramage: plumage, Boileau's voisinage and one Regnard.
        const QList<Couplet> ramage = store.lookup(QStringLiteral("Ramage"));
        QCOMPARE(ramage.size(), 3);
        QCOMPARE(ramage[0].partner, QStringLiteral("voisinage"));   // twice, before plumage once
        // partners lists each partner once, most frequent first: voisinage appears in two couplets
        // and plumage in one.
        QCOMPARE(store.partners(QStringLiteral("ramage")),
                 (QStringList{QStringLiteral("voisinage"), QStringLiteral("plumage")}));
        const QList<Couplet> plumage = store.lookup(QStringLiteral("plumage"));
        QCOMPARE(plumage.size(), 1);
        // A couplet found through its second word still reports the searched word as word and the
        // other one as partner.
        QCOMPARE(plumage[0].word, QStringLiteral("plumage"));
        QCOMPARE(plumage[0].partner, QStringLiteral("ramage"));
        // The last ramage couplet is La Fontaine's; text joins the words with a dash and the lines
        // with a slash inside guillemets, then adds the author and the work.
        const QString text = CoupletStore::text(ramage.last());
        QCOMPARE(text, QStringLiteral("ramage \u2014 plumage : \u00AB Sans mentir, si votre ramage / Se rapporte "
                                      "\u00E0 votre plumage \u00BB, La Fontaine, Fables"));
        QVERIFY(store.lookup(QStringLiteral("inconnu")).isEmpty());
        // An empty item gives an empty store.
        QCOMPARE(CoupletStore(QByteArray()).coupletCount(), 0);
    }
};

QTEST_GUILESS_MAIN(TestCouplets)
#include "tst_couplets.moc"
