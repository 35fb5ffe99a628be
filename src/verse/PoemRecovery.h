#pragma once

// The safety copies of poems not yet saved, one per poem: written a few
// seconds after each change in the user's data folder, named after the poem's
// file (or after its window for a poem never saved), removed when that poem is
// saved or deliberately dropped. After a crash every copy left is offered
// back, with its poem's name and the time it was written.
#include "verse/RecoveryNote.h"

#include <QDateTime>
#include <QString>

#include <vector>

class PoemRecovery {
public:
    // The folder defaults to the user's data folder for Versalune.
    explicit PoemRecovery(const QString &folder = defaultFolder());

    static QString defaultFolder();

    struct Copy {
        QString text;
        QString originalPath; // empty for a poem never saved
        QString windowName;   // the name of the window it was typed in
        QDateTime written;
        QString key;          // the copy's name in the folder
        // "sonnet.txt", or the window's name for a poem never saved.
        QString shownName() const;
    };

    // The poem this object keeps: its file (empty for a new one) and the
    // name of its window. A copy made under an earlier name is removed.
    void setPoem(const QString &originalPath, const QString &windowName);
    // Takes over a copy offered back, so that saving the poem removes it.
    void adopt(const Copy &copy);
    // False (with a French message) when the copy could not be written.
    bool write(const QString &text, QString *error = nullptr);
    // Removes this poem's copy only.
    void discard();
    QString copyPath() const;
    QString folder() const { return m_folder; }

    // Every copy left in the folder, oldest first. A copy older than its
    // poem's file (the poem was saved after it) is removed, not offered.
    std::vector<Copy> pending() const;
    // Removes one copy offered back and not wanted.
    void discardCopy(const Copy &copy) const;

private:
    QString pathOf(const QString &key, const QString &extension) const;
    QString m_folder;
    QString m_key;
    QString m_originalPath;
    QString m_windowName;
};
