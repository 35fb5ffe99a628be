/*
 * Turns the dictionary's tag markup into plain text, or into the small HTML subset a text view
 * renders. plain strips every tag with one pattern, reads entities and drops blank lines. html
 * walks the markup from each '<' to the next '>', escaping the text between, while viewTag decides
 * each tag: the kept ones pass as HTML, spans become font elements, and anything else is shown
 * escaped as literal text.
 */
#include "meaning/ArticleText.h"

#include <QRegularExpression>
#include <QStringList>

namespace {

QString readEntities(QString text)
{
    text.replace(QLatin1String("&lt;"), QLatin1String("<"));
    text.replace(QLatin1String("&gt;"), QLatin1String(">"));
    text.replace(QLatin1String("&quot;"), QLatin1String("\""));
    text.replace(QLatin1String("&apos;"), QLatin1String("'"));
    // &amp; goes last: done first, "&amp;lt;" would turn into "&lt;" and then into "<" instead of
    // the literal "&lt;".
    text.replace(QLatin1String("&amp;"), QLatin1String("&"));
    return text;
}

// A tag of the markup and what the view shows for it, or nothing.
QString viewTag(const QString &tag)
{
    // Only a six-digit hex colour is copied into the output; any other span becomes a bare <font>,
    // so no attribute text reaches the HTML.
    static const QRegularExpression colour(QStringLiteral("^span foreground=\"(#[0-9A-Fa-f]{6})\"$"));
    static const QStringList kept = {QStringLiteral("i"), QStringLiteral("/i"), QStringLiteral("b"),
                                     QStringLiteral("/b"), QStringLiteral("big"), QStringLiteral("/big"),
                                     QStringLiteral("small"), QStringLiteral("/small")};
    if (kept.contains(tag))
        return QLatin1Char('<') + tag + QLatin1Char('>');
    if (tag == QLatin1String("/span"))
        return QStringLiteral("</font>");
    const QRegularExpressionMatch m = colour.match(tag);
    if (m.hasMatch())
        return QStringLiteral("<font color=\"%1\">").arg(m.captured(1));
    if (tag.startsWith(QLatin1String("span")))
        return QStringLiteral("<font>");
    return {};
}

} // namespace

namespace ArticleText {

QString plain(const QString &markup)
{
    static const QRegularExpression tag(QStringLiteral("<[^<>]*>"));
    QString text = markup;
    text.remove(tag);
    QStringList lines;
    for (const QString &line : readEntities(text).split(QLatin1Char('\n'))) {
        const QString trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(line.startsWith(QLatin1Char(' ')) ? QStringLiteral("  ") + trimmed : trimmed);
    }
    return lines.join(QLatin1Char('\n'));
}

QString html(const QString &markup)
{
    QString out;
    out.reserve(markup.size() + markup.size() / 8);
    qsizetype at = 0;
    while (at < markup.size()) {
        const qsizetype open = markup.indexOf(QLatin1Char('<'), at);
        // A '<' with no '>' after it ends the walk: the rest of the markup, that '<' included, is
        // escaped as text.
        const qsizetype close = open < 0 ? -1 : markup.indexOf(QLatin1Char('>'), open);
        const qsizetype textEnd = close < 0 ? markup.size() : open;
        const QString text = readEntities(markup.mid(at, textEnd - at));
        out += text.toHtmlEscaped().replace(QLatin1Char('\n'), QLatin1String("<br>"));
        if (close < 0)
            break;
        const QString tag = markup.mid(open + 1, close - open - 1).trimmed();
        const QString shown = viewTag(tag);
        // An unknown tag is escaped whole, angle brackets included, so it shows as text and is
        // never obeyed.
        out += shown.isEmpty() ? markup.mid(open, close - open + 1).toHtmlEscaped() : shown;
        at = close + 1;
    }
    return out;
}

} // namespace ArticleText
