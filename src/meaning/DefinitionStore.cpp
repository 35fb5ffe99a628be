/*
 * Looks up short definitions in one item holding two sorted tables, headword to definition and
 * form to headwords, read in place from the stored bytes. headwordsOf tries each spelling of a
 * form in the forms table, then in the headwords table; lookup then fetches each headword's
 * definition and keeps those with text.
 */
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
    // Worked: "coeur" yields "coeur" then "cœur"; "cœur" yields itself then "coeur". A spelling
    // already listed is not added again, so none is searched twice.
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
    qsizetype formsStart = 0;
    // Reading the headword table sets formsStart, where the forms table begins after the blank
    // line.
    m_headwords = SortedLines(m_item, 0, &formsStart);
    m_forms = SortedLines(m_item, formsStart);
}

QString DefinitionStore::definitionOf(const QString &headword) const
{
    const std::optional<QByteArrayView> text = m_headwords.find(headword.toUtf8());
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
        // The forms table is tried before the headword table, so a form listed there returns its
        // stored lemmas even when it is a headword too.
        if (const std::optional<QByteArrayView> lemmas = m_forms.find(key))
            return QString::fromUtf8(*lemmas).split(QLatin1Char(';'), Qt::SkipEmptyParts);
        if (m_headwords.find(key))
            return {spelling};
    }
    return {};
}

QList<Definition> DefinitionStore::lookup(const QString &word) const
{
    QList<Definition> out;
    for (const QString &headword : headwordsOf(word)) {
        const QString text = definitionOf(headword);
        // A headword whose definition is empty is left out.
        if (!text.isEmpty())
            out.append({headword, text});
    }
    return out;
}
