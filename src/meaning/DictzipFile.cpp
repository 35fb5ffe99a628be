/*
 * Reads byte ranges of a dictionary text that is either plain or in dictzip form, a gzip file
 * whose extra header field lists the compressed size of each fixed-length chunk. The constructor
 * reads the header once: it finds the chunk table, skips the optional name, comment and header
 * CRC, and turns the sizes into file offsets. read maps an uncompressed range onto chunks and
 * inflates each through chunk, which keeps the last chunk it inflated so neighbouring reads
 * inflate it once. A failure leaves a French message in m_error or in the returned result.
 */
#include "meaning/DictzipFile.h"

#include <zlib.h>

namespace {
constexpr int HeaderSize = 10;
// Bits of the gzip header's flag byte, as the gzip format defines them.
constexpr quint8 FlagHeaderCrc = 0x02;
constexpr quint8 FlagExtra = 0x04;
constexpr quint8 FlagName = 0x08;
constexpr quint8 FlagComment = 0x10;

quint16 littleEndian16(const QByteArray &bytes, qsizetype at)
{
    // Worked: the bytes 0x34, 0x12 read as 0x1234.
    return quint16(quint8(bytes[at]) | (quint8(bytes[at + 1]) << 8));
}

QString damaged(const QString &why)
{
    return QStringLiteral("le texte du dictionnaire est endommag\u00E9 (%1).").arg(why);
}

// Reads up to a zero byte (a name or a comment of the gzip header).
bool skipZeroEnded(QIODevice &device)
{
    char c = 1;
    // At most 65536 bytes are read, so a header without a zero byte fails instead of running
    // through the file.
    for (int n = 0; n < 65536; ++n) {
        if (!device.getChar(&c))
            return false;
        if (c == 0)
            return true;
    }
    return false;
}
} // namespace

DictzipFile::DictzipFile(QIODevice &device)
    : m_device(device)
{
    readHeader();
}

bool DictzipFile::readHeader()
{
    if (!m_device.seek(0)) {
        m_error = damaged(QStringLiteral("lecture impossible"));
        return false;
    }
    const QByteArray head = m_device.read(HeaderSize);
    // Without the gzip magic bytes the file is taken as an uncompressed dictionary, read by offset
    // directly.
    if (head.size() < 2 || quint8(head[0]) != 0x1f || quint8(head[1]) != 0x8b) {
        m_compressed = false;   // a plain .dict
        return true;
    }
    m_compressed = true;
    // Byte 2 is the compression method; only 8, deflate, is handled.
    if (head.size() < HeaderSize || quint8(head[2]) != 8) {
        m_error = damaged(QStringLiteral("en-t\u00EAte gzip incomplet"));
        return false;
    }
    const quint8 flags = quint8(head[3]);
    // A gzip file without an extra field cannot hold the chunk table, so it is refused rather than
    // inflated whole.
    if (!(flags & FlagExtra)) {
        m_error = damaged(QStringLiteral("fichier gzip sans table des blocs dictzip"));
        return false;
    }
    const QByteArray lengthBytes = m_device.read(2);
    if (lengthBytes.size() != 2) {
        m_error = damaged(QStringLiteral("en-t\u00EAte gzip incomplet"));
        return false;
    }
    const QByteArray extra = m_device.read(littleEndian16(lengthBytes, 0));
    if (extra.size() != littleEndian16(lengthBytes, 0)) {
        m_error = damaged(QStringLiteral("champ suppl\u00E9mentaire tronqu\u00E9"));
        return false;
    }
    // The subfields: two letters, a length, the data. dictzip's is "RA":
    // version 1, chunk length, chunk count, then each chunk's size.
    std::vector<quint16> sizes;
    bool found = false;
    // Each subfield is passed over by its own length; one running past the field's end stops the
    // walk.
    for (qsizetype at = 0; at + 4 <= extra.size();) {
        const quint16 length = littleEndian16(extra, at + 2);
        if (at + 4 + length > extra.size())
            break;
        if (extra[at] == 'R' && extra[at + 1] == 'A' && length >= 6) {
            const quint16 version = littleEndian16(extra, at + 4);
            m_chunkLength = littleEndian16(extra, at + 6);
            const quint16 count = littleEndian16(extra, at + 8);
            // The sizes must fit in the subfield: 3 chunks need 6 + 2 × 3 = 12 bytes. A zero chunk
            // length would divide by zero in read.
            if (version != 1 || m_chunkLength == 0 || 6 + 2 * qsizetype(count) > length) {
                m_error = damaged(QStringLiteral("table des blocs incoh\u00E9rente"));
                return false;
            }
            for (int i = 0; i < count; ++i)
                sizes.push_back(littleEndian16(extra, at + 10 + 2 * i));
            found = true;
            break;
        }
        at += 4 + length;
    }
    if (!found) {
        m_error = damaged(QStringLiteral("fichier gzip sans table des blocs dictzip"));
        return false;
    }
    // Name, comment and header CRC follow the extra field in this order, so skipping them in the
    // same order reaches the first chunk.
    if ((flags & FlagName && !skipZeroEnded(m_device)) || (flags & FlagComment && !skipZeroEnded(m_device))
        || (flags & FlagHeaderCrc && m_device.read(2).size() != 2)) {
        m_error = damaged(QStringLiteral("en-t\u00EAte gzip incomplet"));
        return false;
    }
    qint64 start = m_device.pos();
    m_chunkStart.reserve(sizes.size() + 1);
    // Worked: data starting at 40 with sizes 100 and 80 gives 40, 140 and the end 220; chunk i
    // spans from entry i to entry i + 1.
    for (const quint16 size : sizes) {
        m_chunkStart.push_back(start);
        start += size;
    }
    m_chunkStart.push_back(start);
    // The table may not point past the file's end; a shorter file has lost chunks.
    if (start > m_device.size()) {
        m_error = damaged(QStringLiteral("fichier tronqu\u00E9"));
        return false;
    }
    return true;
}

