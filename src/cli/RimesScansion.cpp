/*
 * Reads a poem and renders its scanned lines as text or JSON. ReadPoemFile takes bytes from
 * standard input or a regular file, reading one byte past the limit. PoemFromBytes rejects
 * oversized, NUL-bearing or invalid UTF-8 input, then strips a byte order mark and normalises line
 * ends. The resulting PoemLine list goes to ScansionText or ScansionJson. Both treat too-long and
 * blank lines apart from scanned ones.
 */
#include "cli/RimesScansion.h"

#include "lexicon/RegularFile.h"
#include "verse/VerseCut.h"
#include "verse/LineScansion.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStringDecoder>

#include <cstdio>

namespace {
// A poem larger than this is not a poem.
constexpr qint64 PoemLimit = 16 * 1024 * 1024;

// Any genre other than Feminine prints as "m".
QString genreLetter(const PoemLine &line) { return line.scan.genre == RhymeGenre::Feminine ? QStringLiteral("f") : QStringLiteral("m"); }
} // namespace

QString StandardInputName()
{
    return QStringLiteral("L'entr\u00E9e standard");
}

PoemFileRead PoemFromBytes(const QByteArray &bytes, const QString &name)
{
    PoemFileRead read;
    // Because up to PoemLimit + 1 bytes are read, a size above the limit means the poem did not
    // fit. Standard input takes the feminine "grande", agreeing with "L'entrée".
    if (bytes.size() > PoemLimit) {
        read.error = name == StandardInputName()
            ? QStringLiteral("%1 est trop grande pour un po\u00E8me.").arg(name)
            : QStringLiteral("%1 est trop grand pour un po\u00E8me.").arg(name);
        return read;
    }
    // NUL is valid UTF-8, so binary data is caught here, before decoding.
    if (bytes.contains('\0')) {
        read.error = QStringLiteral("%1 n'est pas un fichier texte.").arg(name);
        return read;
    }
    // The bytes are decoded in a single call with no state kept, and any invalid sequence sets
    // hasError.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString text = decoder.decode(bytes);
    if (decoder.hasError()) {
        read.error = QStringLiteral("%1 n'est pas un texte UTF-8 valide.").arg(name);
        return read;
    }
    // A leading byte order mark is dropped so it does not become part of the first line's text.
    if (text.startsWith(QChar(0xFEFF)))
        text.remove(0, 1);
    // Line ends of any system: CR LF, and CR alone as old Mac files have.
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    // CR LF is replaced before lone CR. The other order would turn each CR LF into two line ends
    // and add blank lines.
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    // Only one final line end is chopped. "a\nb\n" gives two lines, while a trailing empty line
    // before it is kept.
    if (text.endsWith(QLatin1Char('\n')))
        text.chop(1);
    read.text = text;
    return read;
}

PoemFileRead ReadPoemFile(const QString &path)
{
    if (path == QLatin1String("-")) {
        QFile input;
        if (!input.open(stdin, QIODevice::ReadOnly))
            return {{}, QStringLiteral("Impossible de lire l'entr\u00E9e standard.")};
        // Reading PoemLimit + 1 bytes lets PoemFromBytes tell a poem at the limit from a larger
        // one.
        const QByteArray bytes = input.read(PoemLimit + 1);
        return PoemFromBytes(bytes, StandardInputName());
    }
    const RegularFileRead file = ReadRegularFile(path, PoemLimit + 1);
    // A missing file gets its own message. Other failures carry the reason given by
    // ReadRegularFile.
    if (!file.ok())
        return {{}, file.outcome == RegularFileRead::Outcome::Missing
                        ? QStringLiteral("Fichier introuvable : %1").arg(path)
                        : QStringLiteral("Impossible de lire %1 : %2").arg(path, file.reason)};
    return PoemFromBytes(file.bytes, path);
}

