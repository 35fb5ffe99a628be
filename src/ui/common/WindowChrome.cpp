/*
 * The program's own window dress. A drag filter hands a left press on a handle to the system's
 * window move. Title pictures are painted at 17 by 17 window units, with an accessible name each.
 * HoverPicture is a label that swaps between its normal and highlighted pixmaps as the pointer
 * enters and leaves, and emits clicked on a left release inside it. SkinnedButton carries the
 * design's style sheets. Look::desktopLook decides whether the frameless flags and the button
 * sheets apply at all.
 */
#include "ui/common/WindowChrome.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/LookColours.h"
#include "ui/common/SharpPixmap.h"

#include <QMouseEvent>
#include <QPainter>
#include <QWindow>

namespace {
class DragFilter : public QObject {
public:
    using QObject::QObject;

protected:
    // A left press on the handle starts the system move of its top-level window and consumes the
    // press. Other presses, and windows that have no native handle yet, pass through.
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            const auto *mouse = static_cast<QMouseEvent *>(event);
            auto *widget = qobject_cast<QWidget *>(watched);
            if (mouse->button() == Qt::LeftButton && widget && widget->window()->windowHandle()) {
                widget->window()->windowHandle()->startSystemMove();
                return true;
            }
        }
        return false;
    }
};

// The design's normal button style sheet; kArmedStyle below is the one setArmedLook switches to.
const char *kButtonStyle =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #f4f1fa, stop:1 #d9d2ea);"
    " border: 1px solid #7d6fa3; border-radius: 4px; padding: 2px 8px; color: #221a3a; }"
    "QPushButton:hover { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #ffffff, stop:1 #e6dff5); }"
    "QPushButton:pressed { background: #c9bfe0; }"
    "QPushButton:focus { border: 2px solid #4b3391; }"
    "QPushButton:disabled { color: #9a94ad; border-color: #b9b3c9; background: #ebe8f1; }";
const char *kArmedStyle =
    "QPushButton { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #7b5fc7, stop:1 #4b3391);"
    " border: 1px solid #2f1f63; border-radius: 4px; padding: 2px 8px; color: white; font-weight: bold; }"
    "QPushButton:hover { background: #6a4fbb; }"
    "QPushButton:pressed { background: #3d2a7a; }"
    "QPushButton:focus { border: 2px solid #f2c14e; }";
QString pictureName(Chrome::Picture which)
{
    // Gives each title picture its accessible name; an unknown value gets an empty name.
    switch (which) {
    case Chrome::Picture::Close:
        return QStringLiteral("Fermer");
    case Chrome::Picture::Minimise:
        return QStringLiteral("Réduire");
    case Chrome::Picture::Maximise:
        return QStringLiteral("Agrandir");
    case Chrome::Picture::Restore:
        return QStringLiteral("Restaurer");
    }
    return QString();
}
} // namespace

namespace Chrome {

void makeFrameless(QWidget *window)
{
    // Qt hides a widget whose window flags are changed, so the window must be shown again after
    // this call.
    window->setWindowFlags(Look::windowFlags(window->windowFlags()));
}

void makeDragHandle(QWidget *handle)
{
    // The filter is parented to the handle and is deleted with it.
    handle->installEventFilter(new DragFilter(handle));
}

void bringForward(QWidget *window)
{
    // The minimised state is cleared first; show, raise and activate then bring the window to the
    // front.
    window->setWindowState(window->windowState() & ~Qt::WindowMinimized);
    window->show();
    window->raise();
    window->activateWindow();
}

QPixmap picture(Picture which, bool highlighted)
{
    QPixmap pixmap = sharpPixmap(17, 17);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(highlighted ? "#ffffff" : "#3b2d6b"), 1));
    painter.setBrush(QColor(highlighted ? (which == Picture::Close ? "#c0392b" : "#6a4fbb") : "#e7e2f3"));
    // The 16-unit box is offset by half a unit so its one-unit outline falls on whole pixels
    // inside the 17-unit pixmap.
    painter.drawRoundedRect(QRectF(0.5, 0.5, 16, 16), 3, 3);
    painter.setPen(QPen(QColor(highlighted ? "#ffffff" : "#3b2d6b"), 2));
    if (which == Picture::Close) {
        painter.drawLine(QPointF(5, 5), QPointF(12, 12));
        painter.drawLine(QPointF(12, 5), QPointF(5, 12));
    } else if (which == Picture::Minimise) {
        painter.drawLine(QPointF(4.5, 12), QPointF(12.5, 12));
    } else if (which == Picture::Maximise) {
        painter.setPen(QPen(QColor(highlighted ? "#ffffff" : "#3b2d6b"), 1.5));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(4.5, 4.5, 8, 8));
        painter.drawLine(QPointF(4.5, 5.5), QPointF(12.5, 5.5));
    } else {
        // Two overlapping windows: back to the former size.
        painter.setPen(QPen(QColor(highlighted ? "#ffffff" : "#3b2d6b"), 1.2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(QRectF(6.5, 3.5, 7, 7));
        painter.drawRect(QRectF(3.5, 6.5, 7, 7));
    }
    return pixmap;
}

QPixmap progressBlock()
{
    // The pixmap is 8 by 7 but the block fills only 7 by 7, so its last column stays transparent.
    QPixmap pixmap = sharpPixmap(8, 7);
    QPainter painter(&pixmap);
    painter.fillRect(QRect(0, 0, 7, 7), QColor("#5b3fa8"));
    painter.fillRect(QRect(1, 1, 5, 2), QColor("#9d86e0"));
    return pixmap;
}

} // namespace Chrome

