#include "verse/LineScansion.h"

#include "verse/PoemPass.h"

#include "verse/RhymeSound.h"
#include "verse/VerseLexicon.h"
#include "verse/VerseSpelling.h"

#include <QRegularExpression>
#include <QSet>
#include <algorithm>

namespace {
// One word of the line as written, before it is counted.
struct Piece {
    QString text;     // as written
    QString form;     // lower case, typographic apostrophe made plain
    int start = 0;
    bool elidedPrefix = false;   // "l'", "qu'": no syllable of its own
    bool hyphenBefore = false;   // joined to the previous word by a hyphen
};

bool isWordChar(QChar c) { return c.isLetter(); }
bool isApostrophe(QChar c) { return c == QLatin1Char('\'') || c == QChar(0x2019); }

QString normalForm(QString s)
{
    s = s.toLower();
    s.replace(QChar(0x2019), QLatin1Char('\''));
    return s;
}

// Splits a run of letters, apostrophes and hyphens into the words verse counts.
void splitRun(const VerseLexicon &lexicon, const QString &line, int start, int end, QList<Piece> &out)
{
    const QString run = line.mid(start, end - start);
    if (lexicon.contains(normalForm(run))) {
        out.append({run, normalForm(run), start, false, false});
        return;
    }
    int pieceStart = 0;
    bool hyphen = false;
    for (int i = 0; i <= run.size(); ++i) {
        const bool atEnd = i == run.size();
        const QChar c = atEnd ? QChar() : run[i];
        if (!atEnd && !isApostrophe(c) && c != QLatin1Char('-'))
            continue;
        if (!atEnd && isApostrophe(c)) {
            // "aujourd'hui", "presqu'île": the word list holds the whole.
            const int next = run.indexOf(QLatin1Char('-'), i);
            const QString whole = run.mid(pieceStart, (next < 0 ? run.size() : next) - pieceStart);
            if (lexicon.contains(normalForm(whole))) {
                out.append({whole, normalForm(whole), start + pieceStart, false, hyphen});
                i = pieceStart + int(whole.size()) - 1;
                pieceStart = i + 1;
                hyphen = false;
                continue;
            }
            const QString text = run.mid(pieceStart, i + 1 - pieceStart);
            if (text.size() > 1)
                out.append({text, normalForm(text), start + pieceStart, true, hyphen});
            pieceStart = i + 1;
            hyphen = false;
            continue;
        }
        const QString text = run.mid(pieceStart, i - pieceStart);
        if (!text.isEmpty())
            out.append({text, normalForm(text), start + pieceStart, false, hyphen});
        pieceStart = i + 1;
        hyphen = !atEnd;
    }
}

QList<Piece> splitLine(const VerseLexicon &lexicon, const QString &line)
{
    QList<Piece> pieces;
    int i = 0;
    while (i < line.size()) {
        if (!isWordChar(line[i])) {
            ++i;
            continue;
        }
        int end = i;
        while (end < line.size() && (isWordChar(line[end])
               || ((isApostrophe(line[end]) || line[end] == QLatin1Char('-')) && end + 1 < line.size() && isWordChar(line[end + 1]))
               || (isApostrophe(line[end]) && end > i)))
            ++end;
        splitRun(lexicon, line, i, end, pieces);
        i = end;
    }
    return pieces;
}

bool startsWithVowelSound(const VerseLexicon &lexicon, const QString &form)
{
    static const QSet<QString> consonantLike = {QStringLiteral("onze"), QStringLiteral("onzi\u00E8me"),
                                                QStringLiteral("oui"), QStringLiteral("ouistiti"),
                                                QStringLiteral("yacht"), QStringLiteral("yole")};
    if (form.isEmpty())
        return false;
    if (form.front() == QLatin1Char('h'))
        return !lexicon.hasAspiratedH(form);
    return IsVowelLetter(form.front()) && !consonantLike.contains(form);
}

// Whether the word ends on a spoken vowel whose meeting with a vowel is a
// hiatus. "et" is one: its t is never sounded.
bool endsOnSpokenVowel(const QString &form)
{
    static const QSet<QString> tolerated = {QStringLiteral("\u00F4"), QStringLiteral("o"), QStringLiteral("oh"),
                                            QStringLiteral("ah"), QStringLiteral("ha"), QStringLiteral("eh"),
                                            QStringLiteral("h\u00E9"), QStringLiteral("ho"), QStringLiteral("y"),
                                            QStringLiteral("oui")};
    if (form == QLatin1String("et"))
        return true;
    if (form.isEmpty() || tolerated.contains(form))
        return false;
    const QChar last = form.back();
    return IsVowelLetter(last) && last != QLatin1Char('e');
}

// Whether the word ends on a mute e after a spoken vowel ("joie", "aimées"),
// which classical verse only puts at the end of a line or before a vowel.
bool endsOnMuteAfterVowel(const QString &form)
{
    int cut = 0;
    if (form.size() > 2 && form.endsWith(QLatin1String("es")))
        cut = 2;
    else if (form.size() > 1 && form.endsWith(QLatin1Char('e')))
        cut = 1;
    return cut > 0 && MuteEndingOf(form, false) == MuteEnding::None && IsVowelLetter(form[form.size() - cut - 1]);
}

// One reading of a word: its count at a line end and its mute ending.
struct Reading {
    int base = 0;
    MuteEnding ending = MuteEnding::None;
    bool operator==(const Reading &) const = default;
};

struct WordFacts {
    QList<Reading> readings;   // preferred first
    bool known = false;
    int forced = 0;            // a count verse does not take, which the poet may force
};

// The places of a name where i after a consonant meets a or o.
int learnedDiaeresisSpots(const QString &form)
{
    int spots = 0;
    for (int i = 1; i + 1 < form.size(); ++i)
        if (form[i] == QLatin1Char('i') && form[i - 1].isLetter() && !IsVowelLetter(form[i - 1])
            && QStringLiteral("ao\u00E2\u00F4").contains(form[i + 1]))
            ++spots;
    return spots;
}

WordFacts factsOf(const VerseLexicon &lexicon, const Piece &piece)
{
    WordFacts facts;
    if (piece.elidedPrefix) {
        // "l'", "qu'" have none of their own; "puisqu'", "jusqu'" keep one.
        facts.readings = {{SpellingSyllables(piece.form.chopped(1), false), MuteEnding::None}};
        return facts;
    }
    const QString &form = piece.form;
    // The pronoun, not the name of the letter the list also holds.
    if (form == QLatin1String("y")) {
        facts.readings = {{1, MuteEnding::None}};
        facts.known = true;
        return facts;
    }
    const QList<VerseEntry> entries = lexicon.entries(form);
    facts.known = !entries.isEmpty();
    // Each line of the list is read with its own ending: the noun "couvent"
    // keeps its -ent, the verb "couvent" has it mute. A noun or adjective
    // whose vowels come from two Latin vowels ("action", "glorieux") is said
    // apart even where the list glides them.
    const int spots = DiaeresisSpots(form);
    for (const VerseEntry &entry : entries) {
        const bool silentEnt = entry.genre == RhymeGenre::Feminine && form.endsWith(QLatin1String("ent"));
        const MuteEnding ending = MuteEndingOf(form, silentEnt);
        const int spelled = SpellingSyllables(form, silentEnt);
        int base = spelled == 0 && ending != MuteEnding::None ? 0 : entry.syllables;
        if (spots > 0 && !entry.conjugated && base == spelled && base > 0 && DiaeresisPreferred(form))
            ++base;
        const Reading reading {base, ending};
        if (!facts.readings.contains(reading))
            facts.readings.append(reading);
    }
    // The few words whose count verse really leaves to the poet.
    const QList<int> varying = lexicon.verseReadings(form);
    if (!varying.isEmpty()) {
        const MuteEnding ending = facts.readings.isEmpty() ? MuteEndingOf(form, false) : facts.readings.front().ending;
        facts.readings.clear();
        for (int count : varying)
            facts.readings.append({count, ending});
        return facts;
    }
    if (facts.readings.isEmpty()) {
        // A word the list lacks, mostly a learned or foreign name: one
        // reading, its i before a or o said apart as verse says it in such
        // names ("Ar-chi-pi-a-des", "Ma-ri-on"), not in "Pé-rier", "pié-ça".
        const MuteEnding ending = MuteEndingOf(form, false);
        facts.readings = {{SpellingSyllables(form, false) + learnedDiaeresisSpots(form), ending}};
    }
    // The reading the poet may still force by a right-click: the glide said
    // apart, or the diérèse undone.
    if (spots > 0 && facts.readings.size() == 1 && facts.readings.front().base > 0) {
        const Reading &only = facts.readings.front();
        const int spelled = SpellingSyllables(form, only.ending == MuteEnding::Ent);
        facts.forced = only.base > spelled ? only.base - 1 : only.base + 1;
    }
    return facts;
}

QSet<int> sumsOf(const QList<ScannedWord> &words)
{
    QSet<int> sums {0};
    for (const ScannedWord &word : words) {
        QSet<int> next;
        for (int s : sums)
            for (int c : word.counts)
                next.insert(s + c);
        sums = next;
    }
    return sums;
}

// An ending verse reads as an open è ("lait", "jamais", "brillaient",
// "forêt", "succès"), whatever the notation of the list writes for it.
bool endsOpenE(const QString &form)
{
    static const QStringList endings = {QStringLiteral("ait"), QStringLiteral("ais"), QStringLiteral("aient"),
                                        QStringLiteral("et"), QStringLiteral("ets"), QStringLiteral("\u00EAt"),
                                        QStringLiteral("\u00EAts"), QStringLiteral("\u00E8s"), QStringLiteral("est"),
                                        QStringLiteral("aix"), QStringLiteral("ay")};
    for (const QString &ending : endings)
        if (form.endsWith(ending))
            return true;
    return false;
}


// The categories of a list line, one by one ("NOM;VER": "NOM", "VER").
QStringList categoryTokens(const QString &categories)
{
    return categories.split(QRegularExpression(QStringLiteral("[;, ]+")), Qt::SkipEmptyParts);
}

// Which of a word's lines, and which of its categories, the line means, from
// the word before it: after a determiner a noun ("ta tombe", "sa joue", "le
// point"), after a pronoun a verb ("qui tombe", "il joue"), after a verb an
// adverb ("n'aime point") or a participle ("j'ai été"), elsewhere a verb
// when it may be one ("le soir tombe", "où brise la brise").
struct Sense {
    int entry = 0;
    QString categories;
};

Sense senseOf(const VerseLexicon &lexicon, const QList<VerseEntry> &entries, const QString &before)
{
    static const QSet<QString> determiners = {
        QStringLiteral("le"), QStringLiteral("la"), QStringLiteral("l'"), QStringLiteral("les"), QStringLiteral("un"),
        QStringLiteral("une"), QStringLiteral("des"), QStringLiteral("du"), QStringLiteral("au"), QStringLiteral("aux"),
        QStringLiteral("mon"), QStringLiteral("ton"), QStringLiteral("son"), QStringLiteral("ma"), QStringLiteral("ta"),
        QStringLiteral("sa"), QStringLiteral("mes"), QStringLiteral("tes"), QStringLiteral("ses"), QStringLiteral("notre"),
        QStringLiteral("votre"), QStringLiteral("nos"), QStringLiteral("vos"), QStringLiteral("leurs"), QStringLiteral("ce"),
        QStringLiteral("cet"), QStringLiteral("cette"), QStringLiteral("ces"), QStringLiteral("quel"), QStringLiteral("quelle"),
        QStringLiteral("chaque"), QStringLiteral("d'"), QStringLiteral("de"), QStringLiteral("en"), QStringLiteral("sur"),
        QStringLiteral("dans"), QStringLiteral("par"), QStringLiteral("pour"), QStringLiteral("sans"), QStringLiteral("vers")};
    static const QSet<QString> pronouns = {
        QStringLiteral("je"), QStringLiteral("j'"), QStringLiteral("tu"), QStringLiteral("il"), QStringLiteral("elle"),
        QStringLiteral("on"), QStringLiteral("nous"), QStringLiteral("vous"), QStringLiteral("ils"), QStringLiteral("elles"),
        QStringLiteral("qui"), QStringLiteral("ne"), QStringLiteral("n'"), QStringLiteral("se"), QStringLiteral("s'"),
        QStringLiteral("me"), QStringLiteral("m'"), QStringLiteral("te"), QStringLiteral("t'"), QStringLiteral("y"),
        QStringLiteral("lui")};
    // Every (line, category) the word has, in list order.
    QList<std::pair<int, QString>> senses;
    QString classes;
    for (int k = 0; k < entries.size(); ++k)
        for (const QString &token : categoryTokens(entries[k].categories)) {
            senses.append({k, token});
            if (!classes.contains(CategoryClass(token)))
                classes += CategoryClass(token);
        }
    if (classes.size() < 2)
        return {0, entries.front().categories};
    auto firstOf = [&](QChar wanted) -> Sense {
        for (const auto &[k, token] : std::as_const(senses))
            if (CategoryClass(token) == wanted)
                return {k, token};
        return {0, entries.front().categories};
    };
    auto preferring = [&](QChar a, QChar b) -> Sense {
        if (classes.contains(a))
            return firstOf(a);
        return b.isNull() || !classes.contains(b) ? Sense {0, entries.front().categories} : firstOf(b);
    };
    if (before.isEmpty())
        return preferring(QLatin1Char('V'), QChar());
    if (determiners.contains(before))
        return preferring(QLatin1Char('N'), QChar());
    if (pronouns.contains(before))
        return preferring(QLatin1Char('V'), QChar());
    const QList<VerseEntry> beforeEntries = lexicon.entries(before);
    if (!beforeEntries.isEmpty() && CategoryClass(beforeEntries.front().categories) == QLatin1Char('V'))
        return preferring(QLatin1Char('W'), QLatin1Char('V'));
    return preferring(QLatin1Char('V'), QChar());
}

void fillRhyme(const VerseLexicon &lexicon, const QList<Piece> &pieces, LineScan &scan)
{
    static const QSet<QString> clitics = {QStringLiteral("je"), QStringLiteral("tu"), QStringLiteral("il"),
                                          QStringLiteral("elle"), QStringLiteral("on"), QStringLiteral("nous"),
                                          QStringLiteral("vous"), QStringLiteral("ils"), QStringLiteral("elles"),
                                          QStringLiteral("le"), QStringLiteral("la"), QStringLiteral("les"),
                                          QStringLiteral("moi"), QStringLiteral("toi"), QStringLiteral("ce"),
                                          QStringLiteral("y"), QStringLiteral("en"), QStringLiteral("lui"),
                                          QStringLiteral("leur"), QStringLiteral("t")};
    if (pieces.isEmpty())
        return;
    int last = int(pieces.size()) - 1;
    const Piece &end = pieces[last];
    const bool clitic = end.hyphenBefore && last > 0 && clitics.contains(end.form);
    // "dis-je": the verb, its hyphen and the clitic, as written.
    const Piece &rhymeFrom = clitic ? pieces[last - 1] : end;
    scan.rhymeStart = quint16(rhymeFrom.start);
    scan.rhymeLength = quint16(end.start + end.text.size() - rhymeFrom.start);
    scan.plural = !clitic && (end.form.endsWith(QLatin1Char('s')) || end.form.endsWith(QLatin1Char('x')) || end.form.endsWith(QLatin1Char('z')));

    // "dis-je", "est-ce": the mute e after the verb makes a feminine rhyme on
    // the verb's sound followed by the clitic's consonant.
    const bool muteClitic = clitic && (end.form == QLatin1String("je") || end.form == QLatin1String("ce"));
    const Piece &soundPiece = muteClitic ? pieces[last - 1] : end;
    const QList<VerseEntry> entries = lexicon.entries(soundPiece.form);
    int sense = 0;
    if (!entries.isEmpty()) {
        const Sense found = senseOf(lexicon, entries, last > 0 && !clitic ? pieces[last - 1].form : QString());
        sense = found.entry;
        const VerseEntry &entry = entries[sense];
        scan.exactSound = entry.exactSound;
        scan.approxSound = entry.approxSound;
        scan.categories = found.categories;
        scan.genre = entry.genre;
        for (const VerseEntry &other : entries)
            if (other.exactSound != entry.exactSound && other.genre == entry.genre && !scan.otherSounds.contains(other.exactSound))
                scan.otherSounds.append(other.exactSound);
    } else {
        const SpelledSound sound = SpellingSound(soundPiece.form);
        scan.exactSound = sound.exact;
        scan.approxSound = sound.approx;
        scan.genre = RhymeGenreOf(soundPiece.form, scan.exactSound, QString());
    }
    if (muteClitic) {
        QStringList phonemes = SoundPhonemes(scan.exactSound);
        phonemes << (end.form == QLatin1String("je") ? QStringLiteral("j") : QStringLiteral("s"));
        scan.exactSound = RhymeKey(phonemes, 3);
        scan.approxSound = RhymeKey(phonemes, 2);
        scan.genre = RhymeGenre::Feminine;
        scan.otherSounds.clear();
    }
    // The silent -ent of a plural verb is a plural ending for the eye.
    if (!clitic && !scan.plural && end.form.endsWith(QLatin1String("ent")) && !entries.isEmpty()
        && (scan.genre == RhymeGenre::Feminine || end.form.endsWith(QLatin1String("aient")) || end.form.endsWith(QLatin1String("oient")))
        && entries[sense].conjugated)
        scan.plural = true;
    scan.openE = !muteClitic && endsOpenE(soundPiece.form);
    const QStringList phonemes = scan.soundPhonemes();
    const QStringList part = RhymePart(phonemes);
    for (const QString &phoneme : part)
        if (IsVowelPhoneme(phoneme)) {
            scan.lastVowel = phoneme;
            break;
        }
    scan.rhymeKey = RhymeKeyOfPhonemes(phonemes, scan.genre);
}
} // namespace

