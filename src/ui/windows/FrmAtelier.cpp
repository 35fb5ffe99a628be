/*
 * The poem workbench window. Its editor's text is scanned line by line for syllable counts and
 * warnings, and poems are opened and saved through PoemFile with a check that the file has not
 * changed on disk. A recovery copy is written after a pause in typing, a recent-poems list lives
 * in the application preferences, and a rhyme search goes to the main window by signal. A static
 * list of open windows keeps each file in one window. Dialogs go through the ask, tell,
 * askChangedOnDisk and chooseFile function members, set in the constructor. Each text change
 * passes through onContentsChange to the scansion, gutter, status label and recovery timer.
 */
#include "ui/windows/FrmAtelier.h"
#include "ui/windows/AccessibleNames.h"

#include "ui/windows/AtelierWarnings.h"
#include "ui/windows/LookColours.h"
#include "lexicon/AppGlobals.h"
#include "ui/windows/PoemGutter.h"
#include "ui/windows/WindowChrome.h"
#include "ui/windows/WindowParts.h"
#include "verse/PoemFile.h"

#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLocale>
#include <QPushButton>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QShortcut>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
constexpr int kWidth = 760, kHeight = 620, kTitleHeight = 26;
const QString kWindowTitle = QStringLiteral("Atelier du poème");
const QString kPoemFilter = QStringLiteral("Poèmes (*.txt);;Tous les fichiers (*)");

// Every workbench window open, so that a poem is open in one of them only.
QList<FrmAtelier *> &openWindows()
{
    // The constructor adds each window and the destructor removes it, so the list holds live
    // windows only.
    static QList<FrmAtelier *> windows;
    return windows;
}

// The same file whatever way it is named (relative, through a link).
QString fileIdentity(const QString &path)
{
    const QFileInfo info(path);
    // canonicalFilePath is empty for a file that does not exist yet, such as a new save target.
    // The absolute path then stands in, so such paths still compare.
    const QString canonical = info.canonicalFilePath();
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

// "sans titre", then "sans titre 2"…: a new poem's window by a name of its own.
QString nextWindowName()
{
    // Counts every window built, those opened on a file included, and never goes down: the fourth
    // window built is "sans titre 4".
    static int opened = 0;
    ++opened;
    return opened == 1 ? QStringLiteral("sans titre") : QStringLiteral("sans titre %1").arg(opened);
}

FrmAtelier::DiskChoice askWhatToDo(QWidget *parent, const QString &text)
{
    QMessageBox box(QMessageBox::Warning, kWindowTitle, text, QMessageBox::NoButton, parent);
    QPushButton *save = box.addButton(QStringLiteral("Enregistrer quand même"), QMessageBox::DestructiveRole);
    QPushButton *reload = box.addButton(QStringLiteral("Recharger"), QMessageBox::ActionRole);
    QPushButton *cancel = box.addButton(QStringLiteral("Annuler"), QMessageBox::RejectRole);
    // Cancel is the default, and any outcome other than the two other buttons gives Cancel.
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return FrmAtelier::DiskChoice::SaveAnyway;
    if (box.clickedButton() == reload)
        return FrmAtelier::DiskChoice::Reload;
    return FrmAtelier::DiskChoice::Cancel;
}
} // namespace

FrmAtelier::FrmAtelier(const QString &recoveryFolder, QWidget *parent)
    : QWidget(parent, Look::windowFlags(Qt::Window)), m_recovery(recoveryFolder), m_windowName(nextWindowName())
{
    // Registered at once. The recovery copy is keyed by the window name until the poem gets a
    // path.
    openWindows().append(this);
    m_recovery.setPoem(QString(), m_windowName);
    WindowParts::setUpSecondaryWindow(this, QStringLiteral("FrmAtelier"), kWindowTitle);
    // Every dialog goes through these members, so the window's logic can run with other answers in
    // their place.
    ask = [this](const QString &text, QMessageBox::StandardButtons buttons) {
        return QMessageBox::question(this, kWindowTitle, text, buttons);
    };
    tell = [this](const QString &text) { QMessageBox::warning(this, kWindowTitle, text); };
    askChangedOnDisk = [this](const QString &text) { return askWhatToDo(this, text); };
    chooseFile = [this](bool saving) {
        return saving ? QFileDialog::getSaveFileName(this, kWindowTitle, m_path, kPoemFilter)
                      : QFileDialog::getOpenFileName(this, kWindowTitle, QString(), kPoemFilter);
    };
    build();
    // Single-shot and restarted by each change, so the copy is written RecoveryDelayMs after the
    // last edit, not while typing goes on.
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(RecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &FrmAtelier::writeRecoveryNow);
    // The warnings chosen last time come back from the preference flags that setVerseOptions
    // stores.
    m_scansion.scanner().setOptions(AtelierWarnings::fromFlags(AppGlobals::instance().preferences.atelierWarnings));
    // One empty line, matching the single block of the empty document.
    m_scansion.setLines({QString()});
    buildWarningsMenu();
    buildRecentMenu();
    // After build and the menus, so every control exists when the names are given.
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, kTitleHeight);
    showTitle();
}

