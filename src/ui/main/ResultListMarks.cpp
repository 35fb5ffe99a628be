#include "ui/main/ResultListMarks.h"

#include "meaning/ThemeRanking.h"
#include "search/OwnForms.h"
#include "ui/main/WordDetails.h"

#include <QListWidget>
#include <QSignalBlocker>

namespace {
// Where the search put an item, kept across reorderings.
constexpr int SearchOrderRole = Qt::UserRole + 30;
} // namespace

namespace ResultListMarks {

void apply(QListWidget *list, const QSet<QString> &classical, const ThemeRanking *theme, const QString &themeWord)
{
    QListWidgetItem *current = list->currentItem();
    const bool currentSelected = current && current->isSelected();
    // The lines only move and the current one is the same at the end: the
    // window is not told of each line taken (each showed its details again,
    // and a theme typed over 4,000 rhymes took seconds).
    const QSignalBlocker quiet(list);
    QList<QListWidgetItem *> items;
    // Taken from the end, so that no line moves up as one above it goes.
    items.resize(list->count());
    for (int row = list->count() - 1; row >= 0; --row)
        items[row] = list->takeItem(row);
    for (int i = 0; i < items.size(); ++i)
        if (!items[i]->data(SearchOrderRole).isValid())
            items[i]->setData(SearchOrderRole, i);
    std::stable_sort(items.begin(), items.end(), [](const QListWidgetItem *a, const QListWidgetItem *b) {
        return a->data(SearchOrderRole).toInt() < b->data(SearchOrderRole).toInt();
    });

    QStringList words;
    QList<bool> own;
    for (const QListWidgetItem *item : std::as_const(items)) {
        const auto details = WordDetails::fromResultLine(item->text());
        words.append(details ? details->word : QString());
        own.append(item->text().endsWith(OwnFormMark));
    }
    QList<int> order;
    if (theme) {
        // The searched word's own forms stay last, whatever their meaning.
        order = theme->order(words, own);
    } else {
        for (int i = 0; i < items.size(); ++i)
            order.append(i);
    }
    for (const int i : std::as_const(order)) {
        QListWidgetItem *item = items[i];
        const bool fromClassics = classical.contains(words[i].toLower());
        const bool related = theme && theme->related(words[i]);
        QFont font = list->font();
        font.setBold(fromClassics);
        font.setItalic(related);
        item->setData(Qt::FontRole, fromClassics || related ? QVariant(font) : QVariant());
        QStringList why;
        if (fromClassics)
            why.append(QStringLiteral("Rime faite par les classiques"));
        if (related)
            why.append(QStringLiteral("Li\u00E9 au th\u00E8me \u00AB %1 \u00BB").arg(themeWord));
        item->setData(Qt::ToolTipRole, why.isEmpty() ? QVariant() : QVariant(why.join(QLatin1Char('\n'))));
        list->addItem(item);
    }
    if (current) {
        list->setCurrentItem(current, currentSelected ? QItemSelectionModel::ClearAndSelect
                                                      : QItemSelectionModel::NoUpdate);
    }
    // A chosen line stays in sight; otherwise the list shows its new top.
    if (!currentSelected)
        list->scrollToTop();
}

} // namespace ResultListMarks
