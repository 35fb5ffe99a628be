// The workbench's commands: one action each, with its usual shortcut, put
// in the menu bar (Fichier, Édition, Poème, Aide) and the toolbar.
#include "ui/atelier/FrmAtelier.h"

#include "lexicon/AppGlobals.h"
#include "ui/atelier/AtelierWarnings.h"
#include "ui/atelier/FindReplaceDialog.h"
#include "ui/atelier/SpellingUnderline.h"
#include "ui/windows/FrmPropos.h"
#include "ui/windows/HelpSite.h"

#include <QAction>
#include <QIcon>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QStyle>
#include <QToolBar>
#include <QToolButton>

namespace {
// The desktop theme's icon, or the style's own where the theme has none.
QIcon themeIcon(const QWidget *window, const char *name, QStyle::StandardPixmap fallback)
{
    // QIcon::fromTheme returns the fallback when the icon theme has no icon by that name, so
    // toolbar buttons still get an image on desktops without a theme.
    return QIcon::fromTheme(QString::fromLatin1(name), window->style()->standardIcon(fallback));
}

// The tooltip says the shortcut, the way the menu shows it.
void addShortcutToTip(QAction *action)
{
    // The mnemonic ampersand and the ellipsis are stripped, so "&Ouvrir…" with its shortcut gives
    // a tip like "Ouvrir (Ctrl+O)" in the platform's own spelling of the keys.
    QString tip = action->text();
    tip.remove(QLatin1Char('&'));
    tip.remove(QStringLiteral("…"));
    // Actions without a shortcut, such as À propos, keep the bare caption as their tip.
    if (!action->shortcut().isEmpty())
        tip += QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    // A later setToolTip replaces this one, as for Souligner, Chiffres des vers and Chercher une
    // rime, whose own tips spell the shortcut out themselves.
    action->setToolTip(tip);
}
} // namespace

