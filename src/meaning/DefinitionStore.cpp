#include "meaning/DefinitionStore.h"

#include "lexicon/DataItems.h"

#include <QStringList>

#include <algorithm>

namespace {
// The spellings to try for a word: as given in lower case, then with the
// ligatures the input box spells out ("coeur") or the dictionary writes out.
QStringList spellings(const QString &word)
{
    const QString lower = word.trimmed().toLower();
    QStringList out{lower};
    QString joined = lower;
    joined.replace(QLatin1String("oe"), QStringLiteral("\u0153"));
    QString spelt = lower;
    spelt.replace(QChar(0x0153), QLatin1String("oe"));
    spelt.replace(QChar(0x00E6), QLatin1String("ae"));
    for (const QString &s : {joined, spelt})
        if (!out.contains(s))
            out.append(s);
    return out;
}
} // namespace

DefinitionStore::DefinitionStore(const QByteArray &item)
    : m_item(item)
{
    std::vector<qsizetype> *part = &m_headwords;
    for (qsizetype at = 0; at < m_item.size();) {
        qsizetype end = m_item.indexOf('\n', at);
        if (end < 0)
            end = m_item.size();
        if (end == at) {
            if (!m_headwords.empty())
                part = &m_forms;
        } else if (const qsizetype tab = m_item.indexOf('\t', at); tab > at && tab < end) {
            part->push_back(at);
        }
        at = end + 1;
    }
}

std::optional<QByteArrayView> DefinitionStore::find(const std::vector<qsizetype> &lines, const QByteArray &key) const
{
    const QByteArrayView item(m_item);
    auto keyOf = [&](qsizetype start) {
        qsizetype end = m_item.indexOf('\n', start);
        if (end < 0)
            end = m_item.size();
        const qsizetype tab = m_item.indexOf('\t', start);
        return item.sliced(start, (tab >= 0 && tab < end ? tab : end) - start);
    };
    const auto at = std::lower_bound(lines.begin(), lines.end(), key, [&](qsizetype start, const QByteArray &k) {
        return keyOf(start).compare(k) < 0;
    });
    if (at == lines.end() || keyOf(*at) != QByteArrayView(key))
        return std::nullopt;
    qsizetype end = m_item.indexOf('\n', *at);
    if (end < 0)
        end = m_item.size();
    const qsizetype valueStart = *at + keyOf(*at).size() + 1;
    if (valueStart > end)
        return std::nullopt;   // a line without a tab
    return item.sliced(valueStart, end - valueStart);
}

QString DefinitionStore::definitionOf(const QString &headword) const
{
    const std::optional<QByteArrayView> text = find(m_headwords, headword.toUtf8());
    return text ? QString::fromUtf8(*text) : QString();
}

const DefinitionStore &DefinitionStore::shipped()
{
    static const DefinitionStore store(DataItems::read(ItemType, ItemId).value_or(QByteArray()));
    return store;
}

QStringList DefinitionStore::headwordsOf(const QString &form) const
{
    for (const QString &spelling : spellings(form)) {
        const QByteArray key = spelling.toUtf8();
        if (const std::optional<QByteArrayView> lemmas = find(m_forms, key))
            return QString::fromUtf8(*lemmas).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (find(m_headwords, key))
            return {spelling};
    }
    return {};
}

QList<Definition> DefinitionStore::lookup(const QString &word) const
{
    QList<Definition> out;
    for (const QString &headword : headwordsOf(word)) {
        const QString text = definitionOf(headword);
        if (!text.isEmpty())
            out.append({headword, text});
    }
    return out;
}
