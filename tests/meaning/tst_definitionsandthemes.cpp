// The short definitions by form, and the order of rhymes on a theme: on small
// items made here, then on the program's own data.
#include "meaning/DefinitionStore.h"
#include "meaning/ThemeProfiles.h"
#include "meaning/ThemeRanking.h"

#include <QElapsedTimer>
#include <QTest>

namespace {
// The first four lines give a headword and its definition; the last three send a form to one or
// more headwords, split at ';'. The line without a tab, the bare word and the empty line add
// nothing.
const QByteArray Definitions = "coeur\t(keur) s. m. Organe qui meut le sang.\n"
                               "porte\t(por-t') s. f. Ouverture.\n"
                               "porter\t(por-t\xC3\xA9) v. a. Soutenir une charge.\n"
                               "ramage\t(ra-ma-j') s. m. Chant des oiseaux.\n"
                               "line without a tab\n"
                               "pore\n"
                               "\n"
                               "c\xC5\x93ur\tcoeur\n"
                               "portait\tporter\n"
                               "portes\tporte;porter\n";

// In UTF-8 byte order, as the data build writes them.
const QByteArray Profiles = "flot\tvague onde temp\xC3\xAA""te\n"
                            "fromage\tlait cr\xC3\xA8me\n"
                            "mer\teau flot oc\xC3\xA9""an vague navire\n"
                            "m\xC3\xA9nage\tmaison famille\n"
                            "naufrage\tperte vaisseau mer \xC3\xA9""cueil\n"
                            "orage\ttemp\xC3\xAA""te vent flot vague\n"
                            "sillage\ttrace navire vaisseau mer\n";

// Keeps only the headwords, in lookup's order, so that results compare as a list.
QStringList headwords(const QList<Definition> &defs)
{
    QStringList out;
    for (const Definition &d : defs)
        out.append(d.headword);
    return out;
}
} // namespace

class TestDefinitionsAndThemes : public QObject {
    Q_OBJECT

private slots:
    void definitionsByFormAndSpelling()
    {
        const DefinitionStore store(Definitions);
        // Four headwords: the form lines and the skipped lines add none.
        QCOMPARE(store.headwordCount(), 4);
        QCOMPARE(headwords(store.lookup(QStringLiteral("ramage"))), QStringList{QStringLiteral("ramage")});
        // Lookup lowercases, so Portes finds both headwords named by its form line, in that order.
        QCOMPARE(headwords(store.lookup(QStringLiteral("Portes"))),
                 (QStringList{QStringLiteral("porte"), QStringLiteral("porter")}));
        // value(0) gives a default Definition if the lookup is empty, so the check fails instead
        // of crashing.
        QCOMPARE(store.lookup(QStringLiteral("portait")).value(0).text,
                 QStringLiteral("(por-t\u00E9) v. a. Soutenir une charge."));
        // "cœur" as the lexicon writes it, "coeur" as the input box spells it out
        QCOMPARE(headwords(store.lookup(QStringLiteral("c\u0153ur"))), QStringList{QStringLiteral("coeur")});
        QCOMPARE(headwords(store.lookup(QStringLiteral("COEUR"))), QStringList{QStringLiteral("coeur")});
        QVERIFY(store.lookup(QStringLiteral("line without a tab")).isEmpty());
        QVERIFY(store.lookup(QString()).isEmpty());
        // Only blank lines and a lone tab, so nothing is counted.
        QCOMPARE(DefinitionStore(QByteArray("\n\n\t\n")).headwordCount(), 0);
    }

