/*
 * A workbench window for writing a poem: a plain-text editor whose lines are scanned for syllables
 * and warnings, shown in a gutter, in a label under the text and in the status bar. Every edit
 * reaches onContentsChange, which hands only the changed lines to the scansion so that its line
 * count stays equal to the editor's block count, and which starts a timer that writes a recovery
 * copy. All windows sit in one registry, so a path opens in one window only, and open() can reuse
 * an empty window or cascade a new one. Rhyme searches leave through rhymeSearchWanted and come
 * back through replaceLastWord on the remembered line.
 */
#include "ui/atelier/FrmAtelier.h"

#include "lexicon/AppGlobals.h"
#include "ui/atelier/AtelierWarnings.h"
#include "ui/atelier/LineSummary.h"
#include "ui/atelier/PoemEditor.h"
#include "ui/atelier/PoemGutter.h"
#include "ui/common/WindowPlaces.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"
#include "verse/PoemFileName.h"

#include <QAccessible>
#include <QApplication>
#include <QGuiApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStatusBar>
#include <QTextBlock>
#include <QVBoxLayout>

namespace {
const QString kWindowTitle = QStringLiteral("Atelier du poème");
const QString kPoemFilter = QStringLiteral("Poèmes (*.txt);;Tous les fichiers (*)");
// The size a window has before open() bounds it to the screen.
constexpr int kDefaultWidth = 760, kDefaultHeight = 620;
// How far a new workbench stands from the last one opened.
constexpr int kCascadeStep = 40;

// Every workbench window, so that a poem is open in one of them only.
QList<FrmAtelier *> &registry()
{
    // Holds every window from construction to destruction, hidden ones too; openWindows filters it
    // down to the visible ones.
    static QList<FrmAtelier *> windows;
    return windows;
}

// "sans titre", then "sans titre 2"…: a new poem's window by a name of its own.
QString nextWindowName()
{
    // Shared by every window and never counts down: after "sans titre" and "sans titre 2" are
    // closed, the next window is still "sans titre 3".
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
    // Cancel is the default. Escape or closing the box also gives Cancel, since that button has
    // the reject role; only the other two buttons change anything.
    box.setDefaultButton(cancel);
    box.exec();
    if (box.clickedButton() == save)
        return FrmAtelier::DiskChoice::SaveAnyway;
    if (box.clickedButton() == reload)
        return FrmAtelier::DiskChoice::Reload;
    return FrmAtelier::DiskChoice::Cancel;
}

// The first local file among the dragged items, if any.
QString droppedFile(const QMimeData *data)
{
    if (!data || !data->hasUrls())
        return {};
    // Remote links are skipped. A drag with no local file gives "", and every drop handler then
    // refuses it.
    for (const QUrl &url : data->urls()) {
        if (url.isLocalFile())
            return url.toLocalFile();
    }
    return {};
}
} // namespace

FrmAtelier::FrmAtelier(const QString &recoveryFolder, QWidget *parent)
    : QMainWindow(parent, Qt::Window), m_recovery(recoveryFolder), m_windowName(nextWindowName())
{
    registry().append(this);
    m_recovery.setPoem(QString(), m_windowName);
    setObjectName(QStringLiteral("FrmAtelier"));
    // Closing the last workbench does not quit the application on its own.
    setAttribute(Qt::WA_QuitOnClose, false);
    // Questions and file choices are held as replaceable members; here each is set to a real
    // dialog parented to this window.
    ask = [this](const QString &text, QMessageBox::StandardButtons buttons) {
        return QMessageBox::question(this, kWindowTitle, text, buttons);
    };
    tell = [this](const QString &text) { QMessageBox::warning(this, kWindowTitle, text); };
    askChangedOnDisk = [this](const QString &text) { return askWhatToDo(this, text); };
    chooseFile = [this](bool saving, const QString &suggested) {
        return saving ? QFileDialog::getSaveFileName(this, QStringLiteral("Enregistrer le poème"), suggested, kPoemFilter)
                      : QFileDialog::getOpenFileName(this, QStringLiteral("Ouvrir un poème"), suggested, kPoemFilter);
    };
    // The saved options are set before build() so that the first figures the gutter draws already
    // follow them.
    m_scansion.scanner().setOptions(AtelierWarnings::fromFlags(AppGlobals::instance().preferences.atelierWarnings));
    // An empty document still has one block, so the scansion starts with one empty line to match
    // it.
    m_scansion.setLines({QString()});
    build();
    // Single shot and restarted on each modifying change, so the copy is written once typing
    // pauses for RecoveryDelayMs.
    m_recoveryTimer.setSingleShot(true);
    m_recoveryTimer.setInterval(RecoveryDelayMs);
    connect(&m_recoveryTimer, &QTimer::timeout, this, &FrmAtelier::writeRecoveryNow);
    NameControlsFromTheirTexts(this);
    resize(kDefaultWidth, kDefaultHeight);
    showTitle();
}

