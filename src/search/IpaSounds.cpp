/*
 * Turns IPA text from the voice into French phonemes and writes their rhyme in French-like
 * letters. SplitIpa strips stress, length and tag marks, keeps each character the notation table
 * knows, folds nasal vowels, and maps foreign sounds to French ones, so every phoneme it gives has
 * letters. SoundsOfPhonemes drops a final schwa, settles the u glide, counts syllables and takes
 * the tail from the last vowel, writing it as an exact and an approximate rhyme. A phoneme outside
 * the notation table is written as nothing.
 */
#include "search/IpaSounds.h"

#include <QHash>
#include <QRegularExpression>

namespace {

// Each nasal vowel is a base letter followed by U+0303, a string of two characters, as SplitIpa
// produces it.
const QStringList &vowels()
{
    static const QStringList list {
        QStringLiteral("a"), QStringLiteral("\u0251"), QStringLiteral("e"), QStringLiteral("\u025B"),
        QStringLiteral("i"), QStringLiteral("o"), QStringLiteral("\u0254"), QStringLiteral("u"),
        QStringLiteral("y"), QStringLiteral("\u00F8"), QStringLiteral("\u0153"), QStringLiteral("\u0259"),
        QStringLiteral("\u0251\u0303"), QStringLiteral("\u0254\u0303"), QStringLiteral("\u025B\u0303"),
        QStringLiteral("\u0153\u0303")};
    return list;
}

// A whole-string match: a consonant, a glide or an empty string is not a vowel.
bool isVowel(const QString &p) { return vowels().contains(p); }

// Each French phoneme and the letters the notation writes it with.
const QHash<QString, QString> &notationTable()
{
    static const QHash<QString, QString> table {
        {QStringLiteral("a"), QStringLiteral("a")}, {QStringLiteral("\u0251"), QStringLiteral("a")},
        {QStringLiteral("e"), QStringLiteral("\u00E9")}, {QStringLiteral("\u025B"), QStringLiteral("\u00E8")},
        {QStringLiteral("i"), QStringLiteral("i")}, {QStringLiteral("o"), QStringLiteral("o")},
        {QStringLiteral("\u0254"), QStringLiteral("o")}, {QStringLiteral("u"), QStringLiteral("ou")},
        {QStringLiteral("y"), QStringLiteral("u")}, {QStringLiteral("\u00F8"), QStringLiteral("eu")},
        {QStringLiteral("\u0153"), QStringLiteral("eu")}, {QStringLiteral("\u0259"), QStringLiteral("e")},
        {QStringLiteral("\u0251\u0303"), QStringLiteral("an")}, {QStringLiteral("\u0254\u0303"), QStringLiteral("on")},
        {QStringLiteral("\u025B\u0303"), QStringLiteral("in")}, {QStringLiteral("\u0153\u0303"), QStringLiteral("in")},
        {QStringLiteral("p"), QStringLiteral("p")}, {QStringLiteral("b"), QStringLiteral("b")},
        {QStringLiteral("t"), QStringLiteral("t")}, {QStringLiteral("d"), QStringLiteral("d")},
        {QStringLiteral("k"), QStringLiteral("k")}, {QStringLiteral("\u0261"), QStringLiteral("g")},
        {QStringLiteral("f"), QStringLiteral("f")}, {QStringLiteral("v"), QStringLiteral("v")},
        {QStringLiteral("s"), QStringLiteral("s")}, {QStringLiteral("z"), QStringLiteral("z")},
        {QStringLiteral("m"), QStringLiteral("m")}, {QStringLiteral("n"), QStringLiteral("n")},
        {QStringLiteral("l"), QStringLiteral("l")}, {QStringLiteral("\u0283"), QStringLiteral("ch")},
        {QStringLiteral("\u0292"), QStringLiteral("j")}, {QStringLiteral("\u0281"), QStringLiteral("r")},
        {QStringLiteral("\u0272"), QStringLiteral("gn")}, {QStringLiteral("\u014B"), QStringLiteral("ng")},
        {QStringLiteral("j"), QStringLiteral("\u00EF")}, {QStringLiteral("w"), QStringLiteral("w")},
        {QStringLiteral("\u0265"), QStringLiteral("u")}};
    return table;
}

// Sounds of other languages the voice may give, as French says them.
const QHash<QChar, QString> &foreignTable()
{
    static const QHash<QChar, QString> table {
        {QChar(0x0250), QStringLiteral("a")}, {QChar(0x00E6), QStringLiteral("a")},
        {QChar(0x026A), QStringLiteral("i")}, {QChar(0x028A), QStringLiteral("u")},
        {QChar(0x0252), QStringLiteral("\u0254")}, {QChar(0x028C), QStringLiteral("\u0153")},
        {QChar(0x025C), QStringLiteral("\u0153")}, {QChar(0x0279), QStringLiteral("\u0281")},
        {QChar('r'), QStringLiteral("\u0281")}, {QChar(0x03B8), QStringLiteral("s")},
        {QChar(0x00F0), QStringLiteral("z")}, {QChar('h'), QString()}, {QChar('x'), QStringLiteral("\u0281")},
        {QChar(0x00E7), QStringLiteral("\u0283")}, {QChar('g'), QStringLiteral("\u0261")},
        {QChar(0x027E), QStringLiteral("\u0281")}, {QChar(0x028E), QStringLiteral("j")},
        {QChar(0x03C7), QStringLiteral("\u0281")}, {QChar(0x026B), QStringLiteral("l")},
        {QChar('c'), QStringLiteral("k")}, {QChar('q'), QStringLiteral("k")}};
    return table;
}

QString notation(const QStringList &phonemes)
{
    // The n branch applies when the last letter written is one of these; [s ɛ n] gives "s", "è",
    // "nn", that is "sènn". The g branch checks for n or g, so [ɡ ɔ̃ ɡ] gives "gongg".
    static const QString joinsN = QStringLiteral("ae\u00E9\u00E8iougn");
    QString out;
    for (const QString &p : phonemes) {
        QString letters = notationTable().value(p);
        // "nn" after a letter an n would join ("kann" canne), "gg" after n or g.
        if (p == QLatin1String("n") && !out.isEmpty() && joinsN.contains(out.back()))
            letters = QStringLiteral("nn");
        else if (p == QStringLiteral("\u0261") && !out.isEmpty()
                 && (out.back() == QLatin1Char('n') || out.back() == QLatin1Char('g')))
            letters = QStringLiteral("gg");
        out += letters;
    }
    return out;
}

} // namespace

