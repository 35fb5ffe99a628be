#include "verse/VerseCut.h"

#include "verse/VerseSpelling.h"

#include <utility>

namespace {
// One syllable of a word, by letter positions in the word.
struct WordSyllable {
    int end = 0;
    SyllableKind kind = SyllableKind::Plain;
};

struct WordCut {
    QList<WordSyllable> syllables;
    int silentFrom = -1;   // where a mute ending not counted starts, -1 when none
};

bool isGlideLetter(QChar c) { return c == QLatin1Char('i') || c == QLatin1Char('u') || c == QLatin1Char('y') || c == QChar(0x00EF); }

// Where a consonant run between two vowel groups is cut: one consonant goes
// with the next vowel, two are parted, unless they make one sound (ch, ph,
// th, gn) or a consonant and l or r ("ta/ble", "pa/trie").
int cutBetween(const QString &w, int from, int to)
{
    const int run = to - from;
    if (run <= 1)
        return from;
    const QString lastTwo = w.mid(to - 2, 2);
    static const QStringList together = {QStringLiteral("ch"), QStringLiteral("ph"), QStringLiteral("th"), QStringLiteral("gn"),
                                         QStringLiteral("qu"), QStringLiteral("gu")};
    const bool cluster = together.contains(lastTwo)
        || (QStringLiteral("bcdfgkptv").contains(lastTwo[0]) && (lastTwo[1] == QLatin1Char('l') || lastTwo[1] == QLatin1Char('r')));
    return cluster ? to - 2 : to - 1;
}

// The length of the word's mute ending, and whether it is one: -e, -es, or
// the -ent of a verb when the count says it is silent.
int muteEndingLength(const QString &w, const ScannedWord &word)
{
    if (w.endsWith(QLatin1String("ent")) && w.size() > 3
        && SpellingSyllables(w, true) + (word.muteCounted ? 1 : 0) == word.chosen && SpellingSyllables(w, false) != word.chosen)
        return 3;
    if (w.size() > 2 && w.endsWith(QLatin1String("es")))
        return 2;
    if (w.size() > 1 && w.endsWith(QLatin1Char('e')) && !w.endsWith(QLatin1String("ee")))
        return 1;
    return 0;
}

WordCut cutWord(const QString &written, const ScannedWord &word)
{
    WordCut cut;
    const QString w = written.toLower();
    int ending = muteEndingLength(w, word);
    QString core = w.left(w.size() - ending);
    QList<std::pair<int, int>> groups = VowelGroups(core);
    // "qu'", "l'": nothing of their own.
    if (word.chosen == 0)
        return cut;
    // A word without a mute ending that its count needs ("le" at the end of
    // "dis-le", "de") keeps its e as its vowel.
    if (groups.isEmpty() && ending > 0) {
        core = w;
        ending = 0;
        groups = VowelGroups(core);
    }
    const int coreCount = word.chosen - (word.muteCounted && ending > 0 ? 1 : 0);
    QList<SyllableKind> kinds(groups.size(), SyllableKind::Plain);
    // A diérèse parts a group at its glide ("li/on", "ru/i/ne").
    for (qsizetype g = 0; g < groups.size() && groups.size() < coreCount; ++g) {
        const auto [from, to] = groups[g];
        for (int k = from; k + 1 < to; ++k) {
            if (!isGlideLetter(core[k]) && !(core[k] == QLatin1Char('o') && k + 2 < to && core[k + 1] == QLatin1Char('u')))
                continue;
            const int split = core[k] == QLatin1Char('o') ? k + 2 : k + 1;
            groups[g].second = split;
            groups.insert(g + 1, {split, to});
            kinds.insert(g + 1, SyllableKind::Diaeresis);
            break;
        }
    }
    // A synérèse, or a count below the spelling: groups merged from the end.
    while (groups.size() > coreCount && groups.size() > 1) {
        groups[groups.size() - 2].second = groups.back().second;
        groups.removeLast();
        kinds.removeLast();
    }
    for (qsizetype g = 0; g < groups.size(); ++g) {
        const int end = g + 1 < groups.size() ? cutBetween(core, groups[g].second, groups[g + 1].first) : int(core.size());
        cut.syllables.append({end, kinds[g]});
    }
    if (ending > 0) {
        if (word.muteCounted && !cut.syllables.isEmpty()) {
            const int start = cutBetween(w, groups.back().second, int(core.size()));
            cut.syllables.back().end = start;
            cut.syllables.append({int(w.size()), SyllableKind::MuteE});
        } else {
            cut.silentFrom = int(core.size());
        }
    }
    if (cut.syllables.isEmpty() && word.chosen > 0)
        cut.syllables.append({int(w.size()), SyllableKind::Plain});
    return cut;
}
} // namespace

