#!/usr/bin/env python3
"""The check of the text lookups fails where it must: a literal key wrapped in QStringLiteral, in a
QString call, in textKey or as a u"" literal, two keys chosen by a condition and wrapped otherwise than
in textKey, for either lookup and across a line break; with or without a count after the key; and passes the one spelling, textKey where
the key stands apart from its lookup, and keys that are no literal or are made of parts."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "support"))
import source_check_cases  # noqa: E402

SCRIPT = pathlib.Path(sys.argv[1])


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
    # A counted text: the key, then the count.
    ('systemLocalizedString("reader.count.entries", qint64(list.size()))', 0),
    ('localizedString(key, f(a, b))', 0),
    ('systemLocalizedString(QStringLiteral("reader.count.entries"), n)', 1),
    ('localizedString(many ? QStringLiteral("a.b") : textKey("a.c"), n)', 1),
]

# Each call alone in a function of one source, on its third line.
sys.exit(source_check_cases.run(SCRIPT, {}, [
    (repr(source), {"forms/page.cpp": f"void f()\n{{\n    {source};\n}}\n"}, code,
     ["Tavix_Tools/forms/page.cpp:3: "] if code else [])
    for source, code in CASES]))
