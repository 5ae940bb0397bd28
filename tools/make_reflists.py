#!/usr/bin/env python3
"""Rebuild the default author and publisher lists compiled into the program.

Reads the openly licensed source tables (see src/refdata/lists/SOURCES.md) and rewrites
src/refdata/lists/authors.tsv and publishers.tsv. The shelf list (shelves.tsv) is maintained
by hand and left alone.

    python3 tools/make_reflists.py [SOURCE_DIR] [--out DIR]   # default: ../shared/data/sources

Output: UTF-8, one header line, one row per line, seven tab-separated columns; tabs, line
breaks and runs of blanks inside values become single blanks. Python 3 standard library only.
"""

import argparse
import csv
import os
import re
import unicodedata
import urllib.parse

AUTHOR_ROWS = 6251
PUBLISHER_ROWS = 1329

AUTHOR_HEADER = ["first_name", "last_name", "birth", "death", "country", "url", "remarks"]
PUBLISHER_HEADER = ["name", "location", "founded", "ended_or_taken_over", "focus", "url", "remarks"]

# --- helpers ------------------------------------------------------------------------------------


def clean(value):
    return re.sub(r"\s+", " ", value or "").strip()


def sort_key(text):
    # German phone-book-like order: case and accents ignored, umlauts sorted with their base letter.
    text = unicodedata.normalize("NFKD", text.casefold())
    text = "".join(c for c in text if not unicodedata.combining(c))
    return re.sub(r"[^0-9a-z ]", "", text.replace("ß", "ss"))


def read_csv(path):
    with open(path, encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f))


def write_tsv(path, header, rows):
    for row in rows:
        assert len(row) == len(header), row
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\t".join(header) + "\n")
        for row in rows:
            f.write("\t".join(clean(v) for v in row) + "\n")


def wiki_url(url):
    """Normalised https address of a Wikipedia article, or '' for anything else."""
    url = clean(url)
    m = re.match(r"^https?://([a-z\-]+)\.wikipedia\.org/wiki/(.+)$", url)
    if not m:
        return ""
    title = urllib.parse.unquote(m.group(2)).replace(" ", "_")
    return "https://%s.wikipedia.org/wiki/%s" % (m.group(1), title)


def wiki_key(url):
    """Language and title, for joining the sources on their Wikipedia links."""
    m = re.match(r"^https://([a-z\-]+)\.wikipedia\.org/wiki/(.+)$", url)
    return (m.group(1), m.group(2).replace("_", " ")) if m else None


def year_text(value):
    value = clean(value)
    if not re.fullmatch(r"-?\d+", value):
        return value
    year = int(value)
    return "%d v. Chr." % -year if year < 0 else str(year)


# --- nationality --------------------------------------------------------------------------------

# Adjective stems as they open a German Wikidata description or a GND note, mapped to the
# country codes used in the list (mostly ISO 3166 alpha-2; "D" and "IRL" as customary in German).
NATIONALITY = {
    "deutsch": "D", "dt": "D", "österreichisch": "AT", "österr": "AT", "österreich": "AT",
    "schweizer": "CH", "schweiz": "CH", "us-amerikanisch": "US", "amerikanisch": "US",
    "amerikan": "US", "britisch": "GB", "brit": "GB", "englisch": "GB", "engl": "GB",
    "schottisch": "GB", "walisisch": "GB", "nordirisch": "GB", "irisch": "IRL",
    "französisch": "FR", "franz": "FR", "italienisch": "IT", "ital": "IT", "spanisch": "ES",
    "span": "ES", "russisch": "RU", "russ": "RU", "sowjetisch": "SU", "sowjet": "SU",
    "niederländisch": "NL", "niederländ": "NL", "belgisch": "BE", "flämisch": "BE",
    "dänisch": "DK", "schwedisch": "SE", "norwegisch": "NO", "finnisch": "FI",
    "isländisch": "IS", "polnisch": "PL", "tschechisch": "CZ", "tschech": "CZ",
    "slowakisch": "SK", "slowak": "SK", "ungarisch": "HU", "ungar": "HU",
    "portugiesisch": "PT", "brasilianisch": "BR", "argentinisch": "AR", "mexikanisch": "MX",
    "kanadisch": "CA", "australisch": "AU", "neuseeländisch": "NZ", "indisch": "IN",
    "japanisch": "JP", "chinesisch": "CN", "griechisch": "GR", "kroatisch": "HR",
    "serbisch": "RS", "slowenisch": "SI", "bulgarisch": "BG", "rumänisch": "RO",
    "ukrainisch": "UA", "türkisch": "TR", "iranisch": "IR", "israelisch": "IL",
    "ägyptisch": "EG", "chilenisch": "CL", "kolumbianisch": "CO", "peruanisch": "PE",
    "kubanisch": "CU", "uruguayisch": "UY", "nigerianisch": "NG", "südafrikanisch": "ZA",
    "lettisch": "LV", "litauisch": "LT", "estnisch": "EE", "albanisch": "AL",
    "luxemburgisch": "LU", "liechtensteinisch": "LI",
}


