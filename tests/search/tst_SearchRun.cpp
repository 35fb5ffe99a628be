/*
 * Exercises SearchRun on hand-made word lists: the rich list built on the exact sound, the
 * approximate list on the shorter sound, and the ending list on the typed key. Each test builds
 * rows with makeWordList, runs them through runFor or stage by stage, and compares headwords, row
 * indexes, flags, keys and summary labels. Together they fix the rules the three lists share:
 * filters reach every list, a headword shows once, rich rhymes stay out of the approximate list
 * unless duplicates are asked for, the typed word's own forms come last, and stages run once in
 * the order firstStage and stageAfter give.
 */
#include "SearchFixture.h"
#include "search/SearchRun.h"

#include <QTest>

namespace {

// A small list around the sounds of 'porte' and 'chanson'.
std::unique_ptr<WordList> rhymeList()
{
    // Row 5 repeats 'morte' with only a VER category and row 8 has a category outside the filter
    // names; rows 2 and 10 carry 1 in the fifth field, which excludeConjugated drops.
    return makeWordList({
        {"porte", "ort", "or", "porte", 0, 1, "NOM;VER"},        // 0
        {"morte", "ort", "or", "morte", 0, 1, "ADJ;NOM"},        // 1
        {"sorte", "ort", "or", "sorte", 1, 1, "VER"},            // 2
        {"fort", "or", "or", "fort", 0, 1, "ADJ"},               // 3
        {"trésor", "or", "or", "trésor", 0, 2, "NOM"},           // 4
        {"morte", "ort", "or", "morte", 0, 1, "VER"},            // 5: same headword again
        {"chanson", "son", "on", "chanson", 0, 2, "NOM"},        // 6
        {"maison", "zon", "on", "maison", 0, 2, "NOM"},          // 7
        {"son", "son", "on", "son", 0, 1, "Ignoré"},             // 8
        {"saison", "zon", "on", "saison", 0, 2, "NOM"},          // 9
        {"emporte", "ort", "or", "emporte", 1, 2, "VER"},        // 10
        {"emporté", "té", "é", "emporté", 0, 3, "ADJ;VER"},      // 11
    });
}

QStringList headwords(const SearchRun &run, ResultKind kind)
{
    QStringList words;
    for (const ResultEntry &entry : run.results(kind))
        words.append(entry.headword);
    return words;
}

// Parameters are taken by value so each call sets its own typed text; every stage is run before
// the run is returned.
SearchRun runFor(const WordList &words, const QString &typed, SearchParameters parameters = {})
{
    parameters.typedText = typed;
    SearchRun run(words, parameters);
    run.runAll();
    return run;
}

} // namespace

class TestSearchRun : public QObject {
    Q_OBJECT
private slots:
    void allThreeLists();
    void duplicateSuppression();
    void sameHeadwordTwice();
    void conjugatedReadingFiltered();
    void endingUsesShortenedKey();
    void typedWordLeftOutOfEndings();
    void capitalsGiveTheSameLists();
    void twoLettersAndLongWords();
    void genreFilter();
    void filtersApplyToEveryList();
    void stageChain();
    void stagesRunOnceAndInOrder();
    void noRichRhymeMessage();
    void moreThanFiveHundredRichRhymes();
    void paddedTwinOfARichRhymeLeftOut();
    void emptyRun();
    void alphabeticalOrder();
};

void TestSearchRun::allThreeLists()
{
    const auto words = rhymeList();
    // Defaults: rich rhymes in row order with the typed 'porte' last and 'morte' once from row 1;
    // 'fort' and 'trésor' share only 'or'; the ending key is the whole typed word, so only
    // 'emporte' ends in it, 'porte' itself being left out.
    const SearchRun run = runFor(*words, "porte");
    QCOMPARE(run.queryExactSound(), QString("ort"));
    QCOMPARE(run.queryApproxSound(), QString("or"));
    QCOMPARE(run.endingKey(), QString("porte"));
    QCOMPARE(headwords(run, ResultKind::Rich), (QStringList {"morte", "sorte", "emporte", "porte"}));
    QCOMPARE(headwords(run, ResultKind::Approx), (QStringList {"fort", "trésor"}));
    QCOMPARE(headwords(run, ResultKind::Ending), (QStringList {"emporte"}));
    QCOMPARE(run.exactCount(), 4);
    // A formatted line pads the headword to 23 columns ('fort' plus 19 blanks), then the syllable
    // count, 10 blanks and the category.
    QCOMPARE(run.resultLines(ResultKind::Approx).first(),
             QString("fort") + QString(19, ' ') + "1" + QString(10, ' ') + "ADJ");
    QVERIFY(run.finished());
}