FrmAtelier::~FrmAtelier()
{
    openWindows().removeAll(this);
}

FrmAtelier *FrmAtelier::windowFor(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    const QString wanted = fileIdentity(path);
    for (FrmAtelier *window : std::as_const(openWindows())) {
        if (!window->m_path.isEmpty() && fileIdentity(window->m_path) == wanted)
            return window;
    }
    return nullptr;
}

void FrmAtelier::bringForward()
{
    // Clears only the minimised flag, so a maximised window stays maximised.
    setWindowState(windowState() & ~Qt::WindowMinimized);
    show();
    raise();
    activateWindow();
}

FrmAtelier *FrmAtelier::openPoem(const QString &path, QStringList *errors)
{
    // A poem already open is brought forward and no second window is made.
    if (FrmAtelier *window = windowFor(path)) {
        window->bringForward();
        return window;
    }
    const PoemFile::ReadResult poem = PoemFile::read(path);
    if (!poem.ok) {
        if (errors)
            errors->append(poem.error);
        // An unreadable file leaves the recent list. Its error goes to errors when a list is
        // given, and nullptr is returned.
        AppGlobals::instance().preferences.recentPoems.removeAll(QFileInfo(path).absoluteFilePath());
        return nullptr;
    }
    FrmAtelier *window = open();
    window->takeFile(path, poem);
    return window;
}

void FrmAtelier::keepAllUnsaved()
{
    for (FrmAtelier *window : std::as_const(openWindows()))
        window->writeRecoveryNow();
}

FrmAtelier *FrmAtelier::open()
{
    auto *window = new FrmAtelier;
    // The window deletes itself on closing, and its destructor takes it off the open windows list.
    window->setAttribute(Qt::WA_DeleteOnClose);
    WindowParts::placeUpperCentre(window);
    window->show();
    window->activateWindow();
    window->TxtPoeme->setFocus();
    return window;
}

QList<FrmAtelier *> FrmAtelier::offerRecoveredPoems(const QString &folder)
{
    QList<FrmAtelier *> windows;
    const PoemRecovery recovery(folder);
    // Each pending copy is offered in turn. A refused copy is discarded, and an accepted one opens
    // in a new window of its own.
    for (const PoemRecovery::Copy &copy : recovery.pending()) {
        const QString when = QLocale(QLocale::French).toString(copy.written.toLocalTime(), QStringLiteral("d MMMM yyyy 'à' HH:mm"));
        const auto answer = QMessageBox::question(
            nullptr, kWindowTitle,
            QStringLiteral("Un poème non enregistré, « %1 », a été gardé le %2. Le reprendre ?").arg(copy.shownName(), when),
            QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes) {
            recovery.discardCopy(copy);
            continue;
        }
        FrmAtelier *window = open();
        window->takeRecovered(copy);
        windows.append(window);
    }
    return windows;
}

