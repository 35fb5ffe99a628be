#pragma once

// What rimes prints for --definition, --article and --classiques.
#include <QString>

class CoupletStore;
class DefinitionStore;
struct ArticleLookup;

// "ramage : (ra-ma-j') s. m. ..." a line per lemma ("portait (porter) : ...");
// empty when the data defines nothing for the word.
QString DefinitionsText(const QString &word, const DefinitionStore &store);
// Each article as plain text, separated by a blank line.
QString ArticlesText(const ArticleLookup &lookup);
// A couplet a line; empty when the classics never rhymed the word.
QString ClassicsText(const QString &word, const CoupletStore &store);
