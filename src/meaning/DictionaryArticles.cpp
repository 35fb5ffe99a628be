/*
 * Reads whole dictionary articles from an index file and a dictzip text file in one directory.
 * open runs once, on the first lookup: it checks both files, reads the index within a size bound,
 * opens the text and checks its header, keeping either the readers or a French error that later
 * calls return. lookup finds the index entries for a word and reads each article's byte range from
 * the text.
 */
#include "meaning/DictionaryArticles.h"

#include "lexicon/RegularFile.h"

#include <QDir>
#include <QFileInfo>

namespace {
// The dictionary's index is about 2.3 MB; a file many times larger is not it.
constexpr qint64 LargestIndex = 64 * 1024 * 1024;
} // namespace

QString DictionaryArticles::defaultDirectory()
{
    // An empty variable counts as unset.
    const QString given = qEnvironmentVariable("VERSALUNE_STARDICT_DIR");
    return given.isEmpty() ? QStringLiteral("/usr/share/stardict/dic") : given;
}

QString DictionaryArticles::missingText()
{
    return QStringLiteral("Le dictionnaire complet n'est pas install\u00E9 (paquet stardict-xmlittre) : "
                          "seules les d\u00E9finitions courtes sont disponibles.");
}

DictionaryArticles::DictionaryArticles(QString directory)
    : m_directory(std::move(directory))
{
}

DictionaryArticles::~DictionaryArticles() = default;

bool DictionaryArticles::installed() const
{
    const QDir dir(m_directory);
    return QFileInfo(dir.filePath(IndexName)).isFile() && QFileInfo(dir.filePath(TextName)).isFile();
}

bool DictionaryArticles::open()
{
    // Later calls repeat the first outcome: a failure is not retried, even if the files appear
    // afterwards.
    if (m_opened)
        return m_openError.isEmpty();
    m_opened = true;
    if (!installed()) {
        m_openError = missingText();
        return false;
    }
    const QDir dir(m_directory);
    // Asking for one byte more than the limit tells an index over the limit from one exactly at
    // it.
    const RegularFileRead index = ReadRegularFile(dir.filePath(IndexName), LargestIndex + 1);
    if (!index.ok() || index.bytes.size() > LargestIndex) {
        m_openError = QStringLiteral("Le dictionnaire complet est illisible : %1")
                          .arg(index.ok() ? QStringLiteral("index trop grand.") : index.reason);
        return false;
    }
    m_index = std::make_unique<StarDictIndex>(index.bytes);
    // An index with no entries is reported as damaged once, rather than as a missing word on every
    // lookup.
    if (m_index->size() == 0) {
        m_openError = QStringLiteral("Le dictionnaire complet est endommag\u00E9 : son index est vide.");
        return false;
    }
    m_textFile = std::make_unique<QFile>(dir.filePath(TextName));
    if (!QFileInfo(m_textFile->fileName()).isFile() || !m_textFile->open(QIODevice::ReadOnly)) {
        m_openError = QStringLiteral("Le dictionnaire complet est illisible : %1.").arg(m_textFile->errorString());
        return false;
    }
    // m_text reads through m_textFile; it is declared after it, so it is destroyed first.
    m_text = std::make_unique<DictzipFile>(*m_textFile);
    if (!m_text->valid()) {
        m_openError = QStringLiteral("Le dictionnaire complet est inutilisable : %1").arg(m_text->error());
        return false;
    }
    return true;
}

ArticleLookup DictionaryArticles::lookup(const QString &word)
{
    ArticleLookup result;
    if (!open()) {
        result.error = m_openError;
        return result;
    }
    const QList<StarDictEntry> entries = m_index->lookup(word.trimmed());
    if (entries.isEmpty()) {
        result.error = QStringLiteral("\u00AB %1 \u00BB n'est pas dans le dictionnaire complet.").arg(word.trimmed());
        return result;
    }
    for (const StarDictEntry &entry : entries) {
        const DictzipRead read = m_text->read(entry.offset, entry.size);
        if (!read.ok()) {
            // One unreadable article fails the whole lookup: articles already read are dropped, so
            // articles and error are never set together.
            result.articles.clear();
            result.error = QStringLiteral("L'article \u00AB %1 \u00BB est illisible : %2").arg(entry.headword, read.error);
            return result;
        }
        result.articles.append(QString::fromUtf8(read.bytes));
    }
    return result;
}
