#pragma once

// What the rimes command is asked to do, read from its arguments. Option
// names and messages are French, like the rest of the program.
#include "search/SearchParameters.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

struct RimesRequest {
    enum class Action { Search, Export, Help, Version, Scan, Definition, Article, Classics };
    Action action = Action::Search;
    SearchParameters parameters;   // typedText holds the word as filtered
    QString givenWord;             // the word as given, before filtering
    bool json = false;
    QString scanFile;              // --scander: the poem to scan, "-" for stdin
    bool cut = false;              // --decoupe: each line cut into its syllables
    QString theme;                 // --theme: the word whose related rhymes come first
    // Notes for stderr: the word changed by the filter or cut to the box's length.
    QStringList notes;
};

struct RimesParse {
    RimesRequest request;
    QString error;   // French message; empty when the arguments are good
    bool ok() const { return error.isEmpty(); }
};

// Exit statuses of the command.
namespace RimesExit {
inline constexpr int Results = 0;
inline constexpr int NothingFound = 1;
inline constexpr int BadArguments = 2;
inline constexpr int DataUnreadable = 3;
inline constexpr int OutputFailed = 4;
} // namespace RimesExit

// The word when none is given among the arguments: read from standard input
// when that is not a terminal; nothing otherwise.
using StandardInputWord = std::function<std::optional<QString>()>;

// arguments without the program name.
RimesParse ParseRimesArguments(const QStringList &arguments, const StandardInputWord &readStandardInput = {});

// Grouped short options and attached values as separate arguments:
// "-rp" gives "-r", "-p"; "-s2" gives "-s", "2". Nothing after "--" changes.
QStringList ExpandShortOptions(const QStringList &arguments);

QString RimesHelpText();
