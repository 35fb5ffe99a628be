/*
 * Builds the non-modal options window: eight preference check boxes, each with a help icon, a
 * close button, and a hidden theme group. The main window is disabled from the constructor until
 * unload, which runs once, from closeEvent or the destructor, and emits closed. The boxes are
 * filled from AppPreferences only in deferredShow, when the show timer fires. After that, each
 * user click writes 1 or 0 into the shared preferences at once. The spelling box also enables or
 * disables the dependent plus-or-minus box and emits spellCheckChanged, while setSpellCheck
 * carries the main window's changes back without echo.
 */
#include "ui/windows/FrmOption.h"
#include "ui/common/AccessibleNames.h"
#include "ui/common/MessageBoxes.h"

#include "ui/common/LookColours.h"
#include "ui/windows/OptionHelp.h"
#include "ui/common/WindowChrome.h"
#include "ui/common/WindowParts.h"

#include <QCheckBox>
#include <QKeyEvent>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QMessageBox>
#include <QRadioButton>
#include <QVBoxLayout>
#include <algorithm>

using Chrome::twips;

namespace {
// The window's design size, in twips.
constexpr int kDesignWidth = 5475, kDesignHeight = 3435;
// Pixel sizes; kRowStep is the row pitch, of which 20 is counted as the row itself when the
// spacing is set below.
constexpr int kTitleHeight = 26, kBandWidth = 56, kBoxLeft = kBandWidth + 16, kIndent = 20;
constexpr int kFirstRow = 40, kRowStep = 25, kIconColumnGap = 14;
} // namespace

FrmOption::FrmOption(AppPreferences &preferences, QWidget *mainWindow, QWidget *parent)
    : QWidget(parent, Look::windowFlags(Qt::Window)), m_preferences(preferences), m_mainWindow(mainWindow)
{
    WindowParts::setUpSecondaryWindow(this, QStringLiteral("FrmOption"), QStringLiteral("Options du programme"));
    build();
    NameControlsFromTheirTexts(this);
    Look::fitToDesktop(this, 0);
    WindowParts::placeUpperCentre(this);
    // Disabled before the window is even shown, so the main window also takes no input during the
    // show delay.
    if (m_mainWindow)
        m_mainWindow->setEnabled(false);

    // By default a standard information box over this window; tests replace it.
    showInformation = [this](const QString &text) {
        MessageBoxes::show(this, QMessageBox::Information, text);
    };

    // Single-shot: deferredShow runs once, ShowDelayMs after construction.
    TimDeb.setSingleShot(true);
    TimDeb.setInterval(ShowDelayMs);
    connect(&TimDeb, &QTimer::timeout, this, &FrmOption::deferredShow);
    TimDeb.start();
}

FrmOption::~FrmOption()
{
    // Covers deletion without a close; after a close, m_unloaded makes this call do nothing.
    unload();
}

QPointer<FrmOption> FrmOption::open(AppPreferences &preferences, QWidget *mainWindow)
{
    // Owned by itself: it is deleted when closed.
    auto *window = new FrmOption(preferences, mainWindow);
    // The caller keeps only a QPointer, which becomes null once the closed window is deleted.
    window->setAttribute(Qt::WA_DeleteOnClose);
    return window;
}

