// The workbench's file handling: open, save, save as, new poem, the safety
// copy and the recent poems. Each step is a function of its own, so that a
// check before or after it has one place to go.
#include "ui/atelier/FrmAtelier.h"

#include "lexicon/AppGlobals.h"
#include "verse/PoemFile.h"
#include "verse/PoemFileName.h"

#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>

// Stops any pending safety copy for the text being replaced, then clears the modified flag after
// setting the text, so a freshly loaded text counts as unchanged.
void FrmAtelier::loadText(const QString &text)
{
    m_recoveryTimer.stop();
    TxtPoeme->setPlainText(text);
    TxtPoeme->document()->setModified(false);
    showTitle();
}

bool FrmAtelier::openFile(const QString &path)
{
    // A file already held by another window is never loaded a second time; that window comes
    // forward and this one keeps its poem.
    if (FrmAtelier *other = windowFor(path); other && other != this) {
        other->bringForward();
        return false;
    }
    // The file is read before the poet is asked about unsaved changes, so an unreadable file
    // leaves the current poem alone and asks nothing. A failed read also drops the path from the
    // recent poems.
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
    // The old poem's copy is discarded before the recovery is pointed at the new path. The path is
    // stored in absolute form, the same form the recent list uses. The disk state read here is
    // what saveAs later compares against to spot outside changes.
    m_recovery.discard();
    m_path = QFileInfo(path).absoluteFilePath();
    m_diskState = poem.state;
    m_recovery.setPoem(m_path, m_windowName);
    loadText(poem.text);
    rememberRecent(m_path);
    return true;
}

bool FrmAtelier::reload()
{
    // A poem without a file has nothing to reload. A failed read keeps the text here unchanged.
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
    // Starts in the current poem's folder, or in the default folder for a poem with no file.
    const QString folder = m_path.isEmpty() ? PoemFileName::defaultFolder() : QFileInfo(m_path).absolutePath();
    if (const QString path = chooseFile(false, folder); !path.isEmpty())
        openFile(path);
}

void FrmAtelier::newPoem()
{
    if (!settleUnsavedChanges())
        return;
    // The same steps as takeFile, but with no path, an empty disk state and an empty text.
    m_recovery.discard();
    m_path.clear();
    m_diskState = {};
    m_recovery.setPoem(QString(), m_windowName);
    loadText(QString());
}

void FrmAtelier::takeRecovered(const PoemRecovery::Copy &copy)
{
    // Asks nothing about the current text: adopt makes the existing copy this window's own, and
    // loadText then replaces the text.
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
    // A poem with no file goes through the file chooser.
    if (m_path.isEmpty())
        return saveAsChosen();
    return saveAs(m_path);
}

QString FrmAtelier::suggestedSavePath() const
{
    return m_path.isEmpty() ? PoemFileName::suggestedNewPath() : m_path;
}

bool FrmAtelier::saveAsChosen()
{
    const QString chosen = chooseFile(true, suggestedSavePath());
    // An empty choice means the poet cancelled; nothing is saved and the result is false.
    return !chosen.isEmpty() && saveAs(PoemFileName::withTextExtension(chosen));
}

bool FrmAtelier::saveAs(const QString &path)
{
    // Writing over a file that another window holds would leave two windows with diverging
    // versions, so the save is refused.
    if (FrmAtelier *other = windowFor(path); other && other != this) {
        tell(QStringLiteral("Le poème « %1 » est ouvert dans une autre fenêtre de l'atelier. "
                            "Enregistrez-le sous un autre nom, ou fermez d'abord cette fenêtre.")
                 .arg(QFileInfo(path).fileName()));
        other->bringForward();
        return false;
    }
    // Only the window's own file is checked against its disk state; saving under another name
    // skips the question. Reload and Cancel both return false, so the text is not written.
    const bool samePoem = !m_path.isEmpty() && PoemFileName::identity(path) == PoemFileName::identity(m_path);
    if (samePoem && m_diskState.changedOnDisk(path)) {
        const DiskChoice choice = askChangedOnDisk(
            QStringLiteral("Le fichier « %1 » a été modifié par un autre programme depuis son ouverture. "
                           "Enregistrer quand même (ses changements seront perdus), le recharger "
                           "(les changements faits ici seront perdus), ou annuler ?")
                .arg(QFileInfo(path).fileName()));
        if (choice == DiskChoice::Reload)
            reload();
        if (choice != DiskChoice::SaveAnyway)
            return false;
    }
    QString error;
    PoemDiskState written;
    // written takes the file's state after this write, so the next save compares against it rather
    // than against the earlier read.
    if (!PoemFile::save(path, TxtPoeme->toPlainText(), &error, &written)) {
        tell(error);
        return false;
    }
    // The copy tied to the old path is discarded and future copies follow the new path, so a save
    // under a new name leaves no stale copy behind.
    m_recoveryTimer.stop();
    m_recovery.discard();
    m_path = QFileInfo(path).absoluteFilePath();
    m_diskState = written;
    m_recovery.setPoem(m_path, m_windowName);
    rememberRecent(m_path);
    TxtPoeme->document()->setModified(false);
    showTitle();
    return true;
}

