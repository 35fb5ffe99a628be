/*
 * Keeps crash-recovery copies of poems in one folder and finds them again on the next start. Each
 * poem gets a key made from a readable name and a hash of its absolute path, or of its window name
 * and process id while unsaved. write saves the text and then a note holding the path, window name
 * and UTC time. setPoem and adopt delete the previous pair when the key changes. pending pairs
 * each readable note with its text, adds the old single copy, deletes copies older than their
 * saved poem, and returns the rest oldest first.
 */
#include "verse/PoemRecovery.h"

#include "lexicon/RegularFile.h"
#include "verse/PoemFile.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>

namespace {
const QString kTextExtension = QStringLiteral(".txt");
const QString kNoteExtension = QStringLiteral(".note");
// The single copy an earlier version kept for every window.
const QString kOldKey = QStringLiteral("poeme-non-enregistre");
const QString kOldNoteExtension = QStringLiteral(".chemin");
// Only this many characters of the name appear in a key; the hash suffix still tells longer names
// apart.
constexpr int kLongestShownPart = 80;

// The part of a copy's name that a person reads: letters, digits and a few
// marks of the poem's or window's name; anything else becomes "_".
QString readablePart(const QString &name)
{
    QString part;
    for (const QChar c : name.left(kLongestShownPart)) {
        const bool kept = c.isLetterOrNumber() || c == u'-' || c == u'_' || c == u'.' || c == u' ';
        part += kept ? c : u'_';
    }
    // Only the first character is replaced, so ".ode" becomes "_ode" and "..x" becomes "_.x", and
    // the copy never begins with a dot.
    while (part.startsWith(u'.'))
        part[0] = u'_';
    return part.isEmpty() ? QStringLiteral("poeme") : part;
}

// Two poems of the same name in different folders get different copies.
QString keyFor(const QString &originalPath, const QString &windowName)
{
    const bool named = !originalPath.isEmpty();
    const QString identity = named ? QFileInfo(originalPath).absoluteFilePath()
                                   : windowName + QLatin1Char('/') + QString::number(QCoreApplication::applicationPid());
    const QByteArray hash = QCryptographicHash::hash(identity.toUtf8(), QCryptographicHash::Sha256).toHex().left(12);
    // For "/poems/ode.txt" the key is "ode.txt-" followed by the first 12 hex digits of the path's
    // SHA-256.
    return readablePart(named ? QFileInfo(originalPath).fileName() : windowName) + QLatin1Char('-')
        + QString::fromLatin1(hash);
}

qint64 modifiedMs(const QString &path)
{
    const QFileInfo info(path);
    // -1 for a missing or non-regular file, so pending never treats such a copy as older than its
    // poem.
    return info.isFile() ? info.lastModified().toMSecsSinceEpoch() : -1;
}
} // namespace

QString PoemRecovery::Copy::shownName() const
{
    if (!originalPath.isEmpty())
        return QFileInfo(originalPath).fileName();
    return windowName.isEmpty() ? QStringLiteral("sans titre") : windowName;
}

PoemRecovery::PoemRecovery(const QString &folder) : m_folder(folder) {}

QString PoemRecovery::defaultFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + QStringLiteral("/versalune");
}

QString PoemRecovery::pathOf(const QString &key, const QString &extension) const
{
    return m_folder + QLatin1Char('/') + key + extension;
}

QString PoemRecovery::copyPath() const
{
    return m_key.isEmpty() ? QString() : pathOf(m_key, kTextExtension);
}

void PoemRecovery::setPoem(const QString &originalPath, const QString &windowName)
{
    const QString key = keyFor(originalPath, windowName);
    // A renamed or newly saved poem gets a new key, and its old copy files are removed so they are
    // not offered again.
    if (key != m_key)
        discard();
    m_key = key;
    m_originalPath = originalPath;
    m_windowName = windowName;
}

void PoemRecovery::adopt(const Copy &copy)
{
    // Taking over a copy found by pending makes later writes overwrite that copy instead of
    // starting another.
    if (copy.key != m_key)
        discard();
    m_key = copy.key;
    m_originalPath = copy.originalPath;
    m_windowName = copy.windowName;
}

