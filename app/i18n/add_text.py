#!/usr/bin/env python3
"""Adds one text (or replaces it) in the four translation files, kept sorted by id.

    app/i18n/add_text.py ID "English" "日本語" "简体中文" "繁體中文"
    app/i18n/add_text.py --plural ID "%n item" "%n items" "%n 件" "%n 条内容" "%n 條內容"

A plural text takes two English forms (one, other) and one form for each of
the other languages. Write "\\n" for a line break.
"""
import argparse
import pathlib
import xml.etree.ElementTree as ET

HERE = pathlib.Path(__file__).resolve().parent
LANGUAGES = ["en", "ja", "zh_Hans", "zh_Hant"]


def load(language):
    return ET.parse(HERE / f"tavlo_{language}.ts")


def save(tree, language):
    root = tree.getroot()
    context = root.find("context")
    messages = sorted(context.findall("message"), key=lambda m: m.get("id"))
    for message in context.findall("message"):
        context.remove(message)
    context.extend(messages)
    ET.indent(tree, space="    ")
    body = ET.tostring(root, encoding="unicode")
    (HERE / f"tavlo_{language}.ts").write_text(
        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n' + body + "\n", encoding="utf-8")


def set_message(tree, text_id, source, forms, plural):
    context = tree.getroot().find("context")
    for message in context.findall("message"):
        if message.get("id") == text_id:
            context.remove(message)
    message = ET.SubElement(context, "message", {"id": text_id})
    if plural:
        message.set("numerus", "yes")
    ET.SubElement(message, "source").text = source
    translation = ET.SubElement(message, "translation")
    if plural:
        for form in forms:
            ET.SubElement(translation, "numerusform").text = form
    else:
        translation.text = forms[0]


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--plural", action="store_true")
    parser.add_argument("id")
    parser.add_argument("texts", nargs="+")
    args = parser.parse_args()
    texts = [t.replace("\\n", "\n") for t in args.texts]
    if args.plural:
        if len(texts) != 5:
            parser.error("a plural text needs two English forms and one per other language")
        per_language = {"en": texts[0:2], "ja": [texts[2]], "zh_Hans": [texts[3]], "zh_Hant": [texts[4]]}
        source = texts[1]
    else:
        if len(texts) != 4:
            parser.error("a text needs four renderings: en, ja, zh_Hans, zh_Hant")
        per_language = {language: [text] for language, text in zip(LANGUAGES, texts)}
        source = texts[0]
    for language in LANGUAGES:
        tree = load(language)
        set_message(tree, args.id, source, per_language[language], args.plural)
        save(tree, language)


if __name__ == "__main__":
    main()
