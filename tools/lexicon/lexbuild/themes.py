"""What each word of the word list is about, for the rhymes on a theme: for
every lemma, the words nearest to it in meaning, from three of the project's
sources: the thesaurus (its synonyms, and the synonyms of its synonyms), the
dictionary's definitions (the words of its own short definition), and the
quotations (the words that come with it in the same quotations more often
than chance). The program ranks a rhyme by what its list shares with the
theme's (rivage on the theme "mer": naufrage, sillage, orage first)."""
import collections
import math
import re

WORD = re.compile(r"[a-zàâäçèéêëîïôöùûüÿœæ]+(?:-[a-zàâäçèéêëîïôöùûüÿœæ]+)*")

# Words of every definition, which say nothing of a meaning.
STOP = set("""
a à au aux avec ce ces cet cette celui celle ceux celles ci comme dans de des du en et est être avoir fait
faire il ils elle elles le la les leur leurs lui mais même on ou où par pas plus pour qu que qui quoi sa se
ses son sont sur un une y terme sorte se dit dire ne ni n l d s c j m t qu' tout toute tous toutes très bien
autre autres certain certaine quelque quelques chose celui-ci être aussi lorsque quand sans sous entre vers
chez dont si leur peu fig figuré sens propre particulier particulièrement nom dit espèce genre partie
action état qualité manière ce qui personne quelqu'un celui se s' v a. s. m. f. adj adv plur pl etc
ancien anciennement autrefois aujourd'hui vieilli familier familièrement populaire populairement
qu'on lequel laquelle lesquels lesquelles auquel duquel dont cela ceci ça tel telle tels telles
deux trois un une premier première ordinaire ordinairement général généralement
""".split())

# Weights of the signs: a synonym counts most, a word of the definition next,
# a word the quotations bring with it, then a synonym of a synonym.
SYNONYM = 4.0
DEFINITION = 3.0
QUOTED_WITH = 2.0
SYNONYM_OF_SYNONYM = 1.0
# The words kept for a lemma.
KEPT = 16


def synonyms_of(thesaurus):
    """{headword: [synonyms in order, each once]} of the mythes-fr thesaurus
    (single words only: the program ranks words)."""
    out = {}
    for head, meanings in thesaurus:
        if " " in head:
            continue
        have = out.setdefault(head, [])
        for _, syns in meanings:
            for s in syns:
                s = re.sub(r"\s*\(.*?\)\s*", "", s).strip()
                if s and " " not in s and s != head and s not in have:
                    have.append(s)
    return out


def definition_words(text, lemma_of):
    """The lemmas of the meaningful words of a definition, without its
    pronunciation note."""
    text = re.sub(r"^\([^)]*\)", "", text)
    out = []
    for w in WORD.findall(text.lower()):
        if len(w) < 3 or w in STOP:
            continue
        lemma = lemma_of.get(w, w)
        if lemma not in STOP and lemma not in out:
            out.append(lemma)
    return out


def quoted_with(quotation_lemmas, wanted, least=3, kept=12, window=8):
    """{lemma: [lemmas met with it in quotations more often than chance]}:
    pointwise mutual information over the quotations, pairs met at least
    `least` times within `window` words of each other, among the `wanted`
    lemmas."""
    single = collections.Counter()
    pairs = collections.Counter()
    n = 0
    for lemmas in quotation_lemmas:
        present = [l for l in lemmas if l in wanted]
        if len(present) < 2:
            continue
        n += 1
        single.update(set(present))
        met = set()
        for i, a in enumerate(present):
            for b in present[i + 1:i + window]:
                if a != b:
                    met.add((a, b) if a < b else (b, a))
        pairs.update(met)
    scored = collections.defaultdict(list)
    for (a, b), k in pairs.items():
        if k < least:
            continue
        pmi = math.log(k * n / (single[a] * single[b]))
        if pmi <= 1.0:
            continue
        weight = pmi * math.log(1 + k)
        scored[a].append((weight, b))
        scored[b].append((weight, a))
    return {a: [b for _, b in sorted(v, reverse=True)[:kept]] for a, v in scored.items()}


def profiles(lemmas, synonyms, definitions, cooccurrents):
    """{lemma: [the KEPT words nearest in meaning, nearest first]}."""
    out = {}
    for lemma in lemmas:
        weight = collections.Counter()
        syns = synonyms.get(lemma, [])
        for s in syns[:30]:
            weight[s] += SYNONYM
            for s2 in synonyms.get(s, [])[:20]:
                if s2 != lemma:
                    weight[s2] += SYNONYM_OF_SYNONYM
        for w in definitions.get(lemma, [])[:20]:
            if w != lemma:
                weight[w] += DEFINITION
        for w in cooccurrents.get(lemma, []):
            weight[w] += QUOTED_WITH
        if weight:
            out[lemma] = [w for w, _ in sorted(weight.items(), key=lambda kv: (-kv[1], kv[0]))[:KEPT]]
    return out


def item_bytes(table):
    """"lemma<TAB>word word word ..." a line, in code point order."""
    lines = ["%s\t%s" % (l, " ".join(ws)) for l, ws in sorted(table.items())]
    return ("\n".join(lines) + "\n").encode("utf-8")