void FrmOption::build()
{
    setStyleSheet(QStringLiteral("FrmOption { background: %1; border: 1px solid rgb(88, 128, 190); }"
                                 "QCheckBox:disabled { color: %2; }")
                      .arg(Look::css(QPalette::Window, QColor(236, 236, 240)),
                           Look::css(QPalette::PlaceholderText, QColor(140, 140, 140))));

    ChkOpt = new QCheckBox(QStringLiteral("&Enregistrer les paramètres de la recherche."), this);
    ChkDoub = new QCheckBox(QStringLiteral("Afficher les &doublons  ( décoché conseillé )."), this);
    ChkMess = new QCheckBox(QStringLiteral("Afficher  les  &informations  secondaires."), this);
    ChkOrtho = new QCheckBox(QStringLiteral("Utiliser le &correcteur orthographique."), this);
    ChkPM = new QCheckBox(QStringLiteral("Inclure les mots ayant une lettre de &plus ou de moins."), this);
    ChkAlpha = new QCheckBox(QStringLiteral("Classer les rimes par ordre &alphabétique."), this);
    ChkSansAttente = new QCheckBox(QStringLiteral("Afficher les &résultats sans attendre."), this);
    ChkBureau = new QCheckBox(QStringLiteral("Utiliser l'apparence du &bureau"), this);
    // This order fixes each box's help index: ImgAide[i] and OptionHelp::text(i) follow it, and
    // keyPressEvent repeats the same list for F1, so both lists must change together.
    const std::array<QCheckBox *, 8> boxes {ChkOpt,   ChkDoub,  ChkMess,        ChkOrtho,
                                            ChkPM,    ChkAlpha, ChkSansAttente, ChkBureau};

    // Each box on its row, its help icon at the right; the box that depends
    // on the spelling check stands indented under it.
    auto *rows = new QGridLayout;
    rows->setHorizontalSpacing(kIconColumnGap);
    // With kRowStep at 25, this leaves 5 pixels between rows.
    rows->setVerticalSpacing(kRowStep - 20);
    for (int i = 0; i < int(boxes.size()); ++i) {
        boxes[i]->setFocusPolicy(Qt::StrongFocus);
        ImgAide[i] = new InfoIcon(this);
        // The ampersand is dropped and doubled spaces are collapsed: "Afficher  les  &informations
        // secondaires." gives "Aide : Afficher les informations secondaires.".
        ImgAide[i]->setAccessibleName(QStringLiteral("Aide : ")
                                      + QString(boxes[i]->text()).remove(QLatin1Char('&')).simplified());
        connect(ImgAide[i], &InfoIcon::clicked, this, [this, i] { showHelp(i); });
        // Index 4 is ChkPM, the box that depends on the spelling check.
        if (i == 4) {
            auto *indented = new QHBoxLayout;
            indented->addSpacing(kIndent);
            indented->addWidget(boxes[i]);
            rows->addLayout(indented, i, 0);
        } else {
            rows->addWidget(boxes[i], i, 0);
        }
        rows->addWidget(ImgAide[i], i, 1, Qt::AlignRight | Qt::AlignVCenter);
    }
    rows->setColumnStretch(0, 1);

    // clicked, unlike toggled, fires only on user action or click(), so the setChecked calls in
    // deferredShow and setSpellCheck write nothing back. Each flag is reached through a pointer to
    // an int member of AppPreferences.
    connect(ChkOpt, &QCheckBox::clicked, this, [this] { flagClicked(ChkOpt, &AppPreferences::saveSearchOptions); });
    connect(ChkDoub, &QCheckBox::clicked, this, [this] { flagClicked(ChkDoub, &AppPreferences::showDuplicates); });
    connect(ChkMess, &QCheckBox::clicked, this,
            [this] { flagClicked(ChkMess, &AppPreferences::showSecondaryMessages); });
    connect(ChkPM, &QCheckBox::clicked, this, [this] { flagClicked(ChkPM, &AppPreferences::spellPlusMinusOne); });
    connect(ChkAlpha, &QCheckBox::clicked, this,
            [this] { flagClicked(ChkAlpha, &AppPreferences::alphabeticalOrder); });
    connect(ChkSansAttente, &QCheckBox::clicked, this,
            [this] { flagClicked(ChkSansAttente, &AppPreferences::resultsAtOnce); });
    connect(ChkBureau, &QCheckBox::clicked, this, [this] { flagClicked(ChkBureau, &AppPreferences::desktopLook); });
    // The spelling box has its own handler, because it also enables ChkPM and tells the main
    // window.
    connect(ChkOrtho, &QCheckBox::clicked, this, &FrmOption::spellCheckClicked);

    // The window's default button: Enter anywhere closes the window.
    CmdFermer = new SkinnedButton(QStringLiteral("  &Fermer "), this);
    Chrome::atLeast(CmdFermer, 100, 26);
    CmdFermer->setDefault(true);
    connect(CmdFermer, &QPushButton::clicked, this, &QWidget::close);
    auto *closeRow = new QHBoxLayout;
    closeRow->addStretch(1);
    closeRow->addWidget(CmdFermer);

    auto *content = new QVBoxLayout;
    // The top margin of 40 - 26 = 14 pixels puts the first row 40 pixels below the top of the
    // window.
    content->setContentsMargins(16, kFirstRow - kTitleHeight, 14, 12);
    content->addLayout(rows);
    content->addStretch(1);
    content->addSpacing(8);
    content->addLayout(closeRow);

    auto *body = new QHBoxLayout;
    body->setContentsMargins(1, 0, 1, 1);
    body->setSpacing(0);
    body->addWidget(WindowParts::iconBand(this, kBandWidth));
    body->addLayout(content, 1);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(WindowParts::titleStrip(this, QStringLiteral("Options du programme"), kTitleHeight));
    layout->addLayout(body, 1);
    // As large as its captions need, never below the design's width.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    setMinimumWidth(twips(kDesignWidth));

    // The theme cannot be chosen: its frame stays hidden, out of sight, out
    // of the tab order and out of a screen reader's reach.
    FraTheme = new QGroupBox(QStringLiteral("Habillage, thème"), this);
    auto *themeLayout = new QVBoxLayout(FraTheme);
    const std::array<QString, 5> themes {QStringLiteral("Automne"), QStringLiteral("Printemps"),
                                         QStringLiteral("Eté"), QStringLiteral("Hivers"), QStringLiteral("xxx")};
    for (int i = 0; i < int(themes.size()); ++i) {
        OptTheme[i] = new QRadioButton(themes[i], FraTheme);
        themeLayout->addWidget(OptTheme[i]);
        // The button's index, 0 to 4, is stored as the theme number.
        connect(OptTheme[i], &QRadioButton::clicked, this, [this, i] { m_preferences.theme = i; });
    }
    FraTheme->hide();
}

