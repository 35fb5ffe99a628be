#pragma once

// In the poem workbench, the tooltip of a word of the poem is its short
// definition. The filter watches the application's tooltip events and acts
// only over the workbench's poem text ("TxtPoeme"), so that the workbench
// itself needs no change.
#include <QObject>
#include <QString>

class PoemWordDefinition : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // The tooltip for a word: its definitions, shortened; empty when the data
    // has none.
    static QString tipFor(const QString &word);
    static constexpr int LongestTip = 320;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
};
