#!/usr/bin/env python3
"""Maintains the string tables Resources/i18n/<lang>.lproj/<Table>.<part>.ts (Qt ID-based).

  i18n.py set <Table.part> <key> <ru text> <uk text>    add or replace one key in both languages
  i18n.py plural <Table.part> <key> <ru one|few|many> <uk one|few|many>
                                                        add or replace one counted key: its plural
                                                        forms, separated by "|", %n standing for the count
  i18n.py import <Table.part> <file.tsv>                 add or replace keys from "key<TAB>ru<TAB>uk" lines
  i18n.py get <key>                                     print the key's texts in every table
"""
import os
import sys
import xml.etree.ElementTree as ET

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "Resources", "i18n")
LANGS = ("ru", "uk")


def path_of(lang, table_part):
    return os.path.join(ROOT, f"{lang}.lproj", f"{table_part}.ts")


def load(lang, table_part):
    p = path_of(lang, table_part)
    entries = {}
    order = []
    if os.path.exists(p):
        tree = ET.parse(p)
        for msg in tree.getroot().iter("message"):
            key = msg.get("id")
            tr = msg.find("translation")
            if msg.get("numerus") == "yes":
                # A counted text: its plural forms in the order of the language's rules.
                entries[key] = [f.text or "" for f in tr.iter("numerusform")]
            else:
                entries[key] = tr.text or ""
            order.append(key)
    return entries, order


def save(lang, table_part, entries, order):
    os.makedirs(os.path.dirname(path_of(lang, table_part)), exist_ok=True)
    ts = ET.Element("TS", {"version": "2.1", "language": lang})
    ctx = ET.SubElement(ts, "context")
    ET.SubElement(ctx, "name").text = ""
    for key in order:
        text = entries[key]
        if isinstance(text, list):
            m = ET.SubElement(ctx, "message", {"id": key, "numerus": "yes"})
            ET.SubElement(m, "source").text = key
            tr = ET.SubElement(m, "translation")
            for form in text:
                ET.SubElement(tr, "numerusform").text = form
        else:
            m = ET.SubElement(ctx, "message", {"id": key})
            ET.SubElement(m, "source").text = key
            ET.SubElement(m, "translation").text = text
    ET.indent(ts, space="    ")
    body = ET.tostring(ts, encoding="unicode")
    with open(path_of(lang, table_part), "w", encoding="utf-8") as f:
        f.write('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n")


def set_many(table_part, rows):
    for i, lang in enumerate(LANGS):
        entries, order = load(lang, table_part)
        for row in rows:
            key, text = row[0], row[1 + i]
            if key not in entries:
                order.append(key)
            entries[key] = text
        save(lang, table_part, entries, order)


# Russian and Ukrainian both have three plural forms: one (1, 21), few (2, 22), many (0, 5, 11).
FORMS = 3


def plural_forms(text):
    forms = text.split("|")
    if len(forms) != FORMS or "%n" not in text:
        sys.exit(f"want {FORMS} forms one|few|many with %n: {text!r}")
    return forms


def main(argv):
    if len(argv) >= 6 and argv[1] == "set":
        set_many(argv[2], [(argv[3], argv[4], argv[5])])
    elif len(argv) == 6 and argv[1] == "plural":
        set_many(argv[2], [(argv[3], plural_forms(argv[4]), plural_forms(argv[5]))])
    elif len(argv) == 4 and argv[1] == "import":
        rows = []
        with open(argv[3], encoding="utf-8") as f:
            for line in f:
                line = line.rstrip("\n")
                if not line.strip() or line.startswith("#"):
                    continue
                parts = line.split("\t")
                if len(parts) != 3:
                    sys.exit(f"bad line (want key<TAB>ru<TAB>uk): {line!r}")
                rows.append(parts)
        set_many(argv[2], rows)
    elif len(argv) == 3 and argv[1] == "get":
        for lang in LANGS:
            d = os.path.join(ROOT, f"{lang}.lproj")
            for name in sorted(os.listdir(d)):
                entries, _ = load(lang, name[:-3])
                if argv[2] in entries:
                    text = entries[argv[2]]
                    print(f"{lang} {name}: {' | '.join(text) if isinstance(text, list) else text}")
    else:
        sys.exit(__doc__)


if __name__ == "__main__":
    main(sys.argv)
