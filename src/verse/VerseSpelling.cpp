/*
 * Guesses from a lowercase French spelling what the word list would otherwise supply: the mute
 * ending, the vowel groups and syllable count, the spots where a diérèse may split a glide, and
 * the rhyme sounds. Every reading rests on IsVowelLetter and the shared VowelLetters set.
 * VowelGroups and SpellingSyllables walk the letters the same way, using isSilentU to skip the u
 * of qu/gu and startsNewGroup to split touching vowels. SpellingSound cuts the mute ending or,
 * without one, the silent final consonants, turns the rest into notation tokens with spellPhonemes
 * and hands them to RhymeKey for the exact and approximate keys.
 */
#include "verse/VerseSpelling.h"

#include "verse/RhymeSound.h"

#include <QStringList>

namespace {
// An uppercase vowel is not in the set, so every reading here expects lower case; y counts as a
// vowel, and its use between two vowels is handled in the group loops.
const QString VowelLetters = QStringLiteral("aeiouy\u00E0\u00E2\u00E4\u00E9\u00E8\u00EA\u00EB\u00EE\u00EF\u00F4\u00F6\u00F9\u00FB\u00FC\u0153\u00E6");

// Any letter outside VowelLetters; an apostrophe, hyphen or '#' is not a letter, so it is no
// consonant either.
bool isConsonantLetter(QChar c) { return c.isLetter() && !IsVowelLetter(c); }

// The word without its mute ending.
QString withoutMuteEnding(const QString &w, bool verb)
{
    // Longest ending first: with verb set "aiment" → "aim"; otherwise "portes" → "port", "porte" →
    // "port". Unlike MuteEndingOf it does not spare an e after a vowel, so "vie" → "vi". The size
    // guards keep a bare "ent" or "es" whole.
    if (verb && w.size() > 3 && w.endsWith(QLatin1String("ent")))
        return w.chopped(3);
    if (w.size() > 2 && w.endsWith(QLatin1String("es")))
        return w.chopped(2);
    if (w.size() > 1 && w.endsWith(QLatin1Char('e')))
        return w.chopped(1);
    // A lone "e" is all mute ending and leaves an empty word, which counts no syllable.
    if (w == QLatin1String("e"))
        return {};
    return w;
}

// u after q or g is part of the consonant ("que", "guerre").
bool isSilentU(const QString &w, int i)
{
    // The i == 0 test keeps w[i - 1] in range. After q the u is always silent ("quand"); after g
    // only when a vowel follows ("guerre", but not "aigu").
    if (w[i] != QLatin1Char('u') || i == 0)
        return false;
    if (w[i - 1] == QLatin1Char('q'))
        return true;
    return w[i - 1] == QLatin1Char('g') && i + 1 < w.size() && IsVowelLetter(w[i + 1]);
}

// Whether a vowel letter starts a syllable of its own after another vowel.
bool startsNewGroup(QChar previous, QChar current)
{
    // ë, ï and ü always open a syllable ("naïf" → na-ïf).
    static const QString marked = QStringLiteral("\u00EB\u00EF\u00FC");
    static const QString openE = QStringLiteral("\u00E9\u00E8\u00EA");
    if (marked.contains(current))
        return true;
    // After é the next vowel is its own syllable ("créa" → cré-a).
    if (previous == QChar(0x00E9))
        return true;
    // "Booz", "zoologie".
    if (previous == QLatin1Char('o') && current == QLatin1Char('o'))
        return true;
    // é, è or ê after a or o is split too ("poète" → po-è-te).
    if (openE.contains(current) && (previous == QLatin1Char('a') || previous == QLatin1Char('o')))
        return true;
    // Any other pair, such as "ou" or "ai", stays one group.
    return false;
}
} // namespace

bool IsVowelLetter(QChar c) { return VowelLetters.contains(c); }