def nationality(text):
    """Country code(s) from the leading adjective of a German description, or ''."""
    words = clean(text).split(" ")
    if not words or not words[0]:
        return ""
    word = words[0].rstrip(".,;:").casefold()
    if word.startswith("us-"):
        parts = [word]
    else:
        parts = [p for p in word.split("-") if p]
    codes = []
    for part in parts:
        stem = part
        for ending in ("er", "es", "en", "e", ""):
            if ending and stem.endswith(ending) and stem[: -len(ending)] in NATIONALITY:
                stem = stem[: -len(ending)]
                break
        if stem not in NATIONALITY:
            return ""
        if NATIONALITY[stem] not in codes:
            codes.append(NATIONALITY[stem])
    return "/".join(codes)


# --- authors ------------------------------------------------------------------------------------

GENERATIONAL = {"Jr.", "Sr.", "II", "III", "IV"}
HONORIFICS = {"Mrs.", "Mr.", "Miss", "Mme.", "Madame", "Mlle.", "Lady", "Sir", "Dr.", "Rev."}
SINGLE_NAME_TITLES = {"Saint", "Queen", "King", "Pope", "Emperor", "Empress", "Prince",
                      "Princess", "Mother", "Sister", "Brother", "Father", "Cardinal"}
CORPORATE = re.compile(r"\b(Inc|Co|Ltd|Company|Firm|Society|Association|Department|Bureau|"
                       r"Commission|Committee|Laws|Library|University|Council|Club)\b|&")


def split_gutenberg_name(name, has_years):
    """(first, last) from the catalogue form "Last, First (Full forms), Title", or None."""
    name = clean(name)
    if CORPORATE.search(name):
        return None
    if "," not in name:
        # Single names (Plato, Voltaire) are persons only where the catalogue knows their years.
        if not has_years:
            return None
        return ("", re.sub(r"\s*\(.*?\)", "", name).strip())
    parts = [p.strip() for p in name.split(",")]
    last = parts[0]
    if re.search(r"\.\s", last) and not last.startswith("St. "):
        return None
    given = parts[1] if len(parts) > 1 else ""
    full = re.search(r"\(([^)]*)\)", given)
    given_short = re.sub(r"\s*\(.*?\)", "", given).strip()
    if given_short in HONORIFICS and full:
        given_short = full.group(1).strip()
    elif given_short.split(" ")[0] in SINGLE_NAME_TITLES or given_short.startswith(("of ", "the ")):
        # "Augustine, of Hippo, Saint", "Marguerite, Queen, consort of ...": a single name.
        return ("", last)
    for extra in parts[2:]:
        extra = re.sub(r"\s*\(.*?\)", "", extra).strip()
        if extra in GENERATIONAL:
            last = "%s %s" % (last, extra)
        elif extra in ("Mrs.", "Miss", "Mme."):
            # "Wood, Henry, Mrs." is known as Mrs. Henry Wood.
            given_short = "%s %s" % (extra, given_short)
        # Nobility and other titles ("Baron", "comte de", "Sir", "active 1799-1828") are dropped.
    last = re.sub(r"\s*\(.*?\)", "", last).strip()
    return (given_short, last) if last else None


def pick_gutenberg_url(links, languages):
    urls = [wiki_url(u) for u in links.split("|")]
    urls = [u for u in urls if u]
    if not urls:
        return ""
    preferred = ["de", "en"] if languages.startswith("de") else ["en", "de"]
    for lang in preferred:
        for u in urls:
            if u.startswith("https://%s." % lang):
                return u
    return urls[0]


def load_pantheon(src):
    """German Wikidata description by English Wikipedia title (Pantheon's full name is the title)."""
    by_title = {}
    for r in read_csv(os.path.join(src, "pantheon1_wikidata_de.csv")):
        by_title.setdefault(clean(r["full_name"]), {"desc": clean(r["description_de"])})
    return by_title


