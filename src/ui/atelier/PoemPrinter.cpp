/*
 * Lays a poem out on a paged device and writes it to a PDF file. print measures its fonts on the
 * device and works out how many lines fit between a title band and a footer. It lets PoemPages
 * split the lines by stanza, then draws on each page the title, the figures in a left margin if
 * any were given, the lines and, on poems of several pages, a page count. exportPdf runs print on
 * a QPdfWriter over a QSaveFile and commits the file only when at least one page was drawn.
 */
#include "ui/atelier/PoemPrinter.h"

#include "ui/atelier/PoemPages.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>

namespace PoemPrinter {
namespace {
QFont poemFont(QPaintDevice *device)
{
    QFont font(QStringLiteral("serif"));
    font.setStyleHint(QFont::Serif);
    font.setPointSizeF(12);
    // Binding the font to the device makes its metrics come out in the device's own pixels, not
    // the screen's.
    return QFont(font, device);
}
} // namespace

int print(QPagedPaintDevice *device, const PrintedPoem &poem)
{
    QPainter painter;
    if (!painter.begin(device))
        return 0;
    // The paint rect is taken at the device's resolution and then moved to 0,0, since on paged
    // devices the painter's origin is the printable area's top-left corner.
    const QRect page = device->pageLayout().paintRectPixels(device->logicalDpiX());
    const QRect area(0, 0, page.width(), page.height());
    const QFont font = poemFont(device);
    QFont titleFont = font;
    titleFont.setBold(true);
    QFont smallFont = font;
    smallFont.setPointSizeF(font.pointSizeF() * 0.8);
    const QFontMetrics metrics(font, device);
    const int lineHeight = metrics.lineSpacing();
    // The title band and the footer each take two of their own line spacings.
    const int titleHeight = QFontMetrics(titleFont, device).lineSpacing() * 2;
    const int footHeight = QFontMetrics(smallFont, device).lineSpacing() * 2;
    const bool withFigures = !poem.figures.isEmpty();
    int margin = 0;
    if (withFigures) {
        for (const QString &figure : poem.figures)
            margin = std::max(margin, QFontMetrics(smallFont, device).horizontalAdvance(figure));
        // The margin is the widest figure text plus the width of "MM" as a gap before the verse.
        margin += metrics.horizontalAdvance(QStringLiteral("MM"));
    }
    // For example, 1000 pixels of height, a 40-pixel title, a 30-pixel footer and 20-pixel lines
    // give 46 lines per page. A page too short for even one line still gets one.
    const int linesPerPage = std::max(1, (area.height() - titleHeight - footHeight) / lineHeight);
    // paginate always yields at least one page, even for an empty poem, so once the painter has
    // begun print returns at least 1. Zero means only that begin failed.
    const QList<PoemPages::Page> pages = PoemPages::paginate(poem.lines, linesPerPage);
    for (qsizetype number = 0; number < pages.size(); ++number) {
        if (number > 0)
            device->newPage();
        painter.setFont(titleFont);
        painter.drawText(QRect(area.left(), area.top(), area.width(), titleHeight), Qt::AlignLeft | Qt::AlignTop,
                         poem.title);
        int y = area.top() + titleHeight;
        for (const int line : pages.at(number)) {
            // A -1 entry is the blank line between stanzas: nothing is drawn, but y still moves
            // down a line.
            if (line >= 0) {
                // Figures are matched to lines by index, and a line beyond the figures list gets
                // no figure.
                if (withFigures && line < poem.figures.size()) {
                    painter.setFont(smallFont);
                    painter.drawText(QRect(area.left(), y, margin, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                                     poem.figures.at(line));
                }
                painter.setFont(font);
                painter.drawText(QRect(area.left() + margin, y, area.width() - margin, lineHeight),
                                 Qt::AlignLeft | Qt::AlignVCenter | Qt::TextExpandTabs, poem.lines.at(line));
            }
            y += lineHeight;
        }
        // A single page has no footer; otherwise page 2 of 3 reads "2 / 3".
        if (pages.size() > 1) {
            painter.setFont(smallFont);
            painter.drawText(QRect(area.left(), area.bottom() - footHeight, area.width(), footHeight),
                             Qt::AlignHCenter | Qt::AlignBottom,
                             QStringLiteral("%1 / %2").arg(number + 1).arg(pages.size()));
        }
    }
    painter.end();
    return int(pages.size());
}

bool exportPdf(const QString &path, const PrintedPoem &poem, QString *error)
{
    // Written beside the file, then put in its place: a failed export leaves
    // an earlier file as it was.
    QSaveFile file(path);
    // An unopenable path, such as one in a read-only folder, ends here with the file's own error
    // text.
    if (!file.open(QIODevice::WriteOnly)) {
        if (error)
            *error = file.errorString();
        return false;
    }
    {
        // The writer lives in its own scope, so it is gone before the file is committed or
        // cancelled.
        QPdfWriter writer(&file);
        writer.setTitle(poem.title);
        writer.setCreator(QStringLiteral("Versalune"));
        writer.setPageSize(QPageSize(QPageSize::A4));
        // A4 page with 25 mm on the left and 20 mm on the other sides.
        writer.setPageMargins(QMarginsF(25, 20, 20, 20), QPageLayout::Millimeter);
        if (print(&writer, poem) == 0) {
            if (error)
                *error = QStringLiteral("le document PDF n'a pas pu être créé");
            // cancelWriting throws away what was written so far, and any earlier file at the path
            // stays as it was.
            file.cancelWriting();
            return false;
        }
    }
    // Commit is what puts the new file in place, and it too can fail, for example when the old
    // file cannot be replaced.
    if (!file.commit()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}
} // namespace PoemPrinter
