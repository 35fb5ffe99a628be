/*
 * Checks the search defaults a classical poet relies on, each slot building a SearchRun over a
 * small fixture list from makeWordList and reading back its sounds, lists and flags. Most slots
 * pass SearchParameters through runAll and compare headwords per ResultKind. The number, own-form
 * and IPA slots call RhymeNumberOf, OwnForms, and SplitIpa with SoundsOfPhonemes directly. The
 * absent-word slot reads guess() and branches on whether FrenchVoice reports a voice, so either
 * machine setup is checked.
 */
#include "SearchFixture.h"
#include "search/FrenchVoice.h"
#include "search/IpaSounds.h"
#include "search/OwnForms.h"
#include "search/RhymeNumber.h"
#include "search/SearchRun.h"

#include <QTest>

// What a classical poet expects of a search: the typed word heard as its own
// line says it, rhymes of its genre and number, the word's own forms last,
// old readings marked, and a word the list lacks pronounced by the voice.
class TestPoetDefaults : public QObject {
    Q_OBJECT
private slots:
    void typedWordHasItsOwnLinesSounds();
    void genreLikeTheWord();
    void sameNumber();
    void ownFormsComeLastMarked();
    void ownFormsOfNounsAndVerbs();
    void oldReadingIsMarked();
    void ipaToSounds_data();
    void ipaToSounds();
    void absentWordIsGuessedOrSaid();
};

namespace {
std::unique_ptr<WordList> poetList()
{
    // Rows read headword, exact sound, approximate sound, key, a 0/1 flag, syllables and category
    // codes; 'hélas' appears twice, the second row with the ANC code and the sound 'éla', so that
    // reading can rhyme on 'la' with 'las'.
    return makeWordList({
        {"aimer", "mé", "mé", "aimer", 0, 2, "VER"},
        {"mer", "mèr", "èr", "mer", 0, 1, "NOM"},
        {"hiver", "vèr", "èr", "hiver", 0, 2, "NOM"},
        {"mers", "mèr", "èr", "mers", 0, 1, "NOM"},
        {"terre", "tèr", "èr", "terre", 0, 1, "NOM"},
        {"hivers", "vèr", "èr", "hivers", 0, 2, "NOM"},
        {"aiment", "èm", "èm", "aiment", 1, 1, "VER"},
        {"las", "la", "la", "las", 0, 1, "ADJ"},
        {"hélas", "las", "as", "hélas", 0, 2, "INT"},
        {"hélas", "éla", "la", "hélas", 0, 2, "INT;ANC"},
    });
}

// Word endings are off, so each run fills only the rich and approximate lists these slots inspect.
SearchParameters paramsFor(const QString &word)
{
    SearchParameters p;
    p.typedText = word;
    p.wordEndings = false;
    return p;
}

// Collects one list's headwords in order, so assertions compare words rather than formatted lines.
QStringList headwords(const SearchRun &run, ResultKind kind)
{
    QStringList out;
    for (const ResultEntry &e : run.results(kind))
        out << e.headword;
    return out;
}
} // namespace

void TestPoetDefaults::typedWordHasItsOwnLinesSounds()
{
    const auto words = poetList();
    SearchRun run(*words, paramsFor("mer"));
    run.runAll();
    // 'aimer' comes first and ends in "mer", yet 'mer' rhymes on its own "èr".
    QCOMPARE(run.ownLine(), 1);
    // ownLine is the row index of the typed word: 'mer' is row 1 after 'aimer' at row 0, so the
    // query sounds come from that row, and 'hiver' ('èr') is an approximate rhyme while 'aimer'
    // ('mé') is not.
    QCOMPARE(run.queryExactSound(), QString("mèr"));
    QCOMPARE(run.queryApproxSound(), QString("èr"));
    QVERIFY(headwords(run, ResultKind::Approx).contains("hiver"));
    QVERIFY(!headwords(run, ResultKind::Approx).contains("aimer"));
    // Capitals aside: 'Mer' at the start of a line is the same word.
    SearchRun capital(*words, paramsFor("Mer"));
    capital.runAll();
    QCOMPARE(capital.queryApproxSound(), QString("èr"));
}