def gnd_remark(r):
    note = clean(r["gnd_biographical_info"])
    if note:
        return note
    return ", ".join(p.strip() for p in r["professions"].split(";") if p.strip())


def gnd_country(note):
    # Only the opening nationality of a note counts ("Dt. Arzt, ..."; not "Röm.-kath. ...").
    return nationality(note) if re.match(r"^[A-ZÄÖÜa-zäöü.\-]+\s", note + " ") else ""


def build_authors(src):
    pantheon = load_pantheon(src)

    gnd_rows = []
    gnd_by_url, gnd_by_name = {}, {}
    for r in read_csv(os.path.join(src, "verbannte_buecher_autoren_gnd.csv")):
        last = clean(r["surname"])
        # Records without a surname or without any biographical detail are unresolved names.
        if not last or not (r["date_of_birth"] or r["professions"] or r["gnd_biographical_info"]):
            continue
        de_url, en_url = wiki_url(r["dewiki_url"]), wiki_url(r["enwiki_url"])
        remark = gnd_remark(r)
        row = {
            "first": clean(r["forename"]), "last": last,
            "birth": clean(r["date_of_birth"]), "death": clean(r["date_of_death"]),
            "country": gnd_country(clean(r["gnd_biographical_info"])),
            "url": de_url or en_url, "remark": remark, "urls": {de_url, en_url} - {""},
            "in_gutenberg": False,
        }
        if not row["country"] and en_url:
            p = pantheon.get(wiki_key(en_url)[1])
            if p:
                row["country"] = nationality(p["desc"])
        gnd_rows.append(row)
        for u in row["urls"]:
            gnd_by_url[u] = row
        year = re.search(r"\d{4}", row["birth"])
        gnd_by_name[(row["first"], last, year.group(0) if year else "")] = row

    people = []
    for r in read_csv(os.path.join(src, "gutenberg_authors.csv")):
        has_years = bool(r["birthdate"] or r["deathdate"])
        split = split_gutenberg_name(r["author"], has_years)
        if not split:
            continue
        first, last = split
        links = [wiki_url(u) for u in r["wikipedia"].split("|")]
        links = [u for u in links if u]
        row = {
            "first": first, "last": last,
            "birth": year_text(r["birthdate"]), "death": year_text(r["deathdate"]),
            "country": "", "url": pick_gutenberg_url(r["wikipedia"], r["languages"]),
            "remark": "", "works": int(r["n_works"] or 0), "id": int(r["gutenberg_author_id"]),
            "has_links": bool(links), "has_years": has_years,
        }
        for u in links:
            key = wiki_key(u)
            if key and key[0] == "en" and key[1] in pantheon:
                p = pantheon[key[1]]
                row["country"] = nationality(p["desc"])
                row["remark"] = p["desc"]
                break
        gnd = next((gnd_by_url[u] for u in links if u in gnd_by_url), None)
        if gnd is None:
            gnd = gnd_by_name.get((first, last, r["birthdate"]))
        if gnd is not None:
            gnd["in_gutenberg"] = True
            row["country"] = row["country"] or gnd["country"]
            row["remark"] = row["remark"] or gnd["remark"]
            if "de.wikipedia" in gnd["url"] and not row["url"].startswith("https://de."):
                row["url"] = row["url"] or gnd["url"]
        people.append(row)

    # Every record of the German authority file is an author whose books were on the 1938-41
    # list; those not already in the Gutenberg catalogue come in first, the Gutenberg authors
    # fill the remaining rows in order of how many of their books the catalogue holds.
    german = [g for g in gnd_rows if not g["in_gutenberg"]]
    people.sort(key=lambda p: (-p["works"], not p["has_links"], not p["has_years"], p["id"]))
    chosen = german + people[: max(0, AUTHOR_ROWS - len(german))]
    chosen.sort(key=lambda p: (sort_key(p["last"]), sort_key(p["first"]), p["birth"]))
    rows = [[p["first"], p["last"], p["birth"], p["death"], p["country"], p["url"], p["remark"]]
            for p in chosen]
    stats = {
        "gnd": len(german), "gutenberg": len(chosen) - len(german),
        "min_works": min((p["works"] for p in chosen if "works" in p), default=0),
    }
    return rows, stats


# --- publishers ---------------------------------------------------------------------------------

