#!/usr/bin/env python3
"""Checks that a text lookup of a literal key is written one way in the sources:

    localizedString("riskForm.building")      systemLocalizedString("menu.file")
    localizedString("reader.count.entries", n)   (a counted text: the key, then the count)

- A literal key that is the whole argument of a lookup goes to it as it is: not wrapped in
  QStringLiteral, QLatin1String, QString or a QString::from... call, nor in textKey, nor written as
  a u"" literal. Both lookups take a `const char*`.
- textKey marks a literal key that is not the lookup's argument itself (a key stored and looked up
  later, one of two keys chosen by a condition, a key handed on): two literal keys chosen by a
  condition inside a lookup are written `cond ? textKey("a") : textKey("b")`, not wrapped otherwise.

Every form finds the same key for the check of the string tables; one spelling reads alike at every
call. A key made of parts, or one that is no literal (a variable, a function's answer), is not looked
at.

Prints every lookup that breaks the rule and exits with 1 when there is one.
"""
import pathlib
import re
import sys

FOLDERS = ("Tavix_Tools", "tests", "bench", "fuzz")

LOOKUP = re.compile(r"\b((?:system)?[lL]ocalizedString)\(")
KEY = r'"(?:[^"\\]|\\.)*"'
# A literal key in another dress than the plain literal.
DRESSED = rf"(?:(?:QStringLiteral|QLatin1String(?:View)?|QString(?:::from\w+)?|textKey)\s*\(\s*{KEY}\s*\)|(?:u8?|U|L){KEY})"
WHOLE = re.compile(rf"\s*{DRESSED}\s*")
# Two literal keys chosen by a condition, either of them dressed otherwise than in textKey.
MARKED = rf"(?:textKey\s*\(\s*{KEY}\s*\))"
CHOICE = re.compile(rf"[^?]*\?\s*(?P<yes>{DRESSED})\s*:\s*(?P<no>{DRESSED})\s*")


def argument(text: str, start: int) -> str:
    """The argument of the call whose opening parenthesis ends at start, up to its closing one."""
    depth, i = 1, start
    while depth and i < len(text):
        c = text[i]
        if c == '"':
            i += 1
            while i < len(text) and text[i] != '"':
                i += 2 if text[i] == "\\" else 1
        elif c == "(":
            depth += 1
        elif c == ")":
            depth -= 1
        i += 1
    return text[start:i - 1]


def key_argument(arg: str) -> str:
    """The key of a lookup's argument list: all of it, or what stands before the comma of a count
    (localizedString("text.count", n))."""
    depth, i = 0, 0
    while i < len(arg):
        c = arg[i]
        if c == '"':
            i += 1
            while i < len(arg) and arg[i] != '"':
                i += 2 if arg[i] == "\\" else 1
        elif c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
        elif c == "," and depth == 0:
            return arg[:i]
        i += 1
    return arg


def problems_in(text: str, shown: str) -> list:
    out = []
    for match in LOOKUP.finditer(text):
        lookup, arg = match.group(1), key_argument(argument(text, match.end()))
        line = text.count("\n", 0, match.start()) + 1
        if WHOLE.fullmatch(arg):
            out.append(f'{shown}:{line}: {lookup}({" ".join(arg.split())}): write {lookup}("key")')
            continue
        choice = CHOICE.fullmatch(arg)
        if choice and not all(re.fullmatch(MARKED, choice.group(g)) for g in ("yes", "no")):
            out.append(f'{shown}:{line}: {lookup}({" ".join(arg.split())}): '
                       'write cond ? textKey("a") : textKey("b")')
    return out


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    problems = []
    for folder in FOLDERS:
        for path in sorted((root / folder).rglob("*")):
            if path.suffix in {".h", ".cpp"}:
                text = path.read_text(encoding="utf-8", errors="replace")
                problems += problems_in(text, path.relative_to(root).as_posix())
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
