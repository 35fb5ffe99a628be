#pragma once

// Writes a dictzip file as the dictionary's package ships it: gzip with an
// "RA" extra field listing the chunks, each chunk deflated up to a full
// flush so that it inflates on its own.
#include <QByteArray>
#include <QList>

#include <zlib.h>

inline QByteArray MakeDictzip(const QByteArray &text, int chunkLength)
{
    QList<QByteArray> chunks;
    z_stream stream{};
    deflateInit2(&stream, 9, Z_DEFLATED, -MAX_WBITS, 8, Z_DEFAULT_STRATEGY);
    for (qsizetype at = 0; at < text.size(); at += chunkLength) {
        const QByteArray piece = text.mid(at, chunkLength);
        const bool last = at + chunkLength >= text.size();
        QByteArray out(piece.size() + 1024, '\0');
        stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(piece.constData()));
        stream.avail_in = uInt(piece.size());
        stream.next_out = reinterpret_cast<Bytef *>(out.data());
        stream.avail_out = uInt(out.size());
        deflate(&stream, last ? Z_FINISH : Z_FULL_FLUSH);
        out.truncate(out.size() - qsizetype(stream.avail_out));
        chunks.append(out);
    }
    deflateEnd(&stream);

    auto le16 = [](QByteArray &b, int v) {
        b.append(char(v & 0xff));
        b.append(char((v >> 8) & 0xff));
    };
    QByteArray extra("RA");
    le16(extra, 6 + 2 * int(chunks.size()));
    le16(extra, 1);
    le16(extra, chunkLength);
    le16(extra, int(chunks.size()));
    for (const QByteArray &c : chunks)
        le16(extra, int(c.size()));

    QByteArray file;
    file.append("\x1f\x8b\x08\x0c", 4);   // deflate, extra field and a name
    file.append(QByteArray(4, '\0'));       // time
    file.append('\x02');
    file.append('\x03');
    le16(file, int(extra.size()));
    file.append(extra);
    file.append("test.dict");
    file.append('\0');
    for (const QByteArray &c : chunks)
        file.append(c);
    const uLong crc = crc32(0, reinterpret_cast<const Bytef *>(text.constData()), uInt(text.size()));
    for (int i = 0; i < 4; ++i)
        file.append(char((crc >> (8 * i)) & 0xff));
    for (int i = 0; i < 4; ++i)
        file.append(char((quint32(text.size()) >> (8 * i)) & 0xff));
    return file;
}

// An index record: headword, zero, offset and size big-endian.
inline QByteArray IndexRecord(const QByteArray &headword, quint32 offset, quint32 size)
{
    QByteArray r = headword;
    r.append('\0');
    for (const quint32 v : {offset, size})
        for (int shift = 24; shift >= 0; shift -= 8)
            r.append(char((v >> shift) & 0xff));
    return r;
}
