#include "ui/atelier/PoemPages.h"

namespace PoemPages {
namespace {
// The stanzas: runs of lines that are not blank.
QList<QList<int>> stanzasOf(const QStringList &lines)
{
    QList<QList<int>> stanzas;
    QList<int> current;
    for (int i = 0; i < lines.size(); ++i) {
        if (lines.at(i).trimmed().isEmpty()) {
            if (!current.isEmpty())
                stanzas << std::exchange(current, {});
        } else {
            current << i;
        }
    }
    if (!current.isEmpty())
        stanzas << current;
    return stanzas;
}
} // namespace

QList<Page> paginate(const QStringList &lines, int linesPerPage)
{
    linesPerPage = std::max(1, linesPerPage);
    QList<Page> pages;
    Page page;
    for (const QList<int> &stanza : stanzasOf(lines)) {
        if (!page.isEmpty()) {
            const bool fits = page.size() + 1 + stanza.size() <= linesPerPage;
            // A stanza that fits a page of its own starts one rather than
            // being cut; a longer one fills what is left of this page.
            if (!fits && (stanza.size() <= linesPerPage || page.size() + 1 >= linesPerPage))
                pages << std::exchange(page, {});
            else
                page << -1;
        }
        for (const int line : stanza) {
            if (page.size() >= linesPerPage)
                pages << std::exchange(page, {});
            page << line;
        }
    }
    if (!page.isEmpty() || pages.isEmpty())
        pages << page;
    return pages;
}
} // namespace PoemPages
