"""The shipped word list and sound lists: format, rules and pronunciations."""
import re
import unittest

from shipped import data_sizes, hand_list, read, rows_by_word, word_rows
from lexbuild.frenchorder import sort_key
from lexbuild.phonemes import readings
from lexbuild.searchkey import written_tail
from lexbuild.wordlist import read_capacity

ETRE_AVOIR_FORMS = {"est", "a", "soit", "étais", "sommes", "as", "aura", "auras", "avions", "fût", "été", "eu",
                    "eus", "eue", "eues", "es", "suis", "être", "avoir"}
SOUND = re.compile(r"^[a-zéèï]+$")
CATEGORIES = {"NOM", "VER", "ADJ", "ADV", "PRO", "PRE", "CONJ", "INT", "LOC", "ONO", "PREF", "SUF", "NPR", "ANC"}


class WordListFormat(unittest.TestCase):
    def test_line_ends_and_padding(self):
        raw = read("3_LISTE_DES_MOTS.103")
        self.assertTrue(raw.endswith(b"\r\n\0\0\0"))
        self.assertNotIn(b"\r\n\r\n", raw)
        self.assertTrue(70000 <= len(word_rows()) <= read_capacity(), len(word_rows()))
        self.assertEqual(len(word_rows()), data_sizes()["kWordCount"])

    def test_every_line_has_seven_fields_in_range(self):
        raw = read("3_LISTE_DES_MOTS.103")
        for piece in raw.split(b"\r\n")[:-1]:
            self.assertEqual(piece.count(b"@"), 6, piece)
            self.assertNotIn(b"\xa3", piece.split(b"@")[0], "a stored '£' would come back as a comma")
        for head, (exact, approx, tail, conj, syl, cats) in word_rows():
            self.assertRegex(exact, SOUND, head)
            self.assertRegex(approx, SOUND, head)
            self.assertTrue(exact.endswith(approx), (head, exact, approx))
            self.assertIn(conj, ("0", "1"))
            self.assertTrue(1 <= int(syl) <= 9, head)
            if cats != "Ignoré":
                parts = cats.split(";")
                self.assertTrue(set(parts) <= CATEGORIES, cats)
                self.assertEqual(len(parts), len(set(parts)), cats)
                if conj == "1":
                    self.assertEqual(parts, ["VER"], head)

    def test_written_tail_is_the_search_key_of_the_headword(self):
        for head, fields in word_rows():
            self.assertEqual(fields[2], written_tail(head), head)

    def test_headwords_are_plain_lower_case_words(self):
        for head, fields in word_rows():
            if "NPR" in fields[5].split(";"):
                self.assertTrue(head[0].isupper(), head)  # a name keeps its capital
                continue
            self.assertEqual(head, head.lower())
            self.assertFalse(re.search(r"[0-9@]", head), head)
            self.assertFalse(head.startswith((" ", "-")), head)

    def test_commonest_first_each_reading_at_its_own_rank_no_duplicate_lines(self):
        rows = word_rows()
        position = {}
        for i, (h, _) in enumerate(rows):
            position.setdefault(h, i)
        # a headword's first line is not a conjugated reading when it has another
        # ("portions" the noun); its other readings stand at their own sense's rank:
        # "talent" of taler far after "talent" the noun
        readings = {}
        for h, f in rows:
            readings.setdefault(h, []).append(f)
        for h, lines in readings.items():
            # être and avoir come first ("est", "a", "soit", "sommes", "avions", "fût")
            if any(l[3] == "0" for l in lines) and h not in ETRE_AVOIR_FORMS:
                self.assertEqual(lines[0][3], "0", h)
        talent = [i for i, (h, f) in enumerate(rows) if h == "talent"]
        self.assertEqual(len(talent), 2)
        self.assertGreater(talent[1] - talent[0], 1000)
        for common, rare in [("amour", "giaour"), ("jours", "ksour"), ("prière", "chaumière"),
                             ("semble", "fusionnait"), ("être", "abbé"),
                             # an English loan after the French rhymes of "cœur"
                             ("chœurs", "quaker"), ("chroniqueur", "quaker"), ("rancœurs", "quaker"),
                             ("piqueur", "bunker"), ("douceur", "speaker")]:
            self.assertLess(position[common], position.get(rare, len(rows)), (common, rare))
        self.assertLess(position["jours"], 1000)
        seen = {(h, f[0], f[1], f[4], f[3]) for h, f in rows}
        self.assertEqual(len(seen), len(rows))


class WhatTheListHolds(unittest.TestCase):
    def test_forms_verse_uses(self):
        words = rows_by_word()
        for w in ("jours", "fleurs", "larmes", "étoiles", "nuits", "âmes", "lèvres", "roses", "vraie",
                  "jolie", "éternelle", "aimée", "ténèbres", "pleurs", "délices", "semble", "semblait",
                  "reste", "songerons", "aimeriez", "fut", "furent", "antan", "envi"):
            if " " not in w:
                self.assertIn(w, words)

    def test_words_of_today_and_unit_names(self):
        """Words no 19th-century quotation uses, and names of units and
        adjectives that share a spelling with a symbol or a function."""
        words = rows_by_word()
        for w in ("sec", "jungle", "grillon", "cactus", "hamster", "aquarium", "internet", "ampère",
                  "kiwi", "yaourt", "abaque", "abdominal", "mètre", "seconde", "abat-jour"):
            self.assertIn(w, words)

    def test_forms_left_out(self):
        words = rows_by_word()
        for w in ("crwth", "tanh", "c'", "l'", "www", "http", "pff", "priori", "extremis",
                  "hoc", "fusionnâmes", "aimassions"):
            self.assertNotIn(w, words)
        self.assertFalse([h for h in words if not re.search("[aeiouyàâäéèêëîïôöùûüÿœæ]", h)])

    def test_conjugated_reading_on_a_line_of_its_own(self):
        for w in ("cours", "secours", "sourd"):
            lines = rows_by_word()[w]
            self.assertEqual(lines[0][3], "0", w)  # the noun or adjective first
            self.assertIn(("1", "VER"), [(l[3], l[5]) for l in lines], w)
            self.assertNotIn("VER", lines[0][5].split(";"), w)


