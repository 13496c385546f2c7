#!/usr/bin/env python3
"""Fails when a name in the tracked C++ sources breaks the naming convention
written in the README:
  free functions and enumerators        UpperCamelCase
  member functions                      lowerCamelCase
  constants at namespace or class scope k followed by UpperCamelCase
Exempt: constructors, destructors and operators; event handlers, named after
control and event with one underscore (cmdScan_Click); the scan's established
names; GoogleTest's fixture hooks and macros; and system names (in capitals,
or beginning with two underscores).

It reads the declarations that universal-ctags finds, so it needs no build and
reads the Windows sources on Linux as well.
Usage: check_names.py REPOSITORY_ROOT
"""
import re
import subprocess
import sys

ESTABLISHED = {"ListFiles", "RunScan", "RunningTotal", "ScanFolder", "AppTitle", "SummaryTitle"}
FIXTURE_HOOKS = {"SetUp", "TearDown", "SetUpTestSuite", "TearDownTestSuite", "TestBody"}
UPPER = re.compile(r"^[A-Z][A-Za-z0-9]*$")
LOWER = re.compile(r"^[a-z][A-Za-z0-9]*$")
CONSTANT = re.compile(r"^k[A-Z][A-Za-z0-9]*$")
SYSTEM = re.compile(r"^[A-Z][A-Z0-9_]+$")
HANDLER = re.compile(r"^[A-Za-z][A-Za-z0-9]*_[A-Z][A-Za-z0-9]*$")


def tags(root):
    sources = subprocess.run(["git", "-C", root, "ls-files", "*.h", "*.cpp"], check=True,
                             capture_output=True, text=True).stdout.split()
    out = subprocess.run(["ctags", "--language-force=C++", "--kinds-C++=fpmve", "--fields=+KZs",
                          "--extras=-q", "-f", "-", *sources], cwd=root, check=True, capture_output=True,
                         text=True).stdout
    for line in out.splitlines():
        name, path, pattern, *rest = line.split("\t")
        kind = next((field for field in rest if ":" not in field), "")
        scope = next((field[6:] for field in rest if field.startswith("scope:")), "")
        declaration = pattern[2:-4] if pattern.startswith("/^") else pattern
        yield name, path, kind, scope, declaration


def fault(name, kind, scope, declaration):
    if name.startswith("__anon"):
        return None  # a lambda
    # Names a runtime looks up (__lsan_default_suppressions) are the system's too.
    exempt = name in ESTABLISHED or HANDLER.match(name) or SYSTEM.match(name) or name.startswith("__")
    if kind in ("function", "prototype"):
        if exempt or name.startswith(("operator", "~")) or name in ("main", "wWinMain"):
            return None
        in_class = scope.startswith(("class:", "struct:"))
        if in_class and (name == scope.rsplit(":", 1)[-1] or name in FIXTURE_HOOKS):
            return None  # a constructor, or a hook GoogleTest calls
        if in_class and not LOWER.match(name):
            return "member function: lowerCamelCase"
        if not in_class and not UPPER.match(name):
            return "free function: UpperCamelCase"
    elif kind in ("variable", "member"):
        constant = re.search(r"\bconstexpr\b", declaration) or re.match(r"\s*(static\s+)?(inline\s+)?const\b",
                                                                           declaration)
        at_scope = kind == "variable" or re.search(r"\bstatic\b", declaration)
        if constant and at_scope and not (exempt or CONSTANT.match(name)):
            return "constant: k and UpperCamelCase"
    elif kind == "enumerator" and not (exempt or UPPER.match(name)):
        return "enumerator: UpperCamelCase"
    return None


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "."
    faults = sorted({(path, name, why) for name, path, kind, scope, declaration in tags(root)
                     if (why := fault(name, kind, scope, declaration))})
    for path, name, why in faults:
        print(f"{path}: {name} ({why})")
    if faults:
        print(f"{len(faults)} names break the naming convention (README, Code style)")
        return 1
    print("names follow the naming convention")
    return 0


if __name__ == "__main__":
    sys.exit(main())
