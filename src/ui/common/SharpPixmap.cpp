/*
 * Returns a transparent pixmap holding logicalSize times the application's device pixel ratio in
 * device pixels, using a ratio of 1 when no application exists.
 */
#include "ui/common/SharpPixmap.h"

#include <QGuiApplication>

QPixmap sharpPixmap(QSize logicalSize)
{
    const qreal ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QPixmap pixmap(logicalSize * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(Qt::transparent);
    return pixmap;
}