FrmAtelier::~FrmAtelier()
{
    registry().removeAll(this);
}

QList<FrmAtelier *> FrmAtelier::openWindows()
{
    QList<FrmAtelier *> windows;
    for (FrmAtelier *window : std::as_const(registry())) {
        if (window->isVisible())
            windows << window;
    }
    return windows;
}

FrmAtelier *FrmAtelier::windowFor(const QString &path)
{
    if (path.isEmpty())
        return nullptr;
    // Paths are compared by PoemFileName::identity, not as given. A window holding a new poem has
    // no path and never matches.
    const QString wanted = PoemFileName::identity(path);
    for (FrmAtelier *window : std::as_const(registry())) {
        if (!window->m_path.isEmpty() && PoemFileName::identity(window->m_path) == wanted)
            return window;
    }
    return nullptr;
}

void FrmAtelier::bringForward()
{
    Chrome::bringForward(this);
}

FrmAtelier *FrmAtelier::openPoem(const QString &path, QStringList *errors)
{
    // A poem that is already open is brought forward rather than read a second time.
    if (FrmAtelier *window = windowFor(path)) {
        window->bringForward();
        return window;
    }
    const PoemFile::ReadResult poem = PoemFile::read(path);
    if (!poem.ok) {
        if (errors)
            errors->append(poem.error);
        // A poem that cannot be read is taken off the recent list by its absolute path, and its
        // error goes to errors when errors is given.
        AppGlobals::instance().preferences.recentPoems.removeAll(QFileInfo(path).absoluteFilePath());
        return nullptr;
    }
    // open() may hand back an empty untitled window, which then takes the file.
    FrmAtelier *window = open();
    window->takeFile(path, poem);
    return window;
}

void FrmAtelier::keepAllUnsaved()
{
    // Every registered window, visible or not, writes its copy at once without waiting for its
    // timer.
    for (FrmAtelier *window : std::as_const(registry()))
        window->writeRecoveryNow();
}

bool FrmAtelier::isEmptyPoem() const
{
    return m_path.isEmpty() && !isModified() && TxtPoeme->document()->isEmpty();
}

FrmAtelier *FrmAtelier::open()
{
    // A visible empty untitled window is reused before any new window is made.
    const QList<FrmAtelier *> others = openWindows();
    for (FrmAtelier *other : others) {
        if (other->isEmptyPoem()) {
            other->bringForward();
            other->TxtPoeme->setFocus();
            return other;
        }
    }
    auto *window = new FrmAtelier;
    // Deleted on close, so its destructor takes it out of the registry.
    window->setAttribute(Qt::WA_DeleteOnClose);
    // Never larger than the screen's free area (a small screen, a scale of 200 %).
    const QScreen *screen = others.isEmpty() ? QGuiApplication::primaryScreen() : others.last()->screen();
    const QRect area = screen ? screen->availableGeometry() : QRect();
    // At most nine tenths of the free area: on a 1280 × 600 area, the default 760 × 620 becomes
    // 760 × 540.
    if (area.isValid())
        window->resize(window->size().boundedTo(area.size() * 9 / 10));
    if (others.isEmpty()) {
        // The first window is centred across the area and placed a third of the way down; the max
        // keeps its top inside the area.
        if (area.isValid())
            window->move(area.x() + (area.width() - window->width()) / 2,
                         area.y() + std::max(0, (area.height() - window->height()) / 3));
    } else {
        // Down and to the right of the last one, back to the top left of the
        // screen when that would leave it.
        const QRect last = others.last()->frameGeometry();
        // For example, a last window framed at (100, 100) puts the new one at (140, 140); if that
        // would cross the area's right or bottom edge, the new window goes 20, 20 from the area's
        // top left.
        QPoint place = last.topLeft() + QPoint(kCascadeStep, kCascadeStep);
        if (const QScreen *screen = others.last()->screen()) {
            const QRect area = screen->availableGeometry();
            if (place.x() + window->width() > area.right() || place.y() + window->height() > area.bottom())
                place = area.topLeft() + QPoint(kCascadeStep / 2, kCascadeStep / 2);
        }
        window->move(place);
    }
    // The first one where the poet last left a workbench, and as large;
    // every one keeps its place as it moves.
    if (others.isEmpty())
        WindowPlaces::restore(window, QStringLiteral("atelier"));
    else
        WindowPlaces::follow(window, QStringLiteral("atelier"));
    window->show();
    window->activateWindow();
    window->TxtPoeme->setFocus();
    return window;
}

