#pragma once

// The poem pass over the line scans: stanzas, the metres in use, the reading
// of each ambiguous word that fits them, the rhymes and the warnings.
#include "verse/VerseTypes.h"

#include <QHash>
#include <QSet>
#include <QString>

#include <optional>
#include <utility>

struct PoemPassResult {
    QList<PoemLine> lines;
    QList<int> metres;
};

PoemPassResult RunPoemPass(const QList<LineScan> &scans, const VerseOptions &options,
                           const VerseOverrides &overrides);

// What the metre choice needs of a line: the word readings (overrides
// applied) only when a word has more than one or the poet chose one, the
// preferred total, every reachable total, and the choices found so far.
struct LineReadings {
    QList<QList<int>> readings;
    int preferred = 0;
    QList<int> possible;
    mutable QList<std::pair<int, std::optional<QList<int>>>> choices;
    int rhymeId = -1; // the line's rhyme key as a number, from PoemPassCache::rhymeIds
    QList<int> otherRhymeIds; // the keys of the rhyme word's other pronunciations
    int bareRhymeId = -1;     // the key of the last vowel alone, for lines left without a partner
    quint32 scanId = 0;       // a number given to each scan of the line, new when the line is rescanned
    int wordId = -1;          // the rhyme word in lower case and its coarse category, from PoemPassCache::wordIds
    quint64 appliedFor = 0;   // the scan and stanza metres the line's reading was chosen for
    int appliedMetre = -1;
    quint32 qualityPartnerId = 0;   // the partner's scan the quality was measured against
    RhymeQuality quality = RhymeQuality::Poor;
    // What the line's warnings were made from: while it is the same, the
    // warnings of the last pass are kept as they are.
    struct CheckKey {
        quint32 scanId = 0;
        quint32 partnerId = 0;
        int syllables = -1;
        int metre = -1;
        int caesuraAt = 0;
        quint32 flags = 0;
        bool operator==(const CheckKey &) const = default;
    } checked;
};

// The readings of each line, kept between passes; a line marked stale (its
// scan or its overrides changed) has them computed again.
struct PoemPassCache {
    QList<LineReadings> readings;
    QList<bool> stale;
    QHash<QString, int> rhymeIds; // each rhyme key met so far, numbered
    QHash<QString, int> wordIds;  // each rhyme word (and its sense) met so far, numbered
    QSet<QString> shared;         // the sounds, categories and warning texts lines share
    quint32 lastScanId = 0;
};

// The same pass over lines already holding their scans: what an earlier pass
// added is reset, the scans' readings are chosen again.
void RunPoemPassInPlace(QList<PoemLine> &lines, QList<int> &metres, const VerseOptions &options,
                        const VerseOverrides &overrides, PoemPassCache &cache);

// The key two lines must share to rhyme, from a scan's sound and genre.
QString RhymeKeyOf(const LineScan &scan);
QString RhymeKeyOfPhonemes(const QStringList &phonemes, RhymeGenre genre);
// The key of the vowel alone (é and è alike) on which lines left without a
// partner still pair, poorly.
QString BareRhymeKeyOf(const LineScan &scan);