void FrmAtelier::build()
{
    // The layout below is laid out for this fixed size.
    setFixedSize(kWidth, kHeight);
    setStyleSheet(QStringLiteral("FrmAtelier { background: #eef2fb; border: 1px solid rgb(88, 128, 190); }"));
    LblTitre = WindowParts::addTitleBand(this, kWindowTitle, kTitleHeight);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(10, kTitleHeight + 8, 10, 10);
    auto *buttons = new QHBoxLayout;
    CmdNouveau = new SkinnedButton(QStringLiteral("&Nouveau"), this);
    CmdOuvrir = new SkinnedButton(QStringLiteral("&Ouvrir"), this);
    CmdEnregistrer = new SkinnedButton(QStringLiteral("&Enregistrer"), this);
    CmdEnregistrerSous = new SkinnedButton(QStringLiteral("Enregistrer &sous"), this);
    CmdFerme = new SkinnedButton(QStringLiteral("&Fermer"), this);
    CmdRime = new SkinnedButton(QStringLiteral("Chercher une &rime"), this);
    CmdRime->setToolTip(QStringLiteral("Chercher dans la fenêtre principale une rime au dernier mot du vers (Ctrl+R)"));
    CmdRecents = new SkinnedButton(QStringLiteral("\u25BE"), this);
    CmdRecents->setToolTip(QStringLiteral("Poèmes récents"));
    CmdRecents->setAccessibleName(CmdRecents->toolTip());
    CmdRecents->setFixedWidth(24);
    buttons->addWidget(CmdNouveau);
    buttons->addWidget(CmdOuvrir);
    // The negative spacing pulls the recents arrow against the Ouvrir button.
    buttons->addSpacing(-4);
    buttons->addWidget(CmdRecents);
    buttons->addWidget(CmdEnregistrer);
    buttons->addWidget(CmdEnregistrerSous);
    buttons->addSpacing(20);
    buttons->addWidget(CmdRime);
    CmdAlertes = new SkinnedButton(QStringLiteral("&Alertes"), this);
    CmdAlertes->setToolTip(QStringLiteral("Choisir les règles classiques que l'atelier signale"));
    buttons->addWidget(CmdAlertes);
    buttons->addStretch();
    buttons->addWidget(CmdFerme);
    layout->addLayout(buttons);

    TxtPoeme = new QPlainTextEdit(this);
    // PoemWordDefinition looks for this object name, so renaming it ends the definition tooltips.
    TxtPoeme->setObjectName(QStringLiteral("TxtPoeme"));
    TxtPoeme->setAccessibleName(QStringLiteral("Poème"));
    TxtPoeme->setAccessibleDescription(QStringLiteral("Le texte du poème, un vers par ligne"));
    // Without wrapping, each block stays one verse line, the unit the scansion counts.
    TxtPoeme->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = TxtPoeme->font();
    font.setPointSize(12);
    TxtPoeme->setFont(font);
    Gutter = new PoemGutter(TxtPoeme, m_scansion);
    Gutter->setFont(font);
    layout->addWidget(TxtPoeme, 1);

    LblEtat = new QLabel(this);
    LblEtat->setObjectName(QStringLiteral("LblEtat"));
    LblSecours = new QLabel(this);
    LblSecours->setObjectName(QStringLiteral("LblSecours"));
    LblSecours->setStyleSheet(QStringLiteral("color: #777;"));
    auto *status = new QHBoxLayout;
    status->addWidget(LblEtat, 1);
    status->addWidget(LblSecours);
    layout->addLayout(status);

    TxtPoeme->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TxtPoeme, &QWidget::customContextMenuRequested, this, &FrmAtelier::showEditorMenu);
    // contentsChange reports the position and sizes that onContentsChange needs to rescan only the
    // touched lines.
    connect(TxtPoeme->document(), &QTextDocument::contentsChange, this, &FrmAtelier::onContentsChange);
    connect(TxtPoeme, &QPlainTextEdit::cursorPositionChanged, this, &FrmAtelier::showCurrentLineState);
    // The title's asterisk follows the document's modified flag.
    connect(TxtPoeme->document(), &QTextDocument::modificationChanged, this, &FrmAtelier::showTitle);
    connect(CmdNouveau, &QPushButton::clicked, this, &FrmAtelier::newPoem);
    connect(CmdOuvrir, &QPushButton::clicked, this, &FrmAtelier::askToOpen);
    connect(CmdEnregistrer, &QPushButton::clicked, this, &FrmAtelier::save);
    connect(CmdEnregistrerSous, &QPushButton::clicked, this, [this] {
        if (const QString path = chooseFile(true); !path.isEmpty())
            saveAs(path);
    });
    connect(CmdFerme, &QPushButton::clicked, this, &QWidget::close);
    connect(CmdRime, &QPushButton::clicked, this, &FrmAtelier::searchRhymeForCurrentLine);
    auto *rhymeShortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_R), this);
    connect(rhymeShortcut, &QShortcut::activated, this, &FrmAtelier::searchRhymeForCurrentLine);
}

