/*
 * Builds the side panel and keeps it in step with the main window. When the finishing stage runs
 * it takes the searched word, shows its definitions and couplets, and marks the three result lists
 * with the classics' rhyme partners and the theme. Selecting a result line puts that word's
 * definitions above those of the searched word; typing a theme restarts a single-shot timer whose
 * timeout marks the lists again. m_shownWord ties what is shown to the article button, which opens
 * one ArticleWindow, made on first use and reused after that.
 */
#include "ui/main/MeaningPanel.h"

#include "meaning/CoupletStore.h"
#include "meaning/DefinitionStore.h"
#include "meaning/DictionaryArticles.h"
#include "meaning/ThemeProfiles.h"
#include "meaning/ThemeRanking.h"
#include "ui/main/ArticleWindow.h"
#include "ui/main/FrmDisplay.h"
#include "ui/main/ResultListMarks.h"
#include "ui/main/WordDetails.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSet>
#include <QTextBrowser>
#include <QTimer>
#include <QVBoxLayout>

namespace {
// Typing must pause this long before the lists are marked again, so each keystroke does not redo
// the ranking.
constexpr int ThemeDelayMs = 300;
constexpr int NarrowestWidth = 230;

QString definitionsHtml(const QString &word)
{
    const QList<Definition> definitions = DefinitionStore::shipped().lookup(word);
    if (definitions.isEmpty())
        return QStringLiteral("<p><b>%1</b> : pas de d\u00E9finition.</p>").arg(word.toHtmlEscaped());
    QString html;
    for (const Definition &d : definitions) {
        // A definition whose headword differs from the lowered word is labelled with both: the
        // word "Chevaux" with the headword "cheval" shows as "Chevaux (cheval)".
        const QString name = d.headword == word.toLower() ? word : QStringLiteral("%1 (%2)").arg(word, d.headword);
        // Both parts are escaped, since they go into the rich text of TxtDefinition.
        html += QStringLiteral("<p><b>%1</b> %2</p>").arg(name.toHtmlEscaped(), d.text.toHtmlEscaped());
    }
    return html;
}
} // namespace

void MeaningPanel::attachTo(FrmDisplay *window)
{
    auto *panel = new MeaningPanel(window);
    window->addSidePanel(panel);
    // The panel learns that a search has ended from stageRan with the finishing timer's name,
    // which runStage emits only if no new search started during that stage.
    QObject::connect(window, &FrmDisplay::stageRan, panel, [panel](const QString &stage) {
        if (stage == QLatin1String("TimFinR"))
            panel->searchFinished();
    });
}

