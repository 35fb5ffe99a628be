// The dictionary's files as the package could ship them damaged: the index
// (.idx) looked up, the dictzip text read at spans taken from the input, and
// an article's markup turned into text and into the view's tags.
#include "FuzzInput.h"
#include "meaning/ArticleText.h"
#include "meaning/DictzipFile.h"
#include "meaning/StarDictIndex.h"

#include <QBuffer>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    QByteArray bytes = FuzzInput::bytes(data, size);

    const StarDictIndex index(bytes);
    for (qsizetype i = 0; i < index.size() && i < 4; ++i)
        index.lookup(index.entry(i).headword);
    index.lookup(QStringLiteral("\u00EAtre"));

    // The first eight bytes choose a span; the whole input is the text file.
    quint32 offset = 0;
    quint32 length = 64;
    if (size >= 8) {
        offset = quint32(data[0]) | (quint32(data[1]) << 8) | (quint32(data[2]) << 16);
        length = (quint32(data[4]) | (quint32(data[5]) << 8)) % 70000u;
    }
    QBuffer device(&bytes);
    device.open(QIODevice::ReadOnly);
    DictzipFile text(device);
    const DictzipRead read = text.read(offset, length);
    if (read.ok() && read.bytes.size() != qsizetype(length))
        __builtin_trap();
    text.read(0, 1);

    const QString markup = QString::fromUtf8(bytes);
    ArticleText::plain(markup);
    ArticleText::html(markup);
    return 0;
}
