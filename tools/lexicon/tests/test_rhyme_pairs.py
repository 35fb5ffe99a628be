"""Rhyme pairs a poet checks, worked out by hand, on the shipped word list.

A search for the first word takes the sounds of its own line (the first line
of the word) and lists every line of the same exact sound (rich rhyme) or
approximate sound (sufficient rhyme). A pair is listed when some line of the
second word has one of those sounds.
"""
import unittest

from shipped import rows_by_word

# (searched word, word that its lists must hold): the sound they share.
TRUE_PAIRS = [
    ("hiver", "mer"), ("espoir", "voir"), ("las", "hélas"), ("lait", "complet"),
    ("brillait", "travaillait"), ("amour", "toujours"), ("cœur", "douleur"), ("nuit", "fuit"),
    ("âme", "flamme"), ("ciel", "miel"), ("rose", "chose"), ("mort", "sort"),
    ("lumière", "prière"), ("silence", "balance"), ("étoile", "voile"), ("ombre", "sombre"),
    ("songe", "mensonge"), ("vent", "souvent"), ("pleurer", "demeurer"), ("regard", "hasard"),
    ("désir", "plaisir"), ("larme", "arme"), ("océan", "néant"), ("joie", "proie"),
    ("loin", "témoin"), ("aimait", "jamais"), ("aimé", "armé"), ("procès", "succès"),
    ("forêt", "apprêt"), ("fer", "enfer"), ("chanson", "moisson"), ("beauté", "clarté"),
    ("temps", "printemps"), ("sang", "passant"), ("cieux", "yeux"), ("dieu", "lieu"),
    ("fleur", "pleur"), ("tombeau", "flambeau"), ("nature", "murmure"), ("ivresse", "tendresse"),
    ("victoire", "gloire"), ("terre", "guerre"), ("père", "mère"), ("sein", "dessein"),
    ("main", "demain"), ("abîme", "cime"), ("aurore", "flore"), ("azur", "pur"),
    ("ailes", "belles"), ("seigneur", "honneur"), ("serai", "frais"), ("grain", "chagrin"),
    ("adolescents", "sens"), ("finit", "granit"), ("défi", "fils"), ("joyeux", "yeux"),
    ("pouvoir", "savoir"), ("mouchoir", "soir"), ("nuage", "orage"), ("ange", "étrange"),
    ("bois", "fois"), ("poète", "prophète"), ("fête", "tête"), ("baiser", "rosée"),
    ("été", "beauté"), ("roi", "moi"), ("aimerais", "frais"), ("paix", "épais"),
]

# (searched word, word its lists must not hold): why not.
FALSE_PAIRS = [
    # é is not è
    ("aimé", "aimait"), ("mer", "aimé"), ("été", "était"), ("aimer", "aimait"), ("blé", "lait"),
    ("parlé", "parlait"), ("chanté", "chantait"), ("donné", "donnait"), ("passé", "passait"),
    ("marché", "marchait"), ("pensée", "pensait"), ("vérité", "mettait"), ("clé", "claie"),
    ("prés", "près"), ("thé", "tait"), ("fée", "fait"), ("gré", "grès"), ("allée", "allait"),
    ("pré", "prêt"), ("dé", "dais"), ("né", "naît"), ("épée", "paix"), ("aimerez", "aimerais"),
    ("chanterez", "chanterai"), ("jamais", "aimé"), ("mais", "mes"), ("paix", "pied"),
    ("forêt", "foré"), ("secret", "sacré"), ("muet", "muer"), ("ballet", "allé"), ("jouet", "joué"),
    # the schwa is not eu; a rich rhyme of pleurer is no future of être
    ("pleurer", "serai"), ("pleurer", "ferai"), ("deux", "de"), ("ceux", "ce"), ("jeu", "je"),
    ("queue", "que"), ("nœud", "ne"),
    # oi rhymes with oi only
    ("regard", "voir"), ("voir", "regard"), ("espoir", "hasard"), ("noir", "char"),
    ("soir", "départ"), ("loin", "lin"), ("témoin", "matin"), ("point", "pain"), ("boire", "bar"),
    ("étoile", "talent"),
    # readings mended
    ("dam", "âme"), ("âme", "dam"), ("inuit", "nuit"), ("nuit", "inuit"), ("vamps", "vent"),
    ("vent", "vamps"), ("hydrofoil", "étoile"), ("étoile", "hydrofoil"), ("pénicillé", "habillé"),
    ("habillé", "pénicillé"), ("aimerai", "aimerez"),
]


def sounds(word):
    """The exact and approximate sounds of a word's own line."""
    lines = rows_by_word()[word]
    return lines[0][0], lines[0][1]


def listed(searched, other):
    exact, approx = sounds(searched)
    return any(l[0] == exact or l[1] == approx for l in rows_by_word().get(other, []))


class RhymePairs(unittest.TestCase):
    def test_enough_pairs(self):
        self.assertGreaterEqual(len(TRUE_PAIRS), 60)
        self.assertGreaterEqual(len(FALSE_PAIRS), 60)

    def test_true_pairs_are_listed(self):
        missing = [p for p in TRUE_PAIRS if p[0] in rows_by_word() and p[1] in rows_by_word()]
        self.assertEqual(len(missing), len(TRUE_PAIRS), "words the list lacks")
        self.assertEqual([p for p in TRUE_PAIRS if not listed(*p)], [])

    def test_false_pairs_are_not_listed(self):
        held = [p for p in FALSE_PAIRS if p[0] in rows_by_word()]
        self.assertEqual(len(held), len(FALSE_PAIRS), "words the list lacks")
        self.assertEqual([p for p in FALSE_PAIRS if listed(*p)], [])


if __name__ == "__main__":
    unittest.main()