MeaningPanel::MeaningPanel(FrmDisplay *window)
    : QWidget(window)
    , m_window(window)
{
    setObjectName(QStringLiteral("FrmSens"));
    setAccessibleName(QStringLiteral("Sens et usage"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(4);

    auto *title = new QLabel(QStringLiteral("Sens et usage"), this);
    QFont bold = title->font();
    bold.setBold(true);
    title->setFont(bold);

    auto *themeCaption = new QLabel(QStringLiteral("Th\u00E8me :"), this);
    TxtTheme = new QLineEdit(this);
    TxtTheme->setObjectName(QStringLiteral("TxtTheme"));
    TxtTheme->setAccessibleName(QStringLiteral("Th\u00E8me"));
    TxtTheme->setPlaceholderText(QStringLiteral("le sujet du po\u00E8me (mer, amour\u2026)"));
    TxtTheme->setToolTip(QStringLiteral("Les rimes li\u00E9es au th\u00E8me viennent en t\u00EAte des listes, en italique."));
    themeCaption->setBuddy(TxtTheme);

    auto *definitionCaption = new QLabel(QStringLiteral("D\u00E9finition (Littr\u00E9) :"), this);
    TxtDefinition = new QTextBrowser(this);
    TxtDefinition->setObjectName(QStringLiteral("TxtDefinition"));
    TxtDefinition->setAccessibleName(QStringLiteral("D\u00E9finition"));
    // Links in a definition are not followed inside the browser.
    TxtDefinition->setOpenLinks(false);
    TxtDefinition->setPlaceholderText(
        QStringLiteral("D\u00E9finition du mot cherch\u00E9 ou choisi."));
    definitionCaption->setBuddy(TxtDefinition);

    CmdArticle = new QPushButton(QStringLiteral("Article complet\u2026"), this);
    CmdArticle->setObjectName(QStringLiteral("CmdArticle"));
    m_dictionary = std::make_unique<DictionaryArticles>();
    // Without the dictionary package the button is disabled and its tooltip gives the reason.
    if (!m_dictionary->installed()) {
        CmdArticle->setEnabled(false);
        CmdArticle->setToolTip(DictionaryArticles::missingText());
    }

    LblClassiques = new QLabel(QStringLiteral("Chez les classiques :"), this);
    LblClassiques->setObjectName(QStringLiteral("LblClassiques"));
    LstClassiques = new QListWidget(this);
    LstClassiques->setObjectName(QStringLiteral("LstClassiques"));
    LstClassiques->setAccessibleName(QStringLiteral("Chez les classiques"));
    LstClassiques->setWordWrap(true);
    LblClassiques->setBuddy(LstClassiques);

    layout->addWidget(title);
    layout->addWidget(themeCaption);
    layout->addWidget(TxtTheme);
    layout->addWidget(definitionCaption);
    // The stretch factors 2 and 3 share any extra height between the definition and the couplet
    // list.
    layout->addWidget(TxtDefinition, 2);
    layout->addWidget(CmdArticle, 0, Qt::AlignLeft);
    layout->addWidget(LblClassiques);
    layout->addWidget(LstClassiques, 3);

    m_themeDelay = new QTimer(this);
    m_themeDelay->setSingleShot(true);
    m_themeDelay->setInterval(ThemeDelayMs);
    connect(m_themeDelay, &QTimer::timeout, this, &MeaningPanel::applyTheme);
    // Each change to the theme restarts the single-shot timer, so applyTheme runs once,
    // ThemeDelayMs after the last keystroke.
    connect(TxtTheme, &QLineEdit::textChanged, m_themeDelay, qOverload<>(&QTimer::start));
    connect(CmdArticle, &QPushButton::clicked, this, &MeaningPanel::openArticle);
    // A change of selection in any of the three result lists updates the definition.
    for (int list = 1; list <= 3; ++list)
        connect(window->Lst[list], &QListWidget::itemSelectionChanged, this, &MeaningPanel::selectionChanged);
    setMinimumWidth(NarrowestWidth);

    // Tab goes from the lists through the panel, then on to the details' buttons.
    QWidget::setTabOrder(window->Lst[3], TxtTheme);
    QWidget::setTabOrder(TxtTheme, TxtDefinition);
    QWidget::setTabOrder(TxtDefinition, CmdArticle);
    QWidget::setTabOrder(CmdArticle, LstClassiques);
}

MeaningPanel::~MeaningPanel() = default;

void MeaningPanel::searchFinished()
{
    // The trimmed word is kept until the next search ends; later selections and theme changes use
    // this copy.
    m_searched = m_window->searchedWord().trimmed();
    // With no selected word, only the searched word's definitions and couplets are shown.
    showWords(m_searched, QString());
    markLists();
}

void MeaningPanel::selectionChanged()
{
    // sender() tells which list changed; a call that does not come from a list finds no item and
    // returns.
    auto *list = qobject_cast<QListWidget *>(sender());
    const QListWidgetItem *item = list ? list->currentItem() : nullptr;
    // Clearing a selection also emits itemSelectionChanged; an item that is not selected leaves
    // the panel as it is.
    if (!item || !item->isSelected())
        return;
    // A line that WordDetails cannot read gives an empty result and changes nothing.
    const auto details = WordDetails::fromResultLine(item->text());
    if (details)
        showWords(m_searched, details->word);
}

void MeaningPanel::showWords(const QString &searched, const QString &selected)
{
    QString html;
    // The selected word comes first, but it is left out when it is the searched word itself
    // (compared without case), so it is not shown twice.
    if (!selected.isEmpty() && selected.compare(searched, Qt::CaseInsensitive) != 0)
        html += definitionsHtml(selected);
    if (!searched.isEmpty())
        html += definitionsHtml(searched);
    TxtDefinition->setHtml(html);
    // With "lune" searched and "dune" selected, m_shownWord is "dune", and the article button
    // looks that word up.
    m_shownWord = selected.isEmpty() ? searched : selected;

    // The couplets of the selected word when the classics rhymed it, else
    // those of the searched word.
    const CoupletStore &couplets = CoupletStore::shipped();
    QList<Couplet> found = selected.isEmpty() ? QList<Couplet>() : couplets.lookup(selected);
    QString of = selected;
    // If the selected word has no couplets the searched word's are used, and the caption names the
    // word they belong to, or says there are none.
    if (found.isEmpty()) {
        found = couplets.lookup(searched);
        of = searched;
    }
    LstClassiques->clear();
    LblClassiques->setText(found.isEmpty() ? QStringLiteral("Chez les classiques : rien pour \u00AB %1 \u00BB.").arg(of)
                                           : QStringLiteral("Chez les classiques (\u00AB %1 \u00BB) :").arg(of));
    for (const Couplet &c : std::as_const(found))
        LstClassiques->addItem(CoupletStore::text(c));
}

void MeaningPanel::markLists()
{
    QSet<QString> classical;
    // The searched word's partners are gathered in a set, which is then handed to
    // ResultListMarks::apply for each list.
    for (const QString &partner : CoupletStore::shipped().partners(m_searched))
        classical.insert(partner);
    const QString themeWord = TxtTheme->text().trimmed();
    std::optional<ThemeRanking> theme;
    // An empty theme builds no ranking, so apply gets a null pointer; otherwise one ranking is
    // built and used for all three lists.
    if (!themeWord.isEmpty())
        theme.emplace(ThemeProfiles::shipped(), DefinitionStore::shipped(), themeWord);
    for (int list = 1; list <= 3; ++list)
        ResultListMarks::apply(m_window->Lst[list], classical, theme ? &*theme : nullptr, themeWord);
}

void MeaningPanel::applyTheme()
{
    // Before any search has ended there is nothing to mark; a theme typed earlier is used by
    // searchFinished, which reads TxtTheme when it marks the lists.
    if (!m_searched.isEmpty())
        markLists();
}

void MeaningPanel::openArticle()
{
    // m_article is a QPointer, so if the window has been deleted it reads null and a new one is
    // made.
    if (!m_article)
        m_article = new ArticleWindow(this);
    // The lookup's articles and its error text both go to the window, which shows whichever
    // applies for m_shownWord.
    const ArticleLookup lookup = m_dictionary->lookup(m_shownWord);
    m_article->showWord(m_shownWord, lookup.articles, lookup.error);
    m_article->show();
    m_article->raise();
}

ArticleWindow *MeaningPanel::articleWindow() const
{
    return m_article;
}
