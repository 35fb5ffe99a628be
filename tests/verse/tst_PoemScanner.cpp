// The poem pass: the metre and the readings that fit it, the rhymes and their
// letters, each classical warning and its switch, the incremental rescan.
#include "VerseFixture.h"
#include "verse/PoemScanner.h"

#include <QTest>

namespace {
// Goes through the warnings in order and returns true at the first one with a matching code. Only
// the code is compared, never the text, and a line with no warnings gives false.
bool hasWarning(const PoemLine &line, VerseWarningCode code)
{
    for (const VerseWarning &warning : line.warnings)
        if (warning.code == code)
            return true;
    return false;
}

// Appends one entry per line: a space for a blank line, "-" for a line with no rhyme letter,
// otherwise the letter. The Sonnet, with its blank line between quatrains, gives "ABBA ABBA".
QString scheme(const QList<PoemLine> &lines)
{
    QString out;
    for (const PoemLine &line : lines)
        out += line.scan.blank() ? QStringLiteral(" ") : line.rhymeLetter.isEmpty() ? QStringLiteral("-") : line.rhymeLetter;
    return out;
}

// Two quatrains split by an empty line. Index 4 is therefore blank and the second stanza starts at
// index 5, which stanzasMetreAndScheme and editsMatchAFreshScan both rely on.
const QString Sonnet = QStringLiteral(
    "Heureux qui, comme Ulysse, a fait un beau voyage,\n"
    "Ou comme cestuy-l\u00E0 qui conquit la toison,\n"
    "Et puis est retourn\u00E9, plein d'usage et raison,\n"
    "Vivre entre ses parents le reste de son \u00E2ge !\n"
    "\n"
    "Quand reverrai-je, h\u00E9las, de mon petit village\n"
    "Fumer la chemin\u00E9e, et en quelle saison\n"
    "Reverrai-je le clos de ma pauvre maison,\n"
    "Qui m'est une province, et beaucoup davantage ?");

// The lines of two poems agree on everything the pass computes.
void compareLines(const QList<PoemLine> &got, const QList<PoemLine> &expected)
{
    // Sizes are compared first. A failed QCOMPARE returns from this helper, so a length mismatch
    // stops before the loop can index past the shorter list.
    QCOMPARE(got.size(), expected.size());
    for (int i = 0; i < got.size(); ++i) {
        const PoemLine &a = got[i];
        const PoemLine &b = expected[i];
        QCOMPARE(a.scan.text, b.scan.text);
        QCOMPARE(a.scan.syllables, b.scan.syllables);
        QCOMPARE(a.scan.possibleCounts, b.scan.possibleCounts);
        QCOMPARE(a.scan.caesuraWordEnd, b.scan.caesuraWordEnd);
        // The word counts must agree before the inner loop reads chosen at the same index w in
        // both lines.
        QCOMPARE(a.scan.words.size(), b.scan.words.size());
        for (int w = 0; w < a.scan.words.size(); ++w)
            QCOMPARE(a.scan.words[w].chosen, b.scan.words[w].chosen);
        QCOMPARE(a.stanza, b.stanza);
        QCOMPARE(a.metre, b.metre);
        QCOMPARE(a.rhymeLetter, b.rhymeLetter);
        QCOMPARE(a.partner, b.partner);
        QCOMPARE(a.quality, b.quality);
        QCOMPARE(a.scan.genre, b.scan.genre);
        // Warnings are matched by position, code and text alike, so they must also come out in the
        // same order.
        QCOMPARE(a.warnings.size(), b.warnings.size());
        for (int k = 0; k < a.warnings.size(); ++k) {
            QCOMPARE(a.warnings[k].code, b.warnings[k].code);
            QCOMPARE(a.warnings[k].text, b.warnings[k].text);
        }
    }
}
} // namespace

class TestPoemScanner : public QObject {
    Q_OBJECT

private slots:
    // Every test scans through the shipped lexicon, so if loading it fails the whole run fails
    // here.
    void initTestCase() { QVERIFY(LoadShippedWords()); }

    void stanzasMetreAndScheme()
    {
        PoemScanner scanner;
        scanner.setText(Sonnet);
        QCOMPARE(scanner.metres(), QList<int> {12});
        QCOMPARE(scheme(scanner.lines()), QStringLiteral("ABBA ABBA"));
        QCOMPARE(scanner.lines()[5].stanza, 1);
        QCOMPARE(scanner.lines()[4].stanza, -1);
        for (const PoemLine &line : scanner.lines())
            if (!line.scan.blank())
                QCOMPARE(line.scan.syllables, 12);
        QCOMPARE(scanner.lines()[0].scan.genre, RhymeGenre::Feminine);
        QCOMPARE(scanner.lines()[1].scan.genre, RhymeGenre::Masculine);
        // toison / raison share z + on; voyage / village only the vowel and j.
        QCOMPARE(scanner.lines()[2].quality, std::optional<RhymeQuality>(RhymeQuality::Sufficient));
        QCOMPARE(scanner.lines()[2].partner, 1);
    }

