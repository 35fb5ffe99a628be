#pragma once

// The poem's editor: a plain text editor that lets the band beside it (the
// gutter) know where each line stands and keep a margin for itself.
#include <QPlainTextEdit>
#include <QRectF>
#include <QTextBlock>

class PoemEditor : public QPlainTextEdit {
    Q_OBJECT
public:
    explicit PoemEditor(QWidget *parent = nullptr);

    QTextBlock firstShownBlock() const { return firstVisibleBlock(); }
    // Where a line stands in the viewport's coordinates.
    QRectF lineArea(const QTextBlock &block) const { return blockBoundingGeometry(block).translated(contentOffset()); }
    void setLeftMargin(int width) { setViewportMargins(width, 0, 0, 0); }
};
