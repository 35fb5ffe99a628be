#pragma once

// What the scansion of a poem gives for each line: the words and their
// syllables, the line's count, its rhyme and the classical warnings. Plain
// values, filled by PoemScanner and read by the poem window and rimes.
#include "search/RhymeGenre.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>
#include <array>
#include <initializer_list>
#include <optional>
#include <utility>

// The classical checks the poet may switch off one by one.
struct VerseOptions {
    bool genreAlternation = true;   // two successive rhymes of the same genre
    bool singularPlural = true;     // -s, -x, -z rhyming with a bare ending
    bool selfRhyme = true;          // a word rhyming with itself
    bool hiatus = true;             // a spoken final vowel before a vowel
    bool offMetre = true;           // a line whose count is not the metre
    bool caesura = true;            // no word end at the 6th (12) or 4th (10)
    bool muteAfterVowel = true;     // "la vie m'est": a mute e after a vowel, not elided
    bool weakRhyme = false;         // "pensées" / "croisées": no consonant shared before the vowel
};

enum class VerseWarningCode { GenreAlternation, SingularPlural, SelfRhyme, Hiatus, OffMetre, Caesura, MuteAfterVowel, WeakRhyme };

struct VerseWarning {
    VerseWarningCode code = VerseWarningCode::OffMetre;
    int word = -1;     // the word the warning is about, -1 for the whole line
    QString text;      // French, for a tooltip or a status line
};

// Plain-letter key of a warning code: "alternance", "singulier-pluriel",
// "rime-du-meme-mot", "hiatus", "hors-metre", "cesure",
// "e-muet-apres-voyelle", "rime-insuffisante".
QString VerseWarningKey(VerseWarningCode code);

// The coarse category of a word list line's categories: 'V' a verb, 'N' a
// noun or adjective, 'W' anything else. Two rhyme words of one spelling are
// the same word when they share it.
QChar CategoryClass(const QString &categories);

enum class RhymeQuality { Poor, Sufficient, Rich };
// "pauvre", "suffisante", "riche".
QString RhymeQualityKeyword(RhymeQuality quality);

// The counts a word allows in its place, preferred first. A word has one,
// two at most three; the list holds four and ignores any further one. Kept
// in place (no allocation): a long poem holds one per word.
class WordCounts {
public:
    static constexpr int Capacity = 4;
    WordCounts() = default;
    WordCounts(std::initializer_list<int> counts);
    int size() const { return m_size; }
    bool isEmpty() const { return m_size == 0; }
    int front() const { return m_values[0]; }
    int operator[](int i) const { return m_values[std::size_t(i)]; }
    bool contains(int count) const;
    void append(int count);
    const quint16 *begin() const { return m_values.data(); }
    const quint16 *end() const { return m_values.data() + m_size; }
    QList<int> toList() const;
    bool operator==(const WordCounts &other) const;

private:
    std::array<quint16, Capacity> m_values {};
    quint8 m_size = 0;
};

// One word of a line, as the scansion counted it. Its letters are not
// copied: the word is a stretch of its line's text (LineScan::wordText).
struct ScannedWord {
    quint16 start = 0;     // position of the word in the line, as written without the punctuation around it
    quint16 length = 0;
    WordCounts counts;     // the readings this word allows here, preferred first
    quint16 chosen = 0;    // the count the poem pass kept (an override wins)
    quint16 forced = 0;    // a count verse does not take here but the poet may force, 0 when none
    bool elided : 1 = false;       // its final mute e is elided before the next word
    bool known : 1 = false;        // found in the word list (otherwise counted by spelling)
    bool muteCounted : 1 = false;  // its last counted syllable is a mute e
    bool ambiguous() const { return counts.size() > 1; }
};

// The scansion of one line, on its own (no metre, no rhyme partner yet).
struct LineScan {
    QString text;
    QList<ScannedWord> words;
    QList<int> possibleCounts;   // every total the readings allow, ascending
    int syllables = 0;           // total of the chosen readings
    int caesuraWordEnd = 0;      // syllables up to the word end nearest the middle
    // The rhyme of the line: its last word (and the clitic after it), a
    // stretch of the text.
    quint16 rhymeStart = 0;
    quint16 rhymeLength = 0;
    RhymeGenre genre = RhymeGenre::Masculine;
    bool plural = false;         // written ending in s, x or z
    bool tooLong = false;        // beyond LongestScannedLine: kept, not counted
    bool openE = false;          // the last é of the sound is said open ("lait", "forêt")
    QString exactSound;
    QString approxSound;
    QString lastVowel;           // the last spoken vowel, in the sound notation
    QString rhymeKey;            // what a partner must share (last vowel on, genre)
    QString categories;          // the word list's categories of the rhyme word, in the sense the line gives it
    QStringList otherSounds;     // exact sounds of the word's other pronunciations ("hélas" with and without s)
    QList<int> hiatusAt;         // words whose end meets the next word's vowel
    QList<int> muteAfterVowelAt; // words ending on an unelided mute e after a vowel ("la vie m'est")
    bool blank() const { return words.isEmpty(); }
    // The word as written.
    QStringView wordText(int word) const { return QStringView(text).mid(words[word].start, words[word].length); }
    QString rhymeWord() const { return text.mid(rhymeStart, rhymeLength); }
    // exactSound read back as phonemes (made when asked: a poem keeps none).
    QStringList soundPhonemes() const;
};

// A line in its poem: the line scan plus what the poem pass adds.
struct PoemLine {
    LineScan scan;
    int stanza = 0;               // 0-based; blank lines belong to no stanza
    int metre = 0;                // the count the line is judged against, 0 when none
    QString rhymeLetter;          // "A", "B", … or empty when the line has no partner
    int letter = -1;              // the rhyme letter as a number (0 for "A"), -1 when none
    int partner = -1;             // the line it rhymes with, -1 when none
    std::optional<RhymeQuality> quality;
    QList<VerseWarning> warnings;
};

// The poet's choice of a word's count, keyed by (line, word index).
using VerseOverrides = QMap<std::pair<int, int>, int>;