HoverPicture::HoverPicture(Chrome::Picture which, QWidget *parent)
    : HoverPicture(Chrome::picture(which, false), Chrome::picture(which, true), parent)
{
    // The accessible name comes from the picture kind, such as "Fermer" for the close picture.
    setAccessibleName(pictureName(which));
}

HoverPicture::HoverPicture(const QPixmap &normal, const QPixmap &highlighted, QWidget *parent)
    : QLabel(parent), m_normal(normal), m_lit(highlighted)
{
    setPixmap(m_normal);
    // The fixed size uses the pixmap's device-independent size, so a 17 by 17 picture takes 17 by
    // 17 window units at any pixel ratio.
    setFixedSize(m_normal.deviceIndependentSize().toSize());
    setCursor(Qt::PointingHandCursor);
    // Makes sure the factory is installed so the picture is read as a button.
    RegisterAccessibleControls();
}

void HoverPicture::setPictures(const QPixmap &normal, const QPixmap &highlighted)
{
    m_normal = normal;
    m_lit = highlighted;
    // Keeps the current hover state when the pictures are replaced.
    setPixmap(m_highlighted ? m_lit : m_normal);
}

void HoverPicture::setHighlighted(bool highlighted)
{
    m_highlighted = highlighted;
    setPixmap(highlighted ? m_lit : m_normal);
}

void HoverPicture::enterEvent(QEnterEvent *event)
{
    if (isEnabled())
        setHighlighted(true);
    QLabel::enterEvent(event);
}

void HoverPicture::leaveEvent(QEvent *event)
{
    if (isEnabled())
        setHighlighted(false);
    QLabel::leaveEvent(event);
}

void HoverPicture::mouseReleaseEvent(QMouseEvent *event)
{
    // Fires only for a left release inside the picture while it is enabled, so a press dragged off
    // the picture does nothing.
    if (event->button() == Qt::LeftButton && isEnabled() && rect().contains(event->position().toPoint()))
        emit clicked();
    QLabel::mouseReleaseEvent(event);
}

void Chrome::atLeast(QWidget *widget, int width, int height)
{
    // Polishing first lets the size hint reflect the style and font. Each dimension takes the
    // larger value: a hint of 80 by 24 with atLeast(100, 20) gives a minimum of 100 by 24.
    widget->ensurePolished();
    widget->setMinimumSize(widget->sizeHint().expandedTo(QSize(width, height)));
}

SkinnedButton::SkinnedButton(const QString &caption, QWidget *parent)
    : QPushButton(caption, parent)
{
    // The desktop look keeps the desktop's own buttons.
    if (!Look::desktopLook())
        setStyleSheet(QString::fromLatin1(kButtonStyle));
    setCursor(Qt::PointingHandCursor);
}

void SkinnedButton::setArmedLook(bool armed)
{
    m_armed = armed;
    // The armed state is recorded in both looks; the desktop look marks it by making the button
    // the default one instead of changing its style sheet.
    if (Look::desktopLook()) {
        // The armed button is the default one, which the desktop's style marks.
        setDefault(armed);
        return;
    }
    setStyleSheet(QString::fromLatin1(armed ? kArmedStyle : kButtonStyle));
}
