/*
 * A dialog holding a text browser and a Close button. showWord fills it with a word's articles
 * turned into HTML, and shownText returns what it shows as plain text.
 */
#include "ui/main/ArticleWindow.h"

#include "meaning/ArticleText.h"

#include <QDialogButtonBox>
#include <QTextBrowser>
#include <QVBoxLayout>

ArticleWindow::ArticleWindow(QWidget *parent)
    : QDialog(parent)
    , m_text(new QTextBrowser(this))
{
    setObjectName(QStringLiteral("FrmArticle"));
    m_text->setObjectName(QStringLiteral("TxtArticle"));
    // Links are not followed, so clicking one leaves the article in place.
    m_text->setOpenLinks(false);
    m_text->setAccessibleName(QStringLiteral("Article du dictionnaire"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(640, 720);
}

void ArticleWindow::showWord(const QString &word, const QStringList &articles, const QString &error)
{
    setWindowTitle(QStringLiteral("Littr\u00E9 \u2014 %1").arg(word));
    if (!error.isEmpty()) {
        // An error wins over any articles and is shown as plain text.
        m_text->setPlainText(error);
        return;
    }
    QStringList parts;
    for (const QString &article : articles)
        parts.append(ArticleText::html(article));
    // The word is escaped for its heading and the articles are joined by rules; with no articles
    // only the heading shows.
    m_text->setHtml(QStringLiteral("<h2>%1</h2>").arg(word.toHtmlEscaped()) + parts.join(QStringLiteral("<hr>")));
}

QString ArticleWindow::shownText() const
{
    return m_text->toPlainText();
}