QList<FrmAtelier *> FrmAtelier::offerRecoveredPoems(const QString &folder)
{
    QList<FrmAtelier *> windows;
    const PoemRecovery recovery(folder);
    for (const PoemRecovery::Copy &copy : recovery.pending()) {
        // The copy's time is shown in local time, with French month names.
        const QString when = QLocale(QLocale::French).toString(copy.written.toLocalTime(), QStringLiteral("d MMMM yyyy 'à' HH:mm"));
        const auto answer = QMessageBox::question(
            nullptr, kWindowTitle,
            QStringLiteral("Un poème non enregistré, « %1 », a été gardé le %2. Le reprendre ?").arg(copy.shownName(), when),
            QMessageBox::Yes | QMessageBox::No);
        // Any answer but Yes, including closing the question, discards the copy before the next
        // one is offered.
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
    auto *central = new QWidget(this);
    central->setObjectName(QStringLiteral("ZoneCentrale"));
    auto *layout = new QVBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);

    auto *editor = new PoemEditor(central);
    TxtPoeme = editor;
    TxtPoeme->setObjectName(QStringLiteral("TxtPoeme"));
    TxtPoeme->setAccessibleName(QStringLiteral("Poème"));
    TxtPoeme->setAccessibleDescription(QStringLiteral("Le texte du poème, un vers par ligne"));
    // With no wrapping, one block is one verse, so block numbers serve as line numbers for the
    // scansion, the gutter and the labels.
    TxtPoeme->setLineWrapMode(QPlainTextEdit::NoWrap);
    QFont font = TxtPoeme->font();
    // The font is a third larger than the default; the gutter and the cut label share it.
    font.setPointSizeF(font.pointSizeF() * 4 / 3);
    TxtPoeme->setFont(font);
    Gutter = new PoemGutter(editor, m_scansion);
    Gutter->setFont(font);
    layout->addWidget(TxtPoeme);
    // The current line as the count read it, syllable by syllable.
    LblDecoupe = new QLabel(central);
    LblDecoupe->setObjectName(QStringLiteral("LblDecoupe"));
    LblDecoupe->setAccessibleName(QStringLiteral("D\u00E9coupage du vers"));
    LblDecoupe->setTextInteractionFlags(Qt::TextSelectableByMouse);
    LblDecoupe->setContentsMargins(6, 2, 6, 2);
    LblDecoupe->setFont(font);
    layout->addWidget(LblDecoupe);
    setCentralWidget(central);

    LblEtat = new QLabel(this);
    LblEtat->setObjectName(QStringLiteral("LblEtat"));
    LblSecours = new QLabel(this);
    LblSecours->setObjectName(QStringLiteral("LblSecours"));
    LblSecours->setForegroundRole(QPalette::PlaceholderText);
    statusBar()->addWidget(LblEtat, 1);
    statusBar()->addPermanentWidget(LblSecours);

    buildTools();
    buildActions();
    buildWarningsMenu();
    buildMenus();
    buildToolBar();

    // A text file dropped on the window or the editor opens in it.
    setAcceptDrops(true);
    // The editor's viewport receives drags before the window does and would treat a dropped file
    // as text; the filter sends a local file to openFile instead.
    TxtPoeme->viewport()->installEventFilter(this);

    TxtPoeme->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(TxtPoeme, &QWidget::customContextMenuRequested, this, &FrmAtelier::showEditorMenu);
    // contentsChange gives the position and the lengths that onContentsChange needs in order to
    // rescan only the touched lines.
    connect(TxtPoeme->document(), &QTextDocument::contentsChange, this, &FrmAtelier::onContentsChange);
    connect(TxtPoeme, &QPlainTextEdit::cursorPositionChanged, this, &FrmAtelier::showCurrentLineState);
    connect(TxtPoeme, &QPlainTextEdit::cursorPositionChanged, this, &FrmAtelier::announceCurrentLine);
    connect(TxtPoeme->document(), &QTextDocument::modificationChanged, this, &FrmAtelier::showTitle);
    setFocusProxy(TxtPoeme);
}

