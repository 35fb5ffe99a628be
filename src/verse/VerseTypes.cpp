#include "verse/VerseTypes.h"

QString VerseWarningKey(VerseWarningCode code)
{
    switch (code) {
    case VerseWarningCode::GenreAlternation: return QStringLiteral("alternance");
    case VerseWarningCode::SingularPlural: return QStringLiteral("singulier-pluriel");
    case VerseWarningCode::SelfRhyme: return QStringLiteral("rime-du-meme-mot");
    case VerseWarningCode::Hiatus: return QStringLiteral("hiatus");
    case VerseWarningCode::OffMetre: return QStringLiteral("hors-metre");
    case VerseWarningCode::Caesura: return QStringLiteral("cesure");
    case VerseWarningCode::MuteAfterVowel: return QStringLiteral("e-muet-apres-voyelle");
    case VerseWarningCode::WeakRhyme: return QStringLiteral("rime-insuffisante");
    }
    return {};
}

QString RhymeQualityKeyword(RhymeQuality quality)
{
    switch (quality) {
    case RhymeQuality::Poor: return QStringLiteral("pauvre");
    case RhymeQuality::Sufficient: return QStringLiteral("suffisante");
    case RhymeQuality::Rich: return QStringLiteral("riche");
    }
    return {};
}

QChar CategoryClass(const QString &categories)
{
    if (categories.contains(QLatin1String("VER")))
        return QLatin1Char('V');
    if (categories.contains(QLatin1String("NOM")) || categories.contains(QLatin1String("ADJ")))
        return QLatin1Char('N');
    return QLatin1Char('W');
}
