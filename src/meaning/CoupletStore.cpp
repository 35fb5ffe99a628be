/*
 * Parses the couplet item into a list of couplets and an index from each rhyme word to the
 * couplets it ends; construction fills both in file order. lookup reads the index for a form,
 * turns each couplet so the asked word comes first, drops repeats that share a line's letters with
 * one already kept, and orders the rest by how often each partner recurs. partners and text build
 * on lookup's results and on a single couplet.
 */
#include "meaning/CoupletStore.h"

#include "lexicon/DataItems.h"

#include <QSet>

namespace {
// A line's letters alone, lower case: "Il est, parbleu !" and "Il est parbleu !" alike.
QString lettersOf(const QString &line)
{
    QString letters;
    letters.reserve(line.size());
    for (const QChar c : line)
        if (c.isLetter())
            letters.append(c.toLower());
    return letters;
}
} // namespace

CoupletStore::CoupletStore(const QByteArray &item)
{
    for (const QByteArray &line : item.split('\n')) {
        const QList<QByteArray> fields = line.split('\t');
        // Lines without exactly six fields, or with an empty word or partner, are skipped, so
        // blank and trailing lines add nothing.
        if (fields.size() != 6 || fields[0].isEmpty() || fields[1].isEmpty())
            continue;
        Couplet c{QString::fromUtf8(fields[0]), QString::fromUtf8(fields[1]), QString::fromUtf8(fields[2]),
                  QString::fromUtf8(fields[3]), QString::fromUtf8(fields[4]), QString::fromUtf8(fields[5])};
        const int index = int(m_couplets.size());
        m_byWord[c.word].append(index);
        // A couplet rhyming a word with itself is indexed once; indexed twice, lookup would meet
        // it twice.
        if (c.partner != c.word)
            m_byWord[c.partner].append(index);
        m_couplets.push_back(std::move(c));
    }
}

const CoupletStore &CoupletStore::shipped()
{
    static const CoupletStore store(DataItems::read(ItemType, ItemId).value_or(QByteArray()));
    return store;
}

QList<Couplet> CoupletStore::lookup(const QString &form) const
{
    const QString word = form.trimmed().toLower();
    QList<Couplet> found;
    QHash<QString, int> partnerCount;
    QSet<QString> seenLines;
    // An unknown word gives an empty list, so the result is empty.
    for (const int i : m_byWord.value(word)) {
        Couplet c = m_couplets[size_t(i)];
        if (c.word != word)
            std::swap(c.word, c.partner);
        // The dictionary quotes some couplets twice, from two editions that
        // differ by a comma or a word: one line alike is the same couplet.
        const QString first = c.partner + c.author + lettersOf(c.firstLine);
        const QString second = c.partner + c.author + lettersOf(c.secondLine);
        if (seenLines.contains(first) || seenLines.contains(second))
            continue;
        seenLines << first << second;
        ++partnerCount[c.partner];
        found.append(c);
    }
    // The partners the classics used most first; the file's order otherwise.
    std::stable_sort(found.begin(), found.end(), [&](const Couplet &a, const Couplet &b) {
        return partnerCount.value(a.partner) > partnerCount.value(b.partner);
    });
    return found;
}

QStringList CoupletStore::partners(const QString &form) const
{
    QStringList out;
    for (const Couplet &c : lookup(form))
        if (!out.contains(c.partner))
            out.append(c.partner);
    return out;
}

QString CoupletStore::text(const Couplet &c)
{
    QString source = c.author;
    // The work follows the author after a comma, or stands alone when there is no author.
    if (!c.work.isEmpty())
        source += (source.isEmpty() ? QString() : QStringLiteral(", ")) + c.work;
    return QStringLiteral("%1 \u2014 %2 : \u00AB %3 / %4 \u00BB%5")
        .arg(c.word, c.partner, c.firstLine, c.secondLine,
             source.isEmpty() ? QString() : QStringLiteral(", ") + source);
}
