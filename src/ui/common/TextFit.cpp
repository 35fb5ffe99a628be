/*
 * Steps a label's font down one point at a time, from the largest size, until its text fits the
 * label's width.
 */
#include "ui/common/TextFit.h"

#include <QFontMetrics>
#include <QLabel>

namespace TextFit {

void shrinkToFit(QLabel *label, int largestPointSize, int smallestPointSize)
{
    QFont font = label->font();
    // The room excludes the indent and two more pixels. The loop stops at the smallest size even
    // if the text still overflows: with sizes 12 down to 8, it tries 12 through 9 and falls back
    // to 8.
    const int room = label->contentsRect().width() - label->indent() - 2;
    int size = largestPointSize;
    for (; size > smallestPointSize; --size) {
        font.setPointSize(size);
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room)
            break;
    }
    font.setPointSize(size);
    if (font != label->font())
        label->setFont(font);
}

} // namespace TextFit