# Abbreviated names from the 1938 list whose full form is certain.
FULL_NAMES = {
    "Verlagsgen. ausländ. Arbeiter": "Verlagsgenossenschaft ausländischer Arbeiter",
    "Internat. psychoanalyt. Verlag": "Internationaler Psychoanalytischer Verlag",
    "Dt. Verlagsanst.": "Deutsche Verlags-Anstalt",
    "Wiener Volksbuchh.": "Wiener Volksbuchhandlung",
    "Neuer dt. Verlag": "Neuer Deutscher Verlag",
    "Ed. du Carrefour": "Éditions du Carrefour",
    "Ed. Prométhée": "Éditions Prométhée",
    "Internat. Arbeiter-Verlag": "Internationaler Arbeiter-Verlag",
    "Hanseat. Verlag-Anst.": "Hanseatische Verlagsanstalt",
    "Hanseat. Verlagsanst.": "Hanseatische Verlagsanstalt",
    "Dt. Staatsverlag": "Deutscher Staatsverlag",
    "Kommun. Partei Deutschlands": "Kommunistische Partei Deutschlands",
    "Dt. Sozialdemokrat. Arbeiterpartei": "Deutsche Sozialdemokratische Arbeiterpartei",
}

# Abbreviated words with a single, uninflected full form.
FULL_WORDS = {
    "u.": "und", "f.": "für", "Verl.": "Verlag", "Verlagsanst.": "Verlagsanstalt",
    "Verlagsges.": "Verlagsgesellschaft", "Verlag-Anst.": "Verlagsanstalt", "Buchh.": "Buchhandlung",
    "Buchhdlg.": "Buchhandlung", "Buchdr.": "Buchdruckerei", "Gebr.": "Gebrüder",
    "Nachf.": "Nachfolger", "Lit.": "Literatur",
}

# Entries of the list that name no publisher (self-published, printed privately) or are
# column slips (a place in the publisher column).
NOT_A_PUBLISHER = re.compile(r"^(Selbstverl|Im Selbstverl|Eigenverl|Privatdr|Privatverl|o\. ?V\b|"
                             r"Warszawie$|Luzern$|Strassburg$)")

