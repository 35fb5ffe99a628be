/*
 * Switches the program between its own frameless, design-coloured dress and the desktop look,
 * chosen when preferences.desktopLook equals 1. The palette, window-flag and colour helpers each
 * test that preference when called. fitToDesktop strips colour declarations from the window's and
 * its descendants' style sheets, then removes the room taken by the program's own title strip.
 */
#include "ui/common/LookColours.h"

#include "lexicon/AppGlobals.h"

#include <QApplication>
#include <QLayout>
#include <QRegularExpression>
#include <QStyle>
#include <QWidget>

namespace Look {

bool desktopLook()
{
    // Only the value 1 selects the desktop look; any other value keeps the program's own dress.
    return AppGlobals::instance().preferences.desktopLook == 1;
}

void applyApplicationPalette()
{
    if (!desktopLook())
        QApplication::setPalette(QApplication::style()->standardPalette());
}

Qt::WindowFlags windowFlags(Qt::WindowFlags flags)
{
    if (desktopLook())
        return flags & ~Qt::WindowFlags(Qt::FramelessWindowHint);
    return flags | Qt::FramelessWindowHint;
}

QColor designColour(QPalette::ColorRole role, const QColor &design)
{
    if (!desktopLook())
        return design;
    return QApplication::palette().color(QPalette::Active, role);
}

QString css(QPalette::ColorRole role, const QColor &design)
{
    const QColor colour = designColour(role, design);
    if (colour.alpha() == 255)
        return colour.name();
    return QStringLiteral("rgba(%1, %2, %3, %4)")
        .arg(colour.red())
        .arg(colour.green())
        .arg(colour.blue())
        .arg(colour.alpha());
}

void hideUnderDesktopLook(QWidget *ownChrome)
{
    if (ownChrome && desktopLook())
        ownChrome->hide();
}

QString withoutColours(const QString &sheet)
{
    // Matches a declaration whose property begins with background, color, border,
    // alternate-background-color or selection-, up to its semicolon, without crossing braces. The
    // lookbehind stops a match from starting in the middle of a longer name. For example, "QLabel
    // { color: red; font-size: 9pt; }" keeps only the selector, the braces and "font-size: 9pt;".
    static const QRegularExpression colourDeclaration(QStringLiteral(
        R"((?<![\w-])(background|color|border|alternate-background-color|selection-[\w-]+)[\w-]*\s*:[^;{}]*;?)"));
    QString kept = sheet;
    kept.remove(colourDeclaration);
    return kept.trimmed();
}

namespace {
void dropColours(QWidget *widget)
{
    // Widgets without a style sheet are left untouched, so no empty sheet is set on them.
    if (!widget->styleSheet().isEmpty())
        widget->setStyleSheet(withoutColours(widget->styleSheet()));
}

// The strip's pictures and captions go; what lies below moves up into its
// place. A window laid out by a layout (whose strip hides itself) only gives
// up the layout's room for the strip.
void closeTitleGap(QWidget *window, int titleHeight)
{
    if (QLayout *layout = window->layout()) {
        QMargins margins = layout->contentsMargins();
        // With a top margin of 30 and a strip of 24, the margin becomes 6; it never goes below 0.
        margins.setTop(std::max(0, margins.top() - titleHeight));
        layout->setContentsMargins(margins);
    } else {
        for (QWidget *child : window->findChildren<QWidget *>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow())
                continue;
            const QRect place = child->geometry();
            // With a strip 24 high, a child lying wholly within rows 0 to 23 is hidden, and a
            // child starting at row 12 or lower is moved up by 24. A child starting above row 12
            // that reaches past the strip is left where it is.
            if (place.top() >= 0 && place.bottom() < titleHeight)
                child->hide();
            else if (place.top() >= titleHeight / 2)
                child->move(place.x(), place.y() - titleHeight);
        }
    }
    const QSize size(window->width(), window->height() - titleHeight);
    // A fixed-size window is fixed again at the smaller height; any other window is simply
    // resized.
    if (window->minimumSize() == window->maximumSize())
        window->setFixedSize(size);
    else
        window->resize(size);
}
} // namespace

void fitToDesktop(QWidget *window, int titleHeight)
{
    if (!window || !desktopLook())
        return;
    dropColours(window);
    // findChildren searches recursively, so every descendant's sheet is stripped, not only the
    // direct children's.
    for (QWidget *child : window->findChildren<QWidget *>())
        dropColours(child);
    if (titleHeight > 0)
        closeTitleGap(window, titleHeight);
}

} // namespace Look
