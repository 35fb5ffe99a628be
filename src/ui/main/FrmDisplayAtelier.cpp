// The ways between the main window and the poem workbench: its button, the
// rhyme searches a poem's line asks for, and the word chosen back.
#include "ui/main/FrmDisplay.h"
#include "ui/main/MainGeometry.h"
#include "ui/main/WordDetails.h"
#include "ui/atelier/FrmAtelier.h"
#include "ui/common/WindowChrome.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>

using namespace MainGeometry;

namespace {
const QString kReplaceCaption = QStringLiteral("Remplacer le dernier mot");
} // namespace

void FrmDisplay::buildAtelierLinks()
{
    CmdAtelier = new SkinnedButton(QStringLiteral("A&telier"), this);
    CmdAtelier->setObjectName(QStringLiteral("CmdAtelier"));
    CmdAtelier->setToolTip(QStringLiteral("Atelier du poème : écrire un poème et en compter les vers"));
    CmdAtelier->setMinimumWidth(kAtelierWidth);
    CmdAtelier->setFocusPolicy(Qt::TabFocus);
    connect(CmdAtelier, &QPushButton::clicked, this, [this] { connectAtelier(FrmAtelier::open()); });
    // A search typed by the user is no longer the poem's.
    connect(T1, &QLineEdit::textEdited, this, [this] { m_searchFromPoem = false; });
    for (int list = 1; list <= 3; ++list) {
        Lst[list]->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(Lst[list], &QWidget::customContextMenuRequested, this,
                [this, list](const QPoint &position) { showPoemMenu(list, position); });
    }
}

void FrmDisplay::connectAtelier(FrmAtelier *atelier)
{
    // A workbench brought forward again is already linked.
    if (!atelier || atelier->property("linkedToMainWindow").toBool())
        return;
    atelier->setProperty("linkedToMainWindow", true);
    connect(atelier, &FrmAtelier::rhymeSearchWanted, this,
            [this, atelier](const QString &word, const QString &genre, int syllables) {
                m_poemAsker = atelier;
                searchForPoem(word, genre, syllables);
            });
    // Quitting from a workbench asks here, where the program's own exit is.
    connect(atelier, &FrmAtelier::quitWanted, this, [this] {
        Chrome::bringForward(this);
        CmdQuitte->click();
    });
}

bool FrmDisplay::closeWorkbenches()
{
    // Each poem still unsaved is asked about; a poet's « Annuler » keeps the
    // program running.
    for (FrmAtelier *atelier : FrmAtelier::openWindows()) {
        if (!atelier->close())
            return false;
    }
    return true;
}

void FrmDisplay::searchForPoem(const QString &word, const QString &genre, int syllables)
{
    T1->setText(word);
    const int genreIndex = genre == QStringLiteral("m") ? 1 : genre == QStringLiteral("f") ? 2 : 0;
    CboGenre->setCurrentIndex(genreIndex);
    const int sylIndex = CboSyl->findText(QString::number(syllables));
    CboSyl->setCurrentIndex(syllables > 0 && sylIndex > 0 ? sylIndex : 0);
    show();
    raise();
    activateWindow();
    StartSearch();
    m_searchFromPoem = true;
}

void FrmDisplay::chooseForPoem(int list, int row)
{
    const QListWidgetItem *item = Lst[list]->item(row);
    if (!item || !m_searchFromPoem)
        return;
    const auto details = WordDetails::fromResultLine(item->text());
    if (!details || details->word.isEmpty())
        return;
    emit poemWordChosen(details->word);
    if (m_poemAsker) {
        m_poemAsker->replaceLastWord(details->word);
        m_poemAsker->raise();
        m_poemAsker->activateWindow();
    }
}

void FrmDisplay::showPoemMenu(int list, const QPoint &position)
{
    const QListWidgetItem *item = Lst[list]->itemAt(position);
    if (!item || !m_searchFromPoem || !m_poemAsker)
        return;
    QMenu menu(this);
    const QAction *replace = menu.addAction(kReplaceCaption);
    if (menu.exec(Lst[list]->viewport()->mapToGlobal(position)) == replace)
        chooseForPoem(list, Lst[list]->row(item));
}
