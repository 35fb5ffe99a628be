#include "search/FrenchVoice.h"

#include <QLibrary>
#include <QtGlobal>
#include <QMutex>
#include <QMutexLocker>

namespace {
// The library's own constants (its public header), declared here so that the
// program builds without it.
constexpr int OutputSynchronous = 2;  // no sound device
constexpr int CharsUtf8 = 1;
constexpr int PhonemesIpa = 0x02;

QMutex &voiceMutex()
{
    static QMutex mutex;
    return mutex;
}
} // namespace

FrenchVoice &FrenchVoice::instance()
{
    static FrenchVoice voice;
    return voice;
}

bool FrenchVoice::load()
{
    // VERSALUNE_NO_VOICE=1 runs as on a machine without the library.
    if (qEnvironmentVariableIntValue("VERSALUNE_NO_VOICE") == 1)
        return false;
    // The library stays loaded for the life of the process.
    static QLibrary library;
    for (const char *name : {"espeak-ng", "libespeak-ng.so.1"}) {
        library.setFileName(QString::fromLatin1(name));
        if (library.load())
            break;
    }
    if (!library.isLoaded())
        return false;
    using Initialize = int (*)(int output, int bufferLength, const char *path, int options);
    using SetVoiceByName = int (*)(const char *name);
    const auto initialize = reinterpret_cast<Initialize>(library.resolve("espeak_Initialize"));
    const auto setVoice = reinterpret_cast<SetVoiceByName>(library.resolve("espeak_SetVoiceByName"));
    m_textToPhonemes = reinterpret_cast<TextToPhonemes>(library.resolve("espeak_TextToPhonemes"));
    if (!initialize || !setVoice || !m_textToPhonemes)
        return false;
    if (initialize(OutputSynchronous, 0, nullptr, 0) < 0)
        return false;
    return setVoice("fr") == 0;
}

bool FrenchVoice::available()
{
    QMutexLocker lock(&voiceMutex());
    if (!m_tried) {
        m_tried = true;
        m_loaded = load();
    }
    return m_loaded;
}

std::optional<QString> FrenchVoice::ipa(const QString &word)
{
    if (!available())
        return std::nullopt;
    QMutexLocker lock(&voiceMutex());
    const QByteArray text = word.toUtf8();
    const void *cursor = text.constData();
    QString said;
    // The voice reads a clause at a time and moves the cursor on.
    while (cursor) {
        const char *phonemes = m_textToPhonemes(&cursor, CharsUtf8, PhonemesIpa);
        if (!phonemes)
            break;
        said += QString::fromUtf8(phonemes);
    }
    if (said.trimmed().isEmpty())
        return std::nullopt;
    return said;
}
