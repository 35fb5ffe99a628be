// What a later start sends the running copy, as anyone able to reach the
// socket could send it: the paths taken stay within the limits, and sending
// them again gives the same paths.
#include "FuzzInput.h"
#include "lexicon/InstanceMessage.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QStringList files = InstanceMessage::parse(FuzzInput::bytes(data, size));
    if (files.size() > InstanceMessage::MostFiles)
        __builtin_trap();
    for (const QString &file : files) {
        if (!file.startsWith(QLatin1Char('/')) || file.contains(QLatin1Char('\n')) || file.contains(QChar(0))
            || file.toUtf8().size() > InstanceMessage::LongestPath)
            __builtin_trap();
    }
    if (InstanceMessage::parse(InstanceMessage::compose(files)) != files)
        __builtin_trap();
    return 0;
}