MuteEnding MuteEndingOf(const QString &word, bool verb)
{
    const QString &w = word;
    // afterVowel(cut) asks whether the letter just before the last cut letters is a spoken vowel;
    // a u after q or g counts as consonant. "joies": cut 2 leaves "joi", ending on i → None;
    // "disques": "disqu" ends on u after q → Es.
    auto afterVowel = [&](int cut) { return w.size() > cut && IsVowelLetter(w[w.size() - cut - 1]) && !(w.size() > cut + 1 && w[w.size() - cut - 1] == QLatin1Char('u') && (w[w.size() - cut - 2] == QLatin1Char('q') || w[w.size() - cut - 2] == QLatin1Char('g'))); };
    // Only a verb may lose -ent: "aiment" → Ent, "crient" → None since i precedes; for a noun like
    // "dent" no case below matches, so it is None.
    if (verb && w.size() > 3 && w.endsWith(QLatin1String("ent")))
        return afterVowel(3) ? MuteEnding::None : MuteEnding::Ent;
    // "es" alone is the verb, its e said [è]: not a mute ending.
    if (w.size() > 2 && w.endsWith(QLatin1String("es")))
        return afterVowel(2) ? MuteEnding::None : MuteEnding::Es;
    // No size guard here: a lone "e" has nothing before it, so afterVowel(1) is false and it reads
    // as E.
    if (w.endsWith(QLatin1Char('e')))
        return afterVowel(1) ? MuteEnding::None : MuteEnding::E;
    return MuteEnding::None;
}

QList<std::pair<int, int>> VowelGroups(const QString &w)
{
    QList<std::pair<int, int>> groups;
    bool inGroup = false;
    QChar previous;
    for (int i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        // A consonant or a silent u closes the open group, so the next vowel starts a new one.
        if (!IsVowelLetter(c) || isSilentU(w, i)) {
            inGroup = false;
            continue;
        }
        // A vowel joins the open group unless startsNewGroup splits it. "ruine": u opens {1,2}, i
        // extends it to {1,3}, n closes it, e gives {4,5}.
        if (!inGroup || startsNewGroup(previous, c))
            groups.append({i, i + 1});
        else
            groups.back().second = i + 1;
        inGroup = true;
        previous = c;
        // A y with a vowel on each side ends its group after itself: "payer" gives "ay" {1,3} and
        // "e" {3,4}.
        if (c == QLatin1Char('y') && i > 0 && i + 1 < w.size() && IsVowelLetter(w[i + 1]))
            inGroup = false;
    }
    return groups;
}

int SpellingSyllables(const QString &word, bool verb)
{
    // The mute ending comes off first, so it never counts: "portes" → "port" → 1.
    const QString w = withoutMuteEnding(word, verb);
    int groups = 0;
    bool inGroup = false;
    QChar previous;
    for (int i = 0; i < w.size(); ++i) {
        const QChar c = w[i];
        if (!IsVowelLetter(c) || isSilentU(w, i)) {
            inGroup = false;
            continue;
        }
        // Same walk as VowelGroups, counting groups instead of recording them; "poète" → "poèt":
        // o, then è split off by startsNewGroup → 2.
        if (!inGroup || startsNewGroup(previous, c))
            ++groups;
        inGroup = true;
        previous = c;
        // y between vowels is two i: "fu-yons", "pa-yer".
        if (c == QLatin1Char('y') && i > 0 && i + 1 < w.size() && IsVowelLetter(w[i + 1]))
            inGroup = false;
    }
    return groups;
}

int DiaeresisSpots(const QString &word)
{
    // Read as a non-verb and without its mute ending: "nuées" → "nué".
    const QString w = withoutMuteEnding(word, false);
    int spots = 0;
    // Starts at 1 and stops before the last letter, since a spot needs a letter on each side.
    for (int i = 1; i + 1 < w.size(); ++i) {
        const QChar c = w[i];
        const QChar next = w[i + 1];
        // A spot is an i or u with a consonant just before it and a vowel just after: "lion" has
        // one, at its i.
        if (!isConsonantLetter(w[i - 1]) || !IsVowelLetter(next))
            continue;
        // After a consonant and l or r the word list already counts it.
        if (i >= 2 && isConsonantLetter(w[i - 2]) && (w[i - 1] == QLatin1Char('l') || w[i - 1] == QLatin1Char('r')))
            continue;
        // Past those checks an i always counts once.
        if (c == QLatin1Char('i')) {
            ++spots;
        } else if (c == QLatin1Char('u') && !isSilentU(w, i)) {
            if (next != QLatin1Char('i') || w.startsWith(QLatin1String("ruin")) || w.contains(QLatin1String("bruin")))
                ++spots;
        }
    }
    return spots;
}

