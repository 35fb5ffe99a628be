#include "search/OwnForms.h"

#include "search/QueryPreparation.h"

#include <array>

namespace {

// The endings of a noun's or an adjective's forms.
constexpr std::array<const char16_t *, 5> NominalEndings {u"s", u"x", u"e", u"es", u"aux"};

// The endings of the forms of a verb in -er, on its stem.
constexpr std::array<const char16_t *, 30> VerbEndings {
    u"er", u"\u00E9", u"\u00E9e", u"\u00E9s", u"\u00E9es", u"ez", u"e", u"es", u"ent", u"ai", u"ais", u"ait",
    u"aient", u"a", u"as", u"ons", u"iez", u"ions", u"\u00E8rent", u"erai", u"eras", u"era", u"erons", u"erez",
    u"eront", u"erais", u"erait", u"eraient", u"ant", u"\u00E2t"};

QString lowered(QStringView text)
{
    return SpellOutLigatures(text.toString()).toLower();
}

// Where the last word of an expression starts, after a blank, a hyphen or
// an apostrophe; -1 for a single word.
qsizetype lastSeparator(QStringView text)
{
    for (qsizetype i = text.size() - 1; i >= 0; --i) {
        const QChar c = text[i];
        if (c == QLatin1Char(' ') || c == QLatin1Char('-') || c == QLatin1Char('\'') || c == QChar(0x2019))
            return i;
    }
    return -1;
}

} // namespace

OwnForms::OwnForms(const QString &typedWord)
    : m_word(lowered(typedWord))
{
    for (const char16_t *ending : VerbEndings) {
        const QString e = QString::fromUtf16(ending);
        // Only the endings that say the word is a verb's form: not "e" or "es"
        // ('rose' is no verb form of its own), not "a" ('ombre').
        if (e.size() < 2 || e == QLatin1String("es") || e == QLatin1String("as"))
            continue;
        if (m_word.endsWith(e) && m_word.size() > e.size() + 2) {
            m_stem = m_word.left(m_word.size() - e.size());
            m_verbStem = true;
            break;
        }
    }
    if (!m_verbStem) {
        m_stem = m_word;
        for (const char *ending : {"es", "s", "x", "e"}) {
            if (m_word.endsWith(QLatin1String(ending)) && m_word.size() > 3) {
                m_stem = m_word.left(m_word.size() - qsizetype(qstrlen(ending)));
                break;
            }
        }
    }
}

bool OwnForms::contains(QStringView headword) const
{
    const QString h = lowered(headword);
    if (h == m_word || h == m_stem)
        return true;
    // An expression ending on the word rhymes with the word itself: 'de haute
    // mer', 'chemin de fer', 'porte-à-porte', "n'importe".
    const qsizetype cut = lastSeparator(h);
    if (cut > 0 && cut + 1 < h.size() && lastSeparator(m_word) < 0)
        return contains(QStringView(h).mid(cut + 1));
    // 'cheval', 'chevaux'
    if (m_word.endsWith(QLatin1String("al")) && h == m_word.chopped(2) + QLatin1String("aux"))
        return true;
    // The word's own plural and feminine, whatever its stem ('hiver', 'hivers').
    if (h.startsWith(m_word)) {
        const QStringView added = QStringView(h).mid(m_word.size());
        for (const char16_t *ending : NominalEndings)
            if (added == QStringView(ending))
                return true;
    }
    if (!h.startsWith(m_stem))
        return false;
    const QStringView rest = QStringView(h).mid(m_stem.size());
    if (m_verbStem) {
        for (const char16_t *ending : VerbEndings)
            if (rest == QStringView(ending))
                return true;
        return false;
    }
    for (const char16_t *ending : NominalEndings)
        if (rest == QStringView(ending))
            return true;
    return false;
}
