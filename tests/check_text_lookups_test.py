#!/usr/bin/env python3
"""The check of the text lookups fails where it must: a literal key wrapped in QStringLiteral, in a
QString call, in textKey or as a u"" literal, two keys chosen by a condition and wrapped otherwise than
in textKey, for either lookup and across a line break; and passes the one spelling, textKey where
the key stands apart from its lookup, and keys that are no literal or are made of parts."""
import pathlib
import subprocess
import sys
import tempfile

SCRIPT = pathlib.Path(sys.argv[1])


def check(source: str):
    root = pathlib.Path(tempfile.mkdtemp())
    path = root / "Tavix_Tools" / "forms" / "page.cpp"
    path.parent.mkdir(parents=True)
    path.write_text(source, encoding="utf-8")
    done = subprocess.run([sys.executable, str(SCRIPT), str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


CASES = [
    ('localizedString("text.name")', 0),
    ('systemLocalizedString("menu.file").arg(name)', 0),
    ('localizedString(many ? textKey("a.many") : textKey("a.one"))', 0),
    ('const Source source{textKey("reader.risk.zone"), name}', 0),
    ('localizedString(key)', 0),
    ('localizedString(QString::fromUtf8(labelKey))', 0),
    ('localizedString(rawValue(loss) + QStringLiteral(" - ") + text)', 0),
    ('localizedString("riskForm.riskCalc") + QStringLiteral(" ")', 0),
    ('localizedString(QStringLiteral("text.name"))', 1),
    ('systemLocalizedString(QStringLiteral("menu.file"))', 1),
    ('localizedString(textKey("start.usage")).arg(program)', 1),
    ('localizedString(QLatin1String("text.name"))', 1),
    ('localizedString(QString::fromUtf8("text.name"))', 1),
    ('localizedString(u"text.name")', 1),
    ('localizedString(\n    QStringLiteral("text.name"))', 1),
    ('localizedString(gone ? QStringLiteral("a.gone") : QStringLiteral("a.changed"))', 1),
    ('localizedString(gone ? textKey("a.gone")\n                     : QStringLiteral("a.changed"))', 1),
]

failed = False
for source, code in CASES:
    got_code, out = check(f"void f()\n{{\n    {source};\n}}\n")
    if got_code != code or (code and "Tavix_Tools/forms/page.cpp:3: " not in out):
        failed = True
        print(f"{source!r}: exit {got_code}, wanted {code}\n{out}")
sys.exit(1 if failed else 0)
