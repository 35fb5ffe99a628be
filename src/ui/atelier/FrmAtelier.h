#pragma once

// The poem workbench: a text editor for one poem, each line's figures in a
// band beside it, the poem kept safe in a copy while it is not saved. A main
// window of its own, with menus, a toolbar and a status line.
#include "ui/atelier/PoemPrinter.h"
#include "ui/atelier/PoemScansion.h"
#include "verse/PoemFile.h"
#include "verse/PoemRecovery.h"

#include <QMainWindow>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

#include <functional>

class FindReplaceDialog;
class PoemGutter;
class SpellingUnderline;
class VerseTableDialog;
class QAction;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QToolBar;

class FrmAtelier : public QMainWindow {
    Q_OBJECT
public:
    explicit FrmAtelier(const QString &recoveryFolder = PoemRecovery::defaultFolder(), QWidget *parent = nullptr);
    ~FrmAtelier() override;

    // A workbench for a new poem: the open one brought forward when it is
    // still empty, otherwise a new window (deleted when closed) placed apart
    // from the others.
    static FrmAtelier *open();
    // The copies of an earlier session's unsaved poems, each offered back
    // with its poem's name and time; a window for every one the poet takes.
    static QList<FrmAtelier *> offerRecoveredPoems(const QString &folder = PoemRecovery::defaultFolder());
    // The open window that holds this file, if any: a poem is open in one
    // window only.
    static FrmAtelier *windowFor(const QString &path);
    // The poem in its own window: the window that has it already, brought
    // forward, or a new one. Nothing, with the reason added to errors, for a
    // file that is not a readable poem.
    static FrmAtelier *openPoem(const QString &path, QStringList *errors);
    // Every open window writes its safety copy now (the program is ending).
    static void keepAllUnsaved();
    // The workbenches now shown, oldest first.
    static QList<FrmAtelier *> openWindows();
    // True while the window holds nothing: no file, no text, no change.
    bool isEmptyPoem() const;

    // File handling, each step in a function of its own.
    // False, with the message shown, for a file that is not a readable text.
    // A file open in another window brings that window forward instead.
    bool openFile(const QString &path);
    // Reads the poem's file again, dropping the changes made here.
    bool reload();
    bool save();
    // Writes the poem to this path exactly as given.
    bool saveAs(const QString &path);
    // Asks where to save (the documents folder for a new poem) and saves
    // there, ".txt" added to a name without extension.
    bool saveAsChosen();
    void newPoem();
    void askToOpen();
    void takeRecovered(const PoemRecovery::Copy &copy);
    // Asks the main window for rhymes to the current line's last word
    // ("Chercher une rime", Ctrl+R).
    void searchRhymeForCurrentLine();
    // The word chosen among the results takes the place of the last word of
    // the line that asked.
    void replaceLastWord(const QString &word);

    // The classical checks switched on or off, applied at once and kept in
    // the preferences for the next session.
    void setVerseOptions(const VerseOptions &options);
    // The word counts the word at this document position allows, as actions
    // of the menu (none for a word with a single reading).
    void addWordCountActions(QMenu *menu, int position);
    // The poems last opened or saved, the latest first, kept in the preferences.
    static constexpr int RecentPoemsKept = 5;
    static QStringList recentPoems();

    // Search and replace in the poem (Ctrl+F, Ctrl+H), its window made once.
    void showFind(bool replacing);
    FindReplaceDialog *findDialog();
    // The poem on paper or in a PDF file, with the figures in the margin
    // when "Chiffres dans la marge" is ticked.
    PrintedPoem printedPoem() const;
    void printPoem();
    bool exportPdf();
    bool exportPdfTo(const QString &path);
    // The spelling suggestions for the unknown word at this position, first
    // in the menu.
    void addSpellingActions(QMenu *menu, int position);
    // Every line's figures in a table, the current line selected.
    void showVerseTable();

    QString filePath() const { return m_path; }
    // The name shown in the title: the file's name, or "sans titre".
    QString poemName() const;
    bool isModified() const;
    const PoemScansion &scansion() const { return m_scansion; }
    // The copy is written this long after the last change.
    static constexpr int RecoveryDelayMs = 5000;
    void writeRecoveryNow();

