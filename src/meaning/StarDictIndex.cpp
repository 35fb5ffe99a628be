/*
 * Parses the whole index once into a vector of entries and two hash maps from normalised keys to
 * entry positions: one keyed by headwordKey, one by that key stripped of accents. lookup tries the
 * first map, falls back to the second, and drops entries pointing at an article already given.
 */
#include "meaning/StarDictIndex.h"

#include <QSet>

namespace {
quint32 bigEndian32(const char *p)
{
    return (quint32(quint8(p[0])) << 24) | (quint32(quint8(p[1])) << 16) | (quint32(quint8(p[2])) << 8)
           | quint32(quint8(p[3]));
}

// A headword longer than this is no headword.
constexpr qsizetype LongestHeadword = 256;
} // namespace

StarDictIndex::StarDictIndex(const QByteArray &bytes)
{
    const char *data = bytes.constData();
    for (qsizetype at = 0; at < bytes.size();) {
        const qsizetype end = bytes.indexOf('\0', at);
        // Each record is the headword, its zero byte and 8 bytes. A headword at 0 ending at 10
        // needs the size to be at least end + 9 = 19. Entries parsed before a bad record are kept.
        if (end < 0 || end - at > LongestHeadword || end + 9 > bytes.size()) {
            m_error = QStringLiteral("index du dictionnaire tronqu\u00E9 apr\u00E8s %1 entr\u00E9es").arg(m_entries.size());
            break;
        }
        StarDictEntry entry;
        entry.headword = QString::fromUtf8(data + at, end - at);
        entry.offset = bigEndian32(data + end + 1);
        entry.size = bigEndian32(data + end + 5);
        const int index = int(m_entries.size());
        m_entries.push_back(entry);
        const QString key = headwordKey(entry.headword);
        m_byKey[key].append(index);
        m_byUnaccented[unaccented(key)].append(index);
        at = end + 9;
    }
}

QString StarDictIndex::headwordKey(const QString &text)
{
    QString key = text.section(QLatin1Char(','), 0, 0).trimmed();
    const qsizetype dot = key.lastIndexOf(QLatin1Char('.'));
    // Only an integer suffix after the last dot is cut, and only when the dot is not first:
    // "SOUVENIR.1" gives "SOUVENIR", while "M.A" stays as it is.
    if (dot > 0) {
        bool number = false;
        key.mid(dot + 1).toInt(&number);
        if (number)
            key.truncate(dot);
    }
    key = key.toUpper();
    key.replace(QChar(0x0152), QLatin1String("OE"));   // Œ
    key.replace(QChar(0x00C6), QLatin1String("AE"));   // Æ
    key.replace(QChar(0x2019), QLatin1Char('\''));
    return key;
}

QString StarDictIndex::unaccented(const QString &key)
{
    QString out;
    out.reserve(key.size());
    // Decomposition splits Ê into E and a combining circumflex, a non-spacing mark that is
    // dropped, so "ÊTRE" gives "ETRE".
    for (const QChar c : key.normalized(QString::NormalizationForm_D)) {
        if (c.category() != QChar::Mark_NonSpacing)
            out.append(c);
    }
    return out;
}

QList<StarDictEntry> StarDictIndex::lookup(const QString &word) const
{
    const QString key = headwordKey(word);
    if (key.isEmpty())
        return {};
    QList<int> found = m_byKey.value(key);
    // The unaccented map is asked only when no headword matches as spelt.
    if (found.isEmpty())
        found = m_byUnaccented.value(unaccented(key));
    QList<StarDictEntry> out;
    QSet<quint64> seen;
    for (const int i : found) {
        const StarDictEntry &e = m_entries[size_t(i)];
        // Offset and size packed into 64 bits identify an article, so a headword listed twice over
        // the same text yields it once.
        const quint64 span = (quint64(e.offset) << 32) | e.size;
        if (!seen.contains(span)) {
            seen.insert(span);
            out.append(e);
        }
    }
    return out;
}