// Only the blocks the change touched are counted again.
void FrmAtelier::onContentsChange(int position, int removed, int added)
{
    Q_UNUSED(removed);
    QTextDocument *document = TxtPoeme->document();
    const int first = document->findBlock(position).blockNumber();
    // A change that reaches the document's end may point past its last block.
    const QTextBlock lastBlock = document->findBlock(position + added);
    const int last = lastBlock.isValid() ? lastBlock.blockNumber() : document->blockCount() - 1;
    const int newCount = document->blockCount();
    const int removedLines = (last - first + 1) - (newCount - m_blockCount);
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines << document->findBlockByNumber(i).text();
    m_scansion.replaceLines(first, removedLines, lines);
    m_blockCount = newCount;
    // The editor's report of a whole-text change can be off; never show figures out of step.
    if (m_scansion.lineCount() != newCount)
        m_scansion.setLines(document->toPlainText().split(u'\n'));
    Gutter->update();
    showCurrentLineState();
    // writeRecoveryNow checks the flag again, so a timer started while loadText fills the editor
    // writes nothing once the text is marked unchanged.
    if (document->isModified())
        m_recoveryTimer.start();
}

void FrmAtelier::showCurrentLineState()
{
    // The state shown is that of the cursor's line: blank, its syllable count, or its warnings
    // joined.
    const LineFigures &figures = m_scansion.figures(TxtPoeme->textCursor().blockNumber());
    if (figures.blank)
        LblEtat->setText(QString());
    else if (figures.warnings.isEmpty())
        LblEtat->setText(QStringLiteral("%1 syllabes").arg(figures.syllables));
    else
        LblEtat->setText(figures.warnings.join(QStringLiteral(" ; ")));
}

void FrmAtelier::showTitle()
{
    const QString name = m_path.isEmpty() ? QStringLiteral("sans titre") : QFileInfo(m_path).fileName();
    LblTitre->setText(kWindowTitle + QStringLiteral(" – ") + name + (isModified() ? QStringLiteral(" *") : QString()));
}

bool FrmAtelier::isModified() const
{
    return TxtPoeme->document()->isModified();
}

void FrmAtelier::loadText(const QString &text)
{
    m_recoveryTimer.stop();
    // The timer is stopped and the text marked unchanged, so loading neither writes a copy nor
    // asks to save.
    TxtPoeme->setPlainText(text);
    TxtPoeme->document()->setModified(false);
    showTitle();
}

bool FrmAtelier::openFile(const QString &path)
{
    // The file is read before any save prompt, so the poet is not asked to save for a file that
    // then fails to open.
    if (FrmAtelier *other = windowFor(path); other && other != this) {
        other->bringForward();
        return false;
    }
    const PoemFile::ReadResult poem = PoemFile::read(path);
    if (!poem.ok) {
        forgetRecent(path);
        tell(poem.error);
        return false;
    }
    if (!settleUnsavedChanges())
        return false;
    return takeFile(path, poem);
}

bool FrmAtelier::takeFile(const QString &path, const PoemFile::ReadResult &poem)
{
    // The old poem's copy is dropped first, then the recovery is pointed at the new path before
    // the text arrives.
    m_recovery.discard();
    m_path = path;
    m_diskState = poem.state;
    m_recovery.setPoem(m_path, m_windowName);
    loadText(poem.text);
    rememberRecent(path);
    return true;
}

bool FrmAtelier::reload()
{
    // A poem without a path has nothing on disk to read again.
    if (m_path.isEmpty())
        return false;
    const PoemFile::ReadResult poem = PoemFile::read(m_path);
    if (!poem.ok) {
        tell(poem.error);
        return false;
    }
    return takeFile(m_path, poem);
}

void FrmAtelier::askToOpen()
{
    if (const QString path = chooseFile(false); !path.isEmpty())
        openFile(path);
}

void FrmAtelier::newPoem()
{
    if (!settleUnsavedChanges())
        return;
    m_recovery.discard();
    m_path.clear();
    m_diskState = {};
    m_recovery.setPoem(QString(), m_windowName);
    loadText(QString());
}

void FrmAtelier::takeRecovered(const PoemRecovery::Copy &copy)
{
    m_path = copy.originalPath;
    // The file as it is now: the copy's text is what the poet wants kept,
    // and saving it over the file is the point of taking it back.
    m_diskState = m_path.isEmpty() ? PoemDiskState {} : PoemDiskState::current(m_path);
    m_recovery.adopt(copy);
    loadText(copy.text);
    // Still not saved: the poet decides where it goes.
    TxtPoeme->document()->setModified(true);
}

