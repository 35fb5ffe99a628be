// Every window at the default and larger fonts (9, 11 and 14 points): no
// control lies outside its window, and no caption is wider than its control.
#include "CaptionFit.h"
#include "support/DarkPalette.h"
#include "lexicon/AppGlobals.h"
#include "ui/main/FrmDisplay.h"
#include "ui/main/MeaningPanel.h"
#include "ui/windows/FirstStart.h"
#include "ui/windows/FrmOrtho.h"
#include "ui/windows/FrmZErr.h"
#include "lexicon/InternalErrorReport.h"
#include "lexicon/LexiconData.h"
#include "ui/atelier/FindReplaceDialog.h"
#include "ui/atelier/FrmAtelier.h"
#include "ui/windows/FrmConseils.h"
#include "ui/windows/FrmDicOrtho.h"
#include "ui/windows/FrmListSyno.h"
#include "ui/windows/FrmMail.h"
#include "ui/windows/FrmMessage.h"
#include "ui/windows/FrmOption.h"
#include "ui/windows/FrmPropos.h"

#include <QApplication>
#include <QPalette>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>

namespace {
using Maker = std::function<std::unique_ptr<QWidget>(QWidget *main)>;

// A spelling-list reader that finds nothing, so the windows that take one open with no lists.
std::optional<QByteArray> noData(const QString &, int)
{
    return std::nullopt;
}

// The widgets shown that stick out of the window's own area.
QStringList outside(QWidget *window)
{
    // Each fault is written as "Class name (x,y wxh)". For example, an 80x20 button at (300,10) in
    // a 350-wide window ends at x 379, beyond 349, and is listed.
    QStringList faults;
    for (QWidget *widget : window->findChildren<QWidget *>()) {
        // Hidden controls, separate windows, scroll bars and focus frames are skipped.
        if (!widget->isVisibleTo(window) || widget->isWindow() || widget->inherits("QScrollBar")
            || widget->inherits("QFocusFrame"))
            continue;
        // Inside a scrolled area, the area clips on purpose.
        bool scrolled = false;
        // Walks the ancestors up to the window. One scroll area, tool bar or menu bar on the way
        // is enough to skip the widget.
        for (QWidget *up = widget->parentWidget(); up && up != window; up = up->parentWidget())
            scrolled = scrolled || up->inherits("QAbstractScrollArea") || up->inherits("QToolBar") || up->inherits("QMenuBar");
        if (scrolled)
            continue;
        // The widget's rectangle in the window's coordinates, so it can be compared with
        // window->rect().
        const QRect area(widget->mapTo(window, QPoint(0, 0)), widget->size());
        if (!window->rect().contains(area))
            faults << QStringLiteral("%1 %2 (%3,%4 %5x%6)")
                          .arg(QString::fromLatin1(widget->metaObject()->className()), widget->objectName())
                          .arg(area.x()).arg(area.y()).arg(area.width()).arg(area.height());
    }
    return faults;
}
} // namespace

class TestLayoutsFit : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // VERSALUNE_GRAB_DARK=1: the desktop look on a dark palette.
        if (!qEnvironmentVariableIsEmpty("VERSALUNE_GRAB_DARK")) {
            QApplication::setPalette(TestSupport::darkPalette());
            AppGlobals::instance().preferences.desktopLook = 1;
        }
        // Kept so that cleanup() can restore the font after each row.
        m_font = QApplication::font();
        // The main window reads its options here, and has started before.
        AppGlobals::instance().appDir = m_appDir.path() + QLatin1Char('/');
        FirstStart::markStarted(AppGlobals::instance().appDir);
    }
    // Each row starts again from the original font, whatever size the previous row set.
    void cleanup() { QApplication::setFont(m_font); }
    void windowsAtLargerFonts_data();
    void windowsAtLargerFonts();

private:
    QFont m_font;
    // Folder the workshop window is given, kept apart from the application folder.
    QTemporaryDir m_recovery;
    QTemporaryDir m_appDir;
};