# Well-known German-language publishers. Seat as of today; founding year only where certain,
# otherwise empty; programme only where it is the house's unmistakable main line.
KNOWN_PUBLISHERS = [
    # name, seat, founded, programme
    ("Suhrkamp Verlag", "Berlin", "1950", "Belletristik, Geisteswissenschaften"),
    ("Insel Verlag", "Berlin", "1899", "Belletristik"),
    ("Rowohlt Verlag", "Hamburg", "1908", "Belletristik, Sachbuch"),
    ("S. Fischer Verlag", "Frankfurt am Main", "1886", "Belletristik, Sachbuch"),
    ("Fischer Taschenbuch Verlag", "Frankfurt am Main", "1952", "Taschenbücher"),
    ("Carl Hanser Verlag", "München", "1928", "Belletristik, Fachbuch"),
    ("Deutscher Taschenbuch Verlag", "München", "1961", "Taschenbücher"),
    ("Kiepenheuer & Witsch", "Köln", "", "Belletristik, Sachbuch"),
    ("Diogenes Verlag", "Zürich", "1952", "Belletristik"),
    ("Verlag C.H.Beck", "München", "1763", "Recht, Geisteswissenschaften, Sachbuch"),
    ("Philipp Reclam jun.", "Ditzingen", "1828", "Klassikerausgaben"),
    ("Ullstein Verlag", "Berlin", "1877", "Belletristik, Sachbuch"),
    ("Propyläen Verlag", "Berlin", "1919", ""),
    ("Piper Verlag", "München", "1904", "Belletristik, Sachbuch"),
    ("Goldmann Verlag", "München", "1922", "Taschenbücher"),
    ("Wilhelm Heyne Verlag", "München", "1934", "Taschenbücher"),
    ("C. Bertelsmann Verlag", "München", "1835", ""),
    ("Aufbau Verlag", "Berlin", "1945", "Belletristik"),
    ("Luchterhand Literaturverlag", "München", "1924", "Belletristik"),
    ("Hoffmann und Campe", "Hamburg", "1781", "Belletristik, Sachbuch"),
    ("Wallstein Verlag", "Göttingen", "", "Literatur- und Geisteswissenschaften"),
    ("Klett-Cotta", "Stuttgart", "", "Belletristik, Sachbuch"),
    ("Ernst Klett Verlag", "Stuttgart", "1897", "Schulbücher"),
    ("Cornelsen Verlag", "Berlin", "1946", "Schulbücher"),
    ("Georg Westermann Verlag", "Braunschweig", "1838", "Schulbücher"),
    ("Bibliographisches Institut", "Berlin", "1826", "Wörterbücher, Nachschlagewerke"),
    ("F. A. Brockhaus", "", "1805", "Nachschlagewerke"),
    ("Langenscheidt", "München", "1856", "Wörterbücher"),
    ("Springer-Verlag", "Berlin", "1842", "Wissenschaft"),
    ("Walter de Gruyter", "Berlin", "1749", "Wissenschaft"),
    ("Georg Thieme Verlag", "Stuttgart", "1886", "Medizin"),
    ("Verlag Herder", "Freiburg im Breisgau", "1801", "Religion, Theologie"),
    ("W. Kohlhammer Verlag", "Stuttgart", "1866", ""),
    ("Vandenhoeck & Ruprecht", "Göttingen", "1735", "Wissenschaft"),
    ("Mohr Siebeck", "Tübingen", "1801", "Wissenschaft"),
    ("Beltz", "Weinheim", "1841", "Pädagogik, Psychologie"),
    ("Beltz & Gelberg", "Weinheim", "1971", "Kinder- und Jugendbuch"),
    ("Campus Verlag", "Frankfurt am Main", "1975", "Sachbuch, Sozialwissenschaften"),
    ("Verlag Klaus Wagenbach", "Berlin", "1964", "Belletristik"),
    ("Paul Zsolnay Verlag", "Wien", "1924", "Belletristik"),
    ("Eichborn Verlag", "", "1980", ""),
    ("Karl Blessing Verlag", "München", "1996", ""),
    ("Ravensburger Verlag", "Ravensburg", "1883", "Spiele, Kinder- und Jugendbuch"),
    ("Carlsen Verlag", "Hamburg", "1953", "Kinder- und Jugendbuch, Comics"),
    ("Verlag Friedrich Oetinger", "Hamburg", "1946", "Kinder- und Jugendbuch"),
    ("Thienemann Verlag", "Stuttgart", "1849", "Kinder- und Jugendbuch"),
    ("Arena Verlag", "Würzburg", "1949", "Kinder- und Jugendbuch"),
    ("Loewe Verlag", "Bindlach", "1863", "Kinder- und Jugendbuch"),
    ("Franckh-Kosmos", "Stuttgart", "1822", "Naturführer, Experimentierkästen"),
    ("Gräfe und Unzer", "München", "1722", "Ratgeber"),
    ("Taschen", "Köln", "1980", "Kunst, Architektur, Design"),
    ("Prestel Verlag", "München", "1924", "Kunst"),
    ("Bärenreiter", "Kassel", "1923", "Musikverlag"),
    ("Schott Music", "Mainz", "1770", "Musikverlag"),
    ("Breitkopf & Härtel", "Wiesbaden", "1719", "Musikverlag"),
    ("G. Henle Verlag", "München", "1948", "Musikverlag"),
    ("Nomos Verlag", "Baden-Baden", "", "Recht, Sozialwissenschaften"),
    ("Duncker & Humblot", "Berlin", "1798", "Wissenschaft"),
    ("Wiley-VCH", "Weinheim", "1921", "Naturwissenschaften"),
    ("S. Hirzel Verlag", "Stuttgart", "1853", "Wissenschaft"),
    ("Ch. Links Verlag", "Berlin", "1989", "Sachbuch, Zeitgeschichte"),
    ("Steidl Verlag", "Göttingen", "", "Fotografie, Belletristik"),
    ("Kampa Verlag", "Zürich", "2018", "Belletristik"),
    ("Schöffling & Co.", "Frankfurt am Main", "1993", "Belletristik"),
    ("Verlag der Autoren", "Frankfurt am Main", "1969", "Theater"),
    ("Manesse Verlag", "München", "1944", "Klassikerausgaben"),
    ("Jung und Jung", "Salzburg", "2000", "Belletristik"),
    ("Kein & Aber", "Zürich", "1997", "Belletristik"),
    ("Bastei Lübbe", "Köln", "1953", "Belletristik, Unterhaltung"),
    ("Droemer Knaur", "München", "", "Belletristik, Sachbuch"),
    ("Gustav Kiepenheuer Verlag", "Weimar", "1909", "Belletristik"),
    ("Matthes & Seitz Berlin", "Berlin", "", "Belletristik, Philosophie"),
    ("Edition Nautilus", "Hamburg", "", "Belletristik, Politik"),
    ("Dörlemann Verlag", "Zürich", "", "Belletristik"),
    ("Limmat Verlag", "Zürich", "", ""),
    ("Residenz Verlag", "", "1956", "Belletristik"),
    ("Haymon Verlag", "Innsbruck", "", "Belletristik"),
    ("Literaturverlag Droschl", "Graz", "", "Belletristik"),
    ("Verlag Antje Kunstmann", "München", "", "Belletristik, Sachbuch"),
    ("Albrecht Knaus Verlag", "München", "", ""),
    ("Dudenverlag", "Berlin", "", "Wörterbücher"),
]


