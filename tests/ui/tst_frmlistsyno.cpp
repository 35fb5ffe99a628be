// The word-games window as the user meets it: opening on the synonyms page,
// the search buttons, Enter, the lists, the pages, the one-shot lookup and a
// window opened after a failed load.
#include "synonyms/SynonymTestData.h"

#include "lexicon/AppGlobals.h"
#include "ui/windows/FrmListSyno.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

namespace {
// One message the window asked to show, recorded by presenter() instead of shown, so tests can
// compare its icon, title and text.
struct Message {
    QMessageBox::Icon icon;
    QString title;
    QString text;
};

// Clicks the centre of the first row whose text matches exactly. With twice, a double click
// follows the single click, so the row is first picked and then activated, as a user's double
// click would do.
void clickItem(QListWidget *list, const QString &text, bool twice = false)
{
    const QList<QListWidgetItem *> items = list->findItems(text, Qt::MatchExactly);
    QVERIFY2(!items.isEmpty(), qPrintable(text));
    const QPoint where = list->visualItemRect(items.first()).center();
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, where);
    if (twice)
        QTest::mouseDClick(list->viewport(), Qt::LeftButton, {}, where);
}

// Texts of every row in display order, for comparing a whole list at once.
QStringList itemsOf(const QListWidget *list)
{
    QStringList items;
    for (int i = 0; i < list->count(); ++i)
        items.append(list->item(i)->text());
    return items;
}
// An entry with more than thirty synonyms, the telling ones at its end.
QStringList sombreSynonyms()
{
    // The 63 numbered fillers put the four real synonyms at positions 64 to 67. A list cut short
    // anywhere before its end therefore loses them, which the long-entry test checks.
    QStringList words;
    for (int i = 1; i <= 63; ++i)
        words.append(QStringLiteral("ombre%1").arg(i));
    return words + QStringList {QStringLiteral("obscur"), QStringLiteral("noir"), QStringLiteral("ténébreux"),
                                QStringLiteral("lugubre")};
}
} // namespace

class TestFrmListSyno : public QObject {
    Q_OBJECT

private slots:
    // Builds the data once for all tests: a synonym file with entries under B, J and S, and a
    // homonym file, both loaded into m_data. open, readBlocks and load report success with a false
    // value, hence the negations.
    void initTestCase()
    {
        QVERIFY(m_dir.isValid());
        SynonymFileBuilder synonyms;
        // An entry is the headword, '@', then its synonyms separated by backslashes; beau gets
        // three.
        synonyms.set('B', 1, QStringLiteral("beau@joli\\superbe\\splendide"));
        synonyms.set('J', 1, QStringLiteral("joli@beau"));
        synonyms.set('S', 1, QStringLiteral("sombre@") + sombreSynonyms().join(QLatin1Char('\\')));
        const QString synonymPath = m_dir.filePath(QStringLiteral("listsyno.ret"));
        QVERIFY(writeFile(synonymPath, synonyms.bytes()));
        QVERIFY(!m_data->synonyms.open(synonymPath));
        QVERIFY(!m_data->synonyms.readBlocks('A', 'Z'));

        // Homonym lines use the same headword@list form and end in CRLF. The \xE8 byte is the one
        // the homonym page later shows as "ère" in air's list.
        QByteArray homonyms = "air@aire\\\xE8re\\erre\r\nvain@vin\r\n";
        // With air and vain as entries 1 and 2, the lines mot3 up to mot<HomonymCount> make the
        // file exactly HomonymCount entries long.
        for (int i = 3; i <= HomonymList::HomonymCount; ++i)
            homonyms += "mot" + QByteArray::number(i) + "@autre\r\n";
        const QString homonymPath = m_dir.filePath(QStringLiteral("listhomo.ret"));
        QVERIFY(writeFile(homonymPath, homonyms));
        QVERIFY(!m_data->homonyms.load(homonymPath));
    }

    // Tests set error flags and the pending one-shot query; clearing them and the recorded
    // messages here keeps one test's state out of the next.
    void init()
    {
        m_messages.clear();
        m_errors = InternalErrorReport {};
        AppGlobals::instance().synonymQueryWord.clear();
        AppGlobals::instance().synonymQueryPending = false;
    }

