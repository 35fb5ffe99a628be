/*
 * Maps the workbench's checks to VerseOptions members in one fixed order, and reads and writes
 * that order as a string of "0"/"1" flags.
 */
#include "ui/atelier/AtelierWarnings.h"

namespace AtelierWarnings {
namespace {
constexpr qsizetype OlderFlagCount = 6;
}

const QList<Check> &checks()
{
    // A check's position in this list is the position of its flag, so reordering the list changes
    // what every saved string means.
    static const QList<Check> list {
        {QStringLiteral("Alternance des genres"), &VerseOptions::genreAlternation},
        {QStringLiteral("Singulier et pluriel"), &VerseOptions::singularPlural},
        {QStringLiteral("Mot qui rime avec lui-même"), &VerseOptions::selfRhyme},
        {QStringLiteral("Hiatus"), &VerseOptions::hiatus},
        {QStringLiteral("Vers hors mètre"), &VerseOptions::offMetre},
        {QStringLiteral("Césure"), &VerseOptions::caesura},
        {QStringLiteral("E muet après une voyelle"), &VerseOptions::muteAfterVowel},
        {QStringLiteral("Rime insuffisante"), &VerseOptions::weakRhyme},
    };
    return list;
}

VerseOptions fromFlags(const QString &flags)
{
    VerseOptions options;
    const QList<Check> &list = checks();
    // Files written before the last two checks keep six flags: those two
    // keep their defaults.
    if (flags.size() != list.size() && flags.size() != OlderFlagCount)
        return options;
    for (QChar c : flags) {
        if (c != u'0' && c != u'1')
            return options;
    }
    // Six flags set only the first six checks: "101100" turns on genre alternation, self-rhyme and
    // hiatus, turns the next three off, and leaves the last two at their defaults.
    for (qsizetype i = 0; i < flags.size(); ++i)
        options.*(list[i].option) = flags[i] == u'1';
    return options;
}

QString toFlags(const VerseOptions &options)
{
    QString flags;
    // All eight flags are always written, so a string read from six flags comes back as eight.
    for (const Check &check : checks())
        flags += options.*(check.option) ? u'1' : u'0';
    return flags;
}

} // namespace AtelierWarnings