// Every action is parented to the window. TxtPoeme must already exist here, since the Édition
// actions connect straight to it, and Underline must exist before Souligner is first toggled,
// since its slot uses Underline then.
void FrmAtelier::buildActions()
{
    // The slot may be a member function or a lambda. triggered carries the checked state, which a
    // lambda taking a bool receives (Souligner) and the others ignore. The tooltip is built last
    // so that it includes the keys just set.
    const auto make = [this](const QString &caption, const QKeySequence &keys, auto slot) {
        auto *action = new QAction(caption, this);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        addShortcutToTip(action);
        return action;
    };
    // The standard key sequences take each platform's own binding, for example Ctrl+N or Cmd+N.
    ActNouveau = make(QStringLiteral("&Nouveau"), QKeySequence::New, &FrmAtelier::newPoem);
    ActNouveau->setIcon(themeIcon(this, "document-new", QStyle::SP_FileIcon));
    ActOuvrir = make(QStringLiteral("&Ouvrir…"), QKeySequence::Open, &FrmAtelier::askToOpen);
    ActOuvrir->setIcon(themeIcon(this, "document-open", QStyle::SP_DialogOpenButton));
    ActEnregistrer = make(QStringLiteral("&Enregistrer"), QKeySequence::Save, &FrmAtelier::save);
    ActEnregistrer->setIcon(themeIcon(this, "document-save", QStyle::SP_DialogSaveButton));
    ActEnregistrerSous = make(QStringLiteral("Enregistrer &sous…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S),
                              &FrmAtelier::saveAsChosen);
    ActEnregistrerSous->setIcon(QIcon::fromTheme(QStringLiteral("document-save-as")));
    // Fermer closes only this window through QWidget::close; Quitter goes through quitWanted
    // instead.
    ActFermer = make(QStringLiteral("&Fermer"), QKeySequence(Qt::CTRL | Qt::Key_W), &QWidget::close);
    ActFermer->setIcon(QIcon::fromTheme(QStringLiteral("window-close")));
    ActQuitter = make(QStringLiteral("&Quitter Versalune"), QKeySequence(Qt::CTRL | Qt::Key_Q), &FrmAtelier::quitWanted);
    ActQuitter->setIcon(QIcon::fromTheme(QStringLiteral("application-exit")));

    // The Édition actions are built by hand because their slots belong to the editor, not the
    // window. Undo and redo start disabled and are then kept in step with the editor's own
    // signals.
    ActAnnuler = new QAction(themeIcon(this, "edit-undo", QStyle::SP_ArrowBack), QStringLiteral("&Annuler"), this);
    ActAnnuler->setShortcut(QKeySequence::Undo);
    ActAnnuler->setEnabled(false);
    connect(ActAnnuler, &QAction::triggered, TxtPoeme, &QPlainTextEdit::undo);
    connect(TxtPoeme, &QPlainTextEdit::undoAvailable, ActAnnuler, &QAction::setEnabled);
    ActRetablir = new QAction(themeIcon(this, "edit-redo", QStyle::SP_ArrowForward), QStringLiteral("&Rétablir"), this);
    ActRetablir->setShortcut(QKeySequence::Redo);
    ActRetablir->setEnabled(false);
    connect(ActRetablir, &QAction::triggered, TxtPoeme, &QPlainTextEdit::redo);
    connect(TxtPoeme, &QPlainTextEdit::redoAvailable, ActRetablir, &QAction::setEnabled);
    ActCouper = new QAction(QIcon::fromTheme(QStringLiteral("edit-cut")), QStringLiteral("Co&uper"), this);
    ActCouper->setShortcut(QKeySequence::Cut);
    ActCouper->setEnabled(false);
    connect(ActCouper, &QAction::triggered, TxtPoeme, &QPlainTextEdit::cut);
    ActCopier = new QAction(QIcon::fromTheme(QStringLiteral("edit-copy")), QStringLiteral("&Copier"), this);
    ActCopier->setShortcut(QKeySequence::Copy);
    ActCopier->setEnabled(false);
    connect(ActCopier, &QAction::triggered, TxtPoeme, &QPlainTextEdit::copy);
    // copyAvailable is true while some text is selected, and Couper and Copier both follow it;
    // Coller and Tout sélectionner stay enabled.
    connect(TxtPoeme, &QPlainTextEdit::copyAvailable, ActCouper, &QAction::setEnabled);
    connect(TxtPoeme, &QPlainTextEdit::copyAvailable, ActCopier, &QAction::setEnabled);
    ActColler = new QAction(QIcon::fromTheme(QStringLiteral("edit-paste")), QStringLiteral("C&oller"), this);
    ActColler->setShortcut(QKeySequence::Paste);
    connect(ActColler, &QAction::triggered, TxtPoeme, &QPlainTextEdit::paste);
    ActToutSelectionner = new QAction(QStringLiteral("&Tout sélectionner"), this);
    ActToutSelectionner->setShortcut(QKeySequence::SelectAll);
    connect(ActToutSelectionner, &QAction::triggered, TxtPoeme, &QPlainTextEdit::selectAll);
    // These tips are set only now, after each shortcut, so that they name the keys.
    for (QAction *action : {ActAnnuler, ActRetablir, ActCouper, ActCopier, ActColler, ActToutSelectionner})
        addShortcutToTip(action);

    ActImprimer = make(QStringLiteral("&Imprimer…"), QKeySequence::Print, &FrmAtelier::printPoem);
    ActImprimer->setIcon(QIcon::fromTheme(QStringLiteral("document-print")));
    // The toolbar shows the icon text "Imprimer", without the menu's mnemonic or ellipsis.
    ActImprimer->setIconText(QStringLiteral("Imprimer"));
    ActExporterPdf = make(QStringLiteral("E&xporter en PDF…"), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_E),
                          &FrmAtelier::exportPdf);
    ActExporterPdf->setIcon(QIcon::fromTheme(QStringLiteral("application-pdf")));
    // The same dialog opens for finding only (false) or with replacing (true).
    ActRechercher = make(QStringLiteral("Rec&hercher…"), QKeySequence::Find, [this] { showFind(false); });
    ActRechercher->setIcon(themeIcon(this, "edit-find", QStyle::SP_FileDialogContentsView));
    ActRemplacer = make(QStringLiteral("Rem&placer…"), QKeySequence(Qt::CTRL | Qt::Key_H), [this] { showFind(true); });
    ActRemplacer->setIcon(QIcon::fromTheme(QStringLiteral("edit-find-replace")));
    // Next and previous go through findDialog(), which creates the dialog on first use, so the
    // keys work even before the search window has been opened.
    ActSuivant = make(QStringLiteral("Occurrence &suivante"), QKeySequence::FindNext, [this] { findDialog()->findNext(); });
    ActPrecedent = make(QStringLiteral("Occurrence précé&dente"), QKeySequence::FindPrevious,
                        [this] { findDialog()->findPrevious(); });
    ActSouligner = make(QStringLiteral("&Souligner les mots inconnus"), QKeySequence(),
                        [this](bool on) { Underline->setEnabled(on); });
    ActSouligner->setCheckable(true);
    // setChecked emits toggled, not triggered, so the slot does not run here and Underline is not
    // touched at this point.
    ActSouligner->setChecked(true);
    ActSouligner->setToolTip(QStringLiteral("Souligner les mots que les listes d'orthographe ne connaissent pas"));
    ActTableVers = make(QStringLiteral("&Chiffres des vers…"), QKeySequence(Qt::CTRL | Qt::Key_I), &FrmAtelier::showVerseTable);
    ActTableVers->setToolTip(QStringLiteral("Le compte, la rime, le genre et les alertes de chaque vers, en tableau (Ctrl+I)"));
    // Made without make because it has no slot: printedPoem reads its checked state each time a
    // poem is printed or exported. It starts unchecked.
    ActChiffresImpression = new QAction(QStringLiteral("Chiffres dans la &marge à l'impression"), this);
    ActChiffresImpression->setCheckable(true);
    ActRime = make(QStringLiteral("Chercher une &rime"), QKeySequence(Qt::CTRL | Qt::Key_R),
                   &FrmAtelier::searchRhymeForCurrentLine);
    ActRime->setToolTip(QStringLiteral("Chercher dans la fenêtre principale une rime au dernier mot du vers (Ctrl+R)"));
    ActAide = make(QStringLiteral("&Aide de l'atelier"), QKeySequence::HelpContents,
                   [] { HelpSite::open(AppGlobals::instance().appDir, HelpSite::Section::Atelier); });
    ActAPropos = make(QStringLiteral("À &propos de Versalune"), QKeySequence(), [] { FrmPropos::open(nullptr); });

    // The editor's own keys (Ctrl+Z, Ctrl+C…) act first where the editor has
    // the focus; the window's actions act from anywhere else in it.
    addActions({ActNouveau, ActOuvrir, ActEnregistrer, ActEnregistrerSous, ActFermer, ActQuitter, ActImprimer, ActExporterPdf,
                ActRechercher, ActRemplacer, ActSuivant, ActPrecedent, ActRime, ActTableVers});
}