    // A fresh window opens on page 0. The tab of the current page is disabled, both search buttons
    // are off while the word box is empty, and focus sits in the word box.
    void opensOnTheSynonymsPageWithSearchOff()
    {
        auto window = openInteractive();
        QCOMPARE(window->currentPage(), 0);
        QVERIFY(!button(*window, "Cmdn0")->isEnabled());
        QVERIFY(button(*window, "Cmdn1")->isEnabled());
        QVERIFY(!button(*window, "CmdRechercher1")->isEnabled());
        QVERIFY(!button(*window, "CmdRechercher2")->isEnabled());
        QCOMPARE(QApplication::focusWidget(), combo(*window));
        // LblResult and Lst14 belong to the homonym page, yet they are already filled at opening
        // while page 0 shows.
        QCOMPARE(child<QLabel>(*window, "LblResult")->text(), QStringLiteral("à faire\naffaire"));
        QCOMPARE(itemsOf(child<QListWidget>(*window, "Lst14")).last(), QStringLiteral("air"));
        QCOMPARE(window->width(), child<QFrame>(*window, "PicGen0")->width() + 2);
        QVERIFY(m_messages.isEmpty());
    }

    void typingSearchingAndPickingSynonyms()
    {
        auto window = openInteractive();
        QComboBox *cbo2 = combo(*window);
        QTest::keyClicks(cbo2->lineEdit(), QStringLiteral("B"));
        // One character is not enough to search.
        QVERIFY(!button(*window, "CmdRechercher2")->isEnabled());
        // Enter with one character does nothing.
        QTest::keyClick(cbo2->lineEdit(), Qt::Key_Return);
        QVERIFY(m_messages.isEmpty());
        QTest::keyClicks(cbo2->lineEdit(), QStringLiteral("e"));
        QVERIFY(button(*window, "CmdRechercher1")->isEnabled());
        QVERIFY(button(*window, "CmdRechercher2")->isEnabled());
        // Typing "B" then "e" gives "be" in Txt2, lower-cased. Lst12 then lists the headwords that
        // start with it, here only "beau".
        QCOMPARE(child<QLineEdit>(*window, "Txt2")->text(), QStringLiteral("be"));
        QCOMPARE(itemsOf(child<QListWidget>(*window, "Lst12")), QStringList {QStringLiteral("beau")});

        // A candidate picked, then Enter.
        clickItem(child<QListWidget>(*window, "Lst12"), QStringLiteral("beau"));
        QCOMPARE(cbo2->currentText(), QStringLiteral("beau"));
        QTest::keyClick(cbo2->lineEdit(), Qt::Key_Return);
        QListWidget *lst13 = child<QListWidget>(*window, "Lst13");
        QCOMPARE(itemsOf(lst13), (QStringList {QStringLiteral("joli"), QStringLiteral("superbe"), QStringLiteral("splendide")}));
        QCOMPARE(child<QLabel>(*window, "Lbl4")->text(), QStringLiteral("3 synonymes trouvés pour ''beau''."));
        QCOMPARE(child<QLabel>(*window, "Lbl5")->text(), QStringLiteral(" beau"));
        // After a search, CmdRechercher2 stays off until the word in the box changes, as the later
        // click on "joli" shows.
        QVERIFY(!button(*window, "CmdRechercher2")->isEnabled());
        QVERIFY(m_messages.isEmpty());

        // A synonym clicked goes into the word box; double-clicked, it is searched.
        clickItem(lst13, QStringLiteral("joli"));
        QCOMPARE(cbo2->currentText(), QStringLiteral("joli"));
        QVERIFY(button(*window, "CmdRechercher2")->isEnabled());
        clickItem(lst13, QStringLiteral("joli"), true);
        QCOMPARE(itemsOf(lst13), QStringList {QStringLiteral("beau")});
        QCOMPARE(child<QLabel>(*window, "Lbl4")->text(), QStringLiteral("Un synonyme trouvé pour ''joli''."));
        // Both words are in the history, sorted; the word searched stays in the box.
        QCOMPARE(cbo2->count(), 2);
        QCOMPARE(cbo2->itemText(0), QStringLiteral("beau"));
        QCOMPARE(cbo2->currentText(), QStringLiteral("joli"));
        QCOMPARE(child<QLineEdit>(*window, "Txt2")->text(), QStringLiteral("joli"));

        // A word that is not a headword.
        cbo2->lineEdit()->clear();
        QTest::keyClicks(cbo2->lineEdit(), QStringLiteral("bel"));
        QTest::mouseClick(button(*window, "CmdRechercher2"), Qt::LeftButton);
        // An unknown word gets a message, blank labels (Lbl5 keeps its leading space) and still a
        // history entry, so the count goes from 2 to 3.
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, QStringLiteral("Pas de synonyme pour ce mot.      "));
        QCOMPARE(child<QLabel>(*window, "Lbl4")->text(), QString());
        QCOMPARE(child<QLabel>(*window, "Lbl5")->text(), QStringLiteral(" "));
        QCOMPARE(cbo2->count(), 3);
        QCOMPARE(cbo2->currentText(), QStringLiteral("bel"));