    // Questions and messages go through these, so that tests can answer them.
    std::function<QMessageBox::StandardButton(const QString &, QMessageBox::StandardButtons)> ask;
    std::function<void(const QString &)> tell;
    // The file chosen to open, or to save into starting from the suggested path.
    std::function<QString(bool saving, const QString &suggested)> chooseFile;
    std::function<QString(const QString &suggested)> choosePdfFile;
    // The file changed on disk since it was read: what the poet wants done.
    enum class DiskChoice { SaveAnyway, Reload, Cancel };
    std::function<DiskChoice(const QString &)> askChangedOnDisk;
    // The name of a window whose poem has no file yet ("sans titre 2").
    QString windowName() const { return m_windowName; }

    QPlainTextEdit *TxtPoeme = nullptr;
    PoemGutter *Gutter = nullptr;
    SpellingUnderline *Underline = nullptr;
    QLabel *LblEtat = nullptr;
    QLabel *LblDecoupe = nullptr;   // the current line's reading, under the editor
    QLabel *LblSecours = nullptr;
    QToolBar *BarOutils = nullptr;
    QMenu *MnuFichier = nullptr;
    QMenu *MnuEdition = nullptr;
    QMenu *MnuPoeme = nullptr;
    QMenu *MnuAide = nullptr;
    QMenu *MnuRecents = nullptr;
    QMenu *MnuAlertes = nullptr;
    QAction *ActNouveau = nullptr;
    QAction *ActOuvrir = nullptr;
    QAction *ActEnregistrer = nullptr;
    QAction *ActEnregistrerSous = nullptr;
    QAction *ActImprimer = nullptr;
    QAction *ActExporterPdf = nullptr;
    QAction *ActFermer = nullptr;
    QAction *ActQuitter = nullptr;
    QAction *ActAnnuler = nullptr;
    QAction *ActRetablir = nullptr;
    QAction *ActCouper = nullptr;
    QAction *ActCopier = nullptr;
    QAction *ActColler = nullptr;
    QAction *ActToutSelectionner = nullptr;
    QAction *ActRechercher = nullptr;
    QAction *ActRemplacer = nullptr;
    QAction *ActSuivant = nullptr;
    QAction *ActPrecedent = nullptr;
    QAction *ActRime = nullptr;
    QAction *ActSouligner = nullptr;
    QAction *ActTableVers = nullptr;
    QAction *ActChiffresImpression = nullptr;
    QAction *ActAide = nullptr;
    QAction *ActAPropos = nullptr;

signals:
    // The genre is "m", "f" or empty; syllables 0 when any count will do.
    void rhymeSearchWanted(const QString &word, const QString &genre, int syllables);
    // Ctrl+Q: the whole program is to end, as its main window's Quitter does.
    void quitWanted();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void build();
    void buildActions();
    void buildMenus();
    void buildToolBar();
    void buildTools();
    void announceCurrentLine();
    void onContentsChange(int position, int removed, int added);
    void showCurrentLineState();
    void showTitle();
    bool settleUnsavedChanges();
    void loadText(const QString &text);
    void buildWarningsMenu();
    void showEditorMenu(const QPoint &point);
    void chooseWordCount(int line, int word, int count);
    void showNewFigures();
    void fillRecentMenu();
    void rememberRecent(const QString &path);
    void forgetRecent(const QString &path);
    QString suggestedSavePath() const;
    bool takeFile(const QString &path, const PoemFile::ReadResult &poem);
    void bringForward();

    PoemScansion m_scansion;
    PoemRecovery m_recovery;
    QTimer m_recoveryTimer;
    QString m_path;
    QString m_windowName;
    PoemDiskState m_diskState;
    bool m_recoveryFailureTold = false;
    QPointer<FindReplaceDialog> m_findDialog;
    QPointer<VerseTableDialog> m_verseTable;
    int m_announcedLine = -1;
    int m_blockCount = 1;
    int m_searchLine = -1;
};