QByteArray ScansionText(const QList<PoemLine> &lines, bool withCut)
{
    QString out;
    for (const PoemLine &line : lines) {
        // A too-long line prints only its text and warning, aligned with the text column of
        // scanned lines, with no count, letters or cut.
        if (line.scan.tooLong) {
            out += QStringLiteral("           %1\n            ! %2\n").arg(line.scan.text, TooLongLineText());
            continue;
        }
        if (line.scan.blank()) {
            // A blank line holding only whitespace prints as an empty line. Any other blank line
            // keeps its text in the text column.
            out += line.scan.text.trimmed().isEmpty() ? QStringLiteral("\n") : QStringLiteral("           %1\n").arg(line.scan.text);
            continue;
        }
        const QString letter = line.rhymeLetter.isEmpty() ? QStringLiteral("\u2013") : line.rhymeLetter;
        // Columns: syllable count right-aligned in two places, rhyme letter left-aligned in two (a
        // dash when there is none), genre letter, then text. For example, 12, "a", feminine gives
        // "12  a   f  " followed by the text.
        out += QStringLiteral("%1  %2  %3  %4\n").arg(line.scan.syllables, 2).arg(letter, -2).arg(genreLetter(line), line.scan.text);
        if (withCut)
            out += QStringLiteral("            %1\n").arg(CutLineText(line.scan, CaesuraOf(line)));
        for (const VerseWarning &warning : line.warnings)
            out += QStringLiteral("            ! %1\n").arg(warning.text);
    }
    return out.toUtf8();
}

QByteArray ScansionJson(const QList<PoemLine> &lines)
{
    QJsonArray verses;
    for (const PoemLine &line : lines) {
        QJsonObject verse;
        const bool blank = line.scan.blank();
        verse[QStringLiteral("texte")] = line.scan.text;
        verse[QStringLiteral("syllabes")] = line.scan.syllables;
        QJsonArray possible;
        // Possible counts are listed only for non-blank lines. A blank line gives an empty array.
        for (int count : line.scan.possibleCounts)
            if (!blank)
                possible.append(count);
        verse[QStringLiteral("possibles")] = possible;
        verse[QStringLiteral("mesure")] = line.metre;
        // A missing rhyme letter, the genre of a blank line and a missing quality become JSON null
        // rather than being left out.
        verse[QStringLiteral("rime")] = line.rhymeLetter.isEmpty() ? QJsonValue() : QJsonValue(line.rhymeLetter);
        verse[QStringLiteral("genre")] = blank ? QJsonValue() : QJsonValue(GenreKeyword(line.scan.genre));
        verse[QStringLiteral("qualite")] = line.quality ? QJsonValue(RhymeQualityKeyword(*line.quality)) : QJsonValue();
        QJsonArray warnings;
        for (const VerseWarning &warning : line.warnings) {
            QJsonObject w;
            w[QStringLiteral("code")] = VerseWarningKey(warning.code);
            w[QStringLiteral("message")] = warning.text;
            warnings.append(w);
        }
        // The too-long warning comes after the line's own warnings, with the same message the text
        // output prints.
        if (line.scan.tooLong) {
            QJsonObject w;
            w[QStringLiteral("code")] = TooLongLineKey;
            w[QStringLiteral("message")] = TooLongLineText();
            warnings.append(w);
        }
        verse[QStringLiteral("alertes")] = warnings;
        QJsonArray cut;
        // The cut is always in the JSON, while the text output adds it only with withCut. The
        // "muet", "cesure" and "lecture-rare" keys appear only when set.
        for (const CutSyllable &syllable : CutLine(line.scan, CaesuraOf(line))) {
            QJsonObject s;
            s[QStringLiteral("texte")] = syllable.text;
            s[QStringLiteral("type")] = SyllableKindKey(syllable.kind);
            s[QStringLiteral("mot")] = syllable.word;
            if (!syllable.silent.isEmpty())
                s[QStringLiteral("muet")] = syllable.silent;
            if (syllable.caesuraAfter)
                s[QStringLiteral("cesure")] = true;
            if (syllable.rareReading)
                s[QStringLiteral("lecture-rare")] = true;
            cut.append(s);
        }
        verse[QStringLiteral("decoupe")] = cut;
        verses.append(verse);
    }
    QJsonObject root;
    root[QStringLiteral("vers")] = verses;
    return QJsonDocument(root).toJson(QJsonDocument::Indented);
}
