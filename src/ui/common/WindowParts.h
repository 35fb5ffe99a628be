#pragma once

// Pieces shared by the secondary windows: their title band, the white band
// with the program's icon, the "Plus d'info" icon, the missing-field marker.
#include "ui/common/WindowChrome.h"

#include <QColor>
#include <QLabel>
#include <QPixmap>


namespace WindowParts {
// Names a secondary window and gives it what all of them share: its
// stylesheet background, and no say in ending the program (only the main
// window ends it).
void setUpSecondaryWindow(QWidget *window, const QString &objectName, const QString &title);

// The light blue of the secondary windows' title bands.
inline const QColor TitleBlue {135, 185, 244};

// A band across the top that moves the window when dragged; its label is
// returned (it moves the window too).
QLabel *addTitleBand(QWidget *window, const QString &title, int height);

// The same two bands for a window laid out by layouts: the title strip
// (hidden with the desktop look, whose title bar shows the title) and the
// icon band, each to be put in the window's layout.
QWidget *titleStrip(QWidget *window, const QString &title, int height);
QLabel *iconBand(QWidget *window, int width);

QPixmap programIcon(int size);
QPixmap helpIcon();
QPixmap missingMarker();

// Centred horizontally, a third of the free height from the top.
void placeUpperCentre(QWidget *window);
} // namespace WindowParts

// A "Plus d'info" icon of a secondary window: a small picture that reports
// clicks, with no highlighted look.
class InfoIcon : public HoverPicture {
    Q_OBJECT
public:
    explicit InfoIcon(QWidget *parent);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
};