DictzipRead DictzipFile::chunk(int index)
{
    // The chunk inflated last is returned again without reading the file.
    if (index == m_cachedChunk)
        return {m_cachedText, {}};
    const qint64 from = m_chunkStart[size_t(index)];
    const qint64 length = m_chunkStart[size_t(index) + 1] - from;
    if (!m_device.seek(from))
        return {{}, damaged(QStringLiteral("lecture impossible"))};
    QByteArray packed = m_device.read(length);
    if (packed.size() != length)
        return {{}, damaged(QStringLiteral("fichier tronqu\u00E9"))};

    // Each chunk ends on a full flush: it inflates on its own, as raw deflate.
    z_stream stream{};
    // Negative window bits select raw deflate, with no zlib or gzip wrapper.
    if (inflateInit2(&stream, -MAX_WBITS) != Z_OK)
        return {{}, damaged(QStringLiteral("zlib indisponible"))};
    // A chunk inflates to at most m_chunkLength bytes, so the buffer is that size.
    QByteArray text(qsizetype(m_chunkLength), Qt::Uninitialized);
    stream.next_in = reinterpret_cast<Bytef *>(packed.data());
    stream.avail_in = uInt(packed.size());
    stream.next_out = reinterpret_cast<Bytef *>(text.data());
    stream.avail_out = uInt(text.size());
    const int status = inflate(&stream, Z_SYNC_FLUSH);
    const qsizetype produced = text.size() - qsizetype(stream.avail_out);
    inflateEnd(&stream);
    // Every chunk but the last must fill the buffer exactly, or offsets computed as index × chunk
    // length would land wrong; the last may be shorter. Z_BUF_ERROR is let through because the
    // byte count decides.
    const bool last = size_t(index) + 2 == m_chunkStart.size();
    if ((status != Z_OK && status != Z_STREAM_END && status != Z_BUF_ERROR)
        || (!last && produced != text.size()))
        return {{}, damaged(QStringLiteral("bloc %1 illisible").arg(index))};
    text.truncate(produced);
    m_cachedChunk = index;
    // Only one chunk is cached; this replaces the earlier one.
    m_cachedText = text;
    return {text, {}};
}

DictzipRead DictzipFile::read(quint32 offset, quint32 size)
{
    if (!valid())
        return {{}, m_error};
    if (size > LongestSpan)
        return {{}, damaged(QStringLiteral("article trop long"))};
    if (!m_compressed) {
        // The sum is taken in 64 bits so a large offset plus size cannot wrap before the bound
        // check.
        if (qint64(offset) + size > m_device.size() || !m_device.seek(offset))
            return {{}, damaged(QStringLiteral("article hors du fichier"))};
        QByteArray bytes = m_device.read(size);
        if (bytes.size() != qsizetype(size))
            return {{}, damaged(QStringLiteral("fichier tronqu\u00E9"))};
        return {bytes, {}};
    }
    const quint64 end = quint64(offset) + size;
    const quint64 chunks = m_chunkStart.size() - 1;
    // Worked: chunk length 1000 and 5 chunks allow ranges ending at 5000 at most; the real length
    // of a short last chunk is checked in the loop.
    if (end > chunks * m_chunkLength)
        return {{}, damaged(QStringLiteral("article hors du fichier"))};
    QByteArray bytes;
    bytes.reserve(qsizetype(size));
    for (quint64 at = offset; at < end;) {
        // Worked: offset 2500 with chunk length 1000 starts in chunk 2 at byte 500; a range
        // crossing into chunk 3 takes the rest from its start.
        const int index = int(at / m_chunkLength);
        const DictzipRead piece = chunk(index);
        if (!piece.ok())
            return piece;
        const quint64 inChunk = at - quint64(index) * m_chunkLength;
        // A position past the real end of a short last chunk lies outside the text.
        if (inChunk >= quint64(piece.bytes.size()))
            return {{}, damaged(QStringLiteral("article hors du fichier"))};
        const quint64 take = std::min<quint64>(end - at, quint64(piece.bytes.size()) - inChunk);
        bytes.append(piece.bytes.constData() + inChunk, qsizetype(take));
        at += take;
    }
    return {bytes, {}};
}
