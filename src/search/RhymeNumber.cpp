#include "search/RhymeNumber.h"

#include "search/RhymeGenre.h"

RhymeNumber RhymeNumberOf(QStringView headword, QStringView exactSound, QStringView categories)
{
    const QString word = headword.toString().toLower();
    if (word.endsWith(QLatin1String("ent")) && word.size() > 3) {
        // The -ent the genre hears as a mute ending is the verbs' plural:
        // 'aiment', 'brillaient'; 'vent', 'souvent' are singular.
        const bool silent = word.endsWith(QLatin1String("aient"))
            || RhymeGenreOf(headword, exactSound, categories) == RhymeGenre::Feminine;
        if (silent)
            return RhymeNumber::VerbPlural;
    }
    if (word.endsWith(QLatin1Char('s')) || word.endsWith(QLatin1Char('x')) || word.endsWith(QLatin1Char('z')))
        return RhymeNumber::Plural;
    return RhymeNumber::Singular;
}
