/*
 * The constructor scans one part of the item once, recording for each line that has a tab where
 * the line starts and where its tab is. find then halves over those positions, comparing key bytes
 * in place. The item's bytes must therefore stay alive and sorted by key.
 */
#include "meaning/SortedLines.h"

#include <algorithm>

SortedLines::SortedLines(const QByteArray &item, qsizetype offset, qsizetype *end)
    : m_item(item)
{
    qsizetype at = offset;
    while (at < item.size()) {
        qsizetype lineEnd = item.indexOf('\n', at);
        if (lineEnd < 0)
            lineEnd = item.size();
        // An empty line met before any kept line is skipped, so a part may begin after blank
        // lines. A line whose tab is missing or at its very start (empty key) is skipped too.
        if (lineEnd == at) {
            if (!m_lines.empty())
                break;   // a blank line after the part's lines ends it
        } else if (const qsizetype tab = item.indexOf('\t', at); tab > at && tab < lineEnd) {
            m_lines.push_back(at);
            m_tabs.push_back(tab);
        }
        at = lineEnd + 1;
    }
    // After a blank line, at is that line's newline. When the scan ran off the item, at can be one
    // past its size (last line without a newline), hence the clamp.
    if (end)
        *end = std::min(at, item.size());
}

std::optional<QByteArrayView> SortedLines::find(QByteArrayView key) const
{
    qsizetype low = 0;
    qsizetype high = qsizetype(m_lines.size());
    while (low < high) {
        const qsizetype middle = low + (high - low) / 2;
        const QByteArrayView k = m_item.sliced(m_lines[size_t(middle)], m_tabs[size_t(middle)] - m_lines[size_t(middle)]);
        // This is a lower bound: low ends on the first key not less than the one sought. With keys
        // "eau", "mer", "onde" and "mer" sought, low is 1.
        if (k.compare(key) < 0)
            low = middle + 1;
        else
            high = middle;
    }
    if (low == qsizetype(m_lines.size()))
        return std::nullopt;
    const qsizetype start = m_lines[size_t(low)];
    const qsizetype tab = m_tabs[size_t(low)];
    // Among duplicate keys the first line wins; an unequal key means the key is absent.
    if (m_item.sliced(start, tab - start) != key)
        return std::nullopt;
    qsizetype end = m_item.indexOf('\n', tab);
    if (end < 0)
        end = m_item.size();
    return m_item.sliced(tab + 1, end - tab - 1);
}