void TestPoetDefaults::genreLikeTheWord()
{
    const auto words = poetList();
    SearchParameters p = paramsFor("mer");
    // GenreLikeWordCaption asks the run to take the genre from the typed word; the genre it
    // settled on is read back from parameters().searchedGenre, Masculine for 'mer'.
    p.genreFilter = GenreLikeWordCaption;
    SearchRun run(*words, p);
    run.runAll();
    QCOMPARE(run.parameters().searchedGenre, std::optional<RhymeGenre>(RhymeGenre::Masculine));
    // 'terre' ends on a mute e: a feminine rhyme, not one for 'mer'.
    QVERIFY(!headwords(run, ResultKind::Approx).contains("terre"));
    QVERIFY(headwords(run, ResultKind::Approx).contains("hiver"));

    // Without a genre filter the same search keeps 'terre', showing the filter alone removed it.
    SearchParameters all = paramsFor("mer");
    SearchRun every(*words, all);
    every.runAll();
    QVERIFY(headwords(every, ResultKind::Approx).contains("terre"));
}

void TestPoetDefaults::sameNumber()
{
    // RhymeNumberOf takes headword, exact sound and category; these rows pin nouns by spelling
    // ('yeux' and 'nez' plural, 'dieu' and 'vent' singular) and two verbs ending in -ent as
    // VerbPlural.
    QCOMPARE(RhymeNumberOf(u"yeux", u"ïeu", u"NOM"), RhymeNumber::Plural);
    QCOMPARE(RhymeNumberOf(u"dieu", u"dïeu", u"NOM"), RhymeNumber::Singular);
    QCOMPARE(RhymeNumberOf(u"nez", u"né", u"NOM"), RhymeNumber::Plural);
    QCOMPARE(RhymeNumberOf(u"aiment", u"èm", u"VER"), RhymeNumber::VerbPlural);
    QCOMPARE(RhymeNumberOf(u"brillaient", u"ïè", u"VER"), RhymeNumber::VerbPlural);
    QCOMPARE(RhymeNumberOf(u"vent", u"van", u"NOM"), RhymeNumber::Singular);

    const auto words = poetList();
    SearchParameters p = paramsFor("hiver");
    // With sameNumber, singular 'hiver' keeps 'mer' but drops the plurals 'mers' and 'hivers';
    // rich and approximate lists are joined so the check holds whichever list 'mer' lands in.
    p.sameNumber = true;
    SearchRun run(*words, p);
    run.runAll();
    const QStringList rich = headwords(run, ResultKind::Rich) + headwords(run, ResultKind::Approx);
    QVERIFY(rich.contains("mer"));
    QVERIFY(!rich.contains("mers"));
    QVERIFY(!rich.contains("hivers"));
}

void TestPoetDefaults::ownFormsComeLastMarked()
{
    const auto words = poetList();
    SearchRun run(*words, paramsFor("hiver"));
    run.runAll();
    const QList<ResultEntry> &rich = run.results(ResultKind::Rich);
    // 'hiver' and 'hivers' share the sound 'vèr', so both rich rhymes are forms of the typed word,
    // each flagged ownForm with OwnFormMark appended to its line.
    QCOMPARE(headwords(run, ResultKind::Rich), QStringList({"hiver", "hivers"}));
    for (const ResultEntry &e : rich) {
        QVERIFY(e.ownForm);
        QVERIFY(e.line.endsWith(OwnFormMark));
    }
    const QStringList approx = headwords(run, ResultKind::Approx);
    // 'mer' heads the approximate list and no entry there is an own form, so the marking stays on
    // real forms of the word.
    QCOMPARE(approx.first(), QString("mer"));
    const QList<ResultEntry> &list = run.results(ResultKind::Approx);
    QVERIFY(std::none_of(list.begin(), list.end(), [](const ResultEntry &e) { return e.ownForm; }));
}