    void rareReadingOnlyWhenTheMetreNeedsIt()
    {
        // "lion" has one reading, li-on.
        QList<PoemLine> lines = ScanPoem(QStringLiteral(
            "Je suis le t\u00E9n\u00E9breux, le veuf, l'inconsol\u00E9,\n"
            "Le prince d'Aquitaine \u00E0 la tour abolie :\n"
            "Ma seule \u00E9toile est morte, et mon luth constell\u00E9\n"
            "Porte le soleil noir de la M\u00E9lancolie.\n"
            "Le lion vient ce soir et rugit dans la nuit ;"));
        // words[1] is lion after "Le". It has a single reading of 2, so it is chosen without being
        // ambiguous.
        QCOMPARE(lines[4].scan.syllables, 12);
        QCOMPARE(lines[4].scan.words[1].chosen, 2);
        QVERIFY(!lines[4].scan.words[1].ambiguous());
        // "hier" is read in one syllable only where the metre asks it:
        // hier1 je1 vis1 un1 vieux1 chien1 au1 soleil2 de1 la1 cour1 = 12.
        lines = ScanPoem(QStringLiteral(
            "Je ne regarderai ni l'or du soir qui tombe,\n"
            "Ni les voiles au loin descendant vers Harfleur,\n"
            "Hier je vis un vieux chien au soleil de la cour,"));
        // The two alexandrines above set the metre to 12. counts.front() is still the usual 2, so
        // the reading of 1 comes from the metre, not from list order.
        QCOMPARE(lines[2].scan.syllables, 12);
        QCOMPARE(lines[2].scan.words[0].chosen, 1);
        QCOMPARE(lines[2].scan.words[0].counts.front(), 2);
    }

    void homonymsAndRhymesAsThePoetPairsThem()
    {
        // "tombe" the verb and the noun rhyme; "tour" twice as a noun does not.
        QList<PoemLine> lines = ScanPoem(QStringLiteral("Le soir qui tombe\nSur ta tombe"));
        // The verb and the noun tombe differ in category, so they pair without a SelfRhyme
        // warning.
        QVERIFY(!hasWarning(lines[1], VerseWarningCode::SelfRhyme));
        lines = ScanPoem(QStringLiteral("sur la tour\nle jour\n\nle retour\nsur la tour"));
        QVERIFY(hasWarning(lines[4], VerseWarningCode::SelfRhyme));
        // Poor rhymes get a letter; the missing consonant before é is an
        // optional warning.
        lines = ScanPoem(QStringLiteral("sur mes pens\u00E9es,\nles mains crois\u00E9es,"));
        QCOMPARE(scheme(lines), QStringLiteral("AA"));
        QCOMPARE(lines[1].quality, std::optional<RhymeQuality>(RhymeQuality::Poor));
        QVERIFY(!hasWarning(lines[1], VerseWarningCode::WeakRhyme));
        // WeakRhyme is off by default. Turning it on in the options passed as ScanPoem's second
        // argument flags the same pair.
        VerseOptions weak;
        weak.weakRhyme = true;
        QVERIFY(hasWarning(ScanPoem(QStringLiteral("sur mes pens\u00E9es,\nles mains crois\u00E9es,"), weak)[1], VerseWarningCode::WeakRhyme));
        // chanté pairs with été before the poorer aimer.
        lines = ScanPoem(QStringLiteral("il a chant\u00E9\nil veut aimer\nun bel \u00E9t\u00E9\npour te charmer"));
        QCOMPARE(scheme(lines), QStringLiteral("ABAB"));
        // A word with an older reading rhymes on it, before or after its partner.
        QCOMPARE(scheme(ScanPoem(QStringLiteral("Le vent souffle sur le granit,\nEt le jour lentement finit."))),
                 QStringLiteral("AA"));
        // Same pair with the lines swapped, so the older reading works whichever line comes first.
        QCOMPARE(scheme(ScanPoem(QStringLiteral("Le jour lentement finit,\nLe vent souffle sur le granit."))),
                 QStringLiteral("AA"));
        QCOMPARE(scheme(ScanPoem(QStringLiteral("Je suis triste et je suis las,\nJe pleure et je dis h\u00E9las."))),
                 QStringLiteral("AA"));
        // A plural verb against a bare ending.
        lines = ScanPoem(QStringLiteral("Les oiseaux s'envolent,\nEt ma parole."));
        QVERIFY(hasWarning(lines[1], VerseWarningCode::SingularPlural));
    }

