#pragma once

// The whole articles of the dictionary that Debian's stardict-xmlittre
// package installs (XMLittre.idx and XMLittre.dict.dz): read when first
// asked, straight from the package's files. Without the package, or with a
// damaged file, a clear French message says so; the short definitions of
// the program's own data still show.
#include "meaning/DictzipFile.h"
#include "meaning/StarDictIndex.h"

#include <QFile>
#include <QString>
#include <QStringList>

#include <memory>

struct ArticleLookup {
    QStringList articles;   // Pango markup, one per article (homographs apart)
    QString error;          // French; empty when articles were found
    bool ok() const { return error.isEmpty(); }
};

class DictionaryArticles {
public:
    // Where Debian installs the dictionary; VERSALUNE_STARDICT_DIR replaces it.
    static QString defaultDirectory();
    static inline const QString IndexName = QStringLiteral("XMLittre.idx");
    static inline const QString TextName = QStringLiteral("XMLittre.dict.dz");

    explicit DictionaryArticles(QString directory = defaultDirectory());
    ~DictionaryArticles();

    // Whether the package's two files are there (nothing is read).
    bool installed() const;
    ArticleLookup lookup(const QString &word);

    // The message when the package is missing.
    static QString missingText();

private:
    bool open();

    QString m_directory;
    bool m_opened = false;
    QString m_openError;
    std::unique_ptr<StarDictIndex> m_index;
    std::unique_ptr<QFile> m_textFile;
    std::unique_ptr<DictzipFile> m_text;
};
