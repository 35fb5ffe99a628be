// The counting rules of one line: elision, the mute endings inside the line,
// the aspirated h, apostrophes and hyphens, unknown words, diérèse.
#include "VerseFixture.h"
#include "verse/LineScansion.h"
#include "verse/PoemScanner.h"

#include <QTemporaryDir>
#include <QTest>

class TestLineScansion : public QObject {
    Q_OBJECT

    static int count(const QString &line) { return ScanLine(VerseLexicon::shipped(), line).syllables; }

private slots:
    void initTestCase() { QVERIFY(LoadShippedWords()); }

    // The lexicon's index gives each form every line of the list written so,
    // in list order; the forms of one line in 97 are checked.
    void lexiconFindsEveryLineOfAForm()
    {
        const WordList &words = LexiconData::instance().words;
        QHash<QString, QList<int>> linesOfForm;
        for (int i = 0; i < words.recordCount(); ++i)
            linesOfForm[words.headword(i).toLower()].append(i);
        const VerseLexicon &lexicon = VerseLexicon::shipped();
        int checked = 0;
        for (int i = 0; i < words.recordCount(); i += 97) {
            const QString form = words.headword(i).toLower();
            const QList<int> lines = linesOfForm.value(form);
            const QList<VerseEntry> entries = lexicon.entries(form);
            QCOMPARE(entries.size(), lines.size());
            for (qsizetype k = 0; k < entries.size(); ++k) {
                QCOMPARE(entries[k].exactSound, words.exactSoundText(lines[k]));
                QCOMPARE(entries[k].categories, words.categoriesText(lines[k]));
            }
            ++checked;
        }
        QVERIFY(checked > 1000);
        QVERIFY(lexicon.contains(QStringLiteral("porte")));
        QVERIFY(!lexicon.contains(QStringLiteral("porteq")));
    }

    void counts_data()
    {
        QTest::addColumn<QString>("line");
        QTest::addColumn<int>("syllables");
        // Mute e elided before a vowel, counted before a consonant.
        QTest::newRow("vastes oiseaux") << "vastes oiseaux" << 4;
        QTest::newRow("comme il") << "comme il" << 2;
        QTest::newRow("une porte de bois") << "une porte de bois" << 6;
        QTest::newRow("line end e") << "la porte" << 2;
        // -es and the -ent of verbs count inside the line, before a vowel too.
        QTest::newRow("suivent, indolents") << "suivent, indolents" << 5;
        QTest::newRow("-es inside") << "les roses et les lys" << 6;
        // the e of "es" is its only vowel, said [è], never mute
        QTest::newRow("es before a consonant") << "tu es venu" << 4;
        QTest::newRow("-ent at the end") << "ils aiment" << 2;
        // Punctuation does not stop elision.
        QTest::newRow("rage ! ô") << "\u00D4 rage ! \u00F4 d\u00E9sespoir ! \u00F4 vieillesse ennemie !" << 12;
        // Aspirated h: no elision.
        QTest::newRow("la haine") << "une haine" << 3;
        QTest::newRow("qui hante") << "elle hante" << 3;
        QTest::newRow("mute h elides") << "une heure" << 2;
        QTest::newRow("aspirated from the notes") << "le hasard" << 3;
        QTest::newRow("aspirated verb form") << "elle hantait" << 4;
        QTest::newRow("no elision before aspirated h") << "quelle hache" << 3;
        // Apostrophes and hyphens.
        QTest::newRow("l'amour") << "l'amour qu'il a" << 4;
        QTest::newRow("aujourd'hui") << "aujourd'hui" << 3;
        QTest::newRow("typographic apostrophe") << "l\u2019amour" << 2;
        QTest::newRow("ont-ils") << "ont-ils" << 2;
        QTest::newRow("suis-je at the end") << "que suis-je" << 2;
        QTest::newRow("vois-tu") << "vois-tu" << 2;
        QTest::newRow("a-t-il") << "a-t-il" << 2;
        // Unknown words counted by their spelling.
        QTest::newRow("Ulysse") << "Ulysse" << 2;
        QTest::newRow("Th\u00E9ram\u00E8ne") << "Th\u00E9ram\u00E8ne" << 3;
        QTest::newRow("Harfleur") << "Harfleur" << 2;
        QTest::newRow("empty") << "  --  " << 0;
    }
    void counts()
    {
        QFETCH(QString, line);
        QFETCH(int, syllables);
        QCOMPARE(count(line), syllables);
    }