        // Enter keeps the word typed, in a history that grows and in one that does not.
        cbo2->lineEdit()->clear();
        QTest::keyClicks(cbo2->lineEdit(), QStringLiteral("sombre"));
        QTest::keyClick(cbo2->lineEdit(), Qt::Key_Return);
        QCOMPARE(cbo2->currentText(), QStringLiteral("sombre"));
        // "sombre" is new, so the count goes from 3 to 4. "beau" is already in the history, so the
        // count stays at 4.
        QCOMPARE(cbo2->count(), 4);
        cbo2->lineEdit()->clear();
        QTest::keyClicks(cbo2->lineEdit(), QStringLiteral("beau"));
        QTest::keyClick(cbo2->lineEdit(), Qt::Key_Return);
        QCOMPARE(cbo2->currentText(), QStringLiteral("beau"));
        QCOMPARE(cbo2->count(), 4);
    }

    // Every synonym is listed, with the true count: the last ones too.
    void longEntryListsEverySynonym()
    {
        auto window = openInteractive();
        QComboBox *cbo2 = combo(*window);
        QTest::keyClicks(cbo2->lineEdit(), QStringLiteral("sombre"));
        QTest::keyClick(cbo2->lineEdit(), Qt::Key_Return);
        const QStringList listed = itemsOf(child<QListWidget>(*window, "Lst13"));
        QCOMPARE(listed, sombreSynonyms());
        QCOMPARE(listed.size(), 67);
        QVERIFY(listed.contains(QStringLiteral("ténébreux")) && listed.contains(QStringLiteral("lugubre")));
        QCOMPARE(child<QLabel>(*window, "Lbl4")->text(), QStringLiteral("67 synonymes trouvés pour ''sombre''."));

        // The one-shot lookup names them all too.
        AppGlobals::instance().synonymQueryWord = QStringLiteral("sombre");
        AppGlobals::instance().synonymQueryPending = true;
        m_messages.clear();
        QWidget mainWindow;
        // With synonymQueryPending set before construction, the window answers in a single message
        // instead of showing itself, then deletes itself; the QPointer notices the deletion.
        QPointer<FrmListSyno> oneShot = new FrmListSyno(*m_data, m_errors, &mainWindow, presenter());
        QTRY_COMPARE(m_messages.size(), 1);
        const QString message = m_messages.first().text;
        QVERIFY(message.startsWith(QStringLiteral("67 synonymes trouvés pour ''sombre'':")));
        for (const QString &synonym : sombreSynonyms())
            QVERIFY2(message.contains(synonym), qPrintable(synonym));
        QTRY_VERIFY(oneShot.isNull());
    }

    void tabsSwitchPagesAndFocus()
    {
        auto window = openInteractive();
        // A tab click hides the other pages' frames, disables its own tab and moves focus to that
        // page's list.
        QTest::mouseClick(button(*window, "Cmdn1"), Qt::LeftButton);
        QCOMPARE(window->currentPage(), 1);
        QVERIFY(child<QFrame>(*window, "PicGen0")->isHidden());
        QVERIFY(!button(*window, "Cmdn1")->isEnabled());
        QVERIFY(button(*window, "Cmdn0")->isEnabled());
        // The page's list takes the keys; nothing unseen does.
        QCOMPARE(QApplication::focusWidget(), child<QListWidget>(*window, "Lst14"));

        clickItem(child<QListWidget>(*window, "Lst14"), QStringLiteral("air"));
        QCOMPARE(child<QLabel>(*window, "LblResult")->text(), QStringLiteral("aire\nère\nerre"));
        QCOMPARE(child<QLabel>(*window, "Lbl6")->text(), QStringLiteral("3 homonymes."));

        QTest::mouseClick(button(*window, "Cmdn2"), Qt::LeftButton);
        QCOMPARE(window->currentPage(), 2);
        QCOMPARE(child<QListWidget>(*window, "Lst16")->count(), DataSizes::kPalindromeCount);
        // Clicking a page's help image shows an information message with that page's help text,
        // which helpText(2) gives for page 2.
        QTest::mouseClick(child<QLabel>(*window, "ImgAide2"), Qt::LeftButton);
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().icon, QMessageBox::Information);
        QCOMPARE(m_messages.first().title, QStringLiteral("Liste des anacycliques et palindromes"));
        QCOMPARE(m_messages.first().text, FrmListSyno::helpText(2));

        QTest::mouseClick(button(*window, "Cmdn0"), Qt::LeftButton);
        QCOMPARE(window->currentPage(), 0);
        QCOMPARE(QApplication::focusWidget(), combo(*window));
        QTest::mouseClick(button(*window, "CmdFerme"), Qt::LeftButton);
        QVERIFY(!window->isVisible());
    }

    // The one-shot message lists each synonym on its own indented line, separated by CRLF. An
    // unknown word gets the same text as the interactive search.
    void oneShotLookupAnswersInAMessageAndGoes_data()
    {
        QTest::addColumn<QString>("word");
        QTest::addColumn<QString>("message");
        QTest::newRow("headword") << QStringLiteral("beau")
                                  << QStringLiteral("3 synonymes trouvés pour ''beau'':      \r\n\r\n   joli\r\n"
                                                    "   superbe\r\n   splendide");
        QTest::newRow("unknown") << QStringLiteral("bof") << QStringLiteral("Pas de synonyme pour ce mot.      ");
    }

    void oneShotLookupAnswersInAMessageAndGoes()
    {
        QFETCH(QString, word);
        QFETCH(QString, message);
        AppGlobals::instance().synonymQueryWord = word;
        AppGlobals::instance().synonymQueryPending = true;
        QWidget mainWindow;
        QPointer<FrmListSyno> window = new FrmListSyno(*m_data, m_errors, &mainWindow, presenter());
        // isOneShot() is decided at construction from the pending query, which is set just before.
        QVERIFY(window->isOneShot());
        QTRY_COMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text, message);
        // Answers carry no icon, unlike errors (Critical) and help (Information).
        QCOMPARE(m_messages.first().icon, QMessageBox::NoIcon);
        QVERIFY(!window->isVisible());
        QTRY_VERIFY(window.isNull());
    }

    void failedLoadKeepsSearchOff()
    {
        // Both flags together: the message names the synonyms and the homonym list stays empty.
        // The search buttons stay off even for a four-letter word, yet the candidate list Lst12
        // still fills.
        m_errors.dataLoadFailed = true;
        m_errors.synonymsLoadFailed = true;
        auto window = openInteractive();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().icon, QMessageBox::Critical);
        QCOMPARE(m_messages.first().text,
                 QStringLiteral("Impossible de charger les données ''synonymes''                 \r\nErreur interne 110."));
        QCOMPARE(child<QListWidget>(*window, "Lst14")->count(), 0);
        QTest::keyClicks(combo(*window)->lineEdit(), QStringLiteral("beau"));
        QVERIFY(!button(*window, "CmdRechercher1")->isEnabled());
        QVERIFY(!button(*window, "CmdRechercher2")->isEnabled());
        QCOMPARE(itemsOf(child<QListWidget>(*window, "Lst12")), QStringList {QStringLiteral("beau")});
    }

    // A homonyms file that failed alone: the window says which data is
    // missing, and the synonyms, which loaded, can still be searched.
    void homonymFailureKeepsSynonymSearch()
    {
        // dataLoadFailed alone makes the message name the homonyms, and the synonym search still
        // turns on.
        m_errors.dataLoadFailed = true;
        auto window = openInteractive();
        QCOMPARE(m_messages.size(), 1);
        QCOMPARE(m_messages.first().text,
                 QStringLiteral("Impossible de charger les données ''homonymes''                 \r\nErreur interne 110."));
        QCOMPARE(child<QListWidget>(*window, "Lst14")->count(), 0);
        QTest::keyClicks(combo(*window)->lineEdit(), QStringLiteral("beau"));
        QVERIFY(button(*window, "CmdRechercher1")->isEnabled());
    }

