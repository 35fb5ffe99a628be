/*
 * Finds the help page in the data folder, turns it into a file URL with an optional section
 * fragment, and hands it to the desktop opener only when the file exists.
 */
#include "ui/windows/HelpSite.h"

#include "lexicon/AppPaths.h"
#include "ui/windows/ShellOpen.h"

#include <QFileInfo>

namespace HelpSite {

QString pagePath(const QString &appDir)
{
    return AppPaths::dataFile(appDir, QStringLiteral("help/index.html"));
}

QUrl pageUrl(const QString &appDir, Section section)
{
    QUrl url = QUrl::fromLocalFile(QFileInfo(pagePath(appDir)).absoluteFilePath());
    // Home adds no fragment.
    if (section == Section::Faq)
        url.setFragment(QStringLiteral("faq"));
    else if (section == Section::Atelier)
        url.setFragment(QStringLiteral("atelier"));
    return url;
}

bool open(const QString &appDir, Section section)
{
    if (!QFileInfo::exists(pagePath(appDir)))
        return false;
    const Shell::Desktop &desktop = Shell::desktop();
    // Without an opener the answer is false, as for a missing page.
    return desktop.openUrl && desktop.openUrl(pageUrl(appDir, section));
}

} // namespace HelpSite