bool PoemRecovery::write(const QString &text, QString *error)
{
    // Recomputes the key from the stored path and window name so the first write has somewhere to
    // go.
    if (m_key.isEmpty())
        setPoem(m_originalPath, m_windowName);
    // mkpath also succeeds when the folder already exists; the isDir check catches a path that
    // exists but is not a folder.
    if (!QDir().mkpath(m_folder) || !QFileInfo(m_folder).isDir()) {
        if (error)
            *error = QStringLiteral("Copie de secours impossible : le dossier %1 ne peut être créé.").arg(m_folder);
        return false;
    }
    RecoveryNote note;
    note.poemPath = m_originalPath;
    note.windowName = m_windowName;
    note.written = QDateTime::currentDateTimeUtc();
    QString failure;
    // The note last: a copy is offered only once both are whole.
    if (!PoemFile::save(pathOf(m_key, kTextExtension), text, &failure)
        || !PoemFile::save(pathOf(m_key, kNoteExtension), QString::fromUtf8(note.toBytes()), &failure)) {
        if (error)
            *error = QStringLiteral("Copie de secours impossible dans %1 : %2").arg(m_folder, failure);
        return false;
    }
    return true;
}

void PoemRecovery::discard()
{
    if (m_key.isEmpty())
        return;
    Copy copy;
    copy.key = m_key;
    // discardCopy uses only the key, so the other fields can stay empty.
    discardCopy(copy);
}

void PoemRecovery::discardCopy(const Copy &copy) const
{
    if (copy.key.isEmpty())
        return;
    QFile::remove(pathOf(copy.key, kTextExtension));
    QFile::remove(pathOf(copy.key, kNoteExtension));
    // Only the old key has the extra file that holds the poem's path.
    if (copy.key == kOldKey)
        QFile::remove(pathOf(copy.key, kOldNoteExtension));
}

std::vector<PoemRecovery::Copy> PoemRecovery::pending() const
{
    std::vector<Copy> copies;
    const QDir folder(m_folder);
    const QStringList notes = folder.entryList({QStringLiteral("*") + kNoteExtension}, QDir::Files);
    for (const QString &noteName : notes) {
        Copy copy;
        copy.key = noteName.chopped(kNoteExtension.size());
        const RegularFileRead noteFile = ReadRegularFile(folder.filePath(noteName), RecoveryNote::LargestNote + 1);
        const auto note = noteFile.ok() ? RecoveryNote::parse(noteFile.bytes) : std::nullopt;
        const PoemFile::ReadResult poem = PoemFile::read(pathOf(copy.key, kTextExtension));
        // A note without readable text, or an unreadable note, is skipped but its files are kept.
        if (!note || !poem.ok)
            continue;
        copy.text = poem.text;
        copy.originalPath = note->poemPath;
        copy.windowName = note->windowName;
        copy.written = note->written;
        copies.push_back(copy);
    }
    // The single copy an earlier version kept.
    if (const PoemFile::ReadResult old = PoemFile::read(pathOf(kOldKey, kTextExtension)); old.ok) {
        Copy copy;
        copy.key = kOldKey;
        copy.text = old.text;
        if (const PoemFile::ReadResult path = PoemFile::read(pathOf(kOldKey, kOldNoteExtension)); path.ok)
            copy.originalPath = path.text.trimmed();
        copy.written = QFileInfo(pathOf(kOldKey, kTextExtension)).lastModified().toUTC();
        copies.push_back(copy);
    }
    std::vector<Copy> offered;
    for (const Copy &copy : copies) {
        const qint64 saved = copy.originalPath.isEmpty() ? -1 : modifiedMs(copy.originalPath);
        // If the poem was saved at 1000 ms and the copy written at 900 ms, the copy is out of date
        // and is deleted; an unsaved poem gives -1 and its copy is kept.
        if (saved > copy.written.toMSecsSinceEpoch())
            discardCopy(copy);
        else
            offered.push_back(copy);
    }
    // Oldest first, ordered by the time each copy was written.
    std::sort(offered.begin(), offered.end(), [](const Copy &a, const Copy &b) { return a.written < b.written; });
    return offered;
}
