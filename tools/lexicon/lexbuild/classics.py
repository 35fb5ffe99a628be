"""The verse quotations of the dictionary, with their author and work, for
the couplet step: the program's `make_couplets` cuts them into lines with its
own scansion and keeps the lines that rhyme."""
import os
import re
import subprocess

from . import littre

QUOTED = re.compile(r'<span foreground="#0000CD">(.*?)</span>, <span foreground="#B22222">(.*?)</span>, '
                    r'<span foreground="#556B2F">(.*?)</span>', re.S)
TAG = re.compile(r"<[^>]*>")
# a capital starting a word inside the quotation: where a line may start
INNER_CAPITAL = re.compile(r"(?<=[\w,;:!?.)»] )[A-ZÀÂÉÈÊÎÔÛÇŒ]")

# The dictionary's abbreviations of the authors poets look for.
AUTHORS = {
    "CORN.": "Corneille", "RAC.": "Racine", "MOL.": "Molière", "LA FONT.": "La Fontaine",
    "BOILEAU": "Boileau", "VOLT.": "Voltaire", "RÉGNIER": "Régnier", "MALH.": "Malherbe",
    "BÉRANG.": "Béranger", "LAMART.": "Lamartine", "V. HUGO": "Victor Hugo", "DELILLE": "Delille",
    "DELILLE.": "Delille", "REGNARD": "Regnard", "SCARR.": "Scarron", "SCARRON": "Scarron",
    "ROTR.": "Rotrou", "ROTROU": "Rotrou", "TH. CORN.": "Thomas Corneille", "A. CHÉN.": "André Chénier",
    "J. B. ROUSS.": "Jean-Baptiste Rousseau", "GRESSET": "Gresset", "DUCIS": "Ducis",
    "M. J. CHÉN.": "Marie-Joseph Chénier", "C. DELAV.": "Casimir Delavigne", "TRISTAN": "Tristan",
    "MAIRET": "Mairet", "BOURSAULT": "Boursault", "HAUTEROCHE": "Hauteroche", "DANCOURT": "Dancourt",
    "DESTOUCHES": "Destouches", "PIRON": "Piron", "QUIN.": "Quinault", "QUINAULT": "Quinault",
    "SARASIN": "Sarasin", "THÉOPHILE": "Théophile", "SAINT-AMANT": "Saint-Amant", "BRÉBEUF": "Brébeuf",
    "CHAULIEU": "Chaulieu", "LA MOTTE": "La Motte", "VOIT.": "Voiture", "DESPORTES": "Desportes",
    "RONSARD": "Ronsard", "MAROT": "Marot", "DU BELLAY": "Du Bellay", "D'AUBIGNÉ": "d'Aubigné",
    "SEGRAIS": "Segrais", "CHAPELAIN": "Chapelain", "BENSERADE": "Benserade", "LEGOUVÉ": "Legouvé",
    "ST-LAMBERT": "Saint-Lambert", "SAINT-LAMBERT": "Saint-Lambert", "LEBRUN": "Lebrun",
    "GILBERT": "Gilbert", "FLORIAN": "Florian", "ANDRIEUX": "Andrieux", "RACAN": "Racan",
    "DESHOUL.": "Mme Deshoulières", "DESHOULIÈRES": "Mme Deshoulières", "L. RAC.": "Louis Racine",
    "CRÉBILLON": "Crébillon", "PIRON.": "Piron", "COLLIN D'HARLEVILLE": "Collin d'Harleville",
    "FABRE D'ÉGL.": "Fabre d'Églantine", "LEMIERRE": "Lemierre", "ROUCHER": "Roucher",
    "SAINTE-BEUVE": "Sainte-Beuve", "A. DE MUSSET": "Musset", "MUSSET": "Musset",
    "A. DE VIGNY": "Vigny", "BARTHÉLEMY": "Barthélemy", "PONSARD": "Ponsard",
}