void TestPoetDefaults::ownFormsOfNounsAndVerbs()
{
    // These cases pin what counts as a form: 'amours', conjugated forms of 'pleurer', 'chevaux'
    // for 'cheval' and 'coeurs' for a typed œ, while 'amoureux', 'toujours' and 'demeurer' stay
    // apart.
    const OwnForms amour("amour");
    QVERIFY(amour.contains(u"amour"));
    QVERIFY(amour.contains(u"amours"));
    QVERIFY(!amour.contains(u"amoureux"));
    QVERIFY(!amour.contains(u"toujours"));
    const OwnForms pleurer("pleurer");
    for (const char16_t *form : {u"pleuré", u"pleurée", u"pleurait", u"pleurerai", u"pleurez", u"pleurent"})
        QVERIFY2(pleurer.contains(QStringView(form)), QString::fromUtf16(form).toUtf8());
    QVERIFY(!pleurer.contains(u"demeurer"));
    const OwnForms cheval("cheval");
    QVERIFY(cheval.contains(u"chevaux"));
    const OwnForms coeur("c\u0153ur");
    QVERIFY(coeur.contains(u"coeurs"));
    // An expression ending on the word is the word again; one ending on
    // another word that merely ends like it is a rhyme.
    const OwnForms mer("mer");
    // 'l'amer mer' ends on the word itself and counts, while 'amer' and 'rendre amer' only end in
    // the letters 'mer' inside another word.
    for (const char16_t *expression : {u"de haute mer", u"araign\u00E9e de mer", u"outre-mer", u"l'amer mer"})
        QVERIFY2(mer.contains(QStringView(expression)), QString::fromUtf16(expression).toUtf8());
    QVERIFY(!mer.contains(u"rendre amer"));
    QVERIFY(!mer.contains(u"amer"));
    QVERIFY(OwnForms("porte").contains(u"porte-\u00E0-porte"));
    // The straight and typographic apostrophes are both accepted before the word.
    QVERIFY(OwnForms("importe").contains(u"n'importe"));
    QVERIFY(OwnForms("importe").contains(u"n\u2019importe"));
    // A typed expression keeps its own words together.
    QVERIFY(!OwnForms("chemin de fer").contains(u"fer"));
}

void TestPoetDefaults::oldReadingIsMarked()
{
    const auto words = poetList();
    SearchRun run(*words, paramsFor("las"));
    run.runAll();
    // 'hélas' said héla, as classical verse says it, rhymes with 'las'.
    const QList<ResultEntry> &approx = run.results(ResultKind::Approx);
    // On failure the message lists the approximate headwords followed by the query sound, to show
    // which sound 'las' was given.
    QVERIFY2(headwords(run, ResultKind::Approx).contains(QStringLiteral("h\u00E9las")),
             qPrintable(headwords(run, ResultKind::Approx).join(',') + run.queryApproxSound()));
    const auto found = std::find_if(approx.begin(), approx.end(),
                                    [](const ResultEntry &e) { return e.headword == QStringLiteral("h\u00E9las"); });
    QVERIFY(found != approx.end());
    // The match must come from the ANC row: the entry is flagged oldReading, its line ends with
    // OldReadingMark, and the raw ANC code no longer shows.
    QVERIFY(found->oldReading);
    QVERIFY(found->line.endsWith(OldReadingMark));
    QVERIFY(!found->line.contains(QLatin1String("ANC")));
}

void TestPoetDefaults::ipaToSounds_data()
{
    // Each row gives an IPA string and the expected exact sound, approximate sound and syllable
    // count; ˈ marks the stressed vowel.
    QTest::addColumn<QString>("ipa");
    QTest::addColumn<QString>("exact");
    QTest::addColumn<QString>("approx");
    QTest::addColumn<int>("syllables");
    QTest::newRow("voir: the w is in the rhyme") << "vwˈaʁ" << "war" << "war" << 1;
    // For 'ʁəɡˈaʁ' the exact sound keeps the consonant before the last vowel, 'gar', the
    // approximate sound drops it, 'ar', and both vowels count, giving 2.
    QTest::newRow("regard") << "ʁəɡˈaʁ" << "gar" << "ar" << 2;
    QTest::newRow("lait: open è") << "lˈɛ" << "lè" << "lè" << 1;
    QTest::newRow("aimé: closed é") << "ɛmˈe" << "èmé" << "mé" << 2;
    QTest::newRow("serai: the schwa") << "səʁˈɛ" << "erè" << "rè" << 2;
    QTest::newRow("pleurer: eu") << "plœʁˈe" << "euré" << "ré" << 2;
    QTest::newRow("canne: n after a vowel") << "kˈan" << "kann" << "ann" << 1;
    QTest::newRow("vent: a nasal vowel") << "vˈɑ̃" << "van" << "van" << 1;
    QTest::newRow("langue: g after n") << "lˈɑ̃ɡ" << "langg" << "angg" << 1;
    QTest::newRow("Orphée") << "ɔʁfˈe" << "rfé" << "fé" << 2;
    QTest::newRow("joie") << "ʒwˈa" << "jwa" << "wa" << 1;
    // The final ə is not counted: 'pˈɔʁtə' is one syllable ending in 'ort'.
    QTest::newRow("porte: final schwa dropped") << "pˈɔʁtə" << "ort" << "ort" << 1;
    // Language tags in parentheses are not sounds; the English 'bˈʊk' between them is still
    // rendered, as 'bouk'.
    QTest::newRow("language switch") << "(en)bˈʊk(fr)" << "bouk" << "ouk" << 1;
}

