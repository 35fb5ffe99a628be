/*
 * Turns a word's meaning data into the text rimes prints. Each function walks a lookup result and
 * appends one line or block per entry, so an empty lookup gives an empty string.
 */
#include "cli/RimesMeaning.h"

#include "meaning/ArticleText.h"
#include "meaning/CoupletStore.h"
#include "meaning/DefinitionStore.h"
#include "meaning/DictionaryArticles.h"

QString DefinitionsText(const QString &word, const DefinitionStore &store)
{
    const QString asked = word.trimmed().toLower();
    QString text;
    for (const Definition &d : store.lookup(asked)) {
        // A lemma other than the asked form is named after it, so "portait" found under "porter"
        // reads "portait (porter)". The asked form is trimmed and lowercased before the lookup and
        // the comparison.
        const QString name = d.headword == asked ? asked : QStringLiteral("%1 (%2)").arg(asked, d.headword);
        text += QStringLiteral("%1 : %2\n").arg(name, d.text);
    }
    return text;
}

QString ArticlesText(const ArticleLookup &lookup)
{
    QStringList parts;
    for (const QString &article : lookup.articles)
        parts.append(ArticleText::plain(article) + QLatin1Char('\n'));
    return parts.join(QLatin1Char('\n'));
}

QString ClassicsText(const QString &word, const CoupletStore &store)
{
    QString text;
    for (const Couplet &c : store.lookup(word))
        text += CoupletStore::text(c) + QLatin1Char('\n');
    return text;
}
