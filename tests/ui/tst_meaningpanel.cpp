// "Sens et usage" in the main window: the definitions of the searched and
// the selected word, the classics' couplets, the marks in the result lists,
// the theme's order, and the whole article with or without the dictionary.
#include "FrmDisplayFixture.h"
#include "meaning/CoupletStore.h"
#include "meaning/DictionaryArticles.h"
#include "ui/main/ArticleWindow.h"
#include "ui/main/MeaningPanel.h"
#include "ui/main/WordDetails.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextBrowser>

namespace {
QStringList wordsOf(const QListWidget *list)
{
    QStringList words;
    for (int i = 0; i < list->count(); ++i)
        words.append(WordDetails::fromResultLine(list->item(i)->text())->word);
    return words;
}

// The control Tab goes to from this one.
QWidget *nextByTab(QWidget *from)
{
    for (QWidget *next = from->nextInFocusChain(); next != from; next = next->nextInFocusChain()) {
        if ((next->focusPolicy() & Qt::TabFocus) && next->isVisible() && next->isEnabled())
            return next;
    }
    return nullptr;
}

MeaningPanel *searchWithPanel(FrmDisplayFixture &f, const QString &word)
{
    FrmDisplay &w = f.open();
    MeaningPanel::attachTo(&w);
    f.type(word);
    if (!f.searchAndWait())
        return nullptr;
    return w.findChild<MeaningPanel *>();
}
} // namespace

class TestMeaningPanel : public QObject {
    Q_OBJECT

private slots:
    void definitionsAndCoupletsOfTheSearchedAndSelectedWord()
    {
        FrmDisplayFixture f;
        MeaningPanel *panel = searchWithPanel(f, QStringLiteral("porte"));
        QVERIFY(panel);
        QVERIFY(panel->isVisible());
        // A column of the main window, right of its lists, not a window of its own.
        QVERIFY(!panel->isWindow());
        QVERIFY(panel->geometry().left() >= f.window->Lst[3]->geometry().right());
        // Tab goes from the last list into the panel, and from it on to the details' buttons.
        QCOMPARE(nextByTab(f.window->Lst[3]), panel->TxtTheme);
        QCOMPARE(nextByTab(panel->TxtTheme), panel->TxtDefinition);
        QWidget *after = nextByTab(panel->LstClassiques);
        QVERIFY(after && after != f.window->T1 && !panel->isAncestorOf(after));
        QVERIFY(panel->TxtDefinition->toPlainText().contains(QStringLiteral("(por-t') s. f.")));
        QVERIFY(panel->LblClassiques->text().contains(QStringLiteral("\u00AB porte \u00BB")));
        QCOMPARE(panel->LstClassiques->count(), CoupletStore::shipped().lookup(QStringLiteral("porte")).size());

        FrmDisplay &w = *f.window;
        const int morte = int(wordsOf(w.Lst[1]).indexOf(QStringLiteral("morte")));
        QVERIFY(morte >= 0);
        w.Lst[1]->setCurrentRow(morte);
        QCOMPARE(panel->shownWord(), QStringLiteral("morte"));
        const QString text = panel->TxtDefinition->toPlainText();
        QVERIFY(text.startsWith(QStringLiteral("morte")));
        QVERIFY(text.contains(QStringLiteral("porte")));   // the searched word's below
    }

    void classicalRhymesAreBoldAndTheThemeComesFirst()
    {
        FrmDisplayFixture f;
        MeaningPanel *panel = searchWithPanel(f, QStringLiteral("porte"));
        QVERIFY(panel);
        FrmDisplay &w = *f.window;
        const QStringList before = wordsOf(w.Lst[1]);
        const QStringList partners = CoupletStore::shipped().partners(QStringLiteral("porte"));
        for (int i = 0; i < w.Lst[1]->count(); ++i) {
            const QListWidgetItem *item = w.Lst[1]->item(i);
            const bool bold = item->data(Qt::FontRole).value<QFont>().bold();
            QCOMPARE(bold, partners.contains(before[i]));
        }

        // The line the poet stands on stays current, and the window is not
        // told of every line moved.
        w.Lst[1]->setCurrentRow(0);
        QListWidgetItem *standing = w.Lst[1]->currentItem();
        QSignalSpy rowChanges(w.Lst[1], &QListWidget::currentRowChanged);
        QSignalSpy selectionChanges(w.Lst[1], &QListWidget::itemSelectionChanged);
        panel->TxtTheme->setText(QStringLiteral("mort"));
        panel->applyTheme();
        QCOMPARE(w.Lst[1]->currentItem(), standing);
        QCOMPARE(selectionChanges.count(), 0);
        QVERIFY(rowChanges.count() <= 1);
        const QStringList themed = wordsOf(w.Lst[1]);
        QCOMPARE(themed.first(), QStringLiteral("morte"));
        QVERIFY(w.Lst[1]->item(0)->data(Qt::FontRole).value<QFont>().italic());
        QVERIFY(w.Lst[1]->item(0)->toolTip().contains(QStringLiteral("Li\u00E9 au th\u00E8me \u00AB mort \u00BB")));
        QCOMPARE(QSet<QString>(themed.begin(), themed.end()), QSet<QString>(before.begin(), before.end()));

        // No theme: the search's own order again, nothing in italics.
        panel->TxtTheme->clear();
        panel->applyTheme();
        QCOMPARE(wordsOf(w.Lst[1]), before);
        QVERIFY(!w.Lst[1]->item(0)->data(Qt::FontRole).value<QFont>().italic());
    }

    void wholeArticleOrWhyNot()
    {
        qputenv("VERSALUNE_STARDICT_DIR", QByteArrayLiteral("/nonexistent/stardict"));
        {
            FrmDisplayFixture f;
            MeaningPanel *panel = searchWithPanel(f, QStringLiteral("porte"));
            QVERIFY(panel);
            QVERIFY(!panel->CmdArticle->isEnabled());
            QCOMPARE(panel->CmdArticle->toolTip(), DictionaryArticles::missingText());
            QVERIFY(!panel->TxtDefinition->toPlainText().isEmpty());   // the short one still shows
        }
        qunsetenv("VERSALUNE_STARDICT_DIR");
        if (!DictionaryArticles().installed())
            QSKIP("stardict-xmlittre is not installed here");
        FrmDisplayFixture f;
        MeaningPanel *panel = searchWithPanel(f, QStringLiteral("porte"));
        QVERIFY(panel && panel->CmdArticle->isEnabled());
        panel->CmdArticle->click();
        QVERIFY(panel->articleWindow());
        QVERIFY(panel->articleWindow()->shownText().contains(QStringLiteral("(por-t') s. f.")));
    }
};

QTEST_MAIN(TestMeaningPanel)
#include "tst_meaningpanel.moc"