    void relatedRhymesComeFirstTheOthersKeepTheirOrder()
    {
        const DefinitionStore definitions(Definitions);
        const ThemeProfiles profiles(Profiles);
        // The theme is matched to the profile whatever its case, so known() holds.
        const ThemeRanking ranking(profiles, definitions, QStringLiteral("Mer"));
        QVERIFY(ranking.known());
        const QStringList rhymes{QStringLiteral("fromage"), QStringLiteral("m\u00E9nage"), QStringLiteral("orage"),
                                 QStringLiteral("naufrage"), QStringLiteral("sillage"), QStringLiteral("ramage")};
        QStringList ordered;
        // order returns indices into rhymes rather than the words themselves.
        for (const int i : ranking.order(rhymes))
            ordered.append(rhymes[i]);
        // sillage names the sea and shares the ship; orage shares the waves
        // and the storm near them; naufrage names the sea; the rest as they came.
        QCOMPARE(ordered, (QStringList{QStringLiteral("sillage"), QStringLiteral("orage"), QStringLiteral("naufrage"),
                                       QStringLiteral("fromage"), QStringLiteral("m\u00E9nage"),
                                       QStringLiteral("ramage")}));
        // The scores agree with the order above: sillage ranks before orage.
        QVERIFY(ranking.score(QStringLiteral("sillage")) > ranking.score(QStringLiteral("orage")));
        QVERIFY(ranking.related(QStringLiteral("naufrage")));
        QVERIFY(!ranking.related(QStringLiteral("fromage")));

        // For a theme with no profile, every rhyme keeps its place; an empty theme scores zero.
        const ThemeRanking unknown(profiles, definitions, QStringLiteral("xyz"));
        QVERIFY(!unknown.known());
        QCOMPARE(unknown.order(rhymes), (QList<int>{0, 1, 2, 3, 4, 5}));
        QCOMPARE(ThemeRanking(profiles, definitions, QString()).score(QStringLiteral("naufrage")), 0);

        // One form of each word first: "naufrages" after "orage".
        const DefinitionStore plurals(QByteArray(Definitions)
                                          .replace("\n\n", "\nnaufrage\t(n\xC3\xB4-fra-j') s. m.\n\n")
                                          .replace("portait\t", "naufrages\tnaufrage\nportait\t"));
        // The added lines make naufrage a headword and naufrages one of its forms.
        QCOMPARE(plurals.headwordsOf(QStringLiteral("naufrages")), QStringList{QStringLiteral("naufrage")});
        const ThemeRanking byWord(profiles, plurals, QStringLiteral("mer"));
        const QStringList forms{QStringLiteral("naufrage"), QStringLiteral("naufrages"), QStringLiteral("orage")};
        QVERIFY(byWord.related(QStringLiteral("naufrages")));
        // orage leads on its higher score and naufrage follows; naufrages, a second form of the
        // same headword, comes last.
        QCOMPARE(byWord.order(forms), (QList<int>{2, 0, 1}));
        // The searched word's own forms stay last, related or not.
        QCOMPARE(byWord.order(forms, {true, false, false}), (QList<int>{2, 1, 0}));
    }

    void shippedDataPutsTheSeaFirst()
    {
        // Built on the shipped profiles and definitions, so these checks depend on the program's
        // own data.
        const ThemeRanking ranking(ThemeProfiles::shipped(), DefinitionStore::shipped(), QStringLiteral("mer"));
        QVERIFY(ranking.known());
        for (const char *sea : {"naufrage", "orage", "nage", "parage", "plage"})
            QVERIFY2(ranking.related(QString::fromUtf8(sea)), sea);
        // The plural form is expected to stay unrelated, like its singular.
        for (const char *land : {"fromage", "m\xC3\xA9nage", "fromages"})
            QVERIFY2(!ranking.related(QString::fromUtf8(land)), land);
        // value(0) keeps the check from crashing if ramage has no definition.
        QVERIFY(DefinitionStore::shipped().lookup(QStringLiteral("ramage")).value(0).text.startsWith(
            QStringLiteral("(ra-ma-j') s. m.")));
    }
};

QTEST_GUILESS_MAIN(TestDefinitionsAndThemes)
#include "tst_definitionsandthemes.moc"