void FrmOption::deferredShow()
{
    // Stopped here as well, so a direct call also leaves no pending show.
    TimDeb.stop();
    show();
    // A theme outside the five buttons (an edited file) selects none.
    if (m_preferences.theme >= 0 && m_preferences.theme < int(OptTheme.size()))
        OptTheme[m_preferences.theme]->setChecked(true);
    ChkOpt->setChecked(m_preferences.saveSearchOptions == 1);
    ChkDoub->setChecked(m_preferences.showDuplicates == 1);
    ChkMess->setChecked(m_preferences.showSecondaryMessages == 1);
    // With the check on, spellCheckClicked writes spellCheckOn as 1 again, enables ChkPM and emits
    // spellCheckChanged(true); with it off, ChkPM is only disabled and no signal is sent.
    if (m_preferences.spellCheckOn == 1) {
        ChkOrtho->setChecked(true);
        spellCheckClicked();
    } else {
        ChkPM->setEnabled(false);
    }
    // Set after its enabled state, so ChkPM shows its stored value even while disabled.
    ChkPM->setChecked(m_preferences.spellPlusMinusOne == 1);
    ChkAlpha->setChecked(m_preferences.alphabeticalOrder == 1);
    ChkSansAttente->setChecked(m_preferences.resultsAtOnce == 1);
    ChkBureau->setChecked(m_preferences.desktopLook == 1);
    activateWindow();
    ChkOpt->setFocus();
}

void FrmOption::flagClicked(QCheckBox *box, int AppPreferences::*preference)
{
    // Every flag is stored as 0 or 1, the form deferredShow reads back with == 1.
    m_preferences.*preference = box->isChecked() ? 1 : 0;
}

void FrmOption::spellCheckClicked()
{
    const bool on = ChkOrtho->isChecked();
    m_preferences.spellCheckOn = on ? 1 : 0;
    // ChkPM keeps its value while disabled, and so does its preference.
    ChkPM->setEnabled(on);
    // setSpellCheck does not come through here, so a change from the main window is not sent back
    // to it.
    emit spellCheckChanged(on);
}

void FrmOption::setSpellCheck(bool on)
{
    ChkOrtho->setChecked(on);
    ChkPM->setEnabled(on);
}

void FrmOption::showHelp(int index)
{
    // With no function set, the help is simply not shown.
    if (showInformation)
        showInformation(OptionHelp::text(index));
}

void FrmOption::closeEvent(QCloseEvent *event)
{
    unload();
    QWidget::closeEvent(event);
}

void FrmOption::keyPressEvent(QKeyEvent *event)
{
    // Enter anywhere in the window acts on the default button.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // click() emits clicked, so Enter closes the window through the same path as the button.
        CmdFermer->click();
        return;
    }
    // F1 on a box opens its help, as its icon does.
    if (event->key() == Qt::Key_F1) {
        const std::array<QCheckBox *, 8> boxes {ChkOpt, ChkDoub, ChkMess, ChkOrtho, ChkPM, ChkAlpha, ChkSansAttente, ChkBureau};
        for (int i = 0; i < int(boxes.size()); ++i) {
            // At most one box has focus; on the button or an icon, F1 shows nothing but is still
            // consumed.
            if (boxes[i]->hasFocus())
                showHelp(i);
        }
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        // close() goes through closeEvent, so unload runs.
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

void FrmOption::unload()
{
    // Both closeEvent and the destructor call this, so the flag keeps closed from being emitted
    // twice.
    if (m_unloaded)
        return;
    m_unloaded = true;
    // A window closed during the show delay never comes up.
    TimDeb.stop();
    // The QPointer is null once the main window is gone, and then there is nothing to re-enable.
    if (m_mainWindow)
        m_mainWindow->setEnabled(true);
    emit closed();
}