QString TooLongLineText()
{
    return QStringLiteral("Ligne trop longue pour être comptée (plus de 1 000 caractères) : elle est gardée telle quelle.");
}

LineScan ScanLine(const VerseLexicon &lexicon, const QString &text)
{
    LineScan scan;
    scan.text = text;
    if (text.size() > LongestScannedLine) {
        scan.tooLong = true;
        return scan;
    }
    const QList<Piece> pieces = splitLine(lexicon, text);
    QList<WordFacts> facts;
    facts.reserve(pieces.size());
    for (const Piece &piece : pieces)
        facts.append(factsOf(lexicon, piece));

    for (int i = 0; i < pieces.size(); ++i) {
        const Piece &piece = pieces[i];
        const WordFacts &f = facts[i];
        ScannedWord word;
        word.start = quint16(piece.start);
        word.length = quint16(piece.text.size());
        word.known = f.known;
        const bool lineEnd = i + 1 == pieces.size();
        const bool vowelNext = !lineEnd && startsWithVowelSound(lexicon, pieces[i + 1].form);
        int firstExtra = -1;
        for (const Reading &reading : f.readings) {
            int extra = 0;
            switch (reading.ending) {
            case MuteEnding::None: break;
            case MuteEnding::E:
                if (!lineEnd && !vowelNext)
                    extra = 1;
                word.elided = word.elided || vowelNext;
                break;
            case MuteEnding::Es:
            case MuteEnding::Ent:
                extra = lineEnd ? 0 : 1;
                break;
            }
            // "dis-le", "prends-le": the pronoun at the end is stressed.
            const bool stressedLe = lineEnd && piece.hyphenBefore && piece.form == QLatin1String("le");
            if (stressedLe)
                extra = 1;
            word.muteCounted = word.muteCounted || (extra > 0 && !stressedLe);
            if (firstExtra < 0)
                firstExtra = extra;
            if (!word.counts.contains(reading.base + extra))
                word.counts.append(reading.base + extra);
        }
        word.chosen = word.counts.front();
        if (f.forced > 0)
            word.forced = f.forced + firstExtra;
        if (!lineEnd && !vowelNext && endsOnMuteAfterVowel(piece.form) && !pieces[i + 1].hyphenBefore)
            scan.muteAfterVowelAt.append(i);
        if (!lineEnd && vowelNext && !piece.elidedPrefix && endsOnSpokenVowel(piece.form)
            && !pieces[i + 1].hyphenBefore && f.readings.front().ending == MuteEnding::None)
            scan.hiatusAt.append(i);
        scan.words.append(word);
    }
    const QSet<int> sums = sumsOf(scan.words);
    scan.possibleCounts = QList<int>(sums.begin(), sums.end());
    std::sort(scan.possibleCounts.begin(), scan.possibleCounts.end());
    for (const ScannedWord &word : scan.words)
        scan.syllables += word.chosen;
    fillRhyme(lexicon, pieces, scan);
    return scan;
}
