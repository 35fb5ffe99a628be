/*
 * Brings each resizable window back to a place kept in the preferences and keeps that place
 * current. restore reads the kept rectangle, fits it to the screens' free areas with fitted,
 * applies it, then attaches a PlaceKeeper through follow. The keeper writes the window's position
 * and size into the shared preferences on each qualifying move or resize.
 */
#include "ui/common/WindowPlaces.h"

#include "lexicon/AppGlobals.h"

#include <QEvent>
#include <QGuiApplication>
#include <QList>
#include <QScreen>
#include <QWidget>
#include <algorithm>

namespace {
// Writes the window's place into the preferences at every move and resize
// of the window while it shows (a maximised or minimised window keeps the
// place it had before).
class PlaceKeeper : public QObject {
public:
    // Parented to the window, so it is destroyed with it.
    PlaceKeeper(QWidget *window, const QString &name) : QObject(window), m_window(window), m_name(name)
    {
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Only a shown window in its normal state counts, so a maximised, minimised, full-screen
        // or self-enlarged window never overwrites the normal place.
        if (watched == m_window && (event->type() == QEvent::Move || event->type() == QEvent::Resize)
            && m_window->isVisible() && !m_window->property(WindowPlaces::EnlargedProperty).toBool()
            && !(m_window->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
            AppGlobals::instance().preferences.windowPlaces.insert(m_name, QRect(m_window->pos(), m_window->size()));
        // Returning false lets every event still reach the window.
        return false;
    }

private:
    QWidget *m_window;
    QString m_name;
};

QList<QRect> screenAreas()
{
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    return areas;
}
} // namespace

namespace WindowPlaces {

QRect kept(const QString &name)
{
    return AppGlobals::instance().preferences.windowPlaces.value(name);
}

QRect fitted(const QRect &place, const QList<QRect> &screens, const QSize &smallest)
{
    if (place.isEmpty())
        return {};
    // The screen the place lies most on.
    QRect best;
    qint64 bestArea = 0;
    for (const QRect &area : screens) {
        const QRect common = area.intersected(place);
        const qint64 size = qint64(common.width()) * common.height();
        if (size > bestArea) {
            bestArea = size;
            best = area;
        }
    }
    // No overlap with any screen, or no screens at all, leaves best empty.
    if (best.isEmpty())
        return {};
    // The size is capped at the screen's and raised to the minimum, itself capped at the screen,
    // so the clamps below always have low ≤ high. Example: place (1800, 100, 800×600) over screens
    // (0, 0, 1920×1040) and (1920, 0, 1280×1000) overlaps them by 72000 and 408000 pixels; the
    // second wins and left is clamped to 1920.
    QRect result(place.topLeft(), place.size().boundedTo(best.size()).expandedTo(smallest.boundedTo(best.size())));
    result.moveLeft(std::clamp(result.left(), best.left(), best.right() + 1 - result.width()));
    result.moveTop(std::clamp(result.top(), best.top(), best.bottom() + 1 - result.height()));
    return result;
}

void restore(QWidget *window, const QString &name)
{
    const QRect place = fitted(kept(name), screenAreas(), window->minimumSize());
    if (!place.isEmpty()) {
        window->resize(place.size());
        window->move(place.topLeft());
    }
    follow(window, name);
}

void follow(QWidget *window, const QString &name)
{
    new PlaceKeeper(window, name);
}

} // namespace WindowPlaces
