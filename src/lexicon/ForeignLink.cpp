#include "lexicon/ForeignLink.h"

#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace ForeignLink {

bool isForeign(const QString &path)
{
#ifdef Q_OS_UNIX
    const QByteArray name = QFile::encodeName(path);
    struct stat own {};
    if (::lstat(name.constData(), &own) != 0 || !S_ISLNK(own.st_mode))
        return false;
    // A link someone else put there is never followed, even to a file of
    // ours: for root every system file is "its own".
    if (own.st_uid != ::geteuid())
        return true;
    struct stat target {};
    if (::stat(name.constData(), &target) != 0)
        return true;
    return !S_ISREG(target.st_mode) || target.st_uid != ::geteuid();
#else
    const QFileInfo info(path);
    return info.isSymLink() && !QFileInfo(info.symLinkTarget()).isFile();
#endif
}

bool clear(const QString &path)
{
    if (!isForeign(path))
        return true;
    return QFile::remove(path) && !QFileInfo(path).isSymLink();
}
} // namespace ForeignLink
