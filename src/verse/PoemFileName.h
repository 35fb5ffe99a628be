#pragma once

// Where a poem is saved and under what name.
#include <QString>

namespace PoemFileName {
// The name with ".txt" added when it has no extension of its own
// ("mon_sonnet" -> "mon_sonnet.txt"; "ode.md" and "sonnet.txt" unchanged).
QString withTextExtension(const QString &path);
// The folder a new poem is first saved in: the user's documents folder,
// or the home folder when there is none.
QString defaultFolder();
// The path offered for a new poem's first save.
QString suggestedNewPath();
// The same file whatever way it is named (relative, through a link).
QString identity(const QString &path);
} // namespace PoemFileName
