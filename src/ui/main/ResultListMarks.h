#pragma once

// Marks in the three result lists: the rhymes the classics made with the
// searched word in bold, the rhymes related to the poem's theme in italics
// and first in their list (the others keep their order after them), each
// with a tooltip saying why. The lines themselves are not changed.
#include <QSet>
#include <QString>

class QListWidget;
class ThemeRanking;

namespace ResultListMarks {
// classical: the words the classics rhymed the searched word with; theme:
// null for no theme. Items keep their first place in the list so that a new
// theme, or none, orders them again from the search's own order.
void apply(QListWidget *list, const QSet<QString> &classical, const ThemeRanking *theme, const QString &themeWord);
} // namespace ResultListMarks
