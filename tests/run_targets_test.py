#!/usr/bin/env python3
"""What scripts/run.sh builds: the program and the module of its 3D views, and only what those two
need (the texts, pictures and catalogues are built into the program). The README promises that the
run command builds no test, benchmark or fuzz target; a name added to its TAVIX_BUILD_TARGETS, or a
target of the program that came to need a test's code, would make every start build them.

Usage: run_targets_test.py <scripts/run.sh> <build folder (Ninja)>"""
import pathlib
import re
import shlex
import subprocess
import sys

EXPECTED = {"tavix-tools", "tavix_scene3d"}
# Folders of the source tree whose code only the test command builds.
NOT_FOR_RUN = ("tests/", "bench/", "fuzz/")
SKIPPED = 77


def targets_of(script: pathlib.Path) -> list[set[str]]:
    """Every TAVIX_BUILD_TARGETS the script sets, its value split into names as build.sh splits it."""
    found = []
    for line in script.read_text(encoding="utf-8").splitlines():
        if line.lstrip().startswith("#"):
            continue
        for match in re.finditer(r"\bTAVIX_BUILD_TARGETS=(\"[^\"]*\"|'[^']*'|\S+)", line):
            value = " ".join(shlex.split(match.group(1)))
            found.append(set(value.split()))
    return found


def main() -> int:
    script, build = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
    failures = []
    assignments = targets_of(script)
    if len(assignments) != 1:
        failures.append(f"{script}: {len(assignments)} settings of TAVIX_BUILD_TARGETS, not one")
    elif assignments[0] != EXPECTED:
        failures.append(f"{script}: builds {sorted(assignments[0])}, not {sorted(EXPECTED)}")
    if not (build / "build.ninja").exists():
        print(f"{build}: no Ninja build to ask what the targets need")
        for failure in failures:
            print(failure)
        return 1 if failures else SKIPPED
    # Everything the two targets are made from, their libraries' sources included.
    listed = subprocess.run(["ninja", "-C", str(build), "-t", "inputs", *sorted(EXPECTED)],
                            capture_output=True, text=True)
    if listed.returncode != 0:
        failures.append(f"ninja cannot list the inputs of {sorted(EXPECTED)}: {listed.stderr.strip()}")
    source = pathlib.Path(__file__).resolve().parent.parent
    for name in listed.stdout.split():
        path = (build / name).resolve()
        try:
            relative = path.relative_to(source).as_posix()
        except ValueError:
            continue
        if relative.startswith(NOT_FOR_RUN):
            failures.append(f"{sorted(EXPECTED)} need {relative}, which only the test command builds")
    for failure in failures:
        print(failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