bool FrmAtelier::save()
{
    if (m_path.isEmpty()) {
        const QString path = chooseFile(true);
        // An empty path is a cancelled dialog, and nothing is saved.
        return !path.isEmpty() && saveAs(path);
    }
    return saveAs(m_path);
}

bool FrmAtelier::saveAs(const QString &path)
{
    if (FrmAtelier *other = windowFor(path); other && other != this) {
        tell(QStringLiteral("Le poème « %1 » est ouvert dans une autre fenêtre de l'atelier. "
                            "Enregistrez-le sous un autre nom, ou fermez d'abord cette fenêtre.")
                 .arg(QFileInfo(path).fileName()));
        other->bringForward();
        return false;
    }
    // The disk check applies only when saving over the file the poem was read from. Saving to
    // another path skips it.
    const bool samePoem = !m_path.isEmpty() && fileIdentity(path) == fileIdentity(m_path);
    if (samePoem && m_diskState.changedOnDisk(path)) {
        const DiskChoice choice = askChangedOnDisk(
            QStringLiteral("Le fichier « %1 » a été modifié par un autre programme depuis son ouverture. "
                           "Enregistrer quand même (ses changements seront perdus), le recharger "
                           "(les changements faits ici seront perdus), ou annuler ?")
                .arg(QFileInfo(path).fileName()));
        // After a reload the save still counts as not done, so false is returned.
        if (choice == DiskChoice::Reload)
            reload();
        if (choice != DiskChoice::SaveAnyway)
            return false;
    }
    QString error;
    PoemDiskState written;
    // written gets the state the save leaves on disk, and the next save compares against it.
    if (!PoemFile::save(path, TxtPoeme->toPlainText(), &error, &written)) {
        tell(error);
        return false;
    }
    // Once the file is written, the copy is discarded and the recovery follows the new path. The
    // poem is then marked unchanged.
    m_recoveryTimer.stop();
    m_recovery.discard();
    m_path = path;
    m_diskState = written;
    m_recovery.setPoem(m_path, m_windowName);
    rememberRecent(path);
    TxtPoeme->document()->setModified(false);
    showTitle();
    return true;
}

void FrmAtelier::writeRecoveryNow()
{
    // An unchanged poem has nothing the saved file lacks.
    if (!isModified())
        return;
    QString error;
    if (m_recovery.write(TxtPoeme->toPlainText(), &error)) {
        LblSecours->setText(QStringLiteral("Copie de secours faite"));
        LblSecours->setStyleSheet(QStringLiteral("color: #777;"));
        LblSecours->setToolTip(m_recovery.copyPath());
        // Reset on success, so a later failure is told again.
        m_recoveryFailureTold = false;
        return;
    }
    // Said plainly, and once: the poem is then only in this window.
    LblSecours->setText(QStringLiteral("Copie de secours impossible : enregistrez le poème"));
    LblSecours->setStyleSheet(QStringLiteral("color: #b00000; font-weight: bold;"));
    LblSecours->setToolTip(error);
    if (!m_recoveryFailureTold) {
        m_recoveryFailureTold = true;
        tell(error + QStringLiteral("\nLe poème n'est gardé que dans cette fenêtre : enregistrez-le pour ne pas le perdre."));
    }
}

