#pragma once

// The workbench's classical checks as the poet switches them: their captions,
// and the "0"/"1" flags the options file keeps for them (six in older files).
#include "verse/VerseTypes.h"

#include <QString>
#include <QList>

namespace AtelierWarnings {
struct Check {
    QString caption;
    bool VerseOptions::*option;
};

// In the order of the flags.
const QList<Check> &checks();

// Flags that are neither eight nor six "0"/"1" give every check its default.
VerseOptions fromFlags(const QString &flags);
QString toFlags(const VerseOptions &options);
} // namespace AtelierWarnings
