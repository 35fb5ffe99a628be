"""The data build's meaning steps: short definitions from articles, the
poets' quotations with their works, the lists of near words, and the shipped
items read back."""
import os
import sys
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.dirname(HERE))

from lexbuild import classics, definitions, themes  # noqa: E402

ITEMS = os.path.join(os.path.dirname(os.path.dirname(os.path.dirname(HERE))), "data", "meaning")

RAMAGE = ("<i><small>(ra-ma-j') s. m.</small></i>\n\n<b>1°</b> Rameau, branchage (vieilli en ce sens). \n"
          "<span foreground=\"#0000CD\">Dans ce parc un vallon secret</span>, <span foreground=\"#B22222\">"
          "THÉOPHILE</span>, <span foreground=\"#556B2F\">Oeuvres</span>.\n\n<b>2°</b> Terme de droit "
          "coutumier. Faculté de couper des branches.\n\n<b><big>ÉTYMOLOGIE</big></b>\n\n    Rame.")
ETRE = ("<i><small>(ê-tr'), je suis, tu es, il est, nous sommes, vous êtes, ils sont ; j'étais ; je fus ; "
        "je serai v. n.</small></i>\n    Exister.")


class ShortDefinitions(unittest.TestCase):
    def test_note_and_first_senses_without_markup(self):
        self.assertEqual(definitions.short_definition(RAMAGE),
                         "(ra-ma-j') s. m. 1° Rameau, branchage (vieilli en ce sens). 2° Terme de droit "
                         "coutumier. Faculté de couper des branches.")

    def test_persons_of_a_verb_leave_its_category(self):
        self.assertEqual(definitions.short_definition(ETRE), "(ê-tr') v. n. Exister.")

    def test_long_text_is_cut_at_a_word(self):
        text = definitions.shorten("mot " * 100)
        self.assertLessEqual(len(text), definitions.LONGEST + 1)
        self.assertTrue(text.endswith("mot…"))

    def test_accentless_copies_of_headwords_are_dropped(self):
        self.assertEqual(definitions.article_words(["ETRE", "ETRE.1", "ÊTRE", "ÊTRE.1"]), ["être"])
        self.assertEqual(definitions.article_words(["COEUR"]), ["coeur"])

    def test_forms_find_their_headwords(self):
        table = definitions.lemma_table([("portes", "porte"), ("portes", "porter"), ("cœur", "cœur")],
                                        {"portes", "porte", "cœur"}, {"porte", "porter", "coeur"})
        self.assertEqual(table, {"portes": ["porte", "porter"], "porte": ["porte"], "cœur": ["coeur"]})


class PoetsQuotations(unittest.TestCase):
    def test_works_by_their_references(self):
        self.assertEqual(classics.work_name("Fabl. I, 2"), "Fables")
        self.assertEqual(classics.work_name("le Joueur, I, 1"), "Le Joueur")
        self.assertEqual(classics.work_name("Tite et Bérén. III, 5"), "Tite et Bérénice")
        self.assertEqual(classics.work_name("Xyz. II, 3"), "")   # an unknown abbreviation says nothing

    def test_verse_quotations_with_author_and_ibidem(self):
        article = ('<span foreground="#0000CD">Sans mentir, si votre ramage Se rapporte à votre plumage</span>, '
                   '<span foreground="#B22222">LA FONT.</span>, <span foreground="#556B2F">Fabl. I, 2</span>.\n'
                   '<span foreground="#0000CD">L\'oiseau, prêt à mourir, se plaint en son ramage Et meurt</span>, '
                   '<span foreground="#B22222">LA FONT.</span>, <span foreground="#556B2F">ib. III, 12</span>.\n'
                   '<span foreground="#0000CD">Une phrase sans Capitale ici</span>, '
                   '<span foreground="#B22222">BUFF.</span>, <span foreground="#556B2F">Ois.</span>.')
        rows = classics.verse_quotations([article])
        self.assertEqual([(a, w) for _, a, w in rows], [("La Fontaine", "Fables"), ("La Fontaine", "Fables")])

    def test_couplets_once_without_trailing_commas(self):
        row = ["ramage", "plumage", "Sans mentir, si votre ramage", "Se rapporte à votre plumage,", "La Fontaine",
               "Fables"]
        twice = classics.item_bytes([row, row[:3] + ["Se rapporte à votre plumage"] + row[4:]]).decode()
        self.assertEqual(twice.count("\n"), 1)
        self.assertIn("votre plumage\tLa Fontaine", twice)


class NearWords(unittest.TestCase):
    def test_each_sign_has_its_share(self):
        synonyms = {"mer": ["océan", "flots"], "océan": ["mer", "flots"], "flots": ["mer", "océan"]}
        defined = {"naufrage": ["perte", "vaisseau", "mer"], "mer": ["étendue", "eau", "salé"]}
        near = themes.profiles(["mer", "naufrage"], synonyms, defined, {"mer": ["vague"]}, {"naufrage": 1})
        self.assertEqual(near["mer"][:2], ["océan", "flots"])
        self.assertIn("eau", near["mer"])
        self.assertIn("vague", near["mer"])
        self.assertIn("naufrage", near["mer"])   # its definition names the sea
        self.assertIn("mer", near["naufrage"])

    def test_quotations_bring_words_met_more_than_chance(self):
        quotes = [["mer", "vague", "rivage"]] * 4 + [["roi", "trône"]] * 10 + [["mer", "roi"]]
        met = themes.quoted_with(quotes, {"mer", "vague", "rivage", "roi", "trône"}, least=3)
        self.assertIn("vague", met["mer"])
        self.assertNotIn("roi", met.get("mer", []))


class ShippedItems(unittest.TestCase):
    def lines(self, name):
        with open(os.path.join(ITEMS, name), encoding="utf-8") as f:
            return f.read().split("\n")

    def test_items_are_in_byte_order_for_halving(self):
        for name, parts in (("4_DEFINITIONS.301", 2), ("6_THEMES.303", 1)):
            text = "\n".join(self.lines(name)).strip("\n")
            sections = text.split("\n\n")
            self.assertEqual(len(sections), parts, name)
            for section in sections:
                keys = [l.split("\t")[0].encode() for l in section.split("\n")]
                self.assertEqual(keys, sorted(keys), name)
                self.assertEqual(len(keys), len(set(keys)), name)

    def test_couplets_have_six_fields_and_two_words(self):
        for line in self.lines("5_CLASSIQUES.302"):
            if line:
                fields = line.split("\t")
                self.assertEqual(len(fields), 6, line)
                self.assertNotEqual(fields[0], fields[1], line)
                self.assertTrue(fields[2] and fields[3] and fields[4], line)


if __name__ == "__main__":
    unittest.main()
