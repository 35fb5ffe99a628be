// The main window at any size: the layouts place the controls (the lists
// take the extra room, the button row and the options panel keep their
// design, centred); what they do not place is done here: the pictures drawn
// to the size of the strip and the panel, the frame lines over the window,
// the size grip, the syllable headings over their columns. The window can
// also be enlarged to the whole screen.
#include "ui/main/FrmDisplay.h"
#include "ui/common/LookColours.h"

#include "ui/main/MainGeometry.h"
#include "ui/main/MainPictures.h"
#include "ui/main/ResultColumns.h"
#include "ui/main/ResultLineDelegate.h"
#include "ui/common/TextFit.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowPlaces.h"

#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLayout>
#include <QListWidget>
#include <QScreen>
#include <QSizeGrip>
#include <algorithm>

using namespace MainGeometry;

namespace {
constexpr int kWordPointSize = 17;
constexpr int kSmallestWordPointSize = 9;
const QString kPlaceName = QStringLiteral("principale");

QRect screenArea(const QWidget *window)
{
    const QScreen *screen = window->screen() ? window->screen() : QGuiApplication::primaryScreen();
    return screen ? screen->availableGeometry() : QRect(QPoint(0, 0), window->size());
}
} // namespace

void FrmDisplay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOut();
}

void FrmDisplay::layOut()
{
    if (!Sha1)
        return;
    // The layouts have placed the controls for this size already.
    const int w = width();
    const int h = height();
    if (Image1->isVisibleTo(this) && Image1->size() != Image1->pixmap().deviceIndependentSize().toSize())
        Image1->setPixmap(MainPictures::titleStrip(Image1->size()));
    if (PicParam->size() != PicParam->pixmap().deviceIndependentSize().toSize())
        PicParam->setPixmap(MainPictures::panelBackground(PicParam->size()));

    // Frame lines: the outline round the window, the inner line down to the
    // panel, the line under the details.
    Sha1->setGeometry(0, 0, w - 1, h - 1);
    Sha2->setGeometry(2, 2, w - 1 - 4, std::max(1, PicParam->y() - 4));
    // The line under the details stops at their right: a side panel stands
    // beside them.
    Sha3->setGeometry(0, 0, std::min(w - 2, PicAffichage->geometry().right() + 7), PicAffichage->geometry().bottom() + 4);

    if (m_sizeGrip) {
        m_sizeGrip->move(w - 1 - m_sizeGrip->width(), h - 1 - m_sizeGrip->height());
        m_sizeGrip->raise();
    }
    Sha1->raise();
    for (int i = 1; i <= 3; ++i)
        placeCountLine(i);
    fitWordFont();
}

void FrmDisplay::placeCountLine(int i)
{
    QWidget *line = m_countLines[i];
    QListWidget *list = Lst[i];
    if (!line || !list)
        return;
    // "Syllabes" centred over the syllable column of the list (without
    // passing the list's right edge), the count in the room left of it.
    const ResultColumns columns =
        ResultColumns::forWidth(ResultLineDelegate::layoutWidth(list), QFontMetrics(list->font()));
    const int left = list->x() - line->x();
    const int digitCentre = left + list->frameWidth() + columns.syllableLeft + columns.syllableWidth / 2;
    QLabel *heading = syllableLabel(i);
    const int headingWidth = heading->fontMetrics().horizontalAdvance(QStringLiteral("Syllabes")) + 6;
    const int headingLeft = std::max(0, std::min(digitCentre - headingWidth / 2, line->width() - headingWidth));
    heading->setGeometry(headingLeft, 0, headingWidth, line->height());
    countLabel(i)->setGeometry(0, 0, std::max(0, headingLeft), line->height());
}

void FrmDisplay::fitListsToScreen()
{
    const QRect area = screenArea(this);
    for (int i = 1; i <= 3; ++i)
        Lst[i]->setMinimumHeight(kListHeight);
    // The panels are labels (for their pictures): their smallest size comes
    // from their own layouts, which must have measured their contents first.
    for (QWidget *panel : {static_cast<QWidget *>(PicAffichage), static_cast<QWidget *>(PicParam)})
        panel->layout()->activate();
    layout()->activate();
    const int excess = layout()->totalMinimumSize().height() - area.height();
    if (excess <= 0)
        return;
    for (int i = 1; i <= 3; ++i)
        Lst[i]->setMinimumHeight(std::max(kSmallestListHeight, kListHeight - excess));
    layout()->activate();
}