void TestSearchRun::duplicateSuppression()
{
    const auto words = rhymeList();
    SearchParameters withDuplicates;
    withDuplicates.showDuplicates = true;
    // With showDuplicates the rich rhymes return to the approximate list, merged in row order with
    // 'porte' still last.
    QCOMPARE(headwords(runFor(*words, "porte", withDuplicates), ResultKind::Approx),
             (QStringList {"morte", "sorte", "fort", "trésor", "emporte", "porte"}));

    // Without the rich-rhyme list nothing is suppressed, whatever showDuplicates says.
    SearchParameters approxOnly;
    approxOnly.richRhymes = false;
    const SearchRun run = runFor(*words, "porte", approxOnly);
    // Turning off the rich list leaves the exact sound empty too, and all six words on 'or' fall
    // to the approximate list.
    QCOMPARE(run.exactCount(), 0);
    QCOMPARE(run.queryExactSound(), QString());
    QCOMPARE(run.approxCount(), 6);
}

void TestSearchRun::sameHeadwordTwice()
{
    // Two 'morte' lines with other categories: the list shows the first that
    // passes the filters, once; the approximate list leaves the word out.
    const auto words = rhymeList();
    SearchParameters nouns;
    nouns.categoryFilter = "Nom";
    nouns.categoryCode = "NOM";
    nouns.showDuplicates = false;
    // Filtered to verbs, the rich list holds the verb 'morte' only, and the
    // approximate list loses every line of that headword.
    SearchParameters verbs = nouns;
    verbs.categoryFilter = "Verbe";
    verbs.categoryCode = "VER";
    const SearchRun run = runFor(*words, "porte", nouns);
    // Nouns: 'sorte' and 'emporte' are verbs only, so rich keeps 'morte' (row 1, ADJ;NOM) and
    // 'porte'; the approximate list loses the adjective 'fort'.
    QCOMPARE(headwords(run, ResultKind::Rich), (QStringList {"morte", "porte"}));
    QCOMPARE(headwords(run, ResultKind::Approx), (QStringList {"trésor"}));
    const SearchRun all = runFor(*words, "porte");
    QCOMPARE(headwords(all, ResultKind::Rich), (QStringList {"morte", "sorte", "emporte", "porte"}));
    // Unfiltered, 'morte' is taken from row 1, the first of its two rows.
    QCOMPARE(all.results(ResultKind::Rich).at(0).index, 1);
    QVERIFY(!headwords(all, ResultKind::Approx).contains("morte"));
    const SearchRun verbRun = runFor(*words, "porte", verbs);
    // Filtered to verbs, row 1 fails and row 5 passes, so 'morte' moves after 'sorte' to its later
    // row index.
    QCOMPARE(headwords(verbRun, ResultKind::Rich), (QStringList {"sorte", "morte", "emporte", "porte"}));
    QCOMPARE(verbRun.results(ResultKind::Rich).at(1).index, 5);
    QCOMPARE(headwords(verbRun, ResultKind::Approx), QStringList());
    SearchParameters endings;
    endings.endingLength = 3;
    // The ending list also shows 'morte' once although both of its rows end alike.
    QCOMPARE(headwords(runFor(*words, "xorte", endings), ResultKind::Ending).count("morte"), 1);
}

