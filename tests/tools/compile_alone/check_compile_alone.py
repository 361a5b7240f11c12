#!/usr/bin/env python3
"""Proves the check that changed files compile on their own on a small
batched project kept in a new git repository: an edit of a header that keeps
every file compiling passes; taking the header's include of the type its
includer uses away fails, naming that includer alone, while the batched build
still compiles it.

Usage: check_compile_alone.py TOOL FIXTURE CXX_COMPILER
"""
import os
import shutil
import subprocess
import sys
import tempfile


def run(*command, cwd=None):
    return subprocess.run(command, cwd=cwd, capture_output=True, text=True)


def must(*command, cwd=None):
    done = run(*command, cwd=cwd)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")
    return done


def edit(path, old, new):
    with open(path, encoding="utf-8") as text:
        content = text.read()
    with open(path, "w", encoding="utf-8") as text:
        text.write(content.replace(old, new))


def check_alone(tool, source, build):
    done = run(sys.executable, tool, source, build)
    print(done.stdout + done.stderr)
    return done


def main():
    tool, fixture, compiler = sys.argv[1:4]
    with tempfile.TemporaryDirectory() as work:
        source, build = os.path.join(work, "source"), os.path.join(work, "build")
        shutil.copytree(fixture, source)
        must("git", "init", "-q", "-b", "main", cwd=source)
        must("git", "add", ".", cwd=source)
        must("git", "-c", "user.name=check", "-c", "user.email=check@localhost", "commit", "-q", "-m", "fixture",
             cwd=source)
        must("cmake", "-S", source, "-B", build, "-G", "Ninja", f"-DCMAKE_CXX_COMPILER={compiler}")
        header = os.path.join(source, "shapes.h")

        edit(header, "int perimeter", "// The distance round the rectangle.\nint perimeter")
        passing = check_alone(tool, source, build)
        if passing.returncode != 0 or "1 source file to compile" not in passing.stdout:
            sys.exit("an edit that keeps every file compiling on its own was refused")

        edit(header, '#include "rect.h"', "struct Rect;")
        must("cmake", "--build", build)
        failing = check_alone(tool, source, build)
        if failing.returncode == 0 or "shapes.cpp: " not in failing.stdout or "area.cpp" in failing.stdout:
            sys.exit("the file that no longer includes the type it uses was not reported alone")
    print("the check passes a sound edit and names the file a batch hides")


if __name__ == "__main__":
    main()