    void mixedMetres()
    {
        // Stances 12/6: the lines of six are in the pattern, a line of ten is not.
        const QString stanza = QStringLiteral(
            "Ta douleur, du P\u00E9rier, sera donc \u00E9ternelle,\n"
            "Et les tristes discours\n"
            "Que te met en l'esprit l'amiti\u00E9 paternelle\n"
            "L'augmenteront toujours ?\n");
        QList<PoemLine> lines = ScanPoem(stanza);
        for (const PoemLine &line : lines)
            QVERIFY(!hasWarning(line, VerseWarningCode::OffMetre));
        lines = ScanPoem(stanza + QStringLiteral("\nLe vieux chien dort au soleil de la cour,\nEt les tristes discours"));
        QVERIFY(hasWarning(lines[5], VerseWarningCode::OffMetre));
    }

    void caesuraFaults()
    {
        QList<PoemLine> lines = ScanPoem(QStringLiteral("Je chante pour toi, Muse divine des nuits"));
        QVERIFY(hasWarning(lines[0], VerseWarningCode::Caesura));
        // front() is taken as the Caesura warning, so this also relies on it being the line's
        // first warning. Its text names Muse, the word at the sixth syllable.
        QVERIFY(lines[0].warnings.front().text.contains(QStringLiteral("Muse")));
        // A stressed "le" after a hyphen may carry the césure.
        lines = ScanPoem(QStringLiteral("Nature, berce-le chaudement : il a froid."));
        QVERIFY(!hasWarning(lines[0], VerseWarningCode::Caesura));
    }

    void overrideWins()
    {
        PoemScanner scanner;
        scanner.setText(QStringLiteral("Le lion vient\nLe lion part"));
        scanner.setOverride(0, 1, 1);
        QCOMPARE(scanner.lines()[0].scan.words[1].chosen, 1);
        scanner.setOverride(0, 1, 2);
        QCOMPARE(scanner.lines()[0].scan.words[1].chosen, 2);
        // Le 1 + li-on 2 + vient 1 = 4.
        QCOMPARE(scanner.lines()[0].scan.syllables, 4);
        // Inserting a line above moves the choice with its line.
        scanner.insertLines(0, {QStringLiteral("Un vers")});
        // Overrides are keyed by {line, word}. Inserting at 0 moves the key {0, 1} to {1, 1}.
        QCOMPARE(scanner.overrides().value({1, 1}), 2);
        // Removing two lines from 0 drops the new line and the overridden one, and their override
        // goes with them.
        scanner.removeLines(0, 2);
        QVERIFY(scanner.overrides().isEmpty());
        QCOMPARE(scanner.lineCount(), 1);
    }

    void unmatchedLineHasNoLetter()
    {
        const QList<PoemLine> lines = ScanPoem(QStringLiteral("la mer\nle soleil\nla terre amère"));
        // No two lines rhyme, so each gets "-", partner -1 and an empty quality.
        QCOMPARE(scheme(lines), QStringLiteral("---"));
        QCOMPARE(lines[0].partner, -1);
        QVERIFY(!lines[0].quality);
    }

    void warnings()
    {
        // Two different masculine rhymes follow each other.
        QList<PoemLine> lines = ScanPoem(QStringLiteral("sous le ciel\nun peu de miel\nau bord du ch\u00E2teau\nun bateau"));
        QCOMPARE(scheme(lines), QStringLiteral("AABB"));
        QVERIFY(hasWarning(lines[2], VerseWarningCode::GenreAlternation));
        QVERIFY(!hasWarning(lines[1], VerseWarningCode::GenreAlternation));
        // Singular against plural, the same word with itself.
        lines = ScanPoem(QStringLiteral("il voit la rose\nil voit les roses\nla nuit est belle\nla nuit est belle"));
        QVERIFY(hasWarning(lines[1], VerseWarningCode::SingularPlural));
        // belle repeated is a SelfRhyme but has no singular/plural clash.
        QVERIFY(hasWarning(lines[3], VerseWarningCode::SelfRhyme));
        QVERIFY(!hasWarning(lines[3], VerseWarningCode::SingularPlural));
        // Hiatus.
        lines = ScanPoem(QStringLiteral("tu es ma lumi\u00E8re"));
        QVERIFY(hasWarning(lines[0], VerseWarningCode::Hiatus));
        // Off the metre, and no caesura at the sixth syllable.
        lines = ScanPoem(QStringLiteral(
            "Heureux qui, comme Ulysse, a fait un beau voyage,\n"
            "Ou comme cestuy-l\u00E0 qui conquit la toison,\n"
            "Et puis est retourn\u00E9, plein d'usage et raison,\n"
            "Vivre entre ses parents le reste de ton village,\n"
            "Et la nuit."));
        // The fifth line is off metre, yet its metre is still 12, taken from the four alexandrines
        // above.
        QVERIFY(hasWarning(lines[4], VerseWarningCode::OffMetre));
        QCOMPARE(lines[4].metre, 12);
        QVERIFY(!hasWarning(lines[0], VerseWarningCode::OffMetre));
        QVERIFY(!hasWarning(lines[0], VerseWarningCode::Caesura));
        lines = ScanPoem(QStringLiteral("Un voyageur regarde doucement la mer"));
        // Un vo-ya-geur re-gar-de dou-ce-ment la mer counts 12, but the sixth syllable, gar, ends
        // inside regarde, hence Caesura.
        QCOMPARE(lines[0].scan.syllables, 12);
        QVERIFY(hasWarning(lines[0], VerseWarningCode::Caesura));
    }