void TestPoetDefaults::ipaToSounds()
{
    QFETCH(QString, ipa);
    // SplitIpa cuts the string into phonemes before SoundsOfPhonemes maps them; each QTEST
    // compares one field against its named data column.
    const IpaSounds sounds = SoundsOfPhonemes(SplitIpa(ipa));
    QTEST(sounds.exact, "exact");
    QTEST(sounds.approx, "approx");
    QTEST(sounds.syllables, "syllables");
}

void TestPoetDefaults::absentWordIsGuessedOrSaid()
{
    const auto words = poetList();
    // Letters with no vowel are never handed to the voice, which would spell
    // them out: nothing is found, and the message says so.
    for (const char *letters : {"zzzzzzzz", "xkcd", "Ṁṅ"}) {
        SearchParameters noVowel = paramsFor(letters);
        noVowel.guessAbsentWords = true;
        SearchRun unsaid(*words, noVowel);
        unsaid.runAll();
        QCOMPARE(unsaid.guess(), SearchRun::Guess::Silent);
        QCOMPARE(unsaid.exactCount() + unsaid.approxCount(), 0);
    }
    SearchParameters accented = paramsFor("Ézéchiel");
    accented.guessAbsentWords = true;
    // This run is queried without runAll, so its guess state is expected from construction alone;
    // the accented letters keep it from being Silent.
    QVERIFY(SearchRun(*words, accented).guess() != SearchRun::Guess::Silent);

    SearchParameters p = paramsFor("Lucifer");
    p.guessAbsentWords = true;
    SearchRun run(*words, p);
    run.runAll();
    // 'Lucifer' has no row, so ownLine is -1; the outcome then depends on whether FrenchVoice
    // reports a voice on this machine, and each branch checks its own message.
    QCOMPARE(run.ownLine(), -1);
    if (!FrenchVoice::instance().available()) {
        QCOMPARE(run.guess(), SearchRun::Guess::NoVoice);
        QCOMPARE(run.exactCount() + run.approxCount(), 0);
        QVERIFY(run.guessMessage().startsWith(QStringLiteral("Mot absent du lexique : aucune rime")));
        return;
    }
    QCOMPARE(run.guess(), SearchRun::Guess::Guessed);
    QVERIFY(run.guessMessage().startsWith(QStringLiteral("Mot absent du lexique : prononciation devin\u00E9e")));
    // With a voice, the guessed exact sound is non-empty and is quoted in the message.
    QVERIFY(!run.queryExactSound().isEmpty());
    QVERIFY(run.guessMessage().contains(run.queryExactSound()));

    // A listed word never asks the voice.
    SearchParameters listed = paramsFor("mer");
    listed.guessAbsentWords = true;
    SearchRun plain(*words, listed);
    // Again checked without runAll: a word that has a row is NotNeeded from construction.
    QCOMPARE(plain.guess(), SearchRun::Guess::NotNeeded);
}

// QTEST_GUILESS_MAIN creates a QCoreApplication for the slots, unlike the application-less main of
// the SearchRun tests.
QTEST_GUILESS_MAIN(TestPoetDefaults)
#include "tst_PoetDefaults.moc"