void TestSearchRun::conjugatedReadingFiltered()
{
    // 'cours' is a noun and a form of courir, on lines of their own, the noun first.
    const auto words = makeWordList({
        {"amour", "mour", "our", "amour", 0, 2, "NOM"},
        {"jours", "jour", "our", "jours", 0, 1, "NOM"},
        {"cours", "kour", "our", "cours", 0, 1, "NOM"},
        {"cours", "kour", "our", "cours", 1, 1, "VER"},
        {"secours", "kour", "our", "secours", 0, 2, "NOM"},
        {"secours", "kour", "our", "secours", 1, 2, "VER"},
        {"courir", "rir", "ir", "courir", 0, 2, "VER"},
    });
    SearchParameters verbs;
    verbs.categoryFilter = "Verbe";
    verbs.categoryCode = "VER";
    verbs.excludeConjugated = true;
    verbs.showDuplicates = true;
    // Verbs without conjugated rows: the VER rows of 'cours' and 'secours' carry 1 and go, and
    // 'courir' sounds 'ir', so nothing is left.
    const SearchRun verbRun = runFor(*words, "amour", verbs);
    QCOMPARE(headwords(verbRun, ResultKind::Approx), QStringList());
    SearchParameters nouns = verbs;
    nouns.categoryFilter = "Nom";
    nouns.categoryCode = "NOM";
    // With duplicates shown, 'amour', the only rich rhyme on 'mour', returns to the approximate
    // list and comes last as the typed word.
    QCOMPARE(headwords(runFor(*words, "amour", nouns), ResultKind::Approx),
             (QStringList {"jours", "cours", "secours", "amour"}));
    SearchParameters verbsOnly = verbs;
    verbsOnly.excludeConjugated = false;
    const SearchRun conjugated = runFor(*words, "amour", verbsOnly);
    // Allowing conjugated rows brings back the two VER rows, and their entries are flagged
    // conjugated.
    QCOMPARE(headwords(conjugated, ResultKind::Approx), (QStringList {"cours", "secours"}));
    QVERIFY(conjugated.results(ResultKind::Approx).at(0).conjugated);
    // Without filters each word comes once, at its noun line.
    const SearchRun all = runFor(*words, "amour");
    QCOMPARE(headwords(all, ResultKind::Approx), (QStringList {"jours", "cours", "secours"}));
    // Index 2 is the NOM row of 'cours'; 'amour' stays out as a rich rhyme.
    QCOMPARE(all.results(ResultKind::Approx).at(1).index, 2);
}

void TestSearchRun::endingUsesShortenedKey()
{
    const auto words = makeWordList({
        {"presseré", "sré", "ré", "sseré", 1, 3, "VER"},
        {"caisse", "ès", "ès", "caisse"},
        {"déré", "ré", "ré", "déré"},
    });
    SearchParameters two;
    two.endingLength = 2;
    const SearchRun run = runFor(*words, "abaisserai", two);
    // 'abaisserai' is prepared to 'aisseré' and searched as 'sseré', the key of the 'presseré'
    // row; its approximate sound 'ré' is also the two-letter ending key, which 'caisse' lacks.
    QCOMPARE(run.preparedKey(), QString("aisseré"));
    QCOMPARE(run.searchKey(), QString("sseré"));
    QCOMPARE(run.queryApproxSound(), QString("ré"));
    QCOMPARE(run.endingKey(), QString("ré"));
    QCOMPARE(headwords(run, ResultKind::Ending), (QStringList {"presseré", "déré"}));

    // 'essai' searches the ending 'sé', not 'ai'.
    const auto essai = makeWordList({{"essai", "sé", "é", "essai"}, {"pensé", "sé", "é", "pensé"}});
    const SearchRun endings = runFor(*essai, "essai", two);
    // The ending key follows the sound 'sé' rather than the last letters 'ai', so 'pensé' matches
    // and the typed 'essai' is left out.
    QCOMPARE(endings.endingKey(), QString("sé"));
    QCOMPARE(headwords(endings, ResultKind::Ending), QStringList {"pensé"});

    // Without the exact stage the blank is kept for the later lookups.
    SearchParameters noExact;
    noExact.richRhymes = false;
    const auto expressions = makeWordList({{"e monné", "x", "é", "e monné"}, {"monnaie", "oné", "é", "monné"}});
    const SearchRun kept = runFor(*expressions, "porte-monnaie", noExact);
    // The hyphen of 'porte-monnaie' becomes a blank in 'e monné', and the ending key takes the
    // part after that blank.
    QCOMPARE(kept.searchKey(), QString("e monné"));
    QCOMPARE(kept.endingKey(), QString("monné"));
}

void TestSearchRun::typedWordLeftOutOfEndings()
{
    const auto words = rhymeList();
    SearchParameters three;
    three.endingLength = 3;
    const SearchRun run = runFor(*words, "chanson", three);
    // With three letters the key is 'son'; 'maison', 'saison' and the row 'son' end in it, the
    // last listed despite its 'Ignoré' category since no category filter is set.
    QCOMPARE(run.endingKey(), QString("son"));
    QCOMPARE(headwords(run, ResultKind::Ending), (QStringList {"maison", "son", "saison"}));
    // Written with a capital, the typed word is still itself.
    const SearchRun upper = runFor(*words, "Chanson", three);
    QCOMPARE(headwords(upper, ResultKind::Ending), (QStringList {"maison", "son", "saison"}));
}

