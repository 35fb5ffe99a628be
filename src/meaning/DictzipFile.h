#pragma once

// The text of a StarDict dictionary, compressed by dictzip (.dict.dz): a
// gzip file whose extra field "RA" gives the length of the uncompressed
// chunks and the compressed size of each, so that any span of the text is
// read by inflating only the chunks that hold it. A plain .dict is read as
// it is. Every size is checked against the file: a damaged file gives a
// French message, never a crash.
#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <vector>

struct DictzipRead {
    QByteArray bytes;
    QString error;   // empty when the span was read
    bool ok() const { return error.isEmpty(); }
};

class DictzipFile {
public:
    // The device must stay open and outlive this object; it is only read.
    explicit DictzipFile(QIODevice &device);

    // Whether the header could be read; error() says why not.
    bool valid() const { return m_error.isEmpty(); }
    QString error() const { return m_error; }
    bool compressed() const { return m_compressed; }

    // size bytes of the text from offset.
    DictzipRead read(quint32 offset, quint32 size);

    // A span longer than this is no article.
    static constexpr quint32 LongestSpan = 16 * 1024 * 1024;

private:
    bool readHeader();
    DictzipRead chunk(int index);

    QIODevice &m_device;
    QString m_error;
    bool m_compressed = false;
    quint32 m_chunkLength = 0;
    std::vector<qint64> m_chunkStart;   // file offset of each chunk, and the end
    int m_cachedChunk = -1;
    QByteArray m_cachedText;
};