void FrmAtelier::writeRecoveryNow()
{
    // An unchanged poem needs no copy.
    if (!isModified())
        return;
    QString error;
    if (m_recovery.write(TxtPoeme->toPlainText(), &error)) {
        LblSecours->setText(QStringLiteral("Copie de secours faite"));
        LblSecours->setForegroundRole(QPalette::PlaceholderText);
        LblSecours->setFont(QFont());
        LblSecours->setToolTip(m_recovery.copyPath());
        // A success resets the flag, so a later failure is told again.
        m_recoveryFailureTold = false;
        return;
    }
    // Said plainly, and once: the poem is then only in this window.
    LblSecours->setText(QStringLiteral("Copie de secours impossible : enregistrez le poème"));
    // The red, bold label stays until the next successful copy.
    QPalette alarm = LblSecours->palette();
    alarm.setColor(QPalette::WindowText, QColor(176, 0, 0));
    LblSecours->setPalette(alarm);
    LblSecours->setForegroundRole(QPalette::WindowText);
    QFont bold = LblSecours->font();
    bold.setBold(true);
    LblSecours->setFont(bold);
    LblSecours->setToolTip(error);
    // The label is updated on each failure, but the message box appears only on the first failure
    // in a row.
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
    const auto answer = ask(QStringLiteral("Le poème « %1 » a été modifié. Enregistrer les changements ?").arg(poemName()),
                            QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel);
    // The result of save is passed on, so a cancelled chooser or a failed write keeps the poem
    // open.
    if (answer == QMessageBox::Save)
        return save();
    if (answer == QMessageBox::Discard) {
        // Discarding also clears the flag, so a later check, on closing for example, does not ask
        // again.
        m_recoveryTimer.stop();
        m_recovery.discard();
        TxtPoeme->document()->setModified(false);
        return true;
    }
    return false;
}

QStringList FrmAtelier::recentPoems()
{
    return AppGlobals::instance().preferences.recentPoems;
}

// Read again each time: another workbench window may have opened a poem since.
void FrmAtelier::fillRecentMenu()
{
    // Cleared first, otherwise every refill would add the entries again.
    MnuRecents->clear();
    const QStringList paths = recentPoems();
    int number = 1;
    for (const QString &path : paths) {
        // The number is the menu's key; a "&" of the name is shown as written.
        QString caption = QFileInfo(path).fileName();
        // For example, "Rimes & vers.txt" in second place becomes "&2 Rimes && vers.txt", which
        // shows its single "&" and uses 2 as the key.
        caption.replace(QLatin1Char('&'), QStringLiteral("&&"));
        QAction *action = MnuRecents->addAction(QStringLiteral("&%1 %2").arg(number++).arg(caption));
        action->setToolTip(path);
        action->setData(path);
        connect(action, &QAction::triggered, this, [this, path] { openFile(path); });
    }
    if (paths.isEmpty())
        MnuRecents->addAction(QStringLiteral("Aucun poème récent"))->setEnabled(false);
    MnuRecents->setToolTipsVisible(true);
}

void FrmAtelier::rememberRecent(const QString &path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    QStringList &paths = AppGlobals::instance().preferences.recentPoems;
    // Removing before prepending moves a known path to the front instead of listing it twice. With
    // five entries, a new path makes six and the oldest is dropped.
    paths.removeAll(absolute);
    paths.prepend(absolute);
    while (paths.size() > RecentPoemsKept)
        paths.removeLast();
}

void FrmAtelier::forgetRecent(const QString &path)
{
    // Made absolute so that it matches the form in which rememberRecent stored it.
    AppGlobals::instance().preferences.recentPoems.removeAll(QFileInfo(path).absoluteFilePath());
}
