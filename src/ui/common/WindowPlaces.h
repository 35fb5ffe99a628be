#pragma once

// The resizable windows come back where the user left them, as large: their
// place is kept in the preferences (written to the options file at the
// exit) each time they move or change size.
#include <QRect>
#include <QString>

class QWidget;

namespace WindowPlaces {
// Set to true on a window that enlarged itself to the screen without the
// window manager's help: its place is not kept meanwhile.
inline constexpr const char *EnlargedProperty = "enlargedByItself";

// Puts the window at its kept place when there is one and it still lies on
// a screen (made smaller to fit that screen when need be), and from then on
// keeps its place as it moves or changes size.
void restore(QWidget *window, const QString &name);
// Keeps the window's place from now on, without moving it first.
void follow(QWidget *window, const QString &name);

// The kept place of a window, empty when none.
QRect kept(const QString &name);
// A kept place made to fit the screens' free areas given: moved and made
// smaller when it sticks out, empty when it lies on none of them.
QRect fitted(const QRect &place, const QList<QRect> &screens, const QSize &smallest);
} // namespace WindowPlaces
