/*
 * Answers version and help requests before any window opens. answer scans the arguments in order
 * and returns the text of the first option it recognises, so "-v -h" gives the version. Any other
 * argument yields nothing, and the caller starts normally.
 */
#include "lexicon/ProgramInfoOptions.h"

#include "lexicon/AppGlobals.h"

namespace ProgramInfoOptions {

QString versionText()
{
    return QStringLiteral("versalune %1\n").arg(AppGlobals::appVersion());
}

QString helpText()
{
    return QStringLiteral(
        "Utilisation : versalune [OPTION] [POÈME…]\n"
        "Dictionnaire de rimes pour écrire des vers en français.\n"
        "Chaque poème nommé s'ouvre dans un atelier du poème ; si le programme\n"
        "tourne déjà, sa fenêtre revient au premier plan avec ces poèmes.\n"
        "\n"
        "  -h, --help     affiche cette aide et quitte\n"
        "  -v, --version  affiche la version et quitte\n"
        "\n"
        "Les rimes en ligne de commande : rimes --aide\n");
}

std::optional<QString> answer(const QStringList &arguments)
{
    // An option after "--" is taken as a file name, so "-- -h" yields nothing here.
    for (const QString &argument : arguments) {
        // After "--" everything is a file name.
        if (argument == QStringLiteral("--"))
            break;
        if (argument == QStringLiteral("--version") || argument == QStringLiteral("-v"))
            return versionText();
        if (argument == QStringLiteral("--help") || argument == QStringLiteral("-h") || argument == QStringLiteral("--aide"))
            return helpText();
    }
    return std::nullopt;
}

} // namespace ProgramInfoOptions