def expand(name):
    name = FULL_NAMES.get(name, name)
    words = []
    for word in name.split(" "):
        head, _, tail = word.rpartition("-")
        if word in FULL_WORDS:
            word = FULL_WORDS[word]
        elif head and tail in FULL_WORDS:
            word = head + "-" + FULL_WORDS[tail]  # "Urania-Verlagsges."
        words.append(word)
    return " ".join(words)


def clean_place(place):
    place = clean(place)
    place = re.sub(r"<([^>]*)>", r"(\1)", place)
    place = re.sub(r"\s*\d{4}( ff\.)?$", "", place)
    if re.search(r"\d", place) or place.startswith(("-", "(")):
        return ""
    return place


def build_publishers(src):
    merged = {}
    for r in read_csv(os.path.join(src, "verbannte_buecher_verlage.csv")):
        name = clean(r["publisher"])
        name = re.split(r" = ", name)[0]  # "Zwingli-Verlag = Zwingli-Bücherei. 8.": drop the series
        name = re.sub(r"\s+(o\. ?J\.?|in Komm\.)$", "", name).strip()
        if not re.match(r"^[^\W\d_]|^»", name) or len(name) < 3 or NOT_A_PUBLISHER.match(name):
            continue
        name = expand(name)
        place = clean_place(r["place"])
        key = (name, place)
        merged[key] = merged.get(key, 0) + int(r["n_titles"] or 0)

    known = [[n, s, y, "", f, "", ""] for n, s, y, f in KNOWN_PUBLISHERS]
    seen = set()
    known = [k for k in known if not (tuple(k[:2]) in seen or seen.add(tuple(k[:2])))]
    known_keys = {(k[0], k[1]) for k in known}

    # The houses with the most listed titles first; among equals, fully written-out names first.
    listed = [(n, p, t) for (n, p), t in merged.items() if (n, p) not in known_keys]
    listed.sort(key=lambda e: (-e[2], bool(re.search(r"\w\.", e[0])), sort_key(e[0]), e[1]))
    room = max(0, PUBLISHER_ROWS - len(known))
    rows = known + [[n, p, "", "", "", "", ""] for n, p, _ in listed[:room]]
    rows.sort(key=lambda r: (sort_key(r[0]), r[0], sort_key(r[1])))
    stats = {"known": len(known), "listed": min(room, len(listed)), "listed_available": len(listed)}
    return rows, stats


def main():
    repo = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    parser = argparse.ArgumentParser(description="Rebuild the default author and publisher lists.")
    parser.add_argument("sources", nargs="?", default=os.path.join(repo, "..", "shared", "data", "sources"),
                        help="folder with the source tables (default: ../shared/data/sources)")
    parser.add_argument("--out", default=os.path.join(repo, "src", "refdata", "lists"),
                        help="folder to write authors.tsv and publishers.tsv to")
    args = parser.parse_args()
    src, out = args.sources, args.out
    authors, astats = build_authors(src)
    publishers, pstats = build_publishers(src)
    write_tsv(os.path.join(out, "authors.tsv"), AUTHOR_HEADER, authors)
    write_tsv(os.path.join(out, "publishers.tsv"), PUBLISHER_HEADER, publishers)
    print("authors: %d rows (%d from the GND file, %d from Gutenberg, fewest works %d)"
          % (len(authors), astats["gnd"], astats["gutenberg"], astats["min_works"]))
    print("publishers: %d rows (%d well-known, %d of %d from the 1938 list)"
          % (len(publishers), pstats["known"], pstats["listed"], pstats["listed_available"]))


if __name__ == "__main__":
    main()