    void warningsCanBeSwitchedOff()
    {
        VerseOptions none;
        // All eight switches are off. The text holds cases the earlier tests flag, such as tu es
        // and rose against roses, so no line may carry any warning.
        none.genreAlternation = none.singularPlural = none.selfRhyme = none.hiatus = none.offMetre = none.caesura = false;
        none.muteAfterVowel = none.weakRhyme = false;
        const QList<PoemLine> lines = ScanPoem(QStringLiteral("tu es la rose\ntu es les roses\nsous le ciel\nau bord du ciel\nEt le soleil.\nla vie de pens\u00E9es\nles mains crois\u00E9es"), none);
        for (const PoemLine &line : lines)
            QVERIFY(line.warnings.isEmpty());
        // Every warning code must map to a non-empty key.
        for (VerseWarningCode code : {VerseWarningCode::GenreAlternation, VerseWarningCode::SingularPlural, VerseWarningCode::SelfRhyme,
                                      VerseWarningCode::Hiatus, VerseWarningCode::OffMetre, VerseWarningCode::Caesura,
                                      VerseWarningCode::MuteAfterVowel, VerseWarningCode::WeakRhyme})
            QVERIFY(!VerseWarningKey(code).isEmpty());
    }

    void editsMatchAFreshScan()
    {
        // Lines kept from earlier passes must come out as a fresh scan of
        // the final text would: readings, metre, letters and warnings.
        PoemScanner scanner;
        scanner.setText(Sonnet);
        scanner.setLine(3, QStringLiteral("Vivre entre ses parents"));
        // This inserts two lines at 5, the lion line and an empty one, taking the poem to 11
        // lines.
        scanner.insertLines(5, {QStringLiteral("Le lion vient ce soir et rugit dans la nuit ;"), QString()});
        scanner.setOverride(5, 1, 1); // "lion" read in one syllable, off the metre
        scanner.setLine(1, QStringLiteral("Ou comme cestuy-l\u00E0 qui conquit la maison,"));
        // This removes the empty line just inserted at 6.
        scanner.removeLines(6, 1);
        scanner.setLine(3, QStringLiteral("Vivre entre ses parents le reste de son \u00E2ge !"));
        scanner.insertLines(scanner.lineCount(), {QString(), QStringLiteral("Fumer la chemin\u00E9e")});
        scanner.removeLines(0, 1);
        QStringList texts;
        for (const PoemLine &line : scanner.lines())
            texts.append(line.scan.text);
        QCOMPARE(scanner.overrides().value({4, 1}), 1);
        // ScanPoem's third argument carries the overrides, so the fresh scan reads lion as 1 too.
        // The {} means default options.
        compareLines(scanner.lines(), ScanPoem(texts.join(QLatin1Char('\n')), {}, scanner.overrides()));
    }

    void editingOneLine()
    {
        PoemScanner scanner;
        scanner.setText(Sonnet);
        scanner.setLine(3, QStringLiteral("Vivre entre ses parents"));
        // "Vivre entre ses parents" counts 6, which is off the sonnet's 12. Its rhyme word is now
        // parents, so the line loses its letter and shows "-".
        QCOMPARE(scanner.lines()[3].scan.syllables, 6);
        QVERIFY(hasWarning(scanner.lines()[3], VerseWarningCode::OffMetre));
        QCOMPARE(scheme(scanner.lines()), QStringLiteral("ABB- ABBA"));
        scanner.setLine(3, QStringLiteral("Vivre entre ses parents le reste de son \u00E2ge !"));
        QCOMPARE(scheme(scanner.lines()), QStringLiteral("ABBA ABBA"));
        // A line past the end is appended; one far beyond is ignored.
        scanner.setLine(scanner.lineCount(), QStringLiteral("Fin"));
        QCOMPARE(scanner.lineCount(), 10);
        // An index well past the end changes nothing, and the count stays 10.
        scanner.setLine(99, QStringLiteral("rien"));
        QCOMPARE(scanner.lineCount(), 10);
    }
};

QTEST_GUILESS_MAIN(TestPoemScanner)
#include "tst_PoemScanner.moc"
