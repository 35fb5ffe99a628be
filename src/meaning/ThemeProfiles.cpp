/*
 * Holds its own copy of the item, so the SortedLines view built over it, which reads only the
 * item's first part, points into bytes living as long as this object.
 */
#include "meaning/ThemeProfiles.h"

#include "lexicon/DataItems.h"

ThemeProfiles::ThemeProfiles(const QByteArray &item)
    : m_item(item)
    , m_lines(m_item, 0)
{
}

QStringList ThemeProfiles::near(const QString &lemma) const
{
    const std::optional<QByteArrayView> words = m_lines.find(lemma.toUtf8());
    return words ? QString::fromUtf8(*words).split(QLatin1Char(' '), Qt::SkipEmptyParts) : QStringList();
}

const ThemeProfiles &ThemeProfiles::shipped()
{
    static const ThemeProfiles profiles(DataItems::read(ItemType, ItemId).value_or(QByteArray()));
    return profiles;
}
