/*
 * Palette helpers for the main window: they set or read a widget's text and background colour,
 * using the roles item views paint with (Text, Base) or those other widgets paint with
 * (WindowText, Window). setActiveInk switches between the active and the greyed ink that the
 * search display uses, taking both from Look::designColour.
 */
#include "ui/main/MainWindowLook.h"
#include "ui/common/LookColours.h"

#include <QAbstractItemView>
#include <QWidget>

namespace MainWindowLook {

void setTextColour(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    // Only the Active and Inactive groups are written, so a disabled widget keeps its Disabled
    // text colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::WindowText, colour);
        palette.setColor(group, QPalette::Text, colour);
        palette.setColor(group, QPalette::ButtonText, colour);
    }
    widget->setPalette(palette);
}

void setActiveInk(QWidget *widget, bool active)
{
    setTextColour(widget, active ? Look::designColour(QPalette::WindowText, kActiveInk)
                                 : Look::designColour(QPalette::PlaceholderText, kInactiveInk));
}

QColor textColour(const QWidget *widget)
{
    const QPalette::ColorRole role =
        qobject_cast<const QAbstractItemView *>(widget) ? QPalette::Text : QPalette::WindowText;
    return widget->palette().color(QPalette::Active, role);
}

void setBackground(QWidget *widget, const QColor &colour)
{
    QPalette palette = widget->palette();
    const bool list = qobject_cast<QAbstractItemView *>(widget) != nullptr;
    // The background is written in all three groups, Disabled included, so a list disabled during
    // a search keeps its colour.
    for (const auto group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, list ? QPalette::Base : QPalette::Window, colour);
    widget->setPalette(palette);
    // A plain widget paints its Window colour only with auto fill on; a view already fills its
    // Base itself.
    if (!list)
        widget->setAutoFillBackground(true);
}

QColor backgroundColour(const QWidget *widget)
{
    const bool list = qobject_cast<const QAbstractItemView *>(widget) != nullptr;
    return widget->palette().color(QPalette::Active, list ? QPalette::Base : QPalette::Window);
}

} // namespace MainWindowLook
