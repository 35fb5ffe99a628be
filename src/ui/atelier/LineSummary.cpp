/*
 * Turns one line's figures into a French sentence, the way a screen reader says it and the table
 * of lines shows it. The smaller helpers are reused here: syllables handles the singular, and
 * genre turns the letter into a word or nothing. spoken joins the syllable count, the rhyme or
 * "sans rime", the genre if known and the warnings with commas, after a "Vers n : " head.
 */
#include "ui/atelier/LineSummary.h"

#include "ui/atelier/PoemScansion.h"

namespace LineSummary {

QString syllables(int count)
{
    // Only exactly one gives the singular: 1 gives "une syllabe", while 0 gives "0 syllabes" and
    // 12 gives "12 syllabes".
    return count == 1 ? QStringLiteral("une syllabe") : QStringLiteral("%1 syllabes").arg(count);
}

QString genre(const QString &letter)
{
    if (letter == QStringLiteral("m"))
        return QStringLiteral("masculine");
    if (letter == QStringLiteral("f"))
        return QStringLiteral("féminine");
    // Any other letter, the empty one included, gives an empty word, and spoken then leaves the
    // genre out.
    return {};
}

QString spoken(int line, const LineFigures &figures)
{
    const QString head = QStringLiteral("Vers %1 : ").arg(line + 1);
    if (figures.blank)
        return head + QStringLiteral("vide");
    QStringList parts {syllables(figures.syllables)};
    // An en dash counts as no rhyme, the same as an empty letter.
    if (!figures.rhyme.isEmpty() && figures.rhyme != QStringLiteral("–"))
        parts << QStringLiteral("rime %1").arg(figures.rhyme);
    else
        parts << QStringLiteral("sans rime");
    if (const QString g = genre(figures.genre); !g.isEmpty())
        parts << g;
    // One warning gives "alerte : hiatus"; two give "2 alertes : hiatus ; césure".
    if (figures.warnings.size() == 1)
        parts << QStringLiteral("alerte : ") + figures.warnings.first();
    else if (!figures.warnings.isEmpty())
        parts << QStringLiteral("%1 alertes : ").arg(figures.warnings.size()) + figures.warnings.join(QStringLiteral(" ; "));
    return head + parts.join(QStringLiteral(", "));
}

} // namespace LineSummary