bool DiaeresisPreferred(const QString &word)
{
    static const QStringList glidingIeux = {QStringLiteral("dieux"), QStringLiteral("lieux"), QStringLiteral("mieux"),
                                            QStringLiteral("cieux"), QStringLiteral("vieux"), QStringLiteral("yeux"),
                                            QStringLiteral("essieux"), QStringLiteral("adieux"), QStringLiteral("milieux")};
    const QString w = word;
    // For -ion/-ions the letter before "ion" decides: a consonant there asks for the diérèse
    // ("lion": l → true), a vowel does not.
    if (w.endsWith(QLatin1String("ion")) || w.endsWith(QLatin1String("ions")))
        return w.size() > 3 && isConsonantLetter(w[w.size() - (w.endsWith(QLatin1Char('s')) ? 5 : 4)]);
    // glidingIeux is matched whole-word, so only those exact spellings keep the glide; "pieux" or
    // "curieuse" take the diérèse.
    if ((w.endsWith(QLatin1String("ieux")) || w.endsWith(QLatin1String("ieuse")) || w.endsWith(QLatin1String("ieuses")))
        && !glidingIeux.contains(w))
        return true;
    // These starts count whatever follows: "violon", "diable", "ruine", "nuée", "lionne".
    if (w.startsWith(QLatin1String("vio")) || w.startsWith(QLatin1String("dia")) || w.startsWith(QLatin1String("ruin")) || w.startsWith(QLatin1String("nu\u00E9")) || w.startsWith(QLatin1String("lion")))
        return true;
    // "hi-er" since the classical age; "avant-hier" keeps it in one.
    if (w == QLatin1String("hier"))
        return true;
    // Every other word keeps its glide in one syllable.
    return false;
}