void FrmAtelier::buildMenus()
{
    MnuFichier = menuBar()->addMenu(QStringLiteral("&Fichier"));
    MnuFichier->setObjectName(QStringLiteral("MnuFichier"));
    MnuFichier->addAction(ActNouveau);
    MnuFichier->addAction(ActOuvrir);
    // The recent list is rebuilt each time the submenu is about to open, and filled once now so
    // that it has entries from the start.
    MnuRecents = MnuFichier->addMenu(QStringLiteral("Poèmes &récents"));
    MnuRecents->setObjectName(QStringLiteral("MnuRecents"));
    connect(MnuRecents, &QMenu::aboutToShow, this, &FrmAtelier::fillRecentMenu);
    fillRecentMenu();
    MnuFichier->addSeparator();
    MnuFichier->addAction(ActEnregistrer);
    MnuFichier->addAction(ActEnregistrerSous);
    MnuFichier->addSeparator();
    MnuFichier->addAction(ActImprimer);
    MnuFichier->addAction(ActExporterPdf);
    MnuFichier->addSeparator();
    MnuFichier->addAction(ActFermer);
    MnuFichier->addAction(ActQuitter);

    MnuEdition = menuBar()->addMenu(QStringLiteral("É&dition"));
    MnuEdition->setObjectName(QStringLiteral("MnuEdition"));
    MnuEdition->addAction(ActAnnuler);
    MnuEdition->addAction(ActRetablir);
    MnuEdition->addSeparator();
    MnuEdition->addAction(ActCouper);
    MnuEdition->addAction(ActCopier);
    MnuEdition->addAction(ActColler);
    MnuEdition->addAction(ActToutSelectionner);
    MnuEdition->addSeparator();
    MnuEdition->addAction(ActRechercher);
    MnuEdition->addAction(ActRemplacer);
    MnuEdition->addAction(ActSuivant);
    MnuEdition->addAction(ActPrecedent);

    MnuPoeme = menuBar()->addMenu(QStringLiteral("&Poème"));
    MnuPoeme->setObjectName(QStringLiteral("MnuPoeme"));
    MnuPoeme->addAction(ActRime);
    // MnuAlertes must already exist, so buildWarningsMenu has to run before this; the same menu
    // also sits behind the toolbar's Alertes button.
    MnuPoeme->addMenu(MnuAlertes);
    MnuPoeme->addAction(ActTableVers);
    MnuPoeme->addSeparator();
    MnuPoeme->addAction(ActSouligner);
    MnuPoeme->addAction(ActChiffresImpression);

    MnuAide = menuBar()->addMenu(QStringLiteral("&Aide"));
    MnuAide->setObjectName(QStringLiteral("MnuAide"));
    MnuAide->addAction(ActAide);
    MnuAide->addAction(ActAPropos);
}

