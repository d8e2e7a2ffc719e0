#!/usr/bin/env python3
"""The console check fails where it must: a source past the console unit that writes to stdout or
stderr in any of the usual ways; and passes the console unit itself and a tree that only speaks of the
streams in comments and texts."""
import pathlib
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent / "support"))
import source_check_cases  # noqa: E402

SCRIPT = pathlib.Path(sys.argv[1])

SOUND = {
    "platform/console.cpp": "void printText(Console s, const QString& t) { std::fwrite(b, 1, n, stderr); }\n",
    "document/lpsProject.cpp": '// says so on stderr\nvoid f() { printError("no stdout, qWarning(\\"x\\")"); }\n'
                               "/* printf(\"%g\") with a point */\nchar c = '\"';\nint stdoutLines = 0;\n",
}
CASES = [
    ("a sound tree", {}, 0, []),
    ("fputs on stdout", {"angle_tools/a.cpp": "void f()\n{\n    std::fputs(s, stdout);\n}\n"}, 1, ["Tavix_Tools/angle_tools/a.cpp:3:"]),
    ("a Qt warning", {"scene/p.cpp": 'void f() { qWarning("ERROR: %s", m); }\n'}, 1, ["Tavix_Tools/scene/p.cpp:1:"]),
    ("a QTextStream on stdout", {"lps_editor/s.cpp": "QTextStream out(stdout);\n"}, 1, ["Tavix_Tools/lps_editor/s.cpp:1:"]),
    ("an iostream", {"mesh_tool/m.h": "inline void f() { std::cerr << 1; }\n"}, 1, ["Tavix_Tools/mesh_tool/m.h:1:"]),
    ("printf", {"forms/f.cpp": "void f() { printf(\"%d\", 1); }\n"}, 1, ["Tavix_Tools/forms/f.cpp:1:"]),
    ("a write to descriptor 2", {"app/w.cpp": "void f() { ::write(2, b, n); }\n"}, 1, ["Tavix_Tools/app/w.cpp:1:"]),
    ("a writer after a string holding a quote", {"app/q.cpp": 'auto s = "\\"";\nqDebug() << s;\n'}, 1, ["Tavix_Tools/app/q.cpp:2:"]),
]

sys.exit(source_check_cases.run(SCRIPT, SOUND, CASES))
