#pragma once

// How a poem falls into printed pages: its lines as written, one blank line
// between stanzas, a stanza never cut unless it is longer than a page, and
// no page starting with a blank line.
#include <QList>
#include <QStringList>

namespace PoemPages {
// Each page lists the poem's line numbers it prints, in order; -1 stands for
// the blank line kept between two stanzas (however many the poem has).
using Page = QList<int>;
QList<Page> paginate(const QStringList &lines, int linesPerPage);
} // namespace PoemPages
