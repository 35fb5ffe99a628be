/*
 * Answers whether a word is in the per-letter spelling lists, and offers near spellings. contains
 * turns the word into its list form, picks its first letter's list, loads that list on first use
 * through letter(), and binary-searches the sorted word starts. suggestions reads the word's list
 * afresh through LetterDictionary and ranks near spellings. letter() must sort with the same byte
 * order that contains searches with.
 */
#include "spelling/KnownWords.h"

#include "spelling/LetterDictionary.h"
#include "spelling/NearSpellings.h"

#include <algorithm>

namespace {
// The word at this offset, up to its CR LF.
QByteArrayView wordAt(const QByteArray &bytes, quint32 start)
{
    // A word runs to its CR; the last word of the bytes, with no CR after it, runs to the end.
    const qsizetype end = bytes.indexOf('\r', start);
    return QByteArrayView(bytes).sliced(start, (end < 0 ? bytes.size() : end) - start);
}
} // namespace

KnownWords::KnownWords(DataItemReader readItem) : m_readItem(std::move(readItem)) {}

QByteArray KnownWords::listForm(QStringView word)
{
    QByteArray form;
    // Two more than the word's length leaves room for one "œ" or "æ" growing into two bytes.
    form.reserve(word.size() + 2);
    for (const QChar c : word) {
        const QChar lower = c.toLower();
        if (lower == QChar(0x0153)) {
            form += "oe";
        } else if (lower == QChar(0x00E6)) {
            form += "ae";
        } else if (lower == QChar(0x2019)) {
            form += '\'';
        } else if (lower.unicode() < 0x100) {
            form += char(lower.unicode());
        } else {
            // One letter outside Latin-1 makes the whole form empty, which contains reports as an
            // unknown word.
            return {};
        }
    }
    return form;
}

const KnownWords::Letter &KnownWords::letter(int index)
{
    Letter &letter = m_letters[size_t(index)];
    if (letter.read)
        return letter;
    letter.read = true;
    // Index 0 reads "DICOA", index 25 "DICOZ".
    const QString type = QStringLiteral("DICO") + QChar(u'A' + index);
    const std::optional<QByteArray> item = m_readItem(type, LetterDictionary::itemIdForType(type));
    // A missing item leaves the letter read but unavailable, so it is not asked for again.
    letter.available = item.has_value();
    if (item)
        letter.bytes = *item;
    // The lists file a few words with capitals; they are looked for in lower
    // case (Latin-1 capitals are 0x20 below their small letters). The bytes
    // are copied only then: otherwise they stay those of the program's image.
    const auto isCapital = [](uchar c) { return (c >= 'A' && c <= 'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7); };
    if (std::any_of(letter.bytes.cbegin(), letter.bytes.cend(), [&](char c) { return isCapital(uchar(c)); })) {
        char *data = letter.bytes.data();
        for (qsizetype i = 0; i < letter.bytes.size(); ++i) {
            if (isCapital(uchar(data[i])))
                data[i] = char(uchar(data[i]) + 0x20);
        }
    }
    const QByteArray &bytes = letter.bytes;
    for (qsizetype start = 0, end = bytes.indexOf("\r\n"); end >= 0; end = bytes.indexOf("\r\n", start)) {
        letter.starts.push_back(quint32(start));
        start = end + 2;
    }
    // Both the sort and contains compare words as raw bytes up to the CR, so "é" (0xE9) sorts
    // after every ASCII letter; the binary search holds only because the two orders are the same.
    std::sort(letter.starts.begin(), letter.starts.end(), [&bytes = letter.bytes](quint32 a, quint32 b) {
        return wordAt(bytes, a) < wordAt(bytes, b);
    });
    return letter;
}

bool KnownWords::contains(QStringView word)
{
    // An empty word, or one whose first letter has no list, is never reported.
    if (word.isEmpty())
        return true;
    const QChar initial = LetterDictionary::baseLetter(word.front());
    if (initial.isNull())
        return true;
    const QByteArray wanted = listForm(word);
    if (wanted.isEmpty())
        return false;
    const Letter &list = letter(initial.unicode() - 'a');
    // A list that cannot be read condemns no word.
    if (!list.available)
        return true;
    // lower_bound finds the first start whose word is not below the wanted form; the word is known
    // only when that word is exactly the form.
    const auto found = std::lower_bound(list.starts.begin(), list.starts.end(), wanted,
                                        [&list](quint32 start, const QByteArray &key) {
                                            return wordAt(list.bytes, start) < QByteArrayView(key);
                                        });
    return found != list.starts.end() && wordAt(list.bytes, *found) == QByteArrayView(wanted);
}

QStringList KnownWords::suggestions(const QString &word, int most) const
{
    const std::optional<QStringList> list = LetterDictionary::listForWord(word, m_readItem);
    if (!list)
        return {};
    const SpellCheckResult result = SpellCheckWithNearSpellings(word, *list, true, DefaultMinRate);
    // mid clips: asking for 8 suggestions when there are 3 gives the 3.
    return result.suggestions.mid(0, most);
}