bool FrmAtelier::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == TxtPoeme->viewport()) {
        switch (event->type()) {
        case QEvent::DragEnter:
        case QEvent::DragMove: {
            auto *drag = static_cast<QDragMoveEvent *>(event);
            if (!droppedFile(drag->mimeData()).isEmpty()) {
                drag->acceptProposedAction();
                // Returning true hides the event from the editor. Drags without a local file fall
                // through to the editor and behave as text drags.
                return true;
            }
            break;
        }
        case QEvent::Drop: {
            auto *drop = static_cast<QDropEvent *>(event);
            if (const QString path = droppedFile(drop->mimeData()); !path.isEmpty()) {
                drop->acceptProposedAction();
                openFile(path);
                return true;
            }
            break;
        }
        default:
            break;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void FrmAtelier::dragEnterEvent(QDragEnterEvent *event)
{
    // Drops on parts of the window outside the editor arrive here.
    if (!droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void FrmAtelier::dropEvent(QDropEvent *event)
{
    if (const QString path = droppedFile(event->mimeData()); !path.isEmpty()) {
        event->acceptProposedAction();
        openFile(path);
    }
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
    // Kept for the next change, whose removed line count is worked out against it.
    m_blockCount = newCount;
    // The editor's report of a whole-text change can be off; never show figures out of step.
    if (m_scansion.lineCount() != newCount)
        m_scansion.setLines(document->toPlainText().split(u'\n'));
    Gutter->update();
    showCurrentLineState();
    announceCurrentLine();
    // An undo that returns to the saved text leaves the document unmodified and schedules no copy.
    if (document->isModified())
        m_recoveryTimer.start();
}

void FrmAtelier::showCurrentLineState()
{
    const int line = TxtPoeme->textCursor().blockNumber();
    const LineFigures &figures = m_scansion.figures(line);
    // A blank line clears both labels. Otherwise the status shows the syllable count or, when
    // there are warnings, the warnings joined by semicolons.
    LblDecoupe->setText(figures.blank ? QString() : m_scansion.cut(line));
    if (figures.blank)
        LblEtat->setText(QString());
    else if (figures.warnings.isEmpty())
        LblEtat->setText(QStringLiteral("%1 syllabes").arg(figures.syllables));
    else
        LblEtat->setText(figures.warnings.join(QStringLiteral(" ; ")));
}

// A screen reader hears the new line's figures: the editor's description
// says them, and the change is announced.
void FrmAtelier::announceCurrentLine()
{
    const int line = TxtPoeme->textCursor().blockNumber();
    const QString summary = LineSummary::spoken(line, m_scansion.figures(line));
    // Moving within the same line while its figures are unchanged stays silent; a new line, or new
    // figures for the same line, is announced.
    if (line == m_announcedLine && TxtPoeme->accessibleDescription() == summary)
        return;
    m_announcedLine = line;
    TxtPoeme->setAccessibleDescription(summary);
    Gutter->setAccessibleDescription(summary);
    QAccessibleEvent event(TxtPoeme, QAccessible::DescriptionChanged);
    QAccessible::updateAccessibility(&event);
}

QString FrmAtelier::poemName() const
{
    return m_path.isEmpty() ? m_windowName : QFileInfo(m_path).fileName();
}

// "[*]" is where the desktop shows the modified mark.
void FrmAtelier::showTitle()
{
    // For example "sans titre[*] – Atelier du poème".
    setWindowTitle(poemName() + QStringLiteral("[*] – ") + kWindowTitle);
    setWindowModified(isModified());
}

bool FrmAtelier::isModified() const
{
    return TxtPoeme->document()->isModified();
}

void FrmAtelier::closeEvent(QCloseEvent *event)
{
    if (settleUnsavedChanges()) {
        // Saved, dropped or changed back: its copy has nothing left to keep.
        m_recoveryTimer.stop();
        m_recovery.discard();
        event->accept();
    } else {
        // While the unsaved changes are not settled, the window stays open.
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
    const int metre = m_scansion.metreOf(line);
    int syllables = 0;
    // Example: a 12-syllable metre, a line counting 11 and a last word of 2 asks for words of 3. A
    // line counting 15 gives -1, which is sent as 0, as for a line on the metre or a line with no
    // metre.
    if (metre > 0 && figures.syllables != metre)
        syllables = m_scansion.lastWordSyllables(line) + metre - figures.syllables;
    // The line is remembered, so replaceLastWord edits it even if the cursor has moved since.
    m_searchLine = line;
    emit rhymeSearchWanted(word, m_scansion.wantedGenre(line), syllables > 0 ? syllables : 0);
}

void FrmAtelier::replaceLastWord(const QString &word)
{
    const QTextBlock block = TxtPoeme->document()->findBlockByNumber(m_searchLine);
    if (!block.isValid() || word.isEmpty())
        return;
    // Only letters match: in "de l'amour," the last run is "amour", and the comma stays after the
    // new word.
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
    // The cursor is left after the inserted word.
    TxtPoeme->setTextCursor(cursor);
}

void FrmAtelier::setVerseOptions(const VerseOptions &options)
{
    m_scansion.scanner().setOptions(options);
    // The options are kept in the preferences as the flag string.
    AppGlobals::instance().preferences.atelierWarnings = AtelierWarnings::toFlags(options);
    const QList<QAction *> actions = MnuAlertes->actions();
    const QList<AtelierWarnings::Check> &checks = AtelierWarnings::checks();
    // The menu's first actions are matched to the checks by position. Blocking their signals keeps
    // the new check states from being taken as the poet's clicks.
    for (qsizetype i = 0; i < actions.size() && i < checks.size(); ++i) {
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
    // The standard menu is owned here and deleted after exec, together with the actions added to
    // it.
    std::unique_ptr<QMenu> menu(TxtPoeme->createStandardContextMenu(point));
    const int position = TxtPoeme->cursorForPosition(point).position();
    addWordCountActions(menu.get(), position);
    addSpellingActions(menu.get(), position);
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
    const LineScan &scan = lines.at(line).scan;
    const QList<ScannedWord> &words = scan.words;
    for (int index = 0; index < words.size(); ++index) {
        const ScannedWord &word = words.at(index);
        // Both ends count, so a click just after a word's last letter still picks that word.
        if (column < word.start || column > word.start + word.length)
            continue;
        // The readings verse allows, and the one the poet may force.
        QList<int> counts = word.counts.toList();
        if (word.forced > 0 && !counts.contains(word.forced))
            counts.append(word.forced);
        // A word with only one reading offers no choice.
        if (counts.size() < 2)
            return;
        // The counts are placed first, before the standard actions, with a separator between them.
        QAction *first = menu->actions().isEmpty() ? nullptr : menu->actions().first();
        QList<QAction *> added;
        const bool chosenByPoet = m_scansion.scanner().overrides().contains({line, index});
        for (const int count : std::as_const(counts)) {
            const QString caption = scan.wordText(index).toString() + QStringLiteral(" : ")
                + (count == 1 ? QStringLiteral("1 syllabe") : QStringLiteral("%1 syllabes").arg(count));
            auto *action = new QAction(caption, menu);
            action->setCheckable(true);
            // A count is checked only when the poet chose it; otherwise the usual-count entry is
            // checked.
            action->setChecked(chosenByPoet && word.chosen == count);
            connect(action, &QAction::triggered, this, [this, line, index, count] { chooseWordCount(line, index, count); });
            added << action;
        }
        auto *usual = new QAction(QStringLiteral("Compte habituel"), menu);
        usual->setCheckable(true);
        usual->setChecked(!chosenByPoet);
        // The usual-count entry passes 0 as its count.
        connect(usual, &QAction::triggered, this, [this, line, index] { chooseWordCount(line, index, 0); });
        added << usual;
        menu->insertActions(first, added);
        if (first)
            menu->insertSeparator(first);
        return;
    }
}

void FrmAtelier::chooseWordCount(int line, int word, int count)
{
    m_scansion.scanner().setOverride(line, word, count);
    // showNewFigures recounts, then redraws the gutter and the current line's labels.
    showNewFigures();
}
