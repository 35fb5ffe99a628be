#include "ui/common/MessageBoxes.h"

#include "lexicon/AppGlobals.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPointer>

namespace MessageBoxes {

QString unwrapped(const QString &text)
{
    QString lines = text;
    lines.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // Rich text that keeps its line breaks and blanks and never wraps: the
    // box then grows to the longest line instead of breaking it.
    return QStringLiteral("<p style=\"white-space:pre\">") + lines.toHtmlEscaped() + QStringLiteral("</p>");
}

QMessageBox::StandardButton show(QWidget *parent, QMessageBox::Icon icon, const QString &text,
                                 QMessageBox::StandardButtons buttons)
{
    QMessageBox box(icon, AppGlobals::messageTitle(), unwrapped(text), buttons, parent);
    box.setTextFormat(Qt::RichText);
    // French captions even where the toolkit's translations are missing.
    if (QAbstractButton *yes = box.button(QMessageBox::Yes))
        yes->setText(QStringLiteral("&Oui"));
    if (QAbstractButton *no = box.button(QMessageBox::No))
        no->setText(QStringLiteral("&Non"));
    // The focus goes back where it was: a list keeps its place under the keyboard.
    const QPointer<QWidget> focused = QApplication::focusWidget();
    const auto answer = QMessageBox::StandardButton(box.exec());
    if (focused && focused->isVisible() && focused->isEnabled())
        focused->setFocus(Qt::OtherFocusReason);
    return answer;
}

} // namespace MessageBoxes
