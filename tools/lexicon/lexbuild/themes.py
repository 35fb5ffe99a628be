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

# How many words each sign gives a lemma, at most: its synonyms first, the
# words of its definition, the words the quotations bring with it, then the
# synonyms its synonyms share.
SYNONYMS = 8
DEFINITION_WORDS = 6
QUOTED_WITH = 6
SYNONYMS_OF_SYNONYMS = 4
# and the commonest words whose definitions name it ("mer": naufrage, rivage)
NAMED_BY = 8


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


def profiles(lemmas, synonyms, definitions, cooccurrents, rank=None):
    """{lemma: [the words nearest in meaning]}: a share of each sign, so that
    a word with many synonyms still keeps the words of its definition. rank:
    {lemma: place in the word list}, commonest first."""
    rank = rank or {}
    named_by = collections.defaultdict(list)
    for lemma in sorted(definitions, key=lambda l: (rank.get(l, len(rank)), l)):
        for w in definitions[lemma][:DEFINITION_WORDS]:
            if w != lemma:
                named_by[w].append(lemma)
    out = {}
    for lemma in lemmas:
        near = []

        def take(words, most):
            n = 0
            for w in words:
                if n >= most:
                    break
                if w != lemma and w not in near:
                    near.append(w)
                    n += 1

        syns = synonyms.get(lemma, [])
        take(syns, SYNONYMS)
        take(definitions.get(lemma, []), DEFINITION_WORDS)
        take(cooccurrents.get(lemma, []), QUOTED_WITH)
        shared = collections.Counter(s2 for s in syns[:20] for s2 in synonyms.get(s, [])[:20])
        take([w for w, k in sorted(shared.items(), key=lambda kv: (-kv[1], kv[0])) if k >= 2], SYNONYMS_OF_SYNONYMS)
        take(named_by.get(lemma, []), NAMED_BY)
        if near:
            out[lemma] = near
    return out


def item_bytes(table):
    """"lemma<TAB>word word word ..." a line, in code point order."""
    lines = ["%s\t%s" % (l, " ".join(ws)) for l, ws in sorted(table.items())]
    return ("\n".join(lines) + "\n").encode("utf-8")