namespace {
// One spelling-to-sound entry; both strings are UTF-8 and read with QString::fromUtf8.
struct Rule {
    const char *letters;
    const char *sound;   // notation tokens separated by blanks; empty: silent
};

// after is the index just past the n or m; a vowel, the '#' marker or a second n or m there
// ("bonne", "femme") keeps the vowel oral.
bool nasalAt(const QString &w, int after)
{
    // A vowel + n/m is nasal before a consonant or at the end.
    // '#' stands for the mute e the caller took off.
    return after >= w.size() || (!IsVowelLetter(w[after]) && w[after] != QLatin1Char('#') && w[after] != QLatin1Char('n') && w[after] != QLatin1Char('m'));
}

// Reads left to right, taking the first table rule whose letters match and whose conditions hold,
// else one letter through the switch. mute says a mute e was cut, and the caller then ends the
// word with '#'.
QStringList spellPhonemes(const QString &w, bool mute)
{
    // Order matters where one spelling starts another: "eaux" before "eau", "oin" before "oi",
    // "œu" before "œ", "ill" before "ll".
    static const Rule rules[] = {
        {"eaux", "o"}, {"eau", "o"}, {"aux", "o"}, {"ain", "in"}, {"aim", "in"}, {"ein", "in"}, {"oin", "w in"},
        {"ien", "\u00EF in"}, {"au", "o"}, {"ou", "ou"}, {"o\u00F9", "ou"}, {"oi", "w a"}, {"oy", "w a \u00EF"},
        {"ai", "\u00E8"}, {"ei", "\u00E8"}, {"ay", "\u00E8 \u00EF"}, {"\u0153u", "eu"}, {"eu", "eu"}, {"\u0153", "eu"},
        {"an", "an"}, {"am", "an"}, {"en", "an"}, {"em", "an"}, {"on", "on"}, {"om", "on"}, {"in", "in"},
        {"im", "in"}, {"yn", "in"}, {"un", "in"}, {"um", "in"}, {"ch", "ch"}, {"gn", "gn"}, {"ph", "f"},
        {"qu", "k"}, {"gu", "g"}, {"th", "t"}, {"ill", "\u00EF"}, {"ss", "s"}, {"ll", "l"}, {"tt", "t"},
        {"rr", "r"}, {"mm", "m"}, {"nn", "n"}, {"pp", "p"}, {"ff", "f"}, {"cc", "k"},
    };
    QStringList out;
    int i = 0;
    while (i < w.size()) {
        bool matched = false;
        for (const Rule &rule : rules) {
            const QString letters = QString::fromUtf8(rule.letters);
            if (!QStringView(w).mid(i).startsWith(letters))
                continue;
            const QChar last = letters.back();
            // A two-letter vowel + n/m rule needs nasalAt past it: "bonne" → "bonn#" skips "on"
            // and reads b, o, then "nn" as n.
            if ((last == QLatin1Char('n') || last == QLatin1Char('m')) && letters.size() == 2 && IsVowelLetter(letters.front()) && !nasalAt(w, i + 2))
                continue;
            // Three-letter nasals need the same test past their third letter: "plaine" → "plain#"
            // reads "ai" as è then n, while "plain" is nasal.
            if ((letters == QLatin1String("ain") || letters == QLatin1String("ein") || letters == QLatin1String("oin")
                 || letters == QLatin1String("ien") || letters == QLatin1String("aim")) && !nasalAt(w, i + 3))
                continue;
            // "ill" is the glide only after a vowel ("paille"); at the start or after a consonant
            // ("ville") the letters are read one by one.
            if (letters == QLatin1String("ill") && (i == 0 || !IsVowelLetter(w[i - 1])))
                continue;
            // A multi-token sound splits on blanks: "oi" adds "w" and "a".
            out += QString::fromUtf8(rule.sound).split(QLatin1Char(' '), Qt::SkipEmptyParts);
            i += letters.size();
            matched = true;
            break;
        }
        if (matched)
            continue;
        const QChar c = w[i];
        const QChar next = i + 1 < w.size() ? w[i + 1] : QChar();
        const bool last = i + 1 == w.size();
        QString sound;
        switch (c.unicode()) {
        case 'a': case 0xE0: case 0xE2: case 0xE4: sound = QStringLiteral("a"); break;
        case 0xE9: sound = QStringLiteral("\u00E9"); break;
        case 0xE8: case 0xEA: case 0xEB: sound = QStringLiteral("\u00E8"); break;
        case 'e':
            // Before two consonants or a sounded final one, e is open (perte,
            // sec); elsewhere it is the schwa.
            sound = (i + 2 < w.size() && !IsVowelLetter(next) && !IsVowelLetter(w[i + 2])) || (last || (i + 2 == w.size() && !mute))
                ? QStringLiteral("\u00E8") : QStringLiteral("e");
            // A final e with no mute e cut off stays the schwa, overriding the open reading set
            // just above.
            if (last && !mute)
                sound = QStringLiteral("e");
            break;
        case 'i': case 0xEE: case 0xEF: case 'y':
            // i, î, ï or y before a vowel, and not first, is the glide token ï; elsewhere it is i.
            sound = IsVowelLetter(next) && i > 0 ? QStringLiteral("\u00EF") : QStringLiteral("i"); break;
        case 'o': case 0xF4: case 0xF6: sound = QStringLiteral("o"); break;
        case 'u': case 0xF9: case 0xFB: case 0xFC: sound = QStringLiteral("u"); break;
        // c and g soften before e, i or y: "ceci" gives s, "gare" gives g.
        case 'c': sound = (next == QLatin1Char('e') || next == QLatin1Char('i') || next == QLatin1Char('y')) ? QStringLiteral("s") : QStringLiteral("k"); break;
        case 0xE7: sound = QStringLiteral("s"); break;
        case 'g': sound = (next == QLatin1Char('e') || next == QLatin1Char('i') || next == QLatin1Char('y')) ? QStringLiteral("j") : QStringLiteral("g"); break;
        // s between vowels, or after a vowel before the '#' of a cut mute e, is z: "rose" → "ros#"
        // → z.
        case 's': sound = (i > 0 && IsVowelLetter(w[i - 1]) && (IsVowelLetter(next) || next == QLatin1Char('#'))) ? QStringLiteral("z") : QStringLiteral("s"); break;
        case 'x': sound = QStringLiteral("ks"); break;
        case 'h': break;
        case 'j': sound = QStringLiteral("j"); break;
        case 'q': case 'k': sound = QStringLiteral("k"); break;
        case 'w': sound = QStringLiteral("w"); break;
        default:
            // Any other letter is its own token; '#', a hyphen or an apostrophe gives none.
            if (c.isLetter())
                sound = QString(c);
        }
        // x is pushed as two tokens, k and s, not as the one string set in the switch.
        if (c == QLatin1Char('x')) {
            out << QStringLiteral("k") << QStringLiteral("s");
        } else if (!sound.isEmpty()) {
            out << sound;
        }
        ++i;
    }
    return out;
}

// Final consonants a French spelling leaves silent when no mute e follows.
QString withoutSilentEnd(QString w)
{
    // Words in spokenEr keep a sounded r; the list is matched whole, and any word ending in -ver
    // keeps it too.
    static const QStringList spokenEr = {QStringLiteral("mer"), QStringLiteral("fer"), QStringLiteral("hier"),
                                         QStringLiteral("cher"), QStringLiteral("enfer"), QStringLiteral("amer"),
                                         QStringLiteral("fier"), QStringLiteral("hiver"), QStringLiteral("ver"),
                                         QStringLiteral("tiers"), QStringLiteral("fiers"), QStringLiteral("vers")};
    // Other -er/-ers endings become é, cut at the last "er" so a final s goes: "chanter" →
    // "chanté", "rochers" → "roché".
    if (w.size() > 2 && (w.endsWith(QLatin1String("er")) || w.endsWith(QLatin1String("ers"))) && !spokenEr.contains(w)
        && !w.endsWith(QLatin1String("ver")))
        return w.left(w.lastIndexOf(QLatin1String("er"))) + QChar(0x00E9);
    // "chantez" → "chanté".
    if (w.endsWith(QLatin1String("ez")))
        return w.chopped(2) + QChar(0x00E9);
    // A bare final -ai is closed (j'aimai, j'aimerai); -ais, -ait are open.
    if (w.size() > 2 && w.endsWith(QLatin1String("ai")))
        return w.chopped(2) + QChar(0x00E9);
    // -et/-ets become è: "jouets" → "jou" + è.
    if (w.endsWith(QLatin1String("et")) || w.endsWith(QLatin1String("ets")))
        return w.left(w.lastIndexOf(QLatin1String("et"))) + QChar(0x00E8);
    // Strips trailing s, t, d, x, z, p, g one by one, keeping at least one letter: "temps" →
    // "tem", "doigts" → "doi".
    while (w.size() > 1 && QStringLiteral("stdxzpg").contains(w.back()) && !IsVowelLetter(w.back()))
        w.chop(1);
    // A c after n goes too, once: "blanc" → "blan".
    if (w.size() > 1 && w.endsWith(QLatin1Char('c')) && (w.endsWith(QLatin1String("nc"))))
        w.chop(1);
    return w;
}
} // namespace

