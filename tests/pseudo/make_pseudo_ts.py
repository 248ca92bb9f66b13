#!/usr/bin/env python3
"""Writes the pseudo-language from a translation file: every source text accented, about 40 %
longer and in brackets, its placeholders (%1, %n, %L1) kept, so that a text of the client's own
that shows plain was never marked, and one cut off shows where a longer language would not fit.

Usage: make_pseudo_ts.py <any pellum_xx.ts> <pellum_pseudo.ts>"""
import math
import re
import sys
import xml.etree.ElementTree as ET

ACCENTED = str.maketrans("aceinouyACEINOUY", "áçéíñóúýÅÇÉÍÑÓÚÝ")
PLACEHOLDER = re.compile(r"(%L?\d+|%L?n)")


def pseudo(text):
    parts = PLACEHOLDER.split(text)
    body = "".join(part if PLACEHOLDER.fullmatch(part) else part.translate(ACCENTED) for part in parts)
    padding = "~" * math.ceil(len(text) * 0.4)
    return "[" + body + padding + "]"


def main(source, target):
    root = ET.parse(source).getroot()
    # English plural rules: two forms.
    root.set("language", "en")
    for message in root.iter("message"):
        text = pseudo(message.findtext("source"))
        translation = message.find("translation")
        translation.attrib.pop("type", None)
        translation.text = None if message.get("numerus") == "yes" else text
        for form in list(translation):
            translation.remove(form)
        if message.get("numerus") == "yes":
            for _ in range(2):
                ET.SubElement(translation, "numerusform").text = text
    ET.ElementTree(root).write(target, encoding="utf-8", xml_declaration=True)


if __name__ == "__main__":
    main(*sys.argv[1:3])
