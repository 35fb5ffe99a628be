// The note beside a safety copy, read back at start-up: any bytes are either
// refused or give a note that writes back to the same note.
#include "FuzzInput.h"
#include "verse/RecoveryNote.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const auto note = RecoveryNote::parse(FuzzInput::bytes(data, size));
    if (!note)
        return 0;
    if (!note->written.isValid())
        __builtin_trap();
    const int year = note->written.date().year();
    if (year < 1 || year > 9999)
        return 0;
    const auto again = RecoveryNote::parse(note->toBytes());
    if (!again || again->written != note->written)
        __builtin_trap();
    if (!note->poemPath.contains(QLatin1Char('\n')) && again->poemPath != note->poemPath)
        __builtin_trap();
    return 0;
}
