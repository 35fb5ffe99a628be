#pragma once

// The dictionary's whole article of a word (all its senses and quotations),
// read from the installed dictionary package, in a window of its own.
#include <QDialog>

class QTextBrowser;

class ArticleWindow : public QDialog {
    Q_OBJECT
public:
    explicit ArticleWindow(QWidget *parent = nullptr);
    // Shows the articles of word, or the message saying why there are none.
    void showWord(const QString &word, const QStringList &articles, const QString &error);
    QString shownText() const;

private:
    QTextBrowser *m_text = nullptr;
};