QString SyllableKindKey(SyllableKind kind)
{
    switch (kind) {
    case SyllableKind::Plain: return QStringLiteral("syllabe");
    case SyllableKind::MuteE: return QStringLiteral("e-muet");
    case SyllableKind::Diaeresis: return QStringLiteral("dierese");
    }
    return {};
}

QList<CutSyllable> CutLine(const LineScan &scan, int caesura)
{
    QList<CutSyllable> out;
    QString pending;   // an elided word waiting for the next syllable
    for (int w = 0; w < scan.words.size(); ++w) {
        const ScannedWord &word = scan.words[w];
        const QString text = scan.wordText(w).toString();
        const WordCut cut = cutWord(text, word);
        if (cut.syllables.isEmpty()) {
            pending += text;
            continue;
        }
        int from = 0;
        for (qsizetype k = 0; k < cut.syllables.size(); ++k) {
            CutSyllable syllable;
            syllable.text = pending + text.mid(from, cut.syllables[k].end - from);
            pending.clear();
            syllable.kind = cut.syllables[k].kind;
            syllable.word = w;
            syllable.end = word.start + cut.syllables[k].end;
            syllable.rareReading = word.counts.size() > 1 && word.chosen != word.counts.front();
            from = cut.syllables[k].end;
            out.append(syllable);
        }
        if (cut.silentFrom >= 0) {
            out.back().silent = text.mid(cut.silentFrom);
            out.back().end = word.start + int(text.size());
        }
    }
    if (caesura > 0 && caesura < out.size())
        out[caesura - 1].caesuraAfter = true;
    return out;
}

QString CutLineText(const LineScan &scan, int caesura)
{
    const QList<CutSyllable> syllables = CutLine(scan, caesura);
    const QString &line = scan.text;
    QString out;
    int at = 0;
    for (qsizetype k = 0; k < syllables.size(); ++k) {
        const CutSyllable &s = syllables[k];
        int end = s.end - int(s.silent.size());
        // The letters of the syllable, marked.
        const int begin = at;
        QString piece = line.mid(begin, end - begin);
        if (s.kind == SyllableKind::Diaeresis) {
            const int vowel = int(piece.size()) - int(s.text.size());
            for (int i = std::max(vowel, 0); i < piece.size(); ++i)
                if (IsVowelLetter(piece[i].toLower())) {
                    piece.insert(i + 1, QChar(0x0308));
                    break;
                }
        }
        if (s.kind == SyllableKind::MuteE) {
            const qsizetype e = piece.lastIndexOf(QLatin1Char('e'), -1, Qt::CaseInsensitive);
            if (e >= 0)
                piece.insert(e + 1, QChar(0x0306));
        }
        out += piece;
        if (!s.silent.isEmpty())
            out += QLatin1Char('(') + line.mid(end, s.silent.size()) + QLatin1Char(')');
        end = s.end;
        const bool lastOfWord = k + 1 == syllables.size() || syllables[k + 1].word != s.word;
        if (lastOfWord && s.rareReading)
            out += QLatin1Char('*');
        // Punctuation after the word stays before the mark.
        if (lastOfWord)
            while (end < line.size() && !line[end].isSpace() && !line[end].isLetter())
                out += line[end++];
        if (k + 1 < syllables.size())
            out += s.caesuraAfter ? QStringLiteral("//") : QStringLiteral("/");
        at = end;
    }
    out += line.mid(at);
    return out;
}

int CaesuraOf(const PoemLine &line)
{
    if (line.scan.syllables != line.metre)
        return 0;
    return line.metre == 12 ? 6 : line.metre == 10 ? 4 : 0;
}
