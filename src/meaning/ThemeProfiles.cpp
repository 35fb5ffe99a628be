#include "meaning/ThemeProfiles.h"

#include "lexicon/DataItems.h"

ThemeProfiles::ThemeProfiles(const QByteArray &item)
{
    for (const QByteArray &line : item.split('\n')) {
        const qsizetype tab = line.indexOf('\t');
        if (tab <= 0)
            continue;
        m_near.insert(QString::fromUtf8(line.first(tab)),
                      QString::fromUtf8(line.sliced(tab + 1)).split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
}

const ThemeProfiles &ThemeProfiles::shipped()
{
    static const ThemeProfiles profiles(DataItems::read(ItemType, ItemId).value_or(QByteArray()));
    return profiles;
}
