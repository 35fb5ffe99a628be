/*
 * Builds the parts the secondary windows share and draws their small pictures in code. Title bands
 * and strips are labels painted by stylesheet that become drag handles, hide under the desktop
 * look and copy the title, with runs of spaces collapsed, into the window's own title. The icon
 * band shows programIcon at 40 pixels. Every picture is painted with antialiasing onto a
 * sharpPixmap canvas, and InfoIcon adds keyboard use to a HoverPicture showing helpIcon.
 */
#include "ui/common/WindowParts.h"
#include "ui/common/LookColours.h"
#include "ui/common/SharpPixmap.h"

#include "ui/common/WindowChrome.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QScreen>

namespace WindowParts {

void setUpSecondaryWindow(QWidget *window, const QString &objectName, const QString &title)
{
    window->setObjectName(objectName);
    window->setWindowTitle(title);
    // Left out of Qt's quit-on-last-window check, so closing this window never ends the program by
    // itself.
    window->setAttribute(Qt::WA_QuitOnClose, false);
    // Without this attribute a plain QWidget does not paint the background its stylesheet gives.
    window->setAttribute(Qt::WA_StyledBackground);
}

QLabel *addTitleBand(QWidget *window, const QString &title, int height)
{
    auto *band = new QLabel(window);
    band->setObjectName(QStringLiteral("Pic2"));
    // Placed once from the window's current width, so the window must already have its final
    // width; the band does not follow later resizes.
    band->setGeometry(0, 0, window->width(), height);
    band->setStyleSheet(QStringLiteral("background: rgb(135, 185, 244); border-bottom: 1px solid rgb(88, 128, 190);"));
    Chrome::makeDragHandle(band);
    Look::hideUnderDesktopLook(band);

    // Made after the band, so it is stacked above it and takes the mouse over its own area. It is
    // inset 10 pixels at the left and stops 30 short of the band's right end.
    auto *label = new QLabel(title, window);
    label->setObjectName(QStringLiteral("LblLogo"));
    label->setGeometry(10, 0, window->width() - 40, height);
    label->setStyleSheet(QStringLiteral("color: white; font-weight: bold; font-size: 13px; background: transparent;"));
    Chrome::makeDragHandle(label);
    // The desktop's title bar shows the title instead.
    window->setWindowTitle(title.simplified());
    Look::hideUnderDesktopLook(label);
    return label;
}

QWidget *titleStrip(QWidget *window, const QString &title, int height)
{
    // One label does the work of band and label in addTitleBand: its indent replaces the 10-pixel
    // inset, its height is fixed and the layout gives its width.
    auto *strip = new QLabel(title, window);
    strip->setObjectName(QStringLiteral("LblLogo"));
    strip->setFixedHeight(height);
    strip->setIndent(10);
    strip->setStyleSheet(QStringLiteral("background: rgb(135, 185, 244); border-bottom: 1px solid rgb(88, 128, 190);"
                                        "color: white; font-weight: bold; font-size: 13px;"));
    Chrome::makeDragHandle(strip);
    window->setWindowTitle(title.simplified());
    Look::hideUnderDesktopLook(strip);
    return strip;
}

QLabel *iconBand(QWidget *window, int width)
{
    auto *band = new QLabel(window);
    band->setObjectName(QStringLiteral("Pic1"));
    band->setFixedWidth(width);
    band->setStyleSheet(QStringLiteral("background: %1; border-right: 1px solid rgb(200, 200, 210);")
                            .arg(Look::css(QPalette::Base, Qt::white)));
    band->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    // The 14-pixel top margin with top alignment puts the 40-pixel icon near the band's top,
    // centred across its width.
    band->setContentsMargins(0, 14, 0, 0);
    band->setPixmap(programIcon(40));
    return band;
}

QPixmap programIcon(int size)
{
    // A crescent moon over a line of verse.
    QPixmap pixmap = sharpPixmap(size, size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal s = size;
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(59, 45, 107));
    // Every measure is a fraction of size, so the drawing scales; at size 40 the square's corners
    // have a 7.2-pixel radius.
    painter.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    QPainterPath moon;
    moon.addEllipse(QRectF(s * 0.18, s * 0.12, s * 0.56, s * 0.56));
    QPainterPath bite;
    bite.addEllipse(QRectF(s * 0.34, s * 0.04, s * 0.52, s * 0.52));
    painter.setBrush(QColor(246, 214, 120));
    // The crescent is the moon disc minus a disc shifted up and right: at size 40 the moon spans x
    // 7.2 to 29.6 and the bite x 13.6 to 34.4, leaving a sliver on the left and lower side.
    painter.drawPath(moon.subtracted(bite));
    painter.setPen(QPen(QColor(200, 190, 235), s * 0.05, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(s * 0.2, s * 0.8), QPointF(s * 0.8, s * 0.8));
    return pixmap;
}

QPixmap helpIcon()
{
    QPixmap pixmap = sharpPixmap(16, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(40, 90, 160), 1));
    painter.setBrush(QColor(220, 235, 252));
    // The half-pixel offset puts the 1-pixel outline on pixel centres so it stays crisp.
    painter.drawEllipse(QRectF(0.5, 0.5, 15, 15));
    painter.setPen(QPen(QColor(40, 90, 160), 2, Qt::SolidLine, Qt::RoundCap));
    // A 2-pixel round-capped point makes the dot of the letter and the line below its stem.
    painter.drawPoint(QPointF(8, 4.5));
    painter.drawLine(QPointF(8, 7.5), QPointF(8, 12));
    return pixmap;
}

QPixmap missingMarker()
{
    QPixmap pixmap = sharpPixmap(16, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRectF(0, 0, 16, 16));
    painter.setPen(QPen(Qt::white, 2.2, Qt::SolidLine, Qt::RoundCap));
    // Stem first, then dot under it, in white on the red disc: the reverse of helpIcon's letter.
    painter.drawLine(QPointF(8, 3.5), QPointF(8, 9));
    painter.drawPoint(QPointF(8, 12.5));
    return pixmap;
}

void placeUpperCentre(QWidget *window)
{
    // With no primary screen the window stays where it is. Example: a 1920×1080 screen at (0, 0)
    // and a 600×400 window give x = 660 and y = 680 / 3 = 226 after integer division.
    if (const QScreen *screen = QGuiApplication::primaryScreen()) {
        const QRect area = screen->geometry();
        window->move(area.x() + (area.width() - window->width()) / 2,
                     area.y() + (area.height() - window->height()) / 3);
    }
}

} // namespace WindowParts

InfoIcon::InfoIcon(QWidget *parent)
    : HoverPicture(WindowParts::helpIcon(), WindowParts::helpIcon(), parent)
{
    setFixedSize(16, 16);
    setToolTip(QStringLiteral("Plus d'info"));
    // Reached by Tab like a button; Space or Enter opens its help.
    setFocusPolicy(Qt::TabFocus);
}

void InfoIcon::keyPressEvent(QKeyEvent *event)
{
    // Space, Return and Enter are consumed here and act as a click; every other key goes on to
    // HoverPicture.
    if (event->key() == Qt::Key_Space || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        emit clicked();
        return;
    }
    HoverPicture::keyPressEvent(event);
}

void InfoIcon::focusInEvent(QFocusEvent *event)
{
    // Keyboard focus stands in for the mouse: the icon is highlighted while it has focus, and
    // losing focus clears it.
    setHighlighted(true);
    HoverPicture::focusInEvent(event);
}

void InfoIcon::focusOutEvent(QFocusEvent *event)
{
    setHighlighted(false);
    HoverPicture::focusOutEvent(event);
}
