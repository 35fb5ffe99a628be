/*
 * Builds the printed forms of a search run and the whole word-list export. RimesText and RimesJson
 * each take the run's summary once and walk the result kinds in index order, skipping the kinds
 * the parameters did not ask for. They index the per-kind tables below and the summary's label
 * arrays by the same kind number. The text form then adds the sound caption of every kind,
 * searched or not. WriteWordListExport streams the list to the device in chunks instead of
 * building one string.
 */
#include "cli/RimesReport.h"

#include "lexicon/WordList.h"
#include "meaning/ThemeRanking.h"
#include "search/RhymeGenre.h"
#include "search/SearchRun.h"

#include <QIODevice>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Maps a kind index to its flag in the parameters, in the order rich, approximate, endings, which
// the caption and key tables below share. Callers pass only 0 to ResultKindCount - 1.
bool searched(const SearchParameters &p, int kind)
{
    const bool kinds[ResultKindCount] = {p.richRhymes, p.approxRhymes, p.wordEndings};
    return kinds[kind];
}

// The captions of the information panel, before each sound.
const char16_t *const soundCaptions[ResultKindCount] = {
    u"- Rimes  riches , recherche bas\u00E9e sur la rime:",
    u"- Rimes pauvres ou suffis.,recherche bas\u00E9e sur la rime:",
    u"- Recherche des terminaisons bas\u00E9es sur l ' expression:",
};

// Keys of the "recherches" object, indexed like the caption tables.
const char *const jsonKinds[ResultKindCount] = {"riches", "pauvres", "terminaisons"};

// Categories arrive as semicolon-separated codes. The value "Ignoré" gives an empty array, and
// empty pieces, as in "a;;b", are dropped.
QJsonArray categoryArray(QStringView categories)
{
    QJsonArray array;
    if (categories == QStringView(u"Ignor\u00E9"))
        return array;
    for (const QStringView code : categories.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        array.append(code.toString());
    return array;
}

} // namespace

QString ResultListTitle(int kind)
{
    static const char16_t *const titles[ResultKindCount] = {
        u"Rimes riches", u"Rimes pauvres ou suffisantes", u"Terminaison des mots"};
    // A kind out of range gives an empty string instead of reading past the table.
    return (kind >= 0 && kind < ResultKindCount) ? QString::fromUtf16(titles[kind]) : QString();
}

QString RimesText(const SearchRun &run, const ThemeRanking *theme)
{
    const SearchSummary summary = run.summary();
    QString text;
    for (int kind = 0; kind < ResultKindCount; ++kind) {
        if (!searched(run.parameters(), kind))
            continue;
        text += ResultListTitle(kind) + QLatin1Char('\n');
        text += summary.countLabel[kind] + QLatin1Char('\n');
        // The syllable caption is indented by PaddedHeadwordWidth spaces, and left out when the
        // summary has none for this kind.
        if (!summary.syllableLabel[kind].isEmpty())
            text += QString(PaddedHeadwordWidth, QLatin1Char(' ')) + summary.syllableLabel[kind] + QLatin1Char('\n');
        const QList<ResultEntry> &entries = run.results(ResultKind(kind));
        if (!theme) {
            for (const ResultEntry &entry : entries)
                text += entry.line + QLatin1Char('\n');
        } else {
            // Headwords and own-form flags are copied in result order as parallel lists, because
            // order returns indices into them. Each index then picks the line from entries, so all
            // three lists must keep the same length.
            QStringList words;
            QList<bool> own;
            for (const ResultEntry &entry : entries) {
                words.append(entry.headword);
                own.append(entry.ownForm);
            }
            for (const int i : theme->order(words, own)) {
                const bool related = theme->related(words[i]);
                text += (related ? QStringLiteral("* ") : QStringLiteral("  ")) + entries[i].line + QLatin1Char('\n');
            }
        }
        text += QLatin1Char('\n');
    }
    // Unlike the lists above, these sound lines come for all kinds, including those not searched.
    for (int kind = 0; kind < ResultKindCount; ++kind)
        text += QString::fromUtf16(soundCaptions[kind]) + summary.soundLabel[kind] + QLatin1Char('\n');
    return text;
}

QByteArray RimesJson(const SearchRun &run)
{
    const SearchSummary summary = run.summary();
    QJsonObject searches;
    for (int kind = 0; kind < ResultKindCount; ++kind) {
        if (!searched(run.parameters(), kind))
            continue;
        QJsonArray entries;
        for (const ResultEntry &entry : run.results(ResultKind(kind))) {
            entries.append(QJsonObject {
                {QStringLiteral("mot"), entry.headword},
                {QStringLiteral("syllabes"), entry.syllables},
                {QStringLiteral("categories"), categoryArray(entry.categories)},
                {QStringLiteral("conjugue"), entry.conjugated},
                {QStringLiteral("genre"), GenreKeyword(entry.genre)},
                {QStringLiteral("ligne"), entry.line},
            });
        }
        searches.insert(QLatin1String(jsonKinds[kind]), QJsonObject {
            {QStringLiteral("nombre"), run.count(ResultKind(kind))},
            {QStringLiteral("legende"), summary.countLabel[kind]},
            {QStringLiteral("entrees"), entries},
        });
    }

    // "absent" is true for any guess state other than NotNeeded, and "message" carries the run's
    // guess message.
    const QJsonObject root {
        {QStringLiteral("mot"), run.parameters().typedText},
        {QStringLiteral("cles"), QJsonObject {
             {QStringLiteral("preparee"), run.preparedKey()},
             {QStringLiteral("recherche"), run.searchKey()},
             {QStringLiteral("terminaison"), run.endingKey()},
         }},
        {QStringLiteral("sons"), QJsonObject {
             {QStringLiteral("exact"), run.queryExactSound()},
             {QStringLiteral("approche"), run.queryApproxSound()},
         }},
        {QStringLiteral("recherches"), searches},
        {QStringLiteral("absent"), QJsonValue(run.guess() != SearchRun::Guess::NotNeeded)},
        {QStringLiteral("message"), run.guessMessage()},
    };
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}

bool WriteWordListExport(const WordList &words, QIODevice &out)
{
    const QChar tab(QLatin1Char('\t'));
    QString chunk;
    const int count = words.wordCount();
    for (int i = 0; i < count; ++i) {
        const QString headword = words.headword(i);
        chunk += headword;
        // Field by field, so that the export never decodes the whole list.
        const QString exactSound = words.exactSoundText(i);
        const QString categories = words.categoriesText(i);
        for (const QString &field : {exactSound, words.approxSoundText(i), words.writtenTailText(i)}) {
            chunk += tab;
            chunk += field;
        }
        // QString::number on the bool gives "1" or "0".
        chunk += tab + QString::number(words.isConjugated(i)) + tab + QString::number(words.syllableCount(i)) + tab;
        chunk += categories;
        // The genre is not stored in the list. It is computed from the headword, exact sound and
        // categories already fetched for this line.
        chunk += tab + GenreKeyword(RhymeGenreOf(headword, exactSound, categories));
        chunk += QLatin1Char('\n');
        // The chunk is flushed once it passes 64 Ki characters or after the last word, which
        // bounds memory. An empty list writes nothing and returns true.
        if (chunk.size() > 64 * 1024 || i == count - 1) {
            // A negative count is QIODevice's failure result. The export stops there, and the
            // chunks written before stay on the device.
            if (out.write(chunk.toUtf8()) < 0)
                return false;
            chunk.clear();
        }
    }
    return true;
}