// True when the poem may go: saved, deliberately dropped, or unchanged.
bool FrmAtelier::settleUnsavedChanges()
{
    if (!isModified())
        return true;
    const auto answer = ask(QStringLiteral("Le poème a été modifié. Enregistrer les changements ?"),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // save can still fail or be cancelled in its file dialog. It then returns false, and the poem
    // is kept.
    if (answer == QMessageBox::Save)
        return save();
    if (answer == QMessageBox::Discard) {
        // Dropping the changes removes the copy too, so it is not offered again at the next start.
        m_recoveryTimer.stop();
        m_recovery.discard();
        TxtPoeme->document()->setModified(false);
        return true;
    }
    return false;
}

void FrmAtelier::closeEvent(QCloseEvent *event)
{
    // Both the Save and Discard answers end here, and the copy is removed before the window goes.
    if (settleUnsavedChanges()) {
        // Saved, dropped or changed back: its copy has nothing left to keep.
        m_recoveryTimer.stop();
        m_recovery.discard();
        event->accept();
    }
    else {
        event->ignore();
    }
}

// When the line is off the metre, the new word's count makes up the difference.
void FrmAtelier::searchRhymeForCurrentLine()
{
    const int line = TxtPoeme->textCursor().blockNumber();
    const QString word = m_scansion.lastWord(line);
    if (word.isEmpty()) {
        LblEtat->setText(QStringLiteral("Le vers n'a pas de mot à faire rimer."));
        return;
    }
    const LineFigures &figures = m_scansion.figures(line);
    int syllables = 0;
    // Worked example: metre 12, line of 10 syllables, last word of 2. The search asks for 2 + 12 −
    // 10 = 4. A line of 14 with a last word of 1 gives −1, sent as 0 (no count). A metre of 0 also
    // sends 0.
    if (m_scansion.metre() > 0 && figures.syllables != m_scansion.metre())
        syllables = m_scansion.lastWordSyllables(line) + m_scansion.metre() - figures.syllables;
    // Kept so that replaceLastWord puts the chosen rhyme on this line even if the cursor moves
    // meanwhile.
    m_searchLine = line;
    emit rhymeSearchWanted(word, m_scansion.wantedGenre(line), syllables > 0 ? syllables : 0);
}

void FrmAtelier::replaceLastWord(const QString &word)
{
    const QTextBlock block = TxtPoeme->document()->findBlockByNumber(m_searchLine);
    if (!block.isValid() || word.isEmpty())
        return;
    // The last run of letters is replaced and trailing punctuation stays: in "la lune," only
    // "lune" changes.
    static const QRegularExpression wordPattern(QStringLiteral("\\p{L}+"));
    QRegularExpressionMatch last;
    for (auto it = wordPattern.globalMatch(block.text()); it.hasNext();)
        last = it.next();
    QTextCursor cursor(block);
    if (last.hasMatch()) {
        cursor.setPosition(block.position() + int(last.capturedStart()));
        cursor.setPosition(block.position() + int(last.capturedEnd()), QTextCursor::KeepAnchor);
    } else {
        // A line without letters gets the word added at its end.
        cursor.movePosition(QTextCursor::EndOfBlock);
    }
    cursor.insertText(word);
    TxtPoeme->setTextCursor(cursor);
}

// One checkable action per check, ticked as the options stand.
void FrmAtelier::buildWarningsMenu()
{
    MnuAlertes = new QMenu(this);
    MnuAlertes->setObjectName(QStringLiteral("MnuAlertes"));
    const VerseOptions &options = m_scansion.scanner().options();
    for (const AtelierWarnings::Check &check : AtelierWarnings::checks()) {
        QAction *action = MnuAlertes->addAction(check.caption);
        action->setCheckable(true);
        // Each check names a flag of VerseOptions through a member pointer, read here and written
        // in the toggle handler.
        action->setChecked(options.*(check.option));
        // A toggle copies the current options, changes its one flag and applies the result through
        // setVerseOptions.
        connect(action, &QAction::toggled, this, [this, option = check.option](bool on) {
            VerseOptions changed = m_scansion.scanner().options();
            changed.*option = on;
            setVerseOptions(changed);
        });
    }
    connect(CmdAlertes, &QPushButton::clicked, this, [this] {
        MnuAlertes->popup(CmdAlertes->mapToGlobal(QPoint(0, CmdAlertes->height())));
    });
}

void FrmAtelier::setVerseOptions(const VerseOptions &options)
{
    m_scansion.scanner().setOptions(options);
    // Stored in the preferences, from which the constructor reads the warnings back for the next
    // workbench window.
    AppGlobals::instance().preferences.atelierWarnings = AtelierWarnings::toFlags(options);
    const QList<QAction *> actions = MnuAlertes->actions();
    const QList<AtelierWarnings::Check> &checks = AtelierWarnings::checks();
    // Actions and checks are paired by index, in the order buildWarningsMenu made them.
    for (qsizetype i = 0; i < actions.size() && i < checks.size(); ++i) {
        // Blocked so that setting the tick does not fire toggled and apply the options again.
        const QSignalBlocker blocker(actions[i]);
        actions[i]->setChecked(options.*(checks[i].option));
    }
    showNewFigures();
}

void FrmAtelier::showNewFigures()
{
    m_scansion.refresh();
    Gutter->update();
    showCurrentLineState();
}

void FrmAtelier::showEditorMenu(const QPoint &point)
{
    // The menu is deleted when exec returns.
    std::unique_ptr<QMenu> menu(TxtPoeme->createStandardContextMenu(point));
    addWordCountActions(menu.get(), TxtPoeme->cursorForPosition(point).position());
    menu->exec(TxtPoeme->viewport()->mapToGlobal(point));
}

void FrmAtelier::addWordCountActions(QMenu *menu, int position)
{
    const QTextBlock block = TxtPoeme->document()->findBlock(position);
    const int line = block.blockNumber();
    const QList<PoemLine> &lines = m_scansion.scanner().lines();
    // A position past the scanned lines adds nothing.
    if (!block.isValid() || line >= lines.size())
        return;
    const int column = position - block.position();
    const QList<ScannedWord> &words = lines.at(line).scan.words;
    for (int index = 0; index < words.size(); ++index) {
        const ScannedWord &word = words.at(index);
        // The click counts as on a word from its first character to just after its last.
        if (column < word.start || column > word.start + word.text.size())
            continue;
        // The first word under the click decides. A word with a single count adds nothing.
        if (!word.ambiguous())
            return;
        QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        QList<QAction *> added;
        // A count is shown ticked only when the poet chose it. Otherwise "Compte habituel" is the
        // ticked entry.
        const bool chosenByPoet = m_scansion.scanner().overrides().contains({line, index});
        for (const int count : word.counts) {
            const QString caption = word.text + QStringLiteral(" : ")
                + (count == 1 ? QStringLiteral("1 syllabe") : QStringLiteral("%1 syllabes").arg(count));
            auto *action = new QAction(caption, menu);
            action->setCheckable(true);
            action->setChecked(chosenByPoet && word.chosen == count);
            connect(action, &QAction::triggered, this, [this, line, index, count] { chooseWordCount(line, index, count); });
            added << action;
        }
        auto *usual = new QAction(QStringLiteral("Compte habituel"), menu);
        usual->setCheckable(true);
        usual->setChecked(!chosenByPoet);
        connect(usual, &QAction::triggered, this, [this, line, index] { chooseWordCount(line, index, 0); });
        added << usual;
        // The count choices go above the standard edit actions, with a separator between them.
        menu->insertActions(first, added);
        if (first)
            menu->insertSeparator(first);
        return;
    }
}

void FrmAtelier::chooseWordCount(int line, int word, int count)
{
    // A count of 0, sent by "Compte habituel", is what that entry passes to setOverride.
    m_scansion.scanner().setOverride(line, word, count);
    showNewFigures();
}

QStringList FrmAtelier::recentPoems()
{
    return AppGlobals::instance().preferences.recentPoems;
}

void FrmAtelier::buildRecentMenu()
{
    MnuRecents = new QMenu(this);
    MnuRecents->setObjectName(QStringLiteral("MnuRecents"));
    connect(MnuRecents, &QMenu::aboutToShow, this, &FrmAtelier::fillRecentMenu);
    connect(CmdRecents, &QPushButton::clicked, this, [this] {
        MnuRecents->popup(CmdRecents->mapToGlobal(QPoint(0, CmdRecents->height())));
    });
    fillRecentMenu();
}

// Read again each time: another workbench window may have opened a poem since.
void FrmAtelier::fillRecentMenu()
{
    // The menu is cleared and rebuilt each time.
    MnuRecents->clear();
    const QStringList paths = recentPoems();
    for (const QString &path : paths) {
        QAction *action = MnuRecents->addAction(QFileInfo(path).fileName());
        action->setToolTip(path);
        action->setData(path);
        // Opened through openFile, so the one-window rule and the save prompt apply.
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    if (paths.isEmpty())
        MnuRecents->addAction(QStringLiteral("Aucun poème récent"))->setEnabled(false);
    MnuRecents->setToolTipsVisible(true);
}

void FrmAtelier::rememberRecent(const QString &path)
{
    // The absolute path moves to the front without duplicates, and the list is cut to
    // RecentPoemsKept.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList &paths = AppGlobals::instance().preferences.recentPoems;
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > RecentPoemsKept)
        paths.removeLast();
}

void FrmAtelier::forgetRecent(const QString &path)
{
    // Compared as an absolute path, the form in which rememberRecent stored it.
    AppGlobals::instance().preferences.recentPoems.removeAll(QFileInfo(path).absoluteFilePath());
}
