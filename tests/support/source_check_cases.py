"""Runs a check of the sources (a script of scripts/ that reads Tavix_Tools/) on small trees of
files, one per case, and tells each case whose exit status or printed lines are not those it wants."""
import pathlib
import subprocess
import sys
import tempfile


def check(script: pathlib.Path, files: dict):
    """The script's exit status and output on a tree of Tavix_Tools/ holding `files` (path: text)."""
    with tempfile.TemporaryDirectory() as tree:
        root = pathlib.Path(tree)
        for name, text in files.items():
            path = root / "Tavix_Tools" / name
            path.parent.mkdir(parents=True, exist_ok=True)
            path.write_text(text, encoding="utf-8")
        done = subprocess.run([sys.executable, str(script), str(root)], capture_output=True, text=True)
    return done.returncode, done.stdout


def run(script: pathlib.Path, sound: dict, cases: list) -> int:
    """Each case (what, files added to `sound`, exit status, lines the output holds); 1 when one fails."""
    failed = False
    for what, extra, code, lines in cases:
        got_code, out = check(script, {**sound, **extra})
        if got_code != code or any(line not in out for line in lines):
            failed = True
            print(f"{what}: exit {got_code}, wanted {code}\n{out}")
    return 1 if failed else 0
