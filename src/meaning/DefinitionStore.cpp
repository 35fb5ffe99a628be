#include "meaning/DefinitionStore.h"

#include "lexicon/DataItems.h"

#include <QStringList>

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
{
    bool forms = false;
    for (const QByteArray &line : item.split('\n')) {
        if (line.isEmpty()) {
            forms = forms || !m_text.isEmpty();
            continue;
        }
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        const QString key = QString::fromUtf8(line.first(tab));
        const QString value = QString::fromUtf8(line.sliced(tab + 1));
        if (forms)
            m_forms.insert(key, value.split(QLatin1Char(';'), Qt::SkipEmptyParts));
        else
            m_text.insert(key, value);
    }
}

const DefinitionStore &DefinitionStore::shipped()
{
    static const DefinitionStore store(DataItems::read(ItemType, ItemId).value_or(QByteArray()));
    return store;
}

QStringList DefinitionStore::headwordsOf(const QString &form) const
{
    for (const QString &spelling : spellings(form)) {
        const auto found = m_forms.constFind(spelling);
        if (found != m_forms.constEnd())
            return *found;
        if (m_text.contains(spelling))
            return {spelling};
    }
    return {};
}

QList<Definition> DefinitionStore::lookup(const QString &word) const
{
    QList<Definition> out;
    for (const QString &headword : headwordsOf(word)) {
        const auto text = m_text.constFind(headword);
        if (text != m_text.constEnd())
            out.append({headword, *text});
    }
    return out;
}
