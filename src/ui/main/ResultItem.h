#pragma once

// A line of a result list. It shows the padded line the lists are made of
// ("lune                   1          NOM") and is read by a screen reader as
// words: "lune, une syllabe, nom".
#include <QListWidgetItem>

class ResultItem : public QListWidgetItem {
public:
    explicit ResultItem(const QString &line) : QListWidgetItem(line, nullptr, UserType) {}
    QVariant data(int role) const override;

    // The words a screen reader says for a result line.
    static QString spoken(const QString &line);
    // The result line's word alone (what Ctrl+C copies).
    static QString word(const QString &line);
};
