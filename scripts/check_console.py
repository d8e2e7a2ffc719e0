#!/usr/bin/env python3
"""Checks that the console unit (platform/console.h) is the one writer to stdout and stderr in
Tavix_Tools/: every line the program prints goes through it, so that it speaks the system's language,
is flushed before what comes next, and escapes what it quotes in one place.

Any other source that names the standard streams or a function that writes to them (the printf and
puts family, iostreams, Qt's qDebug/qWarning and the like, a write to descriptor 1 or 2) is reported.
Comments and string literals are left out of the search, so a comment may still say "on stderr".

Prints every such use as "path:line: text" and exits with 1 when there is one.
"""
import pathlib
import re
import sys

CONSOLE = pathlib.PurePosixPath("platform/console.cpp")

WRITERS = re.compile(
    r"\b(?:stdout|stderr|STDOUT_FILENO|STDERR_FILENO"
    r"|(?:std::)?(?:cout|cerr|clog|wcout|wcerr)"
    r"|q(?:Debug|Info|Warning|Critical|Fatal)|QMessageLogger"
    r"|v?f?printf|f?puts|putchar|fputc|perror|dprintf)\b"
    r"|\bwrite\s*\(\s*[12]\s*,")

STRING_OR_COMMENT = re.compile(
    r'//[^\n]*'                                  # a line comment
    r'|/\*.*?\*/'                                # a block comment
    r'|\bR"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"'  # a raw string
    r'|"(?:\\.|[^"\\\n])*"'                      # a string
    r"|'(?:\\.|[^'\\\n])*'",                     # a character
    re.S)


def code_only(text: str) -> str:
    """The text with its comments and literals blanked, line breaks kept so line numbers hold."""
    return STRING_OR_COMMENT.sub(lambda m: re.sub(r"[^\n]", " ", m.group(0)), text)


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    sources = root / "Tavix_Tools"
    problems = []
    for path in sorted(sources.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or pathlib.PurePosixPath(path.relative_to(sources).as_posix()) == CONSOLE:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        code = code_only(text)
        lines = sorted({code.count("\n", 0, match.start()) + 1 for match in WRITERS.finditer(code)})
        for line in lines:
            shown = text.splitlines()[line - 1].strip()
            problems.append(f"{path.relative_to(root)}:{line}: writes to the console past platform/console.h: {shown}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
