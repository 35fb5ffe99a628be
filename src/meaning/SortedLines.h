#pragma once

// Lines "key<TAB>value" of a data item, sorted by key in UTF-8 byte order,
// found by halving in place: opening an item is only finding its line
// starts. A blank line ends a part (an item may hold several parts); lines
// without a tab are left out.
#include <QByteArray>
#include <QByteArrayView>

#include <optional>
#include <vector>

class SortedLines {
public:
    SortedLines() = default;
    // The lines of item from offset to the next blank line or the end; the
    // item must outlive this object. end receives where the part ended.
    SortedLines(const QByteArray &item, qsizetype offset, qsizetype *end = nullptr);

    std::optional<QByteArrayView> find(QByteArrayView key) const;
    qsizetype size() const { return qsizetype(m_lines.size()); }

private:
    QByteArrayView m_item;
    std::vector<qsizetype> m_lines;   // start of each line
    std::vector<qsizetype> m_tabs;    // its tab
};
