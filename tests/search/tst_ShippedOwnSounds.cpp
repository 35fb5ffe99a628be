// Every one-syllable noun of the shipped word list, typed as it is written,
// is heard as its own line says it, in every kind of search: 'mer', 'ver',
// 'ter' rhyme on "èr", whatever commoner word ends with the same letters.
#include "lexicon/DataItems.h"
#include "lexicon/WordList.h"
#include "search/QueryPreparation.h"
#include "search/SearchRun.h"

#include <QSet>
#include <QTest>

class TestShippedOwnSounds : public QObject {
    Q_OBJECT
private slots:
    void oneSyllableNounsHaveTheirLinesSounds()
    {
        WordList words;
        QVERIFY(!words.readLines(DataItems::read(DataItems::WordListType, DataItems::WordListId)));
        QVERIFY(!words.cutLines());
        QStringList wrong;
        QSet<QString> seen;
        int tried = 0;
        for (int i = 0; i < words.wordCount(); ++i) {
            if (words.syllableCount(i) != 1 || words.isConjugated(i) == 1
                || !words.categoriesText(i).split(QLatin1Char(';')).contains(QLatin1String("NOM")))
                continue;
            const QString headword = words.headword(i);
            // A word's first line gives its sounds (its commonest reading); a
            // word with an apostrophe is typed as its last part ('p'tit').
            if (seen.contains(headword) || headword.contains(QLatin1Char('\'')))
                continue;
            seen.insert(headword);
            SearchParameters p;
            p.typedText = FilterInputText(headword);
            SearchRun run(words, p);
            run.runExact();
            run.runApprox();
            ++tried;
            const bool firstLine = run.ownLine() >= 0 && words.headword(run.ownLine()) == headword;
            if (!firstLine || run.queryExactSound() != words.exactSoundText(run.ownLine())
                || run.queryApproxSound() != words.approxSoundText(run.ownLine()))
                wrong << QStringLiteral("%1: %2 / %3").arg(headword, run.queryExactSound(), run.queryApproxSound());
        }
        QVERIFY(tried > 1000);
        QVERIFY2(wrong.isEmpty(), qPrintable(QString::number(wrong.size()) + QLatin1Char(' ')
                                             + wrong.mid(0, 20).join(QLatin1Char('\n'))));
    }

    void merVerTerRhymeOnEr()
    {
        WordList words;
        QVERIFY(!words.readLines(DataItems::read(DataItems::WordListType, DataItems::WordListId)));
        QVERIFY(!words.cutLines());
        for (const char *word : {"mer", "ver", "hiver"}) {
            SearchParameters p;
            p.typedText = QString::fromLatin1(word);
            SearchRun run(words, p);
            run.runAll();
            QCOMPARE(run.queryApproxSound(), QStringLiteral("\u00E8r"));
        }
    }
};

QTEST_APPLESS_MAIN(TestShippedOwnSounds)
#include "tst_ShippedOwnSounds.moc"