# The works, by the first words of the dictionary's reference.
WORKS = {
    "Fabl.": "Fables", "Fab.": "Fables", "Cont.": "Contes", "Sat.": "Satires", "Ép.": "Épîtres",
    "Épît.": "Épîtres", "Lutr.": "Le Lutrin", "Art p.": "L'Art poétique", "Art poét.": "L'Art poétique",
    "Brit.": "Britannicus", "Esth.": "Esther", "Athal.": "Athalie", "Ath.": "Athalie", "Andr.": "Andromaque",
    "Mithr.": "Mithridate", "Iphig.": "Iphigénie", "Iph.": "Iphigénie", "Phèdre": "Phèdre", "Phèd.": "Phèdre",
    "Bérén.": "Bérénice", "Baj.": "Bajazet", "Bajaz.": "Bajazet", "Plaid.": "Les Plaideurs",
    "Théb.": "La Thébaïde", "Alex.": "Alexandre", "Cid": "Le Cid", "Cinna": "Cinna", "Hor.": "Horace",
    "Nicom.": "Nicomède", "Poly.": "Polyeucte", "Pol.": "Polyeucte", "Polyeucte": "Polyeucte",
    "Pomp.": "La Mort de Pompée", "Sertor.": "Sertorius", "Héracl.": "Héraclius", "Rodog.": "Rodogune",
    "Imit.": "L'Imitation", "Médée": "Médée", "Ment.": "Le Menteur", "Menteur": "Le Menteur",
    "Tart.": "Tartuffe", "Mis.": "Le Misanthrope", "Éc. des f.": "L'École des femmes",
    "Éc. des femmes": "L'École des femmes", "Éc. des m.": "L'École des maris", "Amph.": "Amphitryon",
    "l'Ét.": "L'Étourdi", "l'Étour.": "L'Étourdi", "Fem. sav.": "Les Femmes savantes",
    "Femm. sav.": "Les Femmes savantes", "Dép.": "Le Dépit amoureux", "Sgan.": "Sganarelle",
    "Fâch.": "Les Fâcheux", "Henr.": "La Henriade", "Zaïre": "Zaïre", "Tancr.": "Tancrède",
    "Alz.": "Alzire", "Mérope": "Mérope", "Fanat.": "Le Fanatisme", "Joueur": "Le Joueur",
    "le Joueur": "Le Joueur", "Harm.": "Harmonies", "Méd.": "Méditations", "Virg.": "Virgile travesti",
    "Métrom.": "La Métromanie", "Méchant": "Le Méchant", "Vert-Vert": "Vert-Vert",
    "Lett.": "Lettres", "Vencesl.": "Venceslas", "Antig.": "Antigone", "Voix": "Les Voix intérieures",
    "Contempl.": "Les Contemplations", "Odes": "Odes", "Ode": "Odes", "Chans.": "Chansons",
    "Poés.": "Poésies", "Sém.": "Sémiramis", "Mahom.": "Mahomet", "OEdipe": "Œdipe", "Oedipe": "Œdipe",
    "Brutus": "Brutus", "Orph.": "L'Orphelin de la Chine", "Disc.": "Discours", "Stances": "Stances",
    "Psyché": "Psyché", "Ps.": "Psaumes", "Mél.": "Mélite", "Clit.": "Clitandre", "Sophon.": "Sophonisbe",
    "Oth.": "Othon", "Att.": "Attila", "Agés.": "Agésilas", "Tite et Bér.": "Tite et Bérénice", "Tite et Bérén.": "Tite et Bérénice",
    "D. Sanche": "Don Sanche", "Suréna": "Suréna", "Pulch.": "Pulchérie", "Illus.": "L'Illusion",
    "Préc.": "Les Précieuses ridicules", "Mal. im.": "Le Malade imaginaire", "Bourg. gent.": "Le Bourgeois gentilhomme",
    "D. Juan": "Dom Juan", "Avare": "L'Avare", "G. Dandin": "George Dandin", "Pourc.": "Monsieur de Pourceaugnac",
    "Ét.": "L'Étourdi", "Fem. sav": "Les Femmes savantes", "Mél. poét.": "Mélanges poétiques",
    "Pucelle": "La Pucelle", "Sat": "Satires", "Épigr.": "Épigrammes", "Fabl": "Fables",
}
REFERENCE = re.compile(r"[,.]?\s+(?:[IVXLC]+\b|\d|t\.|p\.|liv\.|sc\.|ch\.|chap\.|v\.|vers\b|act)")


def author_name(abbreviation):
    return AUTHORS.get(abbreviation.strip())


def work_name(reference):
    """"Fabl. I, 2" -> "Fables"; "le Joueur, I, 1" -> "Le Joueur"; a work the
    table lacks keeps its title without act, scene, book or page."""
    ref = reference.strip()
    for abbreviation in sorted(WORKS, key=len, reverse=True):
        if ref == abbreviation or ref.startswith(abbreviation + " ") or ref.startswith(abbreviation + ","):
            return WORKS[abbreviation]
    m = REFERENCE.search(ref)
    title = (ref[:m.start()] if m else ref).strip(" ,")
    if ref[len(title):len(title) + 1] == ".":
        title += "."   # the reference took the abbreviation's point
    # an abbreviation the table lacks ("Vencesl.") says less than nothing
    if not title or "." in title or len(title) < 4:
        return ""
    return title[0].upper() + title[1:]


def verse_quotations(articles):
    """[(quotation, author, work)] of the poets' quotations that may hold more
    than one line; "ib." takes the work of the quotation before it."""
    out = []
    for article in articles:
        last_work = {}
        for quote, author, work in QUOTED.findall(littre.without_old_french(article)):
            author = TAG.sub("", author).strip()
            work = TAG.sub("", work).strip()
            name = author_name(author)
            if work.startswith("ib."):
                work = last_work.get(author, "")
            else:
                work = work_name(work)
            last_work[author] = work
            if not name:
                continue
            text = re.sub(r"\s+", " ", TAG.sub("", quote).replace("\t", " ")).strip()
            text = text.replace("&lt;", "<").replace("&gt;", ">").replace("&amp;", "&")
            if INNER_CAPITAL.search(text) and len(text) < 1200:
                out.append((text, name, work))
    return out


def write_quotations(path, rows):
    with open(path, "w", encoding="utf-8") as f:
        for text, author, work in rows:
            f.write("%s\t%s\t%s\n" % (text, author, work))


def run_tool(tool, quotations_path, couplets_path):
    subprocess.run([tool, quotations_path, couplets_path], check=True)
    with open(couplets_path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("\t") for line in f if line.count("\t") == 5]


def _line_end(line):
    """A line without the punctuation that tied it to the next one: "plumage,"
    and "plumage....", but "moi !" and "nouveaux ?" keep theirs."""
    return re.sub(r"[\s,;:.…]+$", "", line) if not re.search(r"[!?]\s*$", line) else line


def item_bytes(rows):
    """Each couplet once (the same two lines quoted under several headwords,
    or by two editions with other commas), in the order found."""
    seen = set()
    lines = []
    for row in rows:
        row = row[:2] + [_line_end(row[2]), _line_end(row[3])] + row[4:]
        key = re.sub(r"\W+", "", (row[2] + row[3]).lower())
        if key in seen:
            continue
        seen.add(key)
        lines.append("\t".join(row))
    return ("\n".join(lines) + "\n").encode("utf-8")
