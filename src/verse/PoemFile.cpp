/*
 * Reads and saves poem files. read fetches the bytes through ReadRegularFile, refuses a missing,
 * irregular or oversized file, and hands the rest to decode, keeping a PoemDiskState of the bytes
 * read. decode refuses NUL bytes and invalid UTF-8, drops a leading byte order mark and turns
 * every line end into LF. save follows a link to its target and refuses a target that exists but
 * is not a regular file. It then deletes temporaries left by earlier saves and writes through a
 * hidden temporary beside the target, which is renamed over it. isLeftoverOf decides which hidden
 * names count as such temporaries, so removeLeftovers deletes only those.
 */
#include "verse/PoemFile.h"

#include "lexicon/RegularFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QTemporaryFile>

#ifdef Q_OS_UNIX
#include <cstdio>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace PoemFile {
namespace {
// Temporary names are "." plus the poem's name, this mark, then the six characters QTemporaryFile
// puts in place of XXXXXX; removeLeftovers and isLeftoverOf both rely on that layout.
const QString kLeftoverMark = QStringLiteral(".versalune-");

QString shownName(const QString &path)
{
    return QFileInfo(path).fileName();
}

QString saveFailure(const QString &path, const QString &reason)
{
    return QStringLiteral("Impossible d'enregistrer « %1 » : %2. Le poème est toujours dans la fenêtre.")
        .arg(shownName(path), reason);
}

// The file the poem's name leads to: a link is followed, as an editor does,
// so that the link stays and its target gets the poem.
QString targetOf(const QString &path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return info.symLinkTarget();
    return info.absoluteFilePath();
}

// The wildcard only narrows the listing, since "*" also matches longer names; each name is checked
// again with isLeftoverOf. Links are not listed, so a link named like a leftover stays.
void removeLeftovers(const QDir &folder, const QString &fileName)
{
    const QStringList names = folder.entryList({QStringLiteral(".") + fileName + kLeftoverMark + QStringLiteral("*")},
                                               QDir::Files | QDir::Hidden | QDir::NoSymLinks);
    for (const QString &name : names) {
        if (isLeftoverOf(name, fileName))
            QFile::remove(folder.filePath(name));
    }
}

#ifdef Q_OS_UNIX
// A new poem gets the permissions any new file of the user gets.
mode_t newFileMode()
{
    // The umask can only be read by setting it, so it is set to 0 and restored at once; with a
    // umask of 022 a new poem gets 0644.
    const mode_t mask = ::umask(0);
    ::umask(mask);
    return 0666 & ~mask;
}
#endif

bool writeThroughTemporary(const QString &target, const QByteArray &bytes, QString *reason)
{
    const QFileInfo info(target);
    QTemporaryFile temporary(info.absolutePath() + QStringLiteral("/.") + info.fileName() + kLeftoverMark
                             + QStringLiteral("XXXXXX"));
    if (!temporary.open()) {
        *reason = temporary.errorString();
        return false;
    }
    // A short write or a failed flush ends the save before anything replaces the target.
    if (temporary.write(bytes) != bytes.size() || !temporary.flush()) {
        *reason = temporary.errorString();
        return false;
    }
#ifdef Q_OS_UNIX
    struct stat old {};
    // An existing target hands its permission bits to the temporary, so the replaced poem keeps
    // them; a new one gets the umask-derived mode.
    const mode_t mode = ::stat(QFile::encodeName(target).constData(), &old) == 0 ? (old.st_mode & 07777)
                                                                                   : newFileMode();
    ::fchmod(temporary.handle(), mode);
    // The bytes reach the disk before the name points at them, so a crash cannot leave the poem's
    // name on a partial file.
    if (::fsync(temporary.handle()) != 0) {
        *reason = QStringLiteral("écriture sur le disque impossible");
        return false;
    }
    // The temporary sits in the target's own folder, so this rename replaces the poem in one step
    // and the old file stays until it succeeds.
    if (::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(target).constData()) != 0) {
        *reason = QStringLiteral("le fichier n'a pas pu être remplacé");
        return false;
    }
    temporary.setAutoRemove(false);
    return true;
#else
    // QTemporaryFile::rename does not overwrite an existing file, so on this branch the target is
    // removed first.
    temporary.close();
    QFile::remove(target);
    if (!temporary.rename(target)) {
        *reason = temporary.errorString();
        return false;
    }
    // After rename the temporary object names the poem itself, so auto-removal would delete the
    // poem when temporary goes out of scope.
    temporary.setAutoRemove(false);
    return true;
#endif
}
} // namespace