void FrmAtelier::buildToolBar()
{
    BarOutils = addToolBar(QStringLiteral("Outils"));
    // QMainWindow::saveState needs a toolbar's object name to store and restore it.
    BarOutils->setObjectName(QStringLiteral("BarOutils"));
    BarOutils->setMovable(false);
    BarOutils->addAction(ActNouveau);
    BarOutils->addAction(ActOuvrir);
    BarOutils->addAction(ActEnregistrer);
    BarOutils->addAction(ActImprimer);
    BarOutils->addSeparator();
    BarOutils->addAction(ActAnnuler);
    BarOutils->addAction(ActRetablir);
    BarOutils->addAction(ActRechercher);
    BarOutils->addSeparator();
    BarOutils->addAction(ActRime);
    // widgetForAction gives the tool button showing the action, and the cast skips the step if
    // there is none. The rhyme button then shows its caption beside the icon whatever the
    // toolbar's style.
    if (auto *button = qobject_cast<QToolButton *>(BarOutils->widgetForAction(ActRime)))
        button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    auto *warnings = new QToolButton(BarOutils);
    warnings->setObjectName(QStringLiteral("CmdAlertes"));
    warnings->setText(QStringLiteral("Alertes"));
    warnings->setToolTip(QStringLiteral("Choisir les règles classiques que l'atelier signale"));
    warnings->setMenu(MnuAlertes);
    // InstantPopup opens the menu on any click, since the button has no action of its own. Sharing
    // MnuAlertes keeps its ticks the same as in the Poème menu.
    warnings->setPopupMode(QToolButton::InstantPopup);
    warnings->setToolButtonStyle(Qt::ToolButtonTextOnly);
    BarOutils->addWidget(warnings);
}

// One checkable action per check, ticked as the options stand.
void FrmAtelier::buildWarningsMenu()
{
    MnuAlertes = new QMenu(QStringLiteral("&Alertes"), this);
    MnuAlertes->setObjectName(QStringLiteral("MnuAlertes"));
    const VerseOptions &options = m_scansion.scanner().options();
    for (const AtelierWarnings::Check &check : AtelierWarnings::checks()) {
        QAction *action = MnuAlertes->addAction(check.caption);
        action->setCheckable(true);
        // Ticked before the connection is made, so setting the starting state does not call
        // setVerseOptions.
        action->setChecked(options.*(check.option));
        connect(action, &QAction::toggled, this, [this, option = check.option](bool on) {
            // The options are read again from the scanner on each toggle, not captured when the
            // menu is built, so a change made meanwhile to another check is kept: only this
            // check's field is changed.
            VerseOptions changed = m_scansion.scanner().options();
            changed.*option = on;
            setVerseOptions(changed);
        });
    }
}
