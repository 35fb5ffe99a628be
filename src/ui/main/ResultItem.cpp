/*
 * Makes a result line speakable. data answers the accessible-text role with spoken, which splits
 * the padded line through WordDetails into word, syllable count and category, and says the
 * category abbreviations in full. word keeps only the word. Lines WordDetails cannot read come
 * back simplified or trimmed.
 */
#include "ui/main/ResultItem.h"

#include "ui/main/WordDetails.h"

#include <QRegularExpression>

namespace {
// The category abbreviations of the word list, said in full.
QString categoryWords(const QString &category)
{
    static const QList<std::pair<QString, QString>> names {
        {QStringLiteral("NOM"), QStringLiteral("nom")},        {QStringLiteral("ADJ"), QStringLiteral("adjectif")},
        {QStringLiteral("VER"), QStringLiteral("verbe")},      {QStringLiteral("VERBE"), QStringLiteral("verbe")},
        {QStringLiteral("ADV"), QStringLiteral("adverbe")},    {QStringLiteral("PRE"), QStringLiteral("préposition")},
        {QStringLiteral("PRO"), QStringLiteral("pronom")},     {QStringLiteral("CON"), QStringLiteral("conjonction")},
        {QStringLiteral("INT"), QStringLiteral("interjection")}, {QStringLiteral("ART"), QStringLiteral("article")},
    };
    QStringList words;
    // The category is split on blanks, commas, semicolons and slashes. Each part matching an
    // abbreviation in any case takes its full name, and any other part is said in lower case:
    // "VER/adj" gives "verbe adjectif".
    for (const QString &part : category.split(QRegularExpression(QStringLiteral("[\\s,;/]+")), Qt::SkipEmptyParts)) {
        QString said = part.toLower();
        for (const auto &[abbreviation, name] : names) {
            if (part.compare(abbreviation, Qt::CaseInsensitive) == 0)
                said = name;
        }
        words << said;
    }
    return words.join(QStringLiteral(" "));
}
} // namespace

QVariant ResultItem::data(int role) const
{
    // Every other role keeps the base item's data, so the list still shows the padded line.
    if (role == Qt::AccessibleTextRole)
        return spoken(text());
    return QListWidgetItem::data(role);
}

QString ResultItem::spoken(const QString &line)
{
    const auto details = WordDetails::fromResultLine(line);
    if (!details)
        return line.simplified();
    QStringList parts {details->word};
    bool isNumber = false;
    // A blank or non-digit syllable column sets isNumber false, and the count is left out rather
    // than said as zero.
    const int syllables = details->syllables.toInt(&isNumber);
    if (isNumber)
        parts << (syllables == 1 ? QStringLiteral("une syllabe") : QStringLiteral("%1 syllabes").arg(syllables));
    if (const QString category = categoryWords(details->category); !category.isEmpty())
        parts << category;
    return parts.join(QStringLiteral(", "));
}

QString ResultItem::word(const QString &line)
{
    const auto details = WordDetails::fromResultLine(line);
    return details ? details->word : line.trimmed();
}
