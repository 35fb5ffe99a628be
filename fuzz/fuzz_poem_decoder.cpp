// A poem's bytes as the workbench and rimes --scander read them: both take
// or refuse the same bytes, and a poem taken has no NUL and no CR left.
#include "FuzzInput.h"
#include "cli/RimesScansion.h"
#include "verse/PoemFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes = FuzzInput::bytes(data, size);
    const PoemFile::ReadResult poem = PoemFile::decode(bytes, QStringLiteral("p.txt"));
    const PoemFileRead rimes = PoemFromBytes(bytes, QStringLiteral("p.txt"));
    if (poem.ok != rimes.ok())
        __builtin_trap();
    if (poem.ok != poem.error.isEmpty())
        __builtin_trap();
    if (poem.ok && (poem.text.contains(QLatin1Char('\r')) || poem.text.contains(QChar(0))))
        __builtin_trap();
    if (rimes.ok() && rimes.text.contains(QLatin1Char('\r')))
        __builtin_trap();
    return 0;
}
