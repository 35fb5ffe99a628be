/*
 * Draws a band as a child widget over the editor's left margin, with one row of figures per shown
 * line, read from the scansion by block number. The constructor reserves that margin and follows
 * updateRequest, scrolling the band with the text or repainting only the strip that changed. The
 * event filter keeps the band on the editor's contents rect as the editor is resized. Tooltips
 * find a line from a height with lineAt and list its warnings. lineText gives the same figures as
 * one string, for the printed margin.
 */
#include "ui/atelier/PoemGutter.h"

#include "ui/atelier/PoemEditor.h"
#include "ui/atelier/PoemScansion.h"
#include "ui/common/LookColours.h"

#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>


PoemGutter::PoemGutter(PoemEditor *editor, const PoemScansion &scansion)
    : QWidget(editor), m_editor(editor), m_scansion(scansion)
{
    setObjectName(QStringLiteral("PoemGutter"));
    editor->setLeftMargin(Width);
    editor->installEventFilter(this);
    // A non-zero dy means the editor scrolled, so the band's pixels move by the same amount;
    // otherwise only the band's strip at the height of the changed rect is repainted.
    connect(editor, &QPlainTextEdit::updateRequest, this, [this](const QRect &rect, int dy) {
        if (dy != 0)
            scroll(0, dy);
        else
            update(0, rect.y(), width(), rect.height());
    });
}

QString PoemGutter::lineText(const PoemScansion &scansion, int line)
{
    const LineFigures &figures = scansion.figures(line);
    if (figures.blank)
        return {};
    // The too-long case is tested before the count is formatted, so such a line never shows a
    // number.
    if (figures.tooLong)
        return QStringLiteral(" \u2014  trop longue");
    // The count is padded to two places, so 9 gives " 9". For 12 syllables, rhyme "A", genre "f"
    // and one warning the text is "12  A  f  !".
    return QStringLiteral("%1  %2  %3  %4")
        .arg(figures.syllables, 2)
        .arg(figures.rhyme, figures.genre, QString(int(figures.warnings.size()), u'!'));
}

void PoemGutter::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    // The design's light blue band, or the palette's with the desktop look
    // (a dark desktop gives a dark band).
    const QColor band = Look::designColour(QPalette::AlternateBase, QColor(238, 242, 251));
    const QColor ink = Look::designColour(QPalette::Text, QColor(40, 40, 60));
    painter.fillRect(event->rect(), band);
    painter.setPen(Look::designColour(QPalette::Mid, QColor(88, 128, 190)));
    painter.drawLine(width() - 1, event->rect().top(), width() - 1, event->rect().bottom());
    const PoemEditor *editor = m_editor;
    QTextBlock block = editor->firstShownBlock();
    // Block geometry is in viewport coordinates, and the band starts at the editor's contents
    // rect, so the viewport's own y inside the editor is added to each line's top.
    const int top = editor->viewport()->y();
    while (block.isValid()) {
        const QRectF bounds = editor->lineArea(block);
        const int y = top + int(bounds.top());
        // Lines run from top to bottom, so drawing stops at the first one below the area being
        // repainted.
        if (y > event->rect().bottom())
            break;
        const LineFigures &figures = m_scansion.figures(block.blockNumber());
        if (!figures.blank) {
            // A line with any warning is drawn in red: its count, letter, genre and marks alike.
            painter.setPen(figures.warnings.isEmpty() ? ink : QColor(210, 40, 40));
            // Count, letter, genre and marks each in a column of its own.
            const int h = int(bounds.height());
            // A line too long to be counted: a dash for its count, its mark.
            const QString count = figures.tooLong ? QStringLiteral("\u2014") : QString::number(figures.syllables);
            // Fixed columns: count right-aligned in 0–30, letter in 36–58, genre in 60–76, and
            // from 80 to four pixels short of the edge one "!" per warning.
            painter.drawText(QRect(0, y, 30, h), Qt::AlignRight | Qt::AlignTop, count);
            painter.drawText(QRect(36, y, 22, h), Qt::AlignHCenter | Qt::AlignTop, figures.rhyme);
            painter.drawText(QRect(60, y, 16, h), Qt::AlignHCenter | Qt::AlignTop, figures.genre);
            painter.drawText(QRect(80, y, width() - 84, h), Qt::AlignLeft | Qt::AlignTop,
                             QString(int(figures.warnings.size()), u'!'));
        }
        block = block.next();
    }
}

// Follows the editor's size, standing in the margin left of its text.
bool PoemGutter::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_editor && event->type() == QEvent::Resize) {
        const QRect area = m_editor->contentsRect();
        setGeometry(area.x(), area.y(), Width, area.height());
    }
    // The base handling is kept, so the editor still receives its resize event.
    return QWidget::eventFilter(watched, event);
}

int PoemGutter::lineAt(int y) const
{
    const PoemEditor *editor = m_editor;
    const int top = editor->viewport()->y();
    for (QTextBlock block = editor->firstShownBlock(); block.isValid(); block = block.next()) {
        const QRectF bounds = editor->lineArea(block);
        // The first shown line whose bottom is below y holds it. If y is above that line's top, or
        // below every shown line, the result is -1.
        if (y < top + bounds.bottom())
            return y >= top + bounds.top() ? block.blockNumber() : -1;
    }
    return -1;
}

bool PoemGutter::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QStringList warnings = m_scansion.figures(lineAt(help->pos().y())).warnings;
        if (warnings.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), warnings.join(u'\n'), this);
        // Returning true keeps the default tooltip handling from also running for the band.
        return true;
    }
    return QWidget::event(event);
}