void TestLayoutsFit::windowsAtLargerFonts_data()
{
    QTest::addColumn<QString>("window");
    QTest::addColumn<int>("points");
    const QStringList windows {
        QStringLiteral("principale"), QStringLiteral("vérification"), QStringLiteral("erreur"),
        QStringLiteral("options"),    QStringLiteral("atelier"),      QStringLiteral("recherche"),
        QStringLiteral("conseils"),   QStringLiteral("à propos"),     QStringLiteral("mail"),
        QStringLiteral("message"),    QStringLiteral("orthographe"),  QStringLiteral("synonymes"),
    };
    // Three sizes times twelve windows make 36 rows, each named, for example, "options 11 pt".
    for (const int points : {9, 11, 14}) {
        for (const QString &name : windows)
            QTest::newRow(qPrintable(QStringLiteral("%1 %2 pt").arg(name).arg(points))) << name << points;
    }
}

void TestLayoutsFit::windowsAtLargerFonts()
{
    QFETCH(QString, window);
    QFETCH(int, points);
    QFont font = m_font;
    font.setPointSize(points);
    QApplication::setFont(font);
    // Static, so it is built once for all rows and the lambdas below can use it without capturing
    // it.
    static LexiconData data;
    // Parent passed to the windows that take one.
    QWidget main;
    // The editor the find-and-replace dialog works on. It must outlive the dialog, which it does
    // as a local of this test.
    QPlainTextEdit editor;
    const QMap<QString, Maker> makers {
        {QStringLiteral("principale"), [](QWidget *) {
             auto window = std::make_unique<FrmDisplay>(data);
             MeaningPanel::attachTo(window.get());
             return window;
         }},
        {QStringLiteral("vérification"), [](QWidget *m) { return std::make_unique<FrmOrtho>(m, noData); }},
        {QStringLiteral("erreur"), [](QWidget *) {
             auto window = std::make_unique<FrmZErr>(InternalErrorReport::instance());
             // Without this, closing the window would delete it while the unique_ptr still owns
             // it.
             window->setAttribute(Qt::WA_DeleteOnClose, false);
             return window;
         }},
        {QStringLiteral("options"), [](QWidget *m) { return std::make_unique<FrmOption>(AppGlobals::instance().preferences, m); }},
        {QStringLiteral("atelier"), [this](QWidget *) { return std::make_unique<FrmAtelier>(m_recovery.path()); }},
        {QStringLiteral("recherche"), [&editor](QWidget *) { return std::make_unique<FindReplaceDialog>(&editor, nullptr); }},
        {QStringLiteral("conseils"), [](QWidget *m) { return std::make_unique<FrmConseils>(m); }},
        {QStringLiteral("à propos"), [](QWidget *m) { return std::make_unique<FrmPropos>(m); }},
        {QStringLiteral("mail"), [](QWidget *m) { return std::make_unique<FrmMail>(m); }},
        {QStringLiteral("message"), [](QWidget *) { return std::make_unique<FrmMessage>(); }},
        {QStringLiteral("orthographe"), [](QWidget *m) { return std::make_unique<FrmDicOrtho>(QString(), m, noData); }},
        {QStringLiteral("synonymes"), [](QWidget *m) { return std::make_unique<FrmListSyno>(data, InternalErrorReport::instance(), m); }},
    };
    // Every name in the data must have a maker: value() returns an empty std::function otherwise,
    // and calling that throws std::bad_function_call.
    const std::unique_ptr<QWidget> shown = makers.value(window)(&main);
    shown->show();
    // Waits until the window is on screen, so its layout has been applied before positions are
    // measured.
    QVERIFY(QTest::qWaitForWindowExposed(shown.get()));
    // VERSALUNE_GRAB_DIR=folder keeps a picture of each window, to look at.
    if (const QString folder = qEnvironmentVariable("VERSALUNE_GRAB_DIR"); !folder.isEmpty())
        shown->grab().save(QStringLiteral("%1/%2-%3pt.png").arg(folder, window).arg(points));
    // Both checks' faults are joined with " | " into one failure message.
    QStringList faults = outside(shown.get());
    faults += clippedTexts(shown.get());
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join(QStringLiteral(" | "))));
}

QTEST_MAIN(TestLayoutsFit)
#include "tst_layouts_fit.moc"