// For "ode.txt", ".ode.txt.versalune-Ab12cd" is a leftover, while ".ode.txt.versalune-Ab12c" (five
// characters) and a name ending in "é" are not.
bool isLeftoverOf(const QString &candidate, const QString &fileName)
{
    const QString prefix = QStringLiteral(".") + fileName + kLeftoverMark;
    if (!candidate.startsWith(prefix) || candidate.size() != prefix.size() + 6)
        return false;
    for (const QChar c : QStringView(candidate).mid(prefix.size())) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128))
            return false;
    }
    return true;
}

ReadResult decode(const QByteArray &bytes, const QString &fileName)
{
    ReadResult result;
    // A NUL byte is refused before decoding, because UTF-8 decoding would accept it as a
    // character.
    if (bytes.contains('\0')) {
        result.error = QStringLiteral("Le fichier « %1 » n'est pas un texte : il contient des données binaires. "
                                      "Il n'a pas été ouvert.").arg(fileName);
        return result;
    }
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    // Any invalid sequence refuses the file rather than showing it with replacement characters.
    if (decoder.hasError()) {
        result.error = QStringLiteral("Le fichier « %1 » n'est pas un texte en UTF-8. "
                                      "Il n'a pas été ouvert, pour ne pas en abîmer les lettres.").arg(fileName);
        return result;
    }
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // CR LF is replaced before lone CR; in the other order "a\r\nb" would become "a\n\nb", a blank
    // line that would split a stanza.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    result.ok = true;
    result.text = text;
    return result;
}

ReadResult read(const QString &path)
{
    // Never waits: a pipe or a device in the poem's place is refused at once.
    const RegularFileRead file = ReadRegularFile(path, LargestPoem + 1);
    ReadResult result;
    if (file.outcome == RegularFileRead::Outcome::Missing) {
        result.error = QStringLiteral("Impossible de lire le fichier « %1 » : il n'existe pas.").arg(shownName(path));
        return result;
    }
    if (!file.ok()) {
        result.error = QStringLiteral("Impossible de lire le fichier « %1 » : %2. Il n'a pas été ouvert.")
                           .arg(shownName(path), file.reason);
        return result;
    }
    // Exactly LargestPoem bytes pass; one byte more is refused.
    if (file.bytes.size() > LargestPoem) {
        result.error = QStringLiteral("Le fichier « %1 » est trop grand pour être un poème. Il n'a pas été ouvert.")
                           .arg(shownName(path));
        return result;
    }
    result = decode(file.bytes, shownName(path));
    // The disk state is kept only for a poem that decoded, taken from the very bytes read.
    if (result.ok)
        result.state = PoemDiskState::of(file.bytes, file.size, file.modifiedNs);
    return result;
}

bool save(const QString &path, const QString &text, QString *error, PoemDiskState *written)
{
    // The link is resolved first so the existence check, the leftover cleanup and the rename all
    // act on the real file, and the link itself stays.
    const QString target = targetOf(path);
    const QFileInfo targetInfo(target);
    if (targetInfo.exists() && !targetInfo.isFile()) {
        if (error)
            *error = saveFailure(path, QStringLiteral("ce n'est pas un fichier ordinaire"));
        return false;
    }
    // Leftovers go before this save makes its own temporary, so the new one is never among them.
    removeLeftovers(targetInfo.absoluteDir(), targetInfo.fileName());
    const QByteArray bytes = text.toUtf8();
    QString reason;
    if (!writeThroughTemporary(target, bytes, &reason)) {
        if (error)
            *error = saveFailure(path, reason);
        return false;
    }
    if (written) {
        // Read back from disk so size and time match what changedOnDisk later sees; if that fails,
        // the bytes give the hash with a time of 0.
        const PoemDiskState now = PoemDiskState::current(target);
        *written = now.known ? now : PoemDiskState::of(bytes, bytes.size(), 0);
    }
    return true;
}
} // namespace PoemFile
