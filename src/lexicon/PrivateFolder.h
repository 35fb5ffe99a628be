#pragma once

// A folder only this user can enter, for the lock and the socket through
// which a second start reaches the running copy: the session's runtime folder
// when it is sound, else a folder the program makes in the user's own cache
// folder with mode 0700. Never the shared temporary folder, where another
// user could put a lock or a socket of their own first.
#include <QString>

namespace PrivateFolder {
// True when path is a folder (not a link) owned by this user that no one
// else may enter; a folder of ours that is too open is closed first when
// mayClose is true.
bool isPrivate(const QString &path, bool mayClose);
// Makes the folder (mode 0700) when missing; true when it is then private.
bool ensure(const QString &path);
// The folder for the lock and socket; empty when no private folder could be had.
QString forInstance();
} // namespace PrivateFolder
