/*
 * Shapes poem file names: adds ".txt" where a name has no extension, picks the folder and path for
 * a first save, and gives each path one identity however it is named.
 */
#include "verse/PoemFileName.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace PoemFileName {

// "notes." becomes "notes.txt", ".poeme" becomes ".poeme.txt" since its only dot is at index 0,
// and a path ending in a separator has an empty name and is returned unchanged.
QString withTextExtension(const QString &path)
{
    if (path.isEmpty())
        return path;
    const QString name = QFileInfo(path).fileName();
    if (name.isEmpty())
        return path;
    if (name.endsWith(QLatin1Char('.')))
        return path + QStringLiteral("txt");
    // A name that is only an extension (".poeme") has none of its own.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot > 0 ? path : path + QStringLiteral(".txt");
}

QString defaultFolder()
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (!documents.isEmpty() && QFileInfo(documents).isDir())
        return documents;
    return QDir::homePath();
}

QString suggestedNewPath()
{
    return QDir(defaultFolder()).filePath(QStringLiteral("poème.txt"));
}

QString identity(const QString &path)
{
    const QFileInfo info(path);
    const QString canonical = info.canonicalFilePath();
    // canonicalFilePath is empty for a file not yet on disk, so a new poem's identity is its
    // absolute path.
    return canonical.isEmpty() ? info.absoluteFilePath() : canonical;
}

} // namespace PoemFileName
