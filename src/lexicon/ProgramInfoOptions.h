#pragma once

// The options the program answers on the command line without opening a
// window: "--version" and "--help" (and "-v", "-h"), written on standard
// output. Any other argument is left to the program (poems to open).
#include <QString>
#include <QStringList>
#include <optional>

namespace ProgramInfoOptions {
// The text to print and leave with, or nothing when the window should start.
std::optional<QString> answer(const QStringList &arguments);
QString versionText();
QString helpText();
} // namespace ProgramInfoOptions
