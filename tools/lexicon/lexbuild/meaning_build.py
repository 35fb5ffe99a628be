"""Builds the data items of meaning: short definitions, the couplets of the
classics and the relatedness of words for the theme search. They are keyed by
written form and read the shipped word list, so that they can be rebuilt on
their own after the word list changes:

    python3 -m lexbuild.meaning_build [--cache DIR] [--rimes PATH]

The couplet step needs the program's `make_couplets` tool (built with the
program: `cmake --build build --target make_couplets`), which scans the
quotations' lines with the program's own verse engine."""
import argparse
import os
import pickle
import sys
import time
import zlib

from . import classics, definitions, littre, themes, thesaurus, writers
from .sources import Sources

HERE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
REPO = os.path.dirname(os.path.dirname(HERE))
ITEMS = "meaning"
DEFINITIONS_ITEM = "4_DEFINITIONS.301"
COUPLETS_ITEM = "5_CLASSIQUES.302"
THEMES_ITEM = "6_THEMES.303"


def word_list_forms(repo):
    """The headwords of the shipped word list, in its order."""
    sys.path.insert(0, os.path.join(HERE, "tests"))
    import shipped  # noqa: E402 (the tests' reader of the shipped files)
    seen = []
    known = set()
    for head, _ in shipped.word_rows():
        word = head.lower()
        if word not in known:
            known.add(word)
            seen.append(word)
    return seen


def packed_size(data):
    return len(zlib.compress(data, 9))


def lexicon_pairs(src):
    lexicon = src.load_lexicon()
    return [(form.replace("’", "'"), lemma.replace("’", "'")) for form, lemma, _ in lexicon.select()]


def first_lemmas(pairs):
    """{form: its lemma}: the form itself when it is a lemma, else the first."""
    out = {}
    lemmas = {l for _, l in pairs}
    for form, lemma in pairs:
        if form in lemmas:
            out[form] = form
        else:
            out.setdefault(form, lemma)
    return out


def build_definitions(src, repo, forms, pairs, report):
    started = time.time()
    entries = definitions.read_index(src.littre_dir)
    body = definitions.read_body(src.littre_dir)
    defs = definitions.definitions_by_headword(entries, body)
    table = definitions.lemma_table(pairs, set(forms), defs)
    data = definitions.item_bytes(defs, table)
    writers.write_bytes(os.path.join(repo, "data", ITEMS, DEFINITIONS_ITEM), data)
    covered_top = sum(1 for f in forms[:20000] if f in table)
    report.append("Définitions : %d articles ; formes de la liste définies : %d sur %d (%.1f %%), "
                  "parmi les 20 000 premières : %d (%.1f %%) ; taille %d octets, %d compressés ; %.0f s"
                  % (len(defs), len(table), len(forms), 100.0 * len(table) / max(1, len(forms)),
                     covered_top, 100.0 * covered_top / max(1, min(20000, len(forms))),
                     len(data), packed_size(data), time.time() - started))
    return defs, table


def build_couplets(args, articles, report):
    started = time.time()
    if not os.path.exists(args.couplets_tool):
        report.append("Couplets : outil %s absent (cmake --build build --target make_couplets), étape sautée"
                      % args.couplets_tool)
        return
    rows = classics.verse_quotations(articles)
    quotations = os.path.join(args.cache, "verse-quotations.tsv")
    found = os.path.join(args.cache, "couplets.tsv")
    classics.write_quotations(quotations, rows)
    couplets = classics.run_tool(args.couplets_tool, quotations, found)
    data = classics.item_bytes(couplets)
    writers.write_bytes(os.path.join(args.repo, "data", ITEMS, COUPLETS_ITEM), data)
    words = {w for row in couplets for w in row[:2]}
    report.append("Couplets des classiques : %d citations de poètes lues, %d couplets, %d formes avec au moins "
                  "un partenaire ; taille %d octets, %d compressés ; %.0f s"
                  % (len(rows), data.count(b"\n"), len(words), len(data), packed_size(data), time.time() - started))


def build_themes(src, repo, forms, pairs, defs, table, articles, report):
    started = time.time()
    lemma_of = first_lemmas(pairs)
    synonyms = themes.synonyms_of(thesaurus.read_thesaurus(src.thesaurus_path))
    lemmas = {l for ls in table.values() for l in ls}
    definition_words = {l: themes.definition_words(defs[l], lemma_of) for l in lemmas if l in defs}

    def quotation_lemmas():
        for article in articles:
            for q in littre.quotations(article):
                yield [lemma_of.get(w, w) for w in littre.words_of(q) if w and w not in themes.STOP and len(w) > 2]

    # the counting of the quotations is the long part: kept in the cache
    # between runs on the same sources
    saved = os.path.join(src.cache_dir, "quoted-with.pickle")
    if os.path.exists(saved):
        with open(saved, "rb") as f:
            cooccurrents = pickle.load(f)
    else:
        cooccurrents = themes.quoted_with(quotation_lemmas(), lemmas)
        with open(saved, "wb") as f:
            pickle.dump(cooccurrents, f)
    with open(os.path.join(src.cache_dir, "theme-signs.pickle"), "wb") as f:
        pickle.dump((synonyms, definition_words, cooccurrents), f)
    rank = {}
    for i, form in enumerate(forms):
        for lemma in table.get(form, []):
            rank.setdefault(lemma, i)
    table_out = themes.profiles(sorted(lemmas), synonyms, definition_words, cooccurrents, rank)
    data = themes.item_bytes(table_out)
    writers.write_bytes(os.path.join(repo, "data", ITEMS, THEMES_ITEM), data)
    report.append("Thèmes : %d lemmes avec leurs mots proches ; taille %d octets, %d compressés ; %.0f s"
                  % (len(table_out), len(data), packed_size(data), time.time() - started))


def main(argv=None):
    p = argparse.ArgumentParser(description="Build the data items of meaning.")
    p.add_argument("--cache", default=os.path.join(HERE, "cache"))
    p.add_argument("--repo", default=REPO)
    p.add_argument("--couplets-tool", default=os.path.join(REPO, "build", "src", "meaning", "make_couplets"))
    p.add_argument("--only", choices=("definitions", "couplets", "themes"))
    args = p.parse_args(argv)
    src = Sources(args.cache)
    report = []
    forms = word_list_forms(args.repo)
    pairs = lexicon_pairs(src)
    defs, table = build_definitions(src, args.repo, forms, pairs, report)
    articles = list(littre.read_articles(src.littre_dir))
    if args.only in (None, "couplets"):
        build_couplets(args, articles, report)
    if args.only in (None, "themes"):
        build_themes(src, args.repo, forms, pairs, defs, table, articles, report)
    print("\n".join(report))


if __name__ == "__main__":
    main()
