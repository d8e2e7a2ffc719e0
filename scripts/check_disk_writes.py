#!/usr/bin/env python3
"""Checks that the disk door (platform/diskDoor.cpp) is the one code in Tavix_Tools/ that creates,
writes, renames, chmods or removes anything on disk. The door opens a folder once, judges it and acts
only on what it opened; any other code that does one of these by name could be steered by whoever may
change that name meanwhile (a link put there, a folder swapped above it).

Reported past the door:
- an open for writing: a Qt open with a write mode (WriteOnly, ReadWrite, Append, Truncate, NewOnly),
  except on a QBuffer; open/openat/creat with a write or create flag; fopen, freopen or fdopen with a
  mode that writes (or one that is no literal); std::ofstream and std::fstream;
- a file or folder made, moved or removed by Qt: QSaveFile, QTemporaryFile, QTemporaryDir, QLockFile,
  QDir's mkpath/mkdir/rename/remove/removeRecursively/rmdir/rmpath, QFile's
  rename/remove/moveToTrash/copy/link/setPermissions/resize, QLocalServer's removeServer and a
  QLocalServer's listen by name (it makes the socket's file; one on a descriptor the door bound does not), a settings write (a QSettings' setValue,
  remove, sync or clear: each may write the settings file);
- the system's calls by name: rename*, unlink*, remove, rmdir, mkdir*, mkfifo*, mknod*, chmod*, chown*,
  link*, symlink*, truncate, ftruncate, mkstemp and its kin, the attribute and access list setters,
  and std::filesystem's writers;
- an image or a document written to a path: QImage/QPixmap save to a path, QImageWriter, QPdfWriter or
  QTextDocumentWriter given a path, a printer's output file.

Comments and string literals are left out of the search, so a comment may still say "renamed"; a
member function of the program's own that is called remove or open is no system call (a call after
".", "->" or a class's "::" is not looked at, nor a name the file itself declares). Tests, benchmarks,
fuzzing and the build's tools live outside Tavix_Tools/ and are not read.

Prints every such use as "path:line: what: text" and exits with 1 when there is one.
"""
import pathlib
import re
import sys

DOOR = pathlib.PurePosixPath("platform/diskDoor.cpp")

COMMENT = r"//[^\n]*|/\*.*?\*/|^[ \t]*#[ \t]*include[^\n]*"
LITERAL = (r'\bR"(?P<delim>[^(\s]*)\(.*?\)(?P=delim)"'  # a raw string
           r'|"(?:\\.|[^"\\\n])*"'                      # a string
           r"|'(?:\\.|[^'\\\n])*'")                     # a character
STRING_OR_COMMENT = re.compile(f"{COMMENT}|{LITERAL}", re.S | re.M)


def blanked(text: str, keep_strings: bool) -> str:
    """The text with its comments (and, unless kept, its literals) blanked, line breaks kept so that
    positions and line numbers hold."""
    def blank(match):
        if keep_strings and match.group(0)[:1] in "\"'R":
            return match.group(0)
        return re.sub(r"[^\n]", " ", match.group(0))
    return STRING_OR_COMMENT.sub(blank, text)


def arguments(code: str, open_paren: int):
    """The top-level arguments of the call whose "(" stands at open_paren, as (start, end) spans."""
    depth, start, spans = 0, open_paren + 1, []
    for i in range(open_paren, len(code)):
        c = code[i]
        if c in "([{":
            depth += 1
        elif c in ")]}":
            depth -= 1
            if depth == 0:
                if code[start:i].strip() or spans:
                    spans.append((start, i))
                return spans
        elif c == "," and depth == 1:
            spans.append((start, i))
            start = i + 1
    return spans


def declared_names(code: str, types: str) -> set:
    """The names the file declares of one of `types` (variables, members, parameters, pointers to
    them, smart pointers holding them) and its functions that answer one by reference or pointer."""
    names = set()
    for pattern in (
            rf"\b(?:{types})\s*(?:const\s*)?[*&]*\s*(?:const\s+)?(\w+)\s*(?=[(){{;=,\[])",
            rf"<\s*(?:{types})\s*>\s*[*&]*\s*(\w+)\s*(?=[(){{;=,])",
            rf"\b(\w+)\s*=\s*(?:new\s+|std::make_unique\s*<\s*|std::make_shared\s*<\s*)(?:{types})\b"):
        names.update(m.group(1) for m in re.finditer(pattern, code))
    return names - {"const", "operator"}


# One expression a member function is called on: a name, or a type's temporary.
def receivers(names: set, types: str) -> str:
    named = rf"\b(?:{'|'.join(sorted(names))})\b\s*(?:\(\s*\))?" if names else r"(?!)"
    made = rf"\b(?:{types})\s*(?:\((?:[^()]|\([^()]*\))*\)|\{{[^{{}}]*\}})"
    return rf"(?:{named}|{made})\s*(?:\.|->)\s*"


