#pragma once

// Before a file of the user's own is replaced by a new one (the options): a
// symbolic link in its place is followed only when this user made it and it
// leads to a regular file this user owns. A link to anything else (another user's file, a
// system file, a device, nothing) is removed, so that the new file takes the
// link's place and nothing is written where it pointed.
#include <QString>

namespace ForeignLink {
// True when path is a link that must not be written through.
bool isForeign(const QString &path);
// Removes such a link; true when path may then be written (no link, a link
// to the user's own regular file, or a foreign link removed).
bool clear(const QString &path);
} // namespace ForeignLink
