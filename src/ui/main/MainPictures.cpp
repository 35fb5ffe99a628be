/*
 * Paints the main window's pictures at run time with QPainter: the title strip with its gradient
 * band, crescent and name, the options panel's background, and the sixteen-pixel help icon in its
 * plain and lit states. Each function starts from a pixmap made by sharpPixmap, paints over all of
 * it and returns it, so a caller can ask for a new picture at any size instead of scaling a stored
 * one.
 */
#include "ui/main/MainPictures.h"
#include "ui/common/LookColours.h"
#include "ui/common/SharpPixmap.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

namespace MainPictures {

QPixmap titleStrip(QSize size)
{
    QPixmap pixmap = sharpPixmap(size);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // The band runs across the full width, so its three stops stay at the same fractions however
    // wide the strip is drawn.
    QLinearGradient band(0, 0, size.width(), 0);
    band.setColorAt(0, QColor(0x3b, 0x2d, 0x6b));
    band.setColorAt(0.6, QColor(0x5b, 0x3f, 0xa8));
    band.setColorAt(1, QColor(0x7b, 0x5f, 0xc7));
    painter.fillRect(pixmap.rect(), band);
    // A thin light rule along the bottom edge.
    painter.fillRect(QRect(0, size.height() - 2, size.width(), 1), QColor(255, 255, 255, 60));

    // The crescent moon of the name: a disc with a shifted disc taken away.
    const qreal d = size.height() - 12;
    // d is the moon's diameter, with six pixels above and below it: a 30-pixel strip gives d = 18
    // and a moon from y 6 to y 24.
    const QRectF moon(10, 6, d, d);
    QPainterPath disc;
    disc.addEllipse(moon);
    QPainterPath bite;
    // The bite is moved right by 35% of d and up by 12% (6.3 and 2.16 pixels when d is 18), so
    // only the left part of the disc is left.
    bite.addEllipse(moon.translated(d * 0.35, -d * 0.12));
    painter.fillPath(disc.subtracted(bite), QColor(0xf3, 0xe7, 0xb0));

    QFont font(QStringLiteral("serif"));
    // The letters scale with the strip: a 30-pixel strip gives int(17.4) = 17 pixels.
    font.setPixelSize(int(size.height() * 0.58));
    font.setItalic(true);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(Qt::white);
    // The text starts at 16 + d, six pixels after the moon's right edge at 10 + d.
    painter.drawText(QRectF(16 + d, 0, 200, size.height() - 1), Qt::AlignVCenter | Qt::AlignLeft,
                     QStringLiteral("Versalune"));
    return pixmap;
}

QPixmap panelBackground(QSize size)
{
    QPixmap pixmap = sharpPixmap(size);
    QPainter painter(&pixmap);
    // With the desktop look the panel is one flat colour taken from the window role; otherwise it
    // gets a vertical shade from the top colour down to the bottom one.
    if (Look::desktopLook()) {
        painter.fillRect(pixmap.rect(), Look::designColour(QPalette::Window, {}));
    } else {
        QLinearGradient shade(0, 0, 0, size.height());
        shade.setColorAt(0, QColor(0xee, 0xea, 0xf6));
        shade.setColorAt(1, QColor(0xe0, 0xda, 0xee));
        painter.fillRect(pixmap.rect(), shade);
    }
    // In both cases a one-pixel line is drawn along the top edge.
    painter.fillRect(QRect(0, 0, size.width(), 1), QColor(0x9a, 0x8c, 0xc4));
    return pixmap;
}

// The highlighted state swaps the fills: a strong disc with a white letter, against a pale disc
// with a letter in the ink colour.
QPixmap helpIcon(bool highlighted)
{
    QPixmap pixmap = sharpPixmap(16, 16);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    const QColor ink(0x4b, 0x33, 0x91);
    painter.setPen(QPen(ink, 1.2));
    painter.setBrush(highlighted ? QColor(0xf0, 0xb4, 0x29) : QColor(0xf4, 0xf1, 0xfa));
    // The circle is drawn in a 14-pixel square set one pixel in from each edge, so the 1.2-pixel
    // pen stays inside the 16-pixel pixmap.
    painter.drawEllipse(QRectF(1, 1, 14, 14));
    QFont font(QStringLiteral("serif"));
    font.setPixelSize(11);
    font.setBold(true);
    painter.setFont(font);
    painter.setPen(highlighted ? Qt::white : ink);
    painter.drawText(QRectF(1, 1, 14, 14), Qt::AlignCenter, QStringLiteral("i"));
    return pixmap;
}

} // namespace MainPictures