private:
    // Creates the window with no parent and waits until it is shown and active, so key clicks
    // reach it. The lambda is needed because QTRY_VERIFY and QVERIFY return from the enclosing
    // function on failure, and a plain return cannot leave a function that returns a unique_ptr.
    std::unique_ptr<FrmListSyno> openInteractive()
    {
        auto window = std::make_unique<FrmListSyno>(*m_data, m_errors, nullptr, presenter());
        [&] {
            QTRY_VERIFY(window->isVisible());
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }();
        return window;
    }

    // Each message the window would show is appended to m_messages instead, so no modal box stops
    // a test and every test can count and read them.
    FrmListSyno::MessagePresenter presenter()
    {
        return [this](QMessageBox::Icon icon, const QString &title, const QString &text) {
            m_messages.append({icon, title, text});
        };
    }

    // Looks a control up by object name. A missing control ends the whole run with qFatal, because
    // QVERIFY cannot return from a function that returns a pointer.
    template <typename T>
    static T *child(const QWidget &window, const char *name)
    {
        T *found = window.findChild<T *>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    static QPushButton *button(const QWidget &window, const char *name) { return child<QPushButton>(window, name); }
    static QComboBox *combo(const QWidget &window) { return child<QComboBox>(window, "Cbo2"); }

    QTemporaryDir m_dir;
    // Loaded once in initTestCase and shared by every window the tests build, so no test may
    // change its contents.
    std::unique_ptr<LexiconData> m_data = std::make_unique<LexiconData>();
    // Tests set its load-failure flags before opening a window; init() resets them to defaults.
    InternalErrorReport m_errors;
    QList<Message> m_messages;
};

QTEST_MAIN(TestFrmListSyno)
#include "tst_frmlistsyno.moc"
