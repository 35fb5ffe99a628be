#pragma once

// The workbench's search and replace: a small window beside the poem that
// finds a text forwards or backwards (from the end again at the start),
// replaces the match found or every match at once (one step to undo).
#include <QDialog>
#include <QTextDocument>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

class FindReplaceDialog : public QDialog {
    Q_OBJECT
public:
    FindReplaceDialog(QPlainTextEdit *editor, QWidget *parent);

    // Shows the window for searching only, or with the replace field.
    void showFor(bool replacing);

    // Each selects the match it found; false when there is none.
    bool findNext();
    bool findPrevious();
    // Replaces the match selected, then finds the next one.
    bool replaceOne();
    // The number of matches replaced.
    int replaceAll();

    QLineEdit *TxtCherche = nullptr;
    QLineEdit *TxtRemplace = nullptr;
    QLabel *LblRemplace = nullptr;
    QCheckBox *ChkCasse = nullptr;
    QCheckBox *ChkMots = nullptr;
    QLabel *LblResultat = nullptr;
    QPushButton *CmdSuivant = nullptr;
    QPushButton *CmdPrecedent = nullptr;
    QPushButton *CmdRemplacer = nullptr;
    QPushButton *CmdRemplacerTout = nullptr;
    QPushButton *CmdFermer = nullptr;

private:
    QTextDocument::FindFlags flags() const;
    bool find(QTextDocument::FindFlags direction);
    bool selectionIsAMatch() const;
    void showReplacing(bool replacing);
    void say(const QString &text);

    QPlainTextEdit *m_editor;
};