void TestSearchRun::capitalsGiveTheSameLists()
{
    const auto words = makeWordList({
        {"lune", "lun", "un", "lune", 0, 1, "NOM"},
        {"tribune", "bun", "un", "tribune", 0, 3, "NOM"},
        {"une", "un", "un", "une", 0, 1, "PRO"},
        {"hune", "un", "un", "hune", 0, 1, "NOM"},
        {"callune", "lun", "un", "callune", 0, 2, "NOM"},
    });
    const SearchRun lower = runFor(*words, "lune");
    // 'callune' shares 'lun' with the typed word; 'tribune', 'une' and 'hune' share only 'un'.
    QCOMPARE(headwords(lower, ResultKind::Rich), (QStringList {"callune", "lune"}));
    for (const QString typed : {"Lune", "LUNE"}) {
        const SearchRun upper = runFor(*words, typed);
        // Mixed and upper case must give the same sound and identical formatted lines in all three
        // lists.
        QCOMPARE(upper.queryExactSound(), lower.queryExactSound());
        for (const ResultKind kind : {ResultKind::Rich, ResultKind::Approx, ResultKind::Ending})
            QCOMPARE(upper.resultLines(kind), lower.resultLines(kind));
    }
}

void TestSearchRun::twoLettersAndLongWords()
{
    const auto words = makeWordList({
        {"or", "or", "or", "or", 0, 1, "NOM;CONJ"},
        {"fort", "or", "or", "fort", 0, 1, "ADJ"},
        {"extraordinairement", "man", "an", "irement", 0, 7, "ADV"},
        {"entièrement", "man", "an", "érement", 0, 4, "ADV"},
        {"vraiment", "man", "an", "vraiment", 0, 2, "ADV"},
    });
    const SearchRun two = runFor(*words, "or");
    QCOMPARE(two.queryExactSound(), QString("or"));
    // A two-letter word still gets its sound and lists itself last among its rich rhymes.
    QCOMPARE(headwords(two, ResultKind::Rich), (QStringList {"fort", "or"}));
    // The key reads the end of a long word, where the rhyme is.
    const SearchRun longWord = runFor(*words, "extraordinairement");
    // The row key 'irement' is the tail of the long headword; the search still finds its sound
    // 'man' and the other -ment adverbs.
    QCOMPARE(longWord.queryExactSound(), QString("man"));
    QCOMPARE(headwords(longWord, ResultKind::Rich), (QStringList {"entièrement", "vraiment", "extraordinairement"}));
}

void TestSearchRun::genreFilter()
{
    const auto words = makeWordList({
        {"porte", "ort", "or", "porte", 0, 1, "NOM;VER"},
        {"aiment", u"ém"_qs, u"ém"_qs, "aiment", 1, 1, "VER"},
        {"fort", "or", "or", "fort", 0, 1, "ADJ"},
        {"portent", "ort", "or", "portent", 1, 1, "VER"},
        {"transport", "or", "or", "transport", 0, 2, "NOM"},
        {"sortaient", u"té"_qs, u"é"_qs, u"sorté"_qs, 1, 2, "VER"},
    });
    SearchParameters p;
    p.approxRhymes = false;
    p.endingLength = 2;
    p.genreFilter = u"Féminine"_qs;
    SearchRun run = runFor(*words, "porte", p);
    // Feminine: 'portent', a verb ending in -ent, is kept with 'porte'; the empty ending list
    // shows the filter reaches it too.
    QCOMPARE(headwords(run, ResultKind::Rich), (QStringList {"portent", "porte"}));
    QCOMPARE(headwords(run, ResultKind::Ending), QStringList());
    p.genreFilter = "Masculine";
    run = runFor(*words, "porte", p);
    // Masculine: 'porte' and 'portent' both go, leaving the rich list empty.
    QCOMPARE(headwords(run, ResultKind::Rich), QStringList());
    run = runFor(*words, "fort", p);
    QCOMPARE(headwords(run, ResultKind::Rich), (QStringList {"transport", "fort"}));
    run = runFor(*words, "sortaient", p);
    // 'sortaient' is kept under Masculine and is its own only rich rhyme.
    QCOMPARE(headwords(run, ResultKind::Rich), QStringList {"sortaient"});
    p.genreFilter = "Toutes";
    run = runFor(*words, "porte", p);
    // 'Toutes' applies no genre filter and gives the feminine result again, since both rows on
    // 'ort' count as feminine.
    QCOMPARE(headwords(run, ResultKind::Rich), (QStringList {"portent", "porte"}));
    // Every listed line carries its genre.
    run = runFor(*words, "porte", p);
    QCOMPARE(run.results(ResultKind::Rich).first().genre, RhymeGenre::Feminine);
}