class SoundLists(unittest.TestCase):
    def test_exact_list_is_the_distinct_exact_sounds_in_order(self):
        raw = read("1_SONORES_EXACTES.101")
        self.assertTrue(raw.endswith(b"\r\n"))
        sounds = raw[:-2].decode("cp1252").split("\r\n")
        self.assertEqual(set(sounds), {f[0] for _, f in word_rows()})
        self.assertEqual(len(sounds), len(set(sounds)))
        self.assertEqual(sounds, sorted(sounds, key=sort_key))
        self.assertEqual(len(sounds), data_sizes()["kExactSoundCount"])

    def test_approximate_list_is_the_distinct_approximate_sounds_in_order(self):
        raw = read("2_SONORES_APP.102")
        self.assertTrue(raw.endswith(b"\0\0\0"))
        self.assertFalse(raw.endswith(b"\r\n\0\0\0"))
        sounds = raw[:-3].decode("cp1252").split("\r\n")
        self.assertEqual(set(sounds), {f[1] for _, f in word_rows()})
        self.assertEqual(sounds, sorted(sounds, key=sort_key))
        self.assertEqual(len(sounds), data_sizes()["kApproxSoundCount"])


class SoundNotation(unittest.TestCase):
    def test_every_shipped_sound_reads_back_one_way(self):
        for name, end in (("1_SONORES_EXACTES.101", b"\r\n"), ("2_SONORES_APP.102", b"\0\0\0")):
            sounds = read(name)[:-len(end)].decode("cp1252").split("\r\n")
            unclear = [(s, readings(s)) for s in sounds if len(readings(s)) != 1]
            self.assertEqual(unclear, [], name)

    def test_nasal_vowels_do_not_rhyme_with_a_vowel_and_n(self):
        groups = {}
        for head, fields in word_rows():
            groups.setdefault(fields[0], []).append(head)
        for word in ("vent", "main", "bon", "fin", "temps"):
            exact = rows_by_word()[word][0][0]
            said_n = [h for h in groups[exact] if h.endswith(("ne", "nes", "nne", "nnes"))]
            self.assertEqual(said_n, [], word)
        pairs = [("platane", "sultane"), ("marine", "narine"), ("personne", "sonne"),
                 ("savane", "caravane"), ("sultane", "soutane"), ("personne", "consonne")]
        present = [(a, b) for a, b in pairs if a in rows_by_word() and b in rows_by_word()]
        self.assertGreaterEqual(len(present), 3, "the list holds too few of these words")
        for a, b in present:
            self.assertEqual(rows_by_word()[a][0][0], rows_by_word()[b][0][0], (a, b))


class Pronunciations(unittest.TestCase):
    def _lines(self, word):
        return rows_by_word().get(word, [])

    def test_classic_rhymes(self):
        def exact(w):
            return self._lines(w)[0][0]

        def approx(w):
            return self._lines(w)[0][1]
        for a, b in [("porte", "morte"), ("mineur", "bonheur"), ("prière", "lumière")]:
            self.assertEqual(exact(a), exact(b), (a, b))
        for a, b in [("cheval", "fatal"), ("brise", "vise"), ("yeux", "cieux")]:
            self.assertEqual(approx(a), approx(b), (a, b))
        self.assertNotEqual(exact("feu"), exact("peu"))
        self.assertNotEqual(approx("feu"), approx("peu"))

    def test_homographs_give_the_expected_reading_first(self):
        """A search takes the sound of the first line whose written tail fits."""
        first = {"est": "è", "as": "a", "portions": "sïon", "président": "idan", "fils": "fis",
                 "couvent": "ouvan", "content": "ontan", "supporter": "rté", "poster": "sté"}
        for word, exact in first.items():
            self.assertEqual(self._lines(word)[0][0], exact, word)
        self.assertEqual(len(self._lines("portions")), 2, "noun and verb are said apart")

    def test_hand_checked_words(self):
        """Every hand-checked word that the list holds has the keys it is said with."""
        wrong, missing, total = [], [], 0
        for word, exact, approx, syl, cat, _ in hand_list():
            total += 1
            lines = self._lines(word)
            if not lines:
                missing.append(word)
                continue
            if not any(l[0] == exact and l[1] == approx and int(l[4]) == syl
                       and (cat is None or cat in l[5].split(";")) for l in lines):
                wrong.append((word, (exact, approx, syl, cat), lines))
        self.assertEqual(wrong, [])
        # words may be missing only where the cipher key cannot store them or the
        # capacity left them out; most of the list must be there
        self.assertLessEqual(len(missing), total * 0.06, missing)


if __name__ == "__main__":
    unittest.main()
