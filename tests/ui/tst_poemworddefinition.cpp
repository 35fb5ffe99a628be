// The workbench's tooltip over a word of the poem: its short definition, and
// nothing over another text box.
#include "ui/main/PoemWordDefinition.h"

#include <QApplication>
#include <QHelpEvent>
#include <QPlainTextEdit>
#include <QTest>
#include <QToolTip>

class TestPoemWordDefinition : public QObject {
    Q_OBJECT

private slots:
    void tipOfAWord()
    {
        // The tip of a known word holds the text of the word's entry and stays under LongestTip
        // plus 80 characters.
        const QString tip = PoemWordDefinition::tipFor(QStringLiteral("ramage"));
        QVERIFY(tip.contains(QStringLiteral("(ra-ma-j') s. m.")));
        QVERIFY(tip.size() < PoemWordDefinition::LongestTip + 80);
        // An unknown word and an empty string both give no tip.
        QVERIFY(PoemWordDefinition::tipFor(QStringLiteral("xqzw")).isEmpty());
        QVERIFY(PoemWordDefinition::tipFor(QString()).isEmpty());
    }

    void onlyOverThePoem()
    {
        PoemWordDefinition filter;
        // Installed on the whole application, the filter sees tooltip events for every widget. It
        // is removed at the end before the local filter object is destroyed.
        qApp->installEventFilter(&filter);
        QPlainTextEdit poem;
        // The object name marks this editor as the poem; the other editor has none.
        poem.setObjectName(QStringLiteral("TxtPoeme"));
        poem.setPlainText(QStringLiteral("ramage"));
        QPlainTextEdit other;
        other.setPlainText(QStringLiteral("ramage"));
        poem.show();
        other.show();
        QVERIFY(QTest::qWaitForWindowExposed(&poem));

        // A point just right of the text cursor, over the word's letters.
        const QPoint at = poem.cursorRect(poem.textCursor()).center() + QPoint(8, 0);
        QHelpEvent overPoem(QEvent::ToolTip, at, poem.viewport()->mapToGlobal(at));
        QVERIFY(QApplication::sendEvent(poem.viewport(), &overPoem));
        QVERIFY(QToolTip::text().contains(QStringLiteral("ra-ma-j'")));

        QToolTip::hideText();
        // Hiding may not be immediate, so the check waits for it.
        QTRY_VERIFY(!QToolTip::isVisible());
        QHelpEvent overOther(QEvent::ToolTip, at, other.viewport()->mapToGlobal(at));
        QApplication::sendEvent(other.viewport(), &overOther);
        // The same point over the unnamed editor shows no tip.
        QVERIFY(!QToolTip::isVisible());
        qApp->removeEventFilter(&filter);
    }
};

QTEST_MAIN(TestPoemWordDefinition)
#include "tst_poemworddefinition.moc"