FILE_TYPES = r"QFile|QSaveFile|QTemporaryFile|QFileDevice"
DIR_TYPES = r"QDir"
BUFFER_TYPES = r"QBuffer"
IMAGE_TYPES = r"QImage|QPixmap|QBitmap|QPicture"

# The system's calls that change the disk whatever their arguments, and what each does.
SYSTEM_CALLS = {
    **dict.fromkeys(("rename", "renameat", "renameat2"), "renames"),
    **dict.fromkeys(("unlink", "unlinkat", "remove", "rmdir"), "removes"),
    **dict.fromkeys(("mkdir", "mkdirat", "mkdtemp"), "makes a folder"),
    **dict.fromkeys(("mkfifo", "mkfifoat", "mknod", "mknodat", "creat", "creat64", "mkstemp", "mkostemp",
                     "mkstemps", "mkostemps", "tmpfile"), "makes a file"),
    **dict.fromkeys(("chmod", "fchmod", "fchmodat", "lchmod"), "changes a mode"),
    **dict.fromkeys(("chown", "fchown", "fchownat", "lchown"), "changes an owner"),
    **dict.fromkeys(("link", "linkat", "symlink", "symlinkat"), "makes a link"),
    **dict.fromkeys(("truncate", "truncate64", "ftruncate", "ftruncate64"), "truncates a file"),
    **dict.fromkeys(("setxattr", "fsetxattr", "lsetxattr", "removexattr", "fremovexattr", "lremovexattr",
                     "acl_set_fd", "acl_set_file", "acl_delete_def_file"), "changes a file's attributes"),
}
# The system's opens, writing only with one of these flags, or a mode of fopen's that writes.
OPENS = {"open": 1, "open64": 1, "openat": 2, "openat64": 2}
STREAM_OPENS = {"fopen": 1, "fopen64": 1, "freopen": 1, "fdopen": 1}
WRITE_FLAGS = re.compile(r"\bO_(?:WRONLY|RDWR|CREAT|TRUNC|APPEND|TMPFILE)\b")
WRITE_MODES = re.compile(r"\b(?:WriteOnly|ReadWrite|Append|Truncate|NewOnly)\b")
CALLED = re.compile(r"\b(" + "|".join(sorted({*SYSTEM_CALLS, *OPENS, *STREAM_OPENS}, key=len, reverse=True))
                    + r")\s*\(")
# Words after which a name and "(" is a call; after any other word it is a declaration.
CALL_WORDS = {"return", "co_return", "co_await", "throw", "else", "do", "case", "not", "and", "or"}


def is_system_call(code: str, start: int, own: set, name: str) -> bool:
    """Whether the name at `start` is a call of the system's function: unqualified (and not one the
    file declares), "::name" or "std::name"; not a member, a class's or a namespace's function, nor a
    declaration."""
    before = code[:start].rstrip()
    if before.endswith("::"):
        qualifier = re.search(r"(\w*)$", before[:-2]).group(1)
        return qualifier in ("", "std")
    if before.endswith(".") or before.endswith("->") or name in own:
        return False
    word = re.search(r"(\w+)$", before)
    if word:
        return word.group(1) in CALL_WORDS
    # A type's "*", "&" or "<...>" before the name makes a declaration; "&&", "->" and the like do not.
    return not (re.search(r"(?<![&*])[*&]$", before) or (before.endswith(">") and not before.endswith("->")))


