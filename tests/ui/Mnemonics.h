#pragma once

// The Alt letters of a window: the letter after "&" in the caption of every
// shown button, every shown caption that lends its letter to a control, and
// every entry of its menu bar. A letter given twice reaches only one of its
// owners.
#include <QAbstractButton>
#include <QAction>
#include <QLabel>
#include <QMap>
#include <QMenuBar>
#include <QStringList>
#include <QWidget>
#include <optional>

inline std::optional<QChar> mnemonicLetter(const QString &caption)
{
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption.at(i) != QLatin1Char('&'))
            continue;
        if (caption.at(i + 1) == QLatin1Char('&')) {
            ++i; // "&&" is an ampersand shown
            continue;
        }
        return caption.at(i + 1).toLower();
    }
    return std::nullopt;
}

// "letter: caption, caption" for each letter given more than once.
inline QStringList repeatedMnemonics(QWidget *window)
{
    QMap<QChar, QStringList> owners;
    const auto note = [&](const QString &caption) {
        if (const auto letter = mnemonicLetter(caption))
            owners[*letter].append(caption);
    };
    for (QAbstractButton *button : window->findChildren<QAbstractButton *>()) {
        // A toolbar's buttons repeat its menus' actions.
        if (button->window() == window && button->isVisibleTo(window)
            && !(button->parentWidget() && button->parentWidget()->inherits("QToolBar")))
            note(button->text());
    }
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->window() == window && label->buddy() && label->isVisibleTo(window))
            note(label->text());
    }
    for (QMenuBar *bar : window->findChildren<QMenuBar *>()) {
        for (QAction *action : bar->actions())
            note(action->text());
    }
    QStringList repeated;
    for (auto it = owners.cbegin(); it != owners.cend(); ++it) {
        if (it.value().size() > 1)
            repeated << QStringLiteral("%1 : %2").arg(it.key(), it.value().join(QStringLiteral(", ")));
    }
    return repeated;
}