    void unknownWordsAreMarked()
    {
        const LineScan scan = ScanLine(VerseLexicon::shipped(), QStringLiteral("Zorglubie part"));
        QCOMPARE(scan.words.size(), 2);
        QVERIFY(!scan.words[0].known);
        QVERIFY(scan.words[1].known);
        QVERIFY(!scan.words[0].elided);
    }

    // One reading per word where verse allows one: the list's count, the
    // etymological diérèse, never a fan that pads a short line.
    void onlyTheReadingsVerseAllows_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QList<int>>("counts");
        for (const char *one : {"vieux", "chien", "bien", "rien", "viens", "vient", "ciel", "pied", "Dieu", "mieux", "yeux"})
            QTest::newRow(one) << QString::fromUtf8(one) << QList<int> {1};
        for (const char *two : {"premier", "fermier", "pitié", "moitié", "lumière", "lion", "prière", "nuage"})
            QTest::newRow(two) << QString::fromUtf8(two) << QList<int> {2};
        for (const char *three : {"nation", "passion", "violon", "glorieux"})
            QTest::newRow(three) << QString::fromUtf8(three) << QList<int> {3};
        QTest::newRow("mystérieux") << QStringLiteral("myst\u00E9rieux") << QList<int> {4};
        // The reviewed words that truly vary: the usual reading first.
        QTest::newRow("hier") << QStringLiteral("hier") << QList<int> {2, 1};
        QTest::newRow("fouet") << QStringLiteral("fouet") << QList<int> {1, 2};
        QTest::newRow("ancien") << QStringLiteral("ancien") << QList<int> {2, 3};
        // A name the list lacks: one reading by the spelling rule (at the
        // end of the line, its -es silent: ar-chi-pi-a-des).
        QTest::newRow("Archipiades") << QStringLiteral("Archipiades") << QList<int> {4};
    }
    void onlyTheReadingsVerseAllows()
    {
        QFETCH(QString, word);
        QFETCH(QList<int>, counts);
        const LineScan scan = ScanLine(VerseLexicon::shipped(), word);
        QCOMPARE(scan.words.size(), 1);
        QCOMPARE(scan.words[0].counts, counts);
    }

    void shortLinesStayShort()
    {
        const LineScan scan = ScanLine(VerseLexicon::shipped(), QStringLiteral("Le vieux chien dort au soleil de la cour."));
        QCOMPARE(scan.possibleCounts, QList<int> {10});
        // The poet may still force a diérèse by a right-click: offered, never taken.
        QCOMPARE(scan.words[1].forced, 2);
        const LineScan lion = ScanLine(VerseLexicon::shipped(), QStringLiteral("le lion"));
        QCOMPARE(lion.words[1].counts, QList<int> {2});
        QCOMPARE(lion.words[1].forced, 1);
    }

    void readingsListIsReadSafely()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("lectures.txt"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("# comment\nhier\t2,1\tpourquoi\nbad line\nzero\t0\nfouet\t1,x,2\n\tthree\n");
        file.close();
        const QHash<QString, QList<int>> varying = ReadVaryingWords(path);
        QCOMPARE(varying.value(QStringLiteral("hier")), (QList<int> {2, 1}));
        QCOMPARE(varying.value(QStringLiteral("fouet")), (QList<int> {1, 2}));
        QCOMPARE(varying.size(), 2);
        QVERIFY(ReadVaryingWords(dir.filePath(QStringLiteral("absent.txt"))).isEmpty());
    }

    void muteEAfterAVowel()
    {
        QCOMPARE(ScanLine(VerseLexicon::shipped(), QStringLiteral("la joie de vivre")).muteAfterVowelAt, QList<int> {1});
        QCOMPARE(ScanLine(VerseLexicon::shipped(), QStringLiteral("la vie m'est")).muteAfterVowelAt, QList<int> {1});
        // Elided before a vowel, or at the end of the line: no fault.
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("la joie est")).muteAfterVowelAt.isEmpty());
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("toute ma vie")).muteAfterVowelAt.isEmpty());
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("que je te donne")).muteAfterVowelAt.isEmpty());
    }

    void senseOfTheRhymeWord()
    {
        const VerseLexicon &lexicon = VerseLexicon::shipped();
        const QChar verb = CategoryClass(ScanLine(lexicon, QStringLiteral("le soir qui tombe")).categories);
        const QChar noun = CategoryClass(ScanLine(lexicon, QStringLiteral("sur ta tombe")).categories);
        QCOMPARE(verb, QLatin1Char('V'));
        QCOMPARE(noun, QLatin1Char('N'));
        QCOMPARE(CategoryClass(ScanLine(lexicon, QStringLiteral("il joue")).categories), QLatin1Char('V'));
        QCOMPARE(CategoryClass(ScanLine(lexicon, QStringLiteral("sa joue")).categories), QLatin1Char('N'));
        QCOMPARE(CategoryClass(ScanLine(lexicon, QStringLiteral("j'ai \u00E9t\u00E9")).categories), QLatin1Char('V'));
        QCOMPARE(CategoryClass(ScanLine(lexicon, QStringLiteral("mon \u00E9t\u00E9")).categories), QLatin1Char('N'));
    }

    void rhymeOfTheLine()
    {
        const LineScan scan = ScanLine(VerseLexicon::shipped(), QStringLiteral("Je vois la lumi\u00E8re,"));
        QCOMPARE(scan.rhymeWord, QStringLiteral("lumi\u00E8re"));
        QCOMPARE(scan.genre, RhymeGenre::Feminine);
        QCOMPARE(scan.lastVowel, QStringLiteral("\u00E8"));
        const LineScan clitic = ScanLine(VerseLexicon::shipped(), QStringLiteral("Que vois-tu"));
        QCOMPARE(clitic.rhymeWord, QStringLiteral("vois-tu"));
        QCOMPARE(clitic.genre, RhymeGenre::Masculine);
        const LineScan mute = ScanLine(VerseLexicon::shipped(), QStringLiteral("Oui, dis-je"));
        QCOMPARE(mute.rhymeWord, QStringLiteral("dis-je"));
        QCOMPARE(mute.genre, RhymeGenre::Feminine);
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("les roses")).plural);
        // The silent -ent of a verb is a plural ending for the eye.
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("ils s'envolent")).plural);
        QVERIFY(!ScanLine(VerseLexicon::shipped(), QStringLiteral("le vent")).plural);
        // The open è of -ait, -et is told from é whatever the list's notation.
        QCOMPARE(ScanLine(VerseLexicon::shipped(), QStringLiteral("il aimait")).lastVowel, QStringLiteral("\u00E8"));
        QCOMPARE(ScanLine(VerseLexicon::shipped(), QStringLiteral("aim\u00E9")).lastVowel, QStringLiteral("\u00E9"));
        // "voir" rhymes on "war", the w of oi included.
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("voir")).rhymeKey.startsWith(QStringLiteral("w.")));
        // Words the list lacks, sounded from their spelling, keep é, è and
        // the schwa apart too.
        const auto exact = [](const char *line) { return ScanLine(VerseLexicon::shipped(), QString::fromUtf8(line)).exactSound; };
        QCOMPARE(exact("il zorglubait"), QStringLiteral("ub\u00E8"));
        QCOMPARE(exact("il zorglubet"), QStringLiteral("ub\u00E8"));
        QCOMPARE(exact("je zorglubai"), QStringLiteral("ub\u00E9"));
        QCOMPARE(exact("un zorglub\u00E9"), QStringLiteral("ub\u00E9"));
        QCOMPARE(exact("la zorglubelle"), QStringLiteral("b\u00E8l"));
        QCOMPARE(exact("la zorglub\u00E8te"), QStringLiteral("b\u00E8t"));
    }

    void hiatus()
    {
        QCOMPARE(ScanLine(VerseLexicon::shipped(), QStringLiteral("tu es")).hiatusAt, QList<int> {0});
        QCOMPARE(ScanLine(VerseLexicon::shipped(), QStringLiteral("et il")).hiatusAt, QList<int> {0});
        // Elided e, a silent consonant, an aspirated h, a nasal: no hiatus.
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("comme il")).hiatusAt.isEmpty());
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("les amis")).hiatusAt.isEmpty());
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("le h\u00E9ros")).hiatusAt.isEmpty());
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("un ami")).hiatusAt.isEmpty());
        QVERIFY(ScanLine(VerseLexicon::shipped(), QStringLiteral("la vie est")).hiatusAt.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestLineScansion)
#include "tst_LineScansion.moc"
