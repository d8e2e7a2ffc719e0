#!/usr/bin/env python3
"""Checks that the includes between the folders of Tavix_Tools/ point the way the layers allow, and
that every header is named after what it holds.

- No file below app/ includes a header of app/: the shell knows every page, no page knows the shell.
- The process edge (app/process_edge/: the command line, the start request, the one copy per
  session) is a floor of its own below the shell: it includes the models' folders only, never a
  page, a widget folder or the shell's windows, and only the shell includes it.
- The folders of the models and of the document (platform, risk_catalogue, risk_model,
  building_model, document, scene, tool_parts) include no widget folder at all.
- A page never includes another page's folder, its models no more than its widgets: what two pages
  share lives below both, the widgets they show alike in forms/ and case_analysis/, the class of an
  LPS and the tools' scenes in tool_parts/. The one pair allowed is below (ALLOWED).
- No two folders include each other, directly or around a longer circle.
- A header that defines a class or struct defines one named after the file (`comDialogView.h` holds
  `ComDialogView`), or an enum of that name (`console.h` holds `Console`, the streams its functions
  write to); helpers may stand beside it. A header without any is a header of free functions, named
  after what they do.

Prints every include that breaks a rule and exits with 1 when there is one.
"""
import pathlib
import re
import sys

LOWER = {"platform", "risk_catalogue", "risk_model", "building_model", "document", "scene", "tool_parts"}
# The form controls, and the case analysis panels that the risk pages and the result page show.
SHARED_WIDGETS = {"forms", "case_analysis"}
PAGES = {"risk_forms", "zones_lines", "results", "building_editor", "lps_classes",
         "angle_tools", "mesh_tool", "lps_editor"}
SHELL = "app"
# What a start of the program meets before any window: no widget, below the shell's windows.
PROCESS_EDGE = "app/process_edge"
# The floors that are a folder inside another folder: their files and includes count as theirs.
FLOORS = {PROCESS_EDGE}
# The LPS layout editor is the building editor's block list, property panel and views over the
# same editor state with an LPS structure added: it is built from the building editor's widgets.
ALLOWED = {("lps_editor", "building_editor")}

TARGET_SOURCES = re.compile(r"target_sources\(\s*(tavix_core|tavix_ui)\b(.*?)\)", re.S)


def widget_headers(sources: pathlib.Path) -> set:
    """The headers, as "folder/name.h", that their folder's sources.cmake gives to tavix_ui."""
    out = set()
    for cmake in sources.glob("*/sources.cmake"):
        folder = cmake.parent.name
        for lib, files in TARGET_SOURCES.findall(cmake.read_text(encoding="utf-8")):
            if lib != "tavix_ui":
                continue
            for name in re.findall(r"/([A-Za-z0-9_]+\.h)\b", files):
                out.add(f"{folder}/{name}")
    return out


INCLUDE = re.compile(r'^\s*#\s*include\s+"(([a-z_0-9]+)/[^"]+)"', re.M)


def floor_of(parts) -> str:
    """The floor of a path below Tavix_Tools/, given as its parts: a known inner floor, else its folder."""
    inner = "/".join(parts[:2])
    return inner if len(parts) > 2 and inner in FLOORS else parts[0]


def allowed(source: str, target: str, widget: bool) -> bool:
    if source == target or target not in LOWER | SHARED_WIDGETS | PAGES | {SHELL} | FLOORS:
        return True
    if source == SHELL:
        return True
    if target == SHELL:
        return False
    if source == PROCESS_EDGE:
        return target in LOWER
    if target == PROCESS_EDGE:
        return False
    if source in LOWER:
        return target in LOWER
    if source in SHARED_WIDGETS:
        return target in LOWER | SHARED_WIDGETS or not widget
    if source in PAGES:
        return target in LOWER | SHARED_WIDGETS or (source, target) in ALLOWED
    return True


def folder_cycles(edges: dict) -> list:
    """The circles of the folder graph, each as the list of its folders, first folder repeated last."""
    cycles, seen = [], set()

    def visit(node, path):
        if node in path:
            circle = path[path.index(node):] + [node]
            key = frozenset(circle)
            if key not in seen:
                seen.add(key)
                cycles.append(circle)
            return
        for nxt in sorted(edges.get(node, ())):
            visit(nxt, path + [node])

    for start in sorted(edges):
        visit(start, [])
    return cycles


# A class or struct defined at the top of its namespace; a specialisation (`struct KeyedCoding<X>`)
# belongs to the template it specialises.
TOP_LEVEL_TYPE = re.compile(r"^(?:class|struct)\s+(\w+)\b(?!\s*<)[^;]*$", re.M)
# A scoped enum defined (not only declared) at the top of its namespace.
TOP_LEVEL_ENUM = re.compile(r"^enum\s+(?:class|struct)\s+(\w+)\s*(?::\s*[\w:]+\s*)?\{", re.M)


def misnamed_header(path: pathlib.Path, text: str):
    """The classes of a header none of which is named after its file, or None when it is fine."""
    names = TOP_LEVEL_TYPE.findall(text)
    if not names:
        return None
    if path.stem.lower() in (name.lower() for name in names + TOP_LEVEL_ENUM.findall(text)):
        return None
    return names


def main() -> int:
    root = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else pathlib.Path(__file__).resolve().parent.parent)
    sources = root / "Tavix_Tools"
    unknown = sorted(p.name for p in sources.iterdir()
                     if p.is_dir() and p.name not in LOWER | SHARED_WIDGETS | PAGES | {SHELL})
    # A folder of sources inside a folder is a floor of its own, or the check would take its files
    # for its parent's.
    unknown += sorted({path.parent.relative_to(sources).as_posix() for path in sources.glob("*/*/**/*")
                       if path.suffix in {".h", ".cpp"}} - FLOORS)
    widgets = widget_headers(sources)
    problems = [f"{name}/: a folder the include check does not know; give it its layer" for name in unknown]
    edges = {}
    for path in sorted(sources.rglob("*")):
        if path.suffix not in {".h", ".cpp"}:
            continue
        source = floor_of(path.relative_to(sources).parts)
        text = path.read_text(encoding="utf-8", errors="replace")
        for match in INCLUDE.finditer(text):
            header = match.group(1)
            target = floor_of(header.split("/"))
            if target != source and (sources / target).is_dir():
                edges.setdefault(source, set()).add(target)
            if not allowed(source, target, header in widgets):
                line = text.count("\n", 0, match.start()) + 1
                problems.append(f"{path.relative_to(root)}:{line}: {source}/ includes {match.group(0).strip()}")
        if path.suffix == ".h":
            names = misnamed_header(path, text)
            if names:
                problems.append(f"{path.relative_to(root)}: holds {', '.join(names)}, none named after the file")
    for circle in folder_cycles(edges):
        problems.append("folders include each other: " + " -> ".join(f"{f}/" for f in circle))
    for p in problems:
        print(p)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