def findings(code: str, with_strings: str):
    """(position, what) of every write to the disk in one source."""
    found = []
    own = {m.group(1) for m in re.finditer(r"\b\w[\w:<>,*&\s]*?[\s*&](\w+)\s*\(", code)
           if not is_system_call(code, m.start(1), set(), m.group(1))}
    own |= {m.group(1) for m in re.finditer(r"\bauto\s*[*&]*\s*(\w+)\s*=", code)}

    for m in CALLED.finditer(code):
        name = m.group(1)
        if not is_system_call(code, m.start(1), own, name):
            continue
        args = arguments(code, m.end() - 1)
        if name in SYSTEM_CALLS:
            # The algorithm std::remove takes a range and a value; the file's remove one path.
            if name == "remove" and len(args) != 1:
                continue
            found.append((m.start(1), f"{SYSTEM_CALLS[name]} ({name})"))
        elif name in OPENS:
            if any(WRITE_FLAGS.search(code[a:b]) for a, b in args[OPENS[name]:OPENS[name] + 1]):
                found.append((m.start(1), f"opens a file for writing ({name})"))
        else:
            mode = with_strings[args[1][0]:args[1][1]].strip() if len(args) > 1 else ""
            literal = re.fullmatch(r'"([^"\\]*)"', mode)
            if not literal or re.search(r"[wa+]", literal.group(1)):
                found.append((m.start(1), f"opens a file for writing ({name})"))

    for m in re.finditer(r"\b(?:std::)?(?:filesystem|fs)::(create_director(?:y|ies)|remove(?:_all)?|rename|copy(?:_file"
                         r"|_symlink)?|create_(?:hard_link|symlink|directory_symlink)|permissions|resize_file)\s*\(", code):
        found.append((m.start(), f"changes the disk (std::filesystem::{m.group(1)})"))
    for m in re.finditer(r"\b(?:std::)?(?:basic_|w)?(?:of|f)stream\b", code):
        found.append((m.start(), "opens a file for writing (a file stream)"))
    for m in re.finditer(r"\b(QSaveFile|QTemporaryFile|QTemporaryDir|QLockFile)\b", code):
        found.append((m.start(), f"makes a file ({m.group(1)})" if m.group(1) != "QTemporaryDir"
                      else "makes a folder (QTemporaryDir)"))

    buffers = declared_names(code, BUFFER_TYPES)
    for m in re.finditer(r"(?:\b(\w+)\s*(?:\(\s*\))?|\))\s*(?:\.|->)\s*open\s*\(", code):
        if m.group(1) in buffers:
            continue
        args = arguments(code, m.end() - 1)
        if any(WRITE_MODES.search(code[a:b]) for a, b in args):
            found.append((m.start(), "opens a file for writing (open with a write mode)"))

    dirs = receivers(declared_names(code, DIR_TYPES), DIR_TYPES)
    dirs = rf"(?:{dirs}|\bQDir::(?:home|root|temp|current)\s*\(\s*\)\s*(?:\.|->)\s*)"
    for m in re.finditer(dirs + r"(mkpath|mkdir|rename|removeRecursively|remove|rmdir|rmpath)\s*\(", code):
        found.append((m.start(), f"changes a folder (QDir::{m.group(1)})"))
    files = receivers(declared_names(code, FILE_TYPES), FILE_TYPES)
    file_methods = r"(rename|remove|moveToTrash|copy|link|setPermissions|resize)\s*\("
    for m in re.finditer(rf"(?:{files}|\bQFile(?:Device)?::){file_methods}", code):
        found.append((m.start(), f"changes a file (QFile::{m.group(1)})"))
    for m in re.finditer(rf"\bQLocalServer::removeServer\s*\(|{receivers(declared_names(code, 'QLocalServer'), 'QLocalServer')}"
                         r"(?:removeServer|listen)\s*\(", code):
        # Listening on a socket the door made and bound (a descriptor) makes no file.
        args = arguments(code, m.end() - 1)
        if m.group(0).rstrip("( \t").endswith("listen") and args \
                and re.match(r"\s*(?:qintptr\s*\(|static_cast<\s*qintptr\s*>)", code[args[0][0]:args[0][1]]):
            continue
        found.append((m.start(), "makes or removes a socket's file (QLocalServer)"))

    settings = receivers(declared_names(code, "QSettings"), "QSettings")
    for m in re.finditer(settings + r"(setValue|remove|sync|clear)\s*\(", code):
        found.append((m.start(), f"writes the settings (QSettings::{m.group(1)})"))

    images = receivers(declared_names(code, IMAGE_TYPES), IMAGE_TYPES)
    made = r"\b(?:grab\w*|toImage|toPixmap|scaled\w*|copy|convertToFormat|mirrored|transformed)\s*\((?:[^()]|\([^()]*\))*\)\s*(?:\.|->)\s*"
    for m in re.finditer(rf"(?:{images}|{made})save\s*\(", code):
        args = arguments(code, m.end() - 1)
        if args and not code[args[0][0]:args[0][1]].strip().startswith("&") \
                and code[args[0][0]:args[0][1]].strip() not in buffers:
            found.append((m.start(), "writes an image to a path (save)"))
    writers = r"QImageWriter|QPdfWriter|QTextDocumentWriter"
    for m in re.finditer(rf"\b({writers})\b\s*(?:\w+\s*)?[({{]", code):
        args = arguments(code, m.end() - 1)
        first = code[args[0][0]:args[0][1]].strip() if args else ""
        if first and not first.startswith("&") and first not in buffers:
            found.append((m.start(), f"writes to a path ({m.group(1)})"))
    for m in re.finditer(rf"{receivers(declared_names(code, writers + '|QPrinter'), writers + '|QPrinter')}"
                         r"(setOutputFileName|setFileName)\s*\(", code):
        found.append((m.start(), f"writes to a path ({m.group(1)})"))
    return found


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    sources = root / "Tavix_Tools"
    problems = []
    for path in sorted(sources.rglob("*")):
        if path.suffix not in {".h", ".cpp"} or pathlib.PurePosixPath(path.relative_to(sources).as_posix()) == DOOR:
            continue
        text = path.read_text(encoding="utf-8", errors="replace")
        code = blanked(text, keep_strings=False)
        seen = set()
        for start, what in sorted(findings(code, blanked(text, keep_strings=True))):
            line = code.count("\n", 0, start) + 1
            if (line, what) in seen:
                continue
            seen.add((line, what))
            shown = text.splitlines()[line - 1].strip()
            problems.append(f"{path.relative_to(root)}:{line}: {what} past the disk door: {shown}")
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
