// A clicked result word: its details, the copy and synonyms buttons; and the
// five help texts of the search options.
#include "FrmDisplayFixture.h"
#include "ui/common/MessageBoxes.h"
#include "ui/main/HelpIcon.h"
#include "ui/main/HelpTexts.h"
#include "ui/main/WordDetails.h"
#include "ui/windows/FrmListSyno.h"
#include "ui/common/WindowChrome.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QTimer>

namespace {
// A result line as the search lays it out.
QString resultLine(const QString &word, int syllables, const QString &category)
{
    // Pads the word with blanks to 23 characters, then adds the syllable count, ten blanks and the
    // category; a word of 23 letters or more gets no padding, so "anticonstitutionnellesXY" (24)
    // shifts the later columns one place right.
    QString padded = word;
    while (padded.size() < 23)
        padded += QLatin1Char(' ');
    return padded + QString::number(syllables) + QString(10, QLatin1Char(' ')) + category;
}

// Sets the current row first, then clicks the centre of that row's rectangle in the viewport, so
// the release lands on the selected item.
void releaseOver(QListWidget *list, int row)
{
    list->setCurrentRow(row);
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, list->visualItemRect(list->item(row)).center());
}
} // namespace

class TestFrmDisplayDetails : public QObject {
    Q_OBJECT
private slots:
    // The rows cover the 23-column boundary: 22 letters (one blank), 23 (none), 24 (overflow),
    // plus a word with inner blanks that must come back whole.
    void detailsOfAResultLine_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<int>("syllables");
        QTest::addColumn<QString>("category");
        QTest::newRow("4 letters") << "rime" << 1 << "NOM";
        QTest::newRow("22 letters") << "anticonstitutionnelles" << 7 << "ADJ;NOM";
        QTest::newRow("23 letters") << "anticonstitutionnellesX" << 8 << "ADJ";
        QTest::newRow("24 letters pushes the columns") << "anticonstitutionnellesXY" << 9 << "Ignoré";
        QTest::newRow("compound with a blank") << "à peu près" << 3 << "ADJ;NOM;VER";
    }
    void detailsOfAResultLine()
    {
        QFETCH(QString, word);
        QFETCH(int, syllables);
        QFETCH(QString, category);
        // The result is tested for truth and read through ->, so a line with no word gives an
        // empty result rather than empty fields.
        const auto details = WordDetails::fromResultLine(resultLine(word, syllables, category));
        QVERIFY(details);
        QCOMPARE(details->word, word);
        QCOMPARE(details->syllables, QString::number(syllables));
        // Letters count every character of the word, blanks included: "à peu près" gives 10.
        QCOMPARE(details->letters, QString::number(word.size()));
        QCOMPARE(details->category, category);
    }

    void theRimeLineExactly()
    {
        // Built by hand rather than through resultLine: "rime" plus 19 blanks fills the 23
        // columns, then "1", ten blanks and "NOM".
        const QString line = QStringLiteral("rime") + QString(19, QLatin1Char(' ')) + QStringLiteral("1")
                             + QString(10, QLatin1Char(' ')) + QStringLiteral("NOM");
        const auto details = WordDetails::fromResultLine(line);
        QCOMPARE(details->word, QStringLiteral("rime"));
        QCOMPARE(details->syllables, QStringLiteral("1"));
        QCOMPARE(details->letters, QStringLiteral("4"));
        QCOMPARE(details->category, QStringLiteral("NOM"));
    }

    // The notes after the category are left out of it.
    void notedLines()
    {
        // "porte" plus 18 blanks fills the 23 columns; only "NOM;VER", the text before the
        // bracketed note, is expected as the category.
        const QString line = QStringLiteral("porte") + QString(18, QLatin1Char(' ')) + QStringLiteral("1")
                             + QString(10, QLatin1Char(' ')) + QStringLiteral("NOM;VER  (forme du mot cherché)");
        const auto details = WordDetails::fromResultLine(line);
        QCOMPARE(details->word, QStringLiteral("porte"));
        QCOMPARE(details->category, QStringLiteral("NOM;VER"));
    }

    void oddLines()
    {
        // An empty line gives no details; a lone word with blanks around it gives the trimmed
        // word, its 9 letters, and empty syllables and category.
        QVERIFY(!WordDetails::fromResultLine(QString()));
        const auto bare = WordDetails::fromResultLine(QStringLiteral(" solitaire "));
        QCOMPARE(bare->word, QStringLiteral("solitaire"));
        QCOMPARE(bare->letters, QStringLiteral("9"));
        QVERIFY(bare->syllables.isEmpty() && bare->category.isEmpty());
    }

    // The mouse release shows the details, and so do the arrow keys.
    void clickShowsDetails()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        // The typed word's own line comes last: morte is the first rhyme.
        releaseOver(w.Lst[1], 0);
        QCOMPARE(w.LblMot->text(), QStringLiteral("morte"));
        QCOMPARE(w.LblSyl->text(), QStringLiteral("1"));
        QCOMPARE(w.LblLettres->text(), QStringLiteral("5"));
        QCOMPARE(w.LblType->text(), QStringLiteral("ADJ;NOM"));
        // The click also fills the three captions beside the values, Lbl[11] to Lbl[13].
        QCOMPARE(w.Lbl[11]->text(), QStringLiteral("Syllabes:"));
        QCOMPARE(w.Lbl[12]->text(), QStringLiteral("Lettres:"));
        QCOMPARE(w.Lbl[13]->text(), QStringLiteral("Type:"));
        QVERIFY(w.CmdCopier->isEnabled() && w.CmdSyn->isEnabled());

        w.Lst[1]->setFocus();
        // The Down key moves the current row to 1, and the details follow it without any mouse
        // release.
        QTest::keyClick(w.Lst[1], Qt::Key_Down);
        QCOMPARE(w.Lst[1]->currentRow(), 1);
        QCOMPARE(w.LblMot->text(), QStringLiteral("sorte"));

        releaseOver(w.Lst[3], 0);
        // In the ending list the expected word is the row's text up to its first blank.
        QCOMPARE(w.LblMot->text(), w.Lst[3]->item(0)->text().section(QLatin1Char(' '), 0, 0));
    }

    // A click where nothing is selected: the captions, but nothing to copy
    // or look up, so both buttons stay off.
    void clickOnEmptyList()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        // A click at (20, 20) in a list that holds no rows selects nothing, so only the captions
        // are expected.
        QTest::mouseClick(w.Lst[2]->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QCOMPARE(w.Lbl[11]->text(), QStringLiteral("Syllabes:"));
        QVERIFY(w.LblMot->text().isEmpty());
        QVERIFY(!w.CmdCopier->isEnabled());
        QVERIFY(!w.CmdSyn->isEnabled());
    }

    // The copy puts the word on the clipboard; the notice comes once a run.
    void copyNoticeShownOnce()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        releaseOver(w.Lst[1], 0);
        w.CmdCopier->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("morte"));
        // The first copy gives one message with no icon; its trailing blanks and CR LF are part of
        // the expected text.
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0].icon, QMessageBox::NoIcon);
        QCOMPARE(f.messages[0].text, QStringLiteral("Le mot sélectionné a été copié dans le      \r\npresse-papier."));
        // copyNoticeShown stays set after the first notice, so the second copy below puts "sorte"
        // on the clipboard but adds no message: the count stays 1.
        QVERIFY(w.copyNoticeShown());

        releaseOver(w.Lst[1], 1);
        w.CmdCopier->click();
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("sorte"));
        QCOMPARE(f.messages.size(), 1);
    }

    void synonymsHandOffTheWord()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        // The hand-off fields in AppGlobals must be empty when a fixture opens, or the checks
        // after the click would prove nothing.
        QVERIFY(AppGlobals::instance().synonymQueryWord.isEmpty());
        QVERIFY(!AppGlobals::instance().synonymQueryPending);
        f.type(QStringLiteral("porte"));
        QVERIFY(f.searchAndWait());
        // The synonyms window and its message boxes are closed as they come.
        QStringList seen;
        QTimer closer;
        // Polls the top-level widgets every 10 ms and closes each visible message box or synonyms
        // window, recording what it saw, so no modal loop holds up the test.
        connect(&closer, &QTimer::timeout, [&seen] {
            for (QWidget *top : QApplication::topLevelWidgets()) {
                if (!top->isVisible())
                    continue;
                if (auto *box = qobject_cast<QMessageBox *>(top)) {
                    seen.append(box->text());
                    box->close();
                } else if (qobject_cast<FrmListSyno *>(top)) {
                    seen.append(QStringLiteral("FrmListSyno"));
                    top->close();
                }
            }
        });
        closer.start(10);
        // Row 2 of the rhyme list is "emporte" for this search, the word the hand-off must carry.
        releaseOver(w.Lst[1], 2);
        w.CmdSyn->click();
        QCOMPARE(AppGlobals::instance().synonymQueryWord, QStringLiteral("emporte"));
        QVERIFY(AppGlobals::instance().synonymQueryPending);
        // The one-shot lookup answers in a message box; the word is no headword here.
        QTRY_COMPARE(seen, QStringList {MessageBoxes::unwrapped(QStringLiteral("Pas de synonyme pour ce mot.      "))});
        // The browsing button clears the hand-off and opens the window.
        w.CmdSynonyme->click();
        QVERIFY(AppGlobals::instance().synonymQueryWord.isEmpty());
        QVERIFY(!AppGlobals::instance().synonymQueryPending);
        QCOMPARE(seen.last(), QStringLiteral("FrmListSyno"));
    }

    void helpTextsExactly()
    {
        // Each wrapped line of the help texts ends with six blanks before its CR LF, so they are
        // built separately rather than typed inside the literals.
        const QString six(6, QLatin1Char(' '));
        QCOMPARE(HelpTexts::text(0),
                 QStringLiteral("\r\nUne rime est riche lorsqu'il y a  reprise d'au moins trois") + six
                     + QStringLiteral("\r\nphonèmes ou plus, dont la dernière voyelle.\r\nExemples:\r\n"
                                      "    porte  / morte\r\n    mineur / bonheur\r\n\r\n"
                                      "Phonème: son du langage, élément sonore distinctif\r\ndu langage articulé."));
        QCOMPARE(HelpTexts::text(1),
                 QStringLiteral("Une rime est pauvre quand il n'y a qu'un seul élément vocalique commun") + six
                     + QStringLiteral("\r\nou une simple proximité phonétique.\r\nExemples:\r\n    battu / perdu\r\n"
                                      "    feu / peu\r\n\r\n\r\nUne rime est dite suffisante lorsqu'il a deux phonèmes")
                     + six
                     + QStringLiteral("\r\nen commun.\r\nExemples :\r\n    cheval / fatal\r\n    brise / vise\r\n\r\n"
                                      "Phonème: son du langage, élément sonore distinctif\r\ndu langage articulé."));
        QCOMPARE(HelpTexts::text(2),
                 QStringLiteral("Terminaison des mots :\r\nLa recherche sera effectuée sur l'extrémité du mot en fonction")
                     + six + QStringLiteral("\r\nd'un nombre défini de lettres."));
        QCOMPARE(HelpTexts::text(3),
                 QStringLiteral("La recherche sur la terminaison des mots  se fera en fonction du") + six
                     + QStringLiteral("\r\nnombre de lettres que vous aurez sélectionné. Plus le nombre\r\n"
                                      "est élevé, moins il y a de solutions possibles."));
        QCOMPARE(HelpTexts::text(4),
                 QStringLiteral("Exclure certaines conjugaisons :\r\n"
                                "Afin de limiter le nombre de solutions dans une recherche, les verbes")
                     + six + QStringLiteral("\r\nconjugués ne seront pas être pris en compte."));
        // Index 5, one past the last help text, gives an empty string.
        QVERIFY(HelpTexts::text(5).isEmpty());
    }

    // A click shows its text; the icon does not stay lit afterwards.
    void helpIconShowsItsText()
    {
        FrmDisplayFixture f;
        FrmDisplay &w = f.open();
        for (int i = 0; i < HelpTexts::Count; ++i) {
            // The icon is lit by hand before the click, so the check below can show that the click
            // switches it off.
            w.ImgAide[i]->setHighlighted(true);
            QTest::mouseClick(w.ImgAide[i], Qt::LeftButton);
            // Each click adds exactly one message, with the Information icon and that icon's own
            // text.
            QCOMPARE(f.messages.size(), i + 1);
            QCOMPARE(f.messages[i].icon, QMessageBox::Information);
            QCOMPARE(f.messages[i].text, HelpTexts::text(i));
            QVERIFY(!w.ImgAide[i]->highlighted());
            QCOMPARE(w.ImgAide[i]->toolTip(), QStringLiteral("Plus d'info"));
        }
    }
};

QTEST_MAIN(TestFrmDisplayDetails)
#include "tst_frmdisplay_details.moc"
