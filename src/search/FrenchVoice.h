#pragma once

// The French voice of espeak-ng, for the words the list lacks. Its library
// (libespeak-ng) is loaded on the first word that needs it, never for a
// listed word: a search of a listed word stays as quick as ever, and a
// machine without the library still runs, saying so.
#include <QString>
#include <optional>

class FrenchVoice {
public:
    // The one voice of the process, loaded on first use.
    static FrenchVoice &instance();

    // Whether the library and its French voice could be loaded (tried once).
    bool available();
    // The IPA the voice gives for a word; nothing without the voice.
    std::optional<QString> ipa(const QString &word);

private:
    FrenchVoice() = default;
    bool load();

    bool m_tried = false;
    bool m_loaded = false;
    using TextToPhonemes = const char *(*)(const void **text, int textMode, int phonemeMode);
    TextToPhonemes m_textToPhonemes = nullptr;
};