void FrmDisplay::addSidePanel(QWidget *panel)
{
    m_contentRow->addWidget(panel, 1);
    // Shown now, not when the layout gets round to it: its room is measured below.
    panel->show();
    layout()->activate();
    // On a screen too narrow for both, the lists give up width first.
    const QRect area = screenArea(this);
    const int excess = layout()->totalMinimumSize().width() - area.width();
    if (excess > 0) {
        for (int i = 1; i <= 3; ++i)
            Lst[i]->setMinimumWidth(std::max(kSmallestColumnWidth, kColumnWidth - (excess + 2) / 3));
        layout()->activate();
    }
    takeSmallestSize(size());
}

void FrmDisplay::takeSmallestSize(const QSize &current)
{
    m_designSize = layout()->totalMinimumSize().expandedTo(QSize(kWidth + 1, 0));
    setMinimumSize(m_designSize);
    resize(current.expandedTo(m_designSize));
    layOut();
    centreOnScreen();
}

void FrmDisplay::centreOnScreen()
{
    const QRect area = screenArea(this);
    move(area.x() + std::max(0, (area.width() - width()) / 2), area.y() + std::max(0, (area.height() - height()) / 3));
}

void FrmDisplay::fitWordFont()
{
    if (LblMot)
        TextFit::shrinkToFit(LblMot, kWordPointSize, kSmallestWordPointSize);
}

void FrmDisplay::setMaximised(bool maximised)
{
    if (maximised == m_maximised)
        return;
    if (Look::desktopLook()) {
        // The desktop's frame knows how to enlarge the window.
        m_maximised = maximised;
        if (maximised)
            showMaximized();
        else
            showNormal();
        return;
    }
    // The window draws its own frame: it takes the screen's free area
    // itself rather than ask the window manager, which may not know how.
    if (maximised) {
        m_normalGeometry = geometry();
        m_maximised = true;
        setProperty(WindowPlaces::EnlargedProperty, true);
        setGeometry(screenArea(this));
    } else {
        m_maximised = false;
        setGeometry(m_normalGeometry);
        setProperty(WindowPlaces::EnlargedProperty, false);
    }
    ImgMax2->setPictures(Chrome::picture(maximised ? Chrome::Picture::Restore : Chrome::Picture::Maximise, false),
                         Chrome::picture(maximised ? Chrome::Picture::Restore : Chrome::Picture::Maximise, true));
    ImgMax2->setToolTip(maximised ? QStringLiteral("Restaurer") : QStringLiteral("Agrandir"));
    ImgMax2->setAccessibleName(ImgMax2->toolTip());
    if (m_sizeGrip)
        m_sizeGrip->setVisible(!maximised);
}

MainWindowSize FrmDisplay::windowSize() const
{
    if (Look::desktopLook()) {
        // The desktop's title bar may have enlarged the window.
        const QSize size = isMaximized() ? normalGeometry().size() : this->size();
        return MainWindowSize {size.width(), size.height(), isMaximized()};
    }
    const QSize size = m_maximised ? m_normalGeometry.size() : this->size();
    return MainWindowSize {size.width(), size.height(), m_maximised};
}

void FrmDisplay::restoreWindowSize(const MainWindowSize &saved)
{
    if (!saved.isEmpty()) {
        // Never smaller than the design, never larger than the screen.
        const QRect area = screenArea(this);
        const QSize size = QSize(saved.width, saved.height)
                               .boundedTo(area.size())
                               .expandedTo(m_designSize);
        resize(size);
        centreOnScreen();
    }
    // Where the user left it, when that still lies on a screen.
    QList<QRect> areas;
    for (const QScreen *screen : QGuiApplication::screens())
        areas.append(screen->availableGeometry());
    if (const QRect kept = WindowPlaces::kept(kPlaceName); !kept.isEmpty()) {
        const QRect place = WindowPlaces::fitted(QRect(kept.topLeft(), size()), areas, size());
        if (!place.isEmpty())
            move(place.topLeft());
    }
    WindowPlaces::follow(this, kPlaceName);
    if (saved.maximised)
        setMaximised(true);
}