SpelledSound SpellingSound(const QString &word)
{
    // Read as a non-verb, so a final -ent keeps its letters.
    const MuteEnding ending = MuteEndingOf(word, false);
    QString w = word;
    // A final e after a vowel ("vie") is None for MuteEndingOf yet still sets mute here, so "vie"
    // loses its e and gets the '#' marker.
    const bool mute = ending != MuteEnding::None || w.endsWith(QLatin1Char('e'));
    if (ending == MuteEnding::Es)
        w.chop(2);
    else if (w.endsWith(QLatin1Char('e')) && w.size() > 1)
        w.chop(1);
    else if (w.endsWith(QLatin1String("es")) && w.size() > 2)
        w.chop(2);
    // Silent final consonants are stripped only when nothing mute was cut, since a following e
    // makes them heard ("morte" keeps its t).
    if (!mute)
        w = withoutSilentEnd(w);
    // The '#' tells spellPhonemes a mute e followed: it keeps a preceding n or m oral and voices a
    // preceding s.
    const QStringList phonemes = spellPhonemes(mute ? w + QLatin1Char('#') : w, mute);
    // The same tokens give both keys, with 3 passed for the exact one and 2 for the approximate
    // one.
    return {RhymeKey(phonemes, 3), RhymeKey(phonemes, 2)};
}
