/*
 * Turns the list's bytes into a set of words, one per line that is neither blank nor a note;
 * repeated words collapse.
 */
#include "verse/AspiratedList.h"

namespace AspiratedList {
QSet<QString> parse(const QByteArray &bytes)
{
    QSet<QString> words;
    const QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
    for (const QString &line : lines) {
        const QString word = line.trimmed().toLower();
        if (!word.isEmpty() && !word.startsWith(QLatin1Char('#')))
            words.insert(word);
    }
    return words;
}
} // namespace AspiratedList
