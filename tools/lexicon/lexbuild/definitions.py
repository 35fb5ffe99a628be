"""Short definitions from the dictionary of stardict-xmlittre: for each
headword, its pronunciation note and the first sense or two of its article,
without markup ("(ra-ma-j') s. m. 1° Rameau, branchage (vieilli en ce
sens)."). The program shows them in the word details and by `rimes
--definition`; the whole article is read from the installed package."""
import gzip
import html
import os
import re
import struct

from .littre_notes import headword_spellings

QUOTATION_START = '<span foreground="#0000CD">'
SECTION = re.compile(r"<b><big>[^<]*</big></b>")
SENSE = re.compile(r"<b>\s*(\d+)°\s*</b>")
TAG = re.compile(r"<[^>]*>")
SPACE = re.compile(r"\s+")
NOTE = re.compile(r"^\s*<i><small>(.*?)</small></i>", re.S)

CATEGORY = re.compile(r"\b(?:v\. (?:a|n|réfl)\.(?: et (?:a|n)\.)?|s\. [mf]\.(?: pl\.)?|adj\.|adv\.|prép\.|conj\.|"
                      r"interj\.|pron\. [a-zé]+\.)")
# A short definition stops near this length, at a word's end.
LONGEST = 230
# A first sense shorter than this brings the second one with it.
SHORT_SENSE = 90


def read_index(directory):
    """[(headword, offset, size)] in the index's order."""
    with open(os.path.join(directory, "XMLittre.idx"), "rb") as f:
        idx = f.read()
    out = []
    i = 0
    while i < len(idx):
        j = idx.index(b"\0", i)
        offset, size = struct.unpack(">II", idx[j + 1:j + 9])
        out.append((idx[i:j].decode("utf-8", "replace"), offset, size))
        i = j + 9
    return out


def read_body(directory):
    with gzip.open(os.path.join(directory, "XMLittre.dict.dz")) as f:
        return f.read()


def plain(markup):
    """Text without markup, entities read, blanks folded."""
    return SPACE.sub(" ", html.unescape(TAG.sub("", markup))).strip()


def note_of(article):
    """The pronunciation note and what follows it in italics: "(ra-ma-j') s.
    m."; of a long remark in the parentheses only the reading and the count in
    verse stay ("(sou-ve-nir) v. n. impersonnel.")."""
    m = NOTE.match(article)
    if not m:
        return "", 0
    text = plain(m.group(1))
    close = text.find(")")
    if text.startswith("(") and close > 0:
        inner = text[1:close]
        parts = [p.strip() for p in inner.split(";")]
        reading = parts[0] if len(parts[0]) <= 40 else re.split(r"[.,] ", parts[0])[0]
        kept = [reading] + [p for p in parts[1:] if p.startswith("en vers")]
        tail = text[close + 1:]
        if len(tail) > 40:
            # the persons of an irregular verb before its category: "(ê-tr'), je
            # suis, tu es, ... v. n." keeps "v. n."
            kinds = CATEGORY.findall(tail)
            tail = " " + kinds[-1] if kinds else ""
        text = "(" + " ; ".join(kept) + ")" + tail
    # the note's second line is a remark on the conjugation: the first is enough
    text = re.split(r"(?<=\.) (?=[A-Z])", text, maxsplit=1)[0]
    return text.strip(), m.end()


def senses(body):
    """The article's senses before its first section heading, each as plain
    text up to its first quotation: "1° Rameau, branchage ..."."""
    heading = SECTION.search(body)
    if heading:
        body = body[:heading.start()]
    numbered = list(SENSE.finditer(body))
    pieces = []
    if numbered:
        for k, m in enumerate(numbered):
            end = numbered[k + 1].start() if k + 1 < len(numbered) else len(body)
            pieces.append((m.group(1) + "°", body[m.end():end]))
    else:
        pieces.append(("", body))
    out = []
    for number, text in pieces:
        quote = text.find(QUOTATION_START)
        if quote >= 0:
            text = text[:quote]
        # the sub-senses after the first line are left to the whole article
        first = next((l for l in text.split("\n") if l.strip()), "")
        words = plain(first)
        if words:
            out.append((number + " " + words).strip())
    return out


def shorten(text, longest=LONGEST):
    if len(text) <= longest:
        return text
    cut = text.rfind(" ", 0, longest)
    return text[:cut if cut > 0 else longest].rstrip(" ,;:") + "…"


def short_definition(article):
    note, end = note_of(article)
    found = senses(article[end:])
    text = found[0] if found else ""
    if found and len(text) < SHORT_SENSE and len(found) > 1:
        text += " " + found[1]
    return shorten((note + " " + text).strip())


def _unaccented(word):
    return word.translate(UNACCENT)


UNACCENT = str.maketrans("àâäéèêëîïôöùûüÿç", "aaaeeeeiioouuuyc")


def article_words(heads):
    """The headwords of one article in lower case, without the copies the index
    adds without accents ("ETRE" beside "ÊTRE")."""
    words = []
    for head in heads:
        word = headword_spellings(head).replace("’", "'")
        if word and not word.startswith("-") and word not in words:
            words.append(word)
    return [w for w in words if not (w == _unaccented(w) and any(o != w and _unaccented(o) == w for o in words))]


def definitions_by_headword(entries, body):
    """{headword in lower case: short definition}; homographs ("souvenir" the
    verb and the noun) are joined by " ‖ ", at most three."""
    heads = {}
    for head, offset, size in entries:
        heads.setdefault((offset, size), []).append(head)
    out = {}
    for (offset, size), names in sorted(heads.items()):
        text = short_definition(body[offset:offset + size].decode("utf-8", "replace"))
        if not text:
            continue
        for word in article_words(names):
            if word not in out:
                out[word] = text
            elif out[word].count(" ‖ ") < 2 and text not in out[word]:
                out[word] += " ‖ " + text
    return out


def dictionary_spelling(form):
    """How the dictionary writes a form's headword: "cœur" as "coeur"."""
    return form.replace("œ", "oe").replace("æ", "ae")


def lemma_table(lexicon_entries, forms, defined):
    """{form: [headwords with a definition]} for the word list's forms: the form
    itself when the dictionary has it as a headword, else its lemmas in the
    lexicon's order (at most two: "portes" of "porte" and of "porter")."""
    def headword(word):
        spelt = dictionary_spelling(word)
        return spelt if spelt in defined else None

    lemmas = {}
    for form, lemma in lexicon_entries:
        if form in forms:
            h = headword(lemma)
            if h:
                have = lemmas.setdefault(form, [])
                if h not in have:
                    have.append(h)
    out = {}
    for form in forms:
        own = headword(form)
        if own:
            others = [l for l in lemmas.get(form, []) if l != own]
            out[form] = [own] + others[:1]
        elif form in lemmas:
            out[form] = lemmas[form][:2]
    return out


def item_bytes(defs, table):
    """The data item: a first section "lemma<TAB>definition", a blank line,
    then "form<TAB>lemma[;lemma]" for the forms that are not their own first
    lemma, both in code point order, UTF-8, LF."""
    used = sorted({l for ls in table.values() for l in ls})
    lines = ["%s\t%s" % (l, defs[l]) for l in used]
    lines.append("")
    lines += ["%s\t%s" % (f, ";".join(ls)) for f, ls in sorted(table.items()) if ls != [f]]
    return ("\n".join(lines) + "\n").encode("utf-8")