void TestSearchRun::filtersApplyToEveryList()
{
    const auto words = rhymeList();
    SearchParameters p;
    p.excludeConjugated = true;
    SearchRun run = runFor(*words, "porte", p);
    // Excluding conjugated rows drops 'sorte' and 'emporte' from rich, and the ending list, which
    // held only 'emporte', goes empty.
    QCOMPARE(headwords(run, ResultKind::Rich), (QStringList {"morte", "porte"}));
    QCOMPARE(headwords(run, ResultKind::Ending), QStringList());

    // Parameters are reset before each case so earlier filters do not carry over.
    p = {};
    p.syllableFilter = "2";
    run = runFor(*words, "porte", p);
    // Two syllables leave 'emporte' in rich and 'trésor' in approximate.
    QCOMPARE(headwords(run, ResultKind::Rich), QStringList {"emporte"});
    QCOMPARE(headwords(run, ResultKind::Approx), QStringList {"trésor"});

    // Sounds are shown even when every line is filtered out; the ending is not.
    p.syllableFilter = "9";
    run = runFor(*words, "porte", p);
    const SearchSummary summary = run.summary();
    // Sound labels wrap the sound in single blanks; the ending label shows ' Pas de rime. ' once
    // its list is empty, while endingKey still reports 'porte'.
    QCOMPARE(summary.soundLabel[0], QString(" ort "));
    QCOMPARE(summary.soundLabel[1], QString(" or "));
    QCOMPARE(run.endingKey(), QString("porte"));
    QCOMPARE(summary.soundLabel[2], QString(" Pas de rime. "));
    QCOMPARE(summary.countLabel[0], QString("Aucune rime trouvée."));
}

void TestSearchRun::stageChain()
{
    const auto words = rhymeList();
    SearchParameters p;
    SearchRun all(*words, p);
    // All stages on: Exact, Approx, Ending, Finish, then None after Finish; the cases below show
    // each switched-off stage skipped.
    QCOMPARE(all.firstStage(), SearchStage::Exact);
    QCOMPARE(all.stageAfter(SearchStage::Exact), SearchStage::Approx);
    QCOMPARE(all.stageAfter(SearchStage::Approx), SearchStage::Ending);
    QCOMPARE(all.stageAfter(SearchStage::Ending), SearchStage::Finish);
    QCOMPARE(all.stageAfter(SearchStage::Finish), SearchStage::None);

    p.richRhymes = false;
    p.approxRhymes = false;
    SearchRun endingsOnly(*words, p);
    // Only endings on: the chain starts at Ending.
    QCOMPARE(endingsOnly.firstStage(), SearchStage::Ending);

    p.wordEndings = false;
    p.richRhymes = true;
    SearchRun exactOnly(*words, p);
    // Only the exact stage: Finish follows Exact.
    QCOMPARE(exactOnly.stageAfter(SearchStage::Exact), SearchStage::Finish);

    p.richRhymes = false;
    SearchRun nothing(*words, p);
    // Everything off: the run starts at Finish.
    QCOMPARE(nothing.firstStage(), SearchStage::Finish);
}

void TestSearchRun::stagesRunOnceAndInOrder()
{
    const auto words = rhymeList();
    SearchParameters p;
    p.typedText = "porte";
    SearchRun run(*words, p);
    QCOMPARE(run.exactCount(), 0);
    QVERIFY(!run.stageDone(SearchStage::Exact));
    // The first stage here is Exact; calling runExact again afterwards does not add a second set
    // of four.
    run.runStage(run.firstStage());
    QVERIFY(run.stageDone(SearchStage::Exact));
    QCOMPARE(run.exactCount(), 4);
    run.runExact();
    QCOMPARE(run.exactCount(), 4);
    // Later stages wait for runAll, which completes the approximate stage and marks the run
    // finished.
    QVERIFY(!run.finished());
    run.runAll();
    QCOMPARE(run.approxCount(), 2);
    QVERIFY(run.finished());
}

void TestSearchRun::noRichRhymeMessage()
{
    const auto words = rhymeList();
    SearchParameters p;
    p.typedText = "xyzw";
    SearchRun run(*words, p);
    // The message is wanted only after the exact stage has run and found nothing, and only while
    // showSecondaryMessages is on.
    QVERIFY(!run.wantsNoRichRhymeMessage());
    run.runExact();
    QVERIFY(run.wantsNoRichRhymeMessage());
    p.showSecondaryMessages = false;
    SearchRun quiet(*words, p);
    quiet.runExact();
    QVERIFY(!quiet.wantsNoRichRhymeMessage());
}

