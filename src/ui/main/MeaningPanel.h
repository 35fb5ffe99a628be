#pragma once

// "Sens et usage": a column of the main window, right of the word details
// and the result lists, with the poem's theme ("Thème"), the definition of
// the searched word and of the selected result, a button that opens the
// dictionary's whole article when its package is installed, and the couplets
// the classics made with the word ("Chez les classiques"). It marks the result lists (ResultListMarks). The
// meaning data is read when the first search ends, not at start-up.
#include <QPointer>
#include <QString>
#include <QWidget>

#include <memory>

class ArticleWindow;
class DictionaryArticles;
class FrmDisplay;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTextBrowser;
class QTimer;

class MeaningPanel : public QWidget {
    Q_OBJECT
public:
    // The panel of a main window, put in its place there; its data is read
    // when a search first asks for it.
    static void attachTo(FrmDisplay *window);

    explicit MeaningPanel(FrmDisplay *window);
    ~MeaningPanel() override;

    QLineEdit *TxtTheme = nullptr;
    QTextBrowser *TxtDefinition = nullptr;
    QPushButton *CmdArticle = nullptr;
    QLabel *LblClassiques = nullptr;
    QListWidget *LstClassiques = nullptr;

    // The word the definition and the couplets are of: the selected result,
    // else the searched word.
    QString shownWord() const { return m_shownWord; }
    ArticleWindow *articleWindow() const;

public slots:
    void searchFinished();
    void selectionChanged();
    void openArticle();
    void applyTheme();

private:
    void showWords(const QString &searched, const QString &selected);
    void markLists();

    FrmDisplay *m_window;
    QString m_searched;
    QString m_shownWord;
    QTimer *m_themeDelay = nullptr;
    QPointer<ArticleWindow> m_article;
    std::unique_ptr<DictionaryArticles> m_dictionary;
};