QStringList SplitIpa(const QString &ipa)
{
    // Parenthesised lowercase tags, stress and length marks, syllable dots, linking marks, spaces,
    // hyphens, underscores and bars are removed before splitting.
    static const QRegularExpression marks(QStringLiteral("\\([a-z-]+\\)|[\u02C8\u02CC\u02D0.\u02D1\u203F \\-_|]"));
    QString text = ipa;
    text.remove(marks);
    QStringList out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        // A combining tilde joins the character before it into one nasal phoneme, and both are
        // consumed. a, o and ɒ, and e become ɑ̃, ɔ̃ and ɛ̃; ɑ̃, ɛ̃ and œ̃ stay; any other nasal
        // falls back to ɛ̃.
        if (i + 1 < text.size() && text[i + 1] == QChar(0x0303)) {
            QString nasal = QString(c) + QChar(0x0303);
            if (c == QLatin1Char('a'))
                nasal = QStringLiteral("\u0251\u0303");
            else if (c == QLatin1Char('o') || c == QChar(0x0252))
                nasal = QStringLiteral("\u0254\u0303");
            else if (c == QLatin1Char('e'))
                nasal = QStringLiteral("\u025B\u0303");
            out << (isVowel(nasal) ? nasal : QStringLiteral("\u025B\u0303"));
            ++i;
            continue;
        }
        const QString single(c);
        // Known characters pass unchanged; a foreign one is replaced by its French sound. h, which
        // maps to empty, and any character in neither table are dropped.
        if (notationTable().contains(single))
            out << single;
        else if (const auto f = foreignTable().find(c); f != foreignTable().end() && !f->isEmpty())
            out << *f;
    }
    return out;
}

IpaSounds SoundsOfPhonemes(QStringList ph)
{
    // Without a final schwa, when another vowel is said.
    auto spokenVowels = [](const QStringList &list) {
        return std::count_if(list.begin(), list.end(), [](const QString &p) { return isVowel(p); });
    };
    // The schwa counts as a vowel here. [l a ʁ ʒ ə] loses its schwa, having two vowels; [l ə]
    // keeps it. Final schwas go one at a time while another vowel remains.
    while (ph.size() > 1 && ph.back() == QStringLiteral("\u0259") && spokenVowels(ph) > 1)
        ph.removeLast();
    // The glide u with no vowel after it is the vowel; the vowel u before a
    // vowel is followed by its glide; a schwa before u is said eu.
    QStringList settled;
    for (qsizetype i = 0; i < ph.size(); ++i) {
        QString p = ph[i];
        const QString next = i + 1 < ph.size() ? ph[i + 1] : QString();
        // next is read from the unsettled list. [ɥ] at the end becomes y, [t y e] gains a glide as
        // [t y ɥ e], and [ə ɥ i] turns its schwa to ø.
        if (p == QStringLiteral("\u0265") && !isVowel(next))
            p = QStringLiteral("y");
        if (p == QStringLiteral("\u0259") && (next == QLatin1String("y") || next == QStringLiteral("\u0265")))
            p = QStringLiteral("\u00F8");
        settled << p;
        if (p == QLatin1String("y") && isVowel(next))
            settled << QStringLiteral("\u0265");
    }
    IpaSounds sounds;
    // Syllables are the vowels after settling, kept within 1 to 9. A list with no vowel returns a
    // default IpaSounds below.
    sounds.syllables = int(std::clamp<qsizetype>(spokenVowels(settled), 1, 9));
    qsizetype last = -1;
    for (qsizetype i = settled.size() - 1; i >= 0 && last < 0; --i)
        if (isVowel(settled[i]))
            last = i;
    if (last < 0)
        return {};
    if (last > 0 && settled[last - 1] == QLatin1String("w"))
        --last;  // "oi", "oin": the w is part of the rhyme
    const QStringList rhyme = settled.mid(last);
    // The rhyme runs from the last vowel, or its w, to the end. exact takes the rhyme when it has
    // more than three phonemes, otherwise the last three, which may reach before the vowel; approx
    // does the same with two. For [ʃ a t o] the rhyme is [o], exact is [a t o], written "ato", and
    // approx is [t o], written "to".
    const QStringList exact = rhyme.size() > 3 ? rhyme : settled.mid(std::max<qsizetype>(0, settled.size() - 3));
    const QStringList approx = rhyme.size() > 2 ? rhyme : settled.mid(std::max<qsizetype>(0, settled.size() - 2));
    sounds.exact = notation(exact);
    sounds.approx = notation(approx);
    return sounds;
}