void TestSearchRun::moreThanFiveHundredRichRhymes()
{
    QList<FixtureRow> rows;
    // Seven hundred rows share the sound 'ta', so all are rich rhymes of 'ot0a' and the count
    // label reports the full 700.
    for (int i = 0; i < 700; ++i)
        rows.append({QString("mot%1a").arg(i), "ta", "a", QString("ot%1a").arg(i).right(7)});
    rows.append({"mot699a", "zz", "a", "zzzz"});  // an approximate twin of the last rich rhyme
    rows.append({"autre", "zz", "a", "yyyy"});
    const auto words = makeWordList(rows);
    const SearchRun run = runFor(*words, "ot0a");
    QCOMPARE(run.exactCount(), 700);
    QCOMPARE(run.summary().countLabel[0], QString("700 rimes trouvées."));
    // The second 'mot699a' row, sounding 'zz', is an approximate rhyme on 'a' but bears a rich
    // rhyme's headword, so only 'autre' is listed.
    QCOMPARE(headwords(run, ResultKind::Approx), QStringList {"autre"});
}

// A headword with trailing blanks shows as the rich rhyme it pads to, so the
// approximate list leaves it out like the rich rhyme itself.
void TestSearchRun::paddedTwinOfARichRhymeLeftOut()
{
    const auto words = makeWordList({
        {"porte", "ort", "or", "porte"},
        {"porte  ", "rt", "or", "orte"},
        {"fort", "or", "or", "fort"},
    });
    const SearchRun run = runFor(*words, "porte");
    // 'porte  ' pads to 'porte': its exact sound 'rt' keeps it out of the rich list and the
    // padding keeps it out of the approximate one.
    QCOMPARE(headwords(run, ResultKind::Rich), QStringList {"porte"});
    QCOMPARE(headwords(run, ResultKind::Approx), QStringList {"fort"});
}

void TestSearchRun::emptyRun()
{
    // A default-built run has no word list; runAll must still end with zero counts and the empty
    // sound label.
    SearchRun run;
    run.runAll();
    QCOMPARE(run.exactCount() + run.approxCount() + run.endingCount(), 0);
    QCOMPARE(run.summary().soundLabel[0], QString(" Pas de rime. "));

    // A typed word ending with a hyphen has no ending to look for.
    const auto words = rhymeList();
    const SearchRun hyphen = runFor(*words, "porte-");
    // A trailing hyphen gives no sound and no endings.
    QCOMPARE(hyphen.queryExactSound(), QString());
    QCOMPARE(hyphen.endingCount(), 0);
}

// By default each list keeps the word list's order; asked for, French
// dictionary order, where an accented letter sorts with its base letter.
void TestSearchRun::alphabeticalOrder()
{
    const QList<FixtureRow> rows {
        {"zèle", "el", "el", "zele"},   {"ébène", "en", "en", "ebene"}, {"aile", "el", "el", "aile"},
        {"élève", "ev", "ev", "eleve"}, {"Ève", "ev", "ev", "eve"},     {"étincelle", "el", "el", "tincelle"},
        {"Bételle", "el", "el", "betelle"}, {"belle", "el", "el", "belle"},
    };
    const auto words = makeWordList(rows);
    QVERIFY(words);
    SearchParameters parameters;
    parameters.typedText = QStringLiteral("pelle");
    parameters.approxRhymes = false;
    parameters.wordEndings = false;
    const auto headwords = [&] {
        SearchRun run(*words, parameters);
        run.runAll();
        QStringList found;
        for (const ResultEntry &entry : run.results(ResultKind::Rich))
            found.append(entry.headword);
        return found;
    };
    // Row order leaves out 'ébène', 'élève' and 'Ève', which do not rhyme on 'el'; in alphabetical
    // order the capital of 'Bételle' is ignored, so it follows 'belle'.
    QCOMPARE(headwords(), (QStringList {u"zèle"_qs, "aile", u"étincelle"_qs, u"Bételle"_qs, "belle"}));
    parameters.alphabetical = true;
    QCOMPARE(headwords(), (QStringList {"aile", "belle", u"Bételle"_qs, u"étincelle"_qs, u"zèle"_qs}));
}

// QTEST_APPLESS_MAIN runs the slots with no application object.
QTEST_APPLESS_MAIN(TestSearchRun)
#include "tst_SearchRun.moc"
