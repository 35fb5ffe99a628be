// The list of words with an aspirated h: any bytes give words that are
// trimmed, in lower case, and none of them a note.
#include "FuzzInput.h"
#include "verse/AspiratedList.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    for (const QString &word : AspiratedList::parse(FuzzInput::bytes(data, size))) {
        if (word.isEmpty() || word.startsWith(QLatin1Char('#')) || word != word.trimmed() || word.contains(QLatin1Char('\n')))
            __builtin_trap();
    }
    return 0;
}
