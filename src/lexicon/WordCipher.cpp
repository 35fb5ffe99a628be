/*
 * Deciphers and enciphers text with a repeating key over the 256 Windows-1252 codes. Each
 * character's code is shifted by the key byte at its position, modulo 256, and the key starts over
 * when it runs out. CipherTable holds the 256 by 256 square whose cell (row, column) is (row +
 * column) mod 256. WordCipher finds the cipher code's column in the key's row, WordEncipher reads
 * the cell at plain code and key byte, and WordCipherBytes subtracts directly on raw bytes mapped
 * through the caller's code table.
 */
#include "lexicon/WordCipher.h"

#include "lexicon/TextCodec.h"
#include "lexicon/WordKey.h"

CipherTable::CipherTable()
{
    // Each row is the one before it shifted left by one: row 3 reads 3, 4, ..., 255, 0, 1, 2, so
    // cell (p, k) is code p enciphered with key byte k.
    for (int row = 0; row < 256; ++row) {
        for (int column = 0; column < 256; ++column)
            m_cells[row * 256 + column] = static_cast<std::uint8_t>((column + row) % 256);
    }
}

const CipherTable &CipherTable::instance()
{
    // Built once, on first use; a function-local static is initialised only once even when threads
    // reach it together.
    static const CipherTable table;
    return table;
}

int CipherTable::rowStartingWith(int code) const
{
    // Row y starts with the value y: the first match is the code itself.
    return code & 0xFF;
}

int CipherTable::columnHolding(int row, int code) const
{
    // The inverse of the row's shift: in row 3 the code 10 sits at column 7, and the code 1 at
    // column (1 - 3 + 256) & 0xFF = 254.
    return (code - row + 256) & 0xFF;
}

QByteArray WordKey()
{
    return QByteArray(kWordKey);
}

QString WordCipher(QStringView cipherText)
{
    static const QByteArray key = WordKey();
    return WordCipher(cipherText, key);
}

QString WordCipher(QStringView cipherText, QByteArrayView key)
{
    // An empty text or key gives the text back unchanged, which also keeps the key index below
    // from dividing by zero.
    if (cipherText.isEmpty() || key.isEmpty())
        return cipherText.toString();
    const CipherTable &table = CipherTable::instance();
    QString plain(cipherText.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < cipherText.size(); ++i) {
        const int e = TextCodec::windows1252Code(cipherText[i]) & 0xFF;
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        const int b = table.rowStartingWith(k);
        // Worked: key byte 3 and cipher code 10 give row 3 and column 7, and at(7, 0) is 7, the
        // plain code; enciphering 7 with key 3 reads at(7, 3) = 10 again.
        const int d = table.columnHolding(b, e);
        plain[i] = TextCodec::windows1252Char(table.at(d, 0));
    }
    return plain;
}

QString WordCipherBytes(QByteArrayView cipherBytes, const std::array<std::uint8_t, 256> &codeOfByte)
{
    // Subtracting the key is two table lookups a character: the code a byte
    // stands for, and the character of the difference.
    static const std::array<char16_t, 256> codeChars = [] {
        std::array<char16_t, 256> chars {};
        for (int code = 0; code < 256; ++code)
            chars[code] = TextCodec::windows1252Char(static_cast<unsigned char>(code)).unicode();
        return chars;
    }();
    // Made at run time: GCC's undefined-behaviour sanitizer turns the view's
    // pointer checks into code a constant expression cannot hold.
    static const QByteArrayView key(kWordKey, sizeof kWordKey - 1);
    QString plain(cipherBytes.size(), Qt::Uninitialized);
    QChar *out = plain.data();
    qsizetype k = 0;
    for (const char byte : cipherBytes) {
        // The uint8_t cast makes the difference wrap: code 1 minus key byte 3 becomes 254, as in
        // the table.
        const int code = codeOfByte[static_cast<unsigned char>(byte)];
        *out++ = QChar(codeChars[static_cast<std::uint8_t>(code - static_cast<unsigned char>(key[k]))]);
        // A wrapping counter follows the key position without a division per byte.
        if (++k == key.size())
            k = 0;
    }
    return plain;
}

QString WordEncipher(QStringView plainText, QByteArrayView key)
{
    if (plainText.isEmpty() || key.isEmpty())
        return plainText.toString();
    const CipherTable &table = CipherTable::instance();
    QString cipher(plainText.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < plainText.size(); ++i) {
        const int p = TextCodec::windows1252Code(plainText[i]) & 0xFF;
        const int k = static_cast<unsigned char>(key[i % key.size()]);
        cipher[i] = TextCodec::windows1252Char(table.at(p, k));
    }
    return cipher;
}
