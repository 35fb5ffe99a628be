/*
 * Gives each word of the poem editor a tooltip made from its shipped definitions. eventFilter
 * picks the word under the mouse in the "TxtPoeme" viewport and passes it to tipFor, which builds
 * and shortens the HTML. tipFor also works on its own.
 */
#include "ui/main/PoemWordDefinition.h"

#include "meaning/DefinitionStore.h"

#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QToolTip>

QString PoemWordDefinition::tipFor(const QString &word)
{
    const QString plain = word.trimmed();
    if (plain.isEmpty())
        return {};
    QStringList parts;
    for (const Definition &d : DefinitionStore::shipped().lookup(plain))
        parts.append(QStringLiteral("<b>%1</b> %2").arg(d.headword.toHtmlEscaped(), d.text.toHtmlEscaped()));
    QString tip = parts.join(QStringLiteral("<br>"));
    // A long tip is cut at the last space at or before LongestTip, so no word is split. When no
    // space lies past index 0, it is cut at LongestTip itself. An ellipsis marks the cut.
    if (tip.size() > LongestTip) {
        const qsizetype cut = tip.lastIndexOf(QLatin1Char(' '), LongestTip);
        tip = tip.left(cut > 0 ? cut : LongestTip) + QStringLiteral("\u2026");
    }
    return tip.isEmpty() ? QString() : QStringLiteral("<p style='white-space:pre-wrap'>%1</p>").arg(tip);
}

bool PoemWordDefinition::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() != QEvent::ToolTip)
        return false;
    auto *viewport = qobject_cast<QWidget *>(watched);
    auto *poem = viewport ? qobject_cast<QPlainTextEdit *>(viewport->parent()) : nullptr;
    // Any other widget, or a viewport not belonging to the poem editor, gets false, so its tooltip
    // goes on to its usual handling.
    if (!poem || poem->viewport() != viewport || poem->objectName() != QLatin1String("TxtPoeme"))
        return false;
    const auto *help = static_cast<QHelpEvent *>(event);
    QTextCursor cursor = poem->cursorForPosition(help->pos());
    cursor.select(QTextCursor::WordUnderCursor);
    const QString tip = tipFor(cursor.selectedText());
    if (tip.isEmpty())
        QToolTip::hideText();
    else
        QToolTip::showText(help->globalPos(), tip, viewport);
    // The event is consumed even when there is no tip, so nothing else shows a tooltip over the
    // word.
    return true;
}
