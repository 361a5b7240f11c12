#!/usr/bin/env python3
"""Checks that building the run tree alone (the program-only build) makes
every file the full build generates into the data and documents folders, and
that the run tree holds each of them.

A file counts as made by the build command whose output it is, else by those
that name the deepest folder on its path; at least one of those must be among the commands
that building the run tree runs, or a program-only build would start without the file.

Usage: check_run_tree.py NINJA BUILD_DIR RUN_TARGET GENERATED_FOLDER=RUN_FOLDER ...
"""
import json
import os
import subprocess
import sys


def ninja_tool(program, build_dir, *tool):
    return subprocess.run([program, "-C", build_dir, "-t", *tool], check=True, capture_output=True, text=True).stdout


def absolute(build_dir, path):
    return os.path.normpath(path if os.path.isabs(path) else os.path.join(build_dir, path))


def names_path(command, path):
    """Whether the command names the path as a whole argument."""
    start = command.find(path)
    while start >= 0:
        end = start + len(path)
        if end == len(command) or command[end] in " \"'":
            return True
        start = command.find(path, start + 1)
    return False


def makers(edges, folder, path):
    """The outputs of the commands that make the file: the one whose output it
    is, else those naming the deepest of its folders (commands that only read
    a file name the file, not its folder)."""
    found = [output for output, _ in edges if output == path]
    while not found and path != folder:
        path = os.path.dirname(path)
        found = [output for output, command in edges if names_path(command, path)]
    return found


def generated_files(folder):
    for root, _, files in os.walk(folder):
        for name in files:
            yield os.path.join(root, name)


def main():
    program, build_dir, target, pairs = sys.argv[1], os.path.abspath(sys.argv[2]), sys.argv[3], sys.argv[4:]
    run_commands = set(ninja_tool(program, build_dir, "commands", target).splitlines())
    edges = [(absolute(build_dir, entry["output"]), entry["command"])
             for entry in json.loads(ninja_tool(program, build_dir, "compdb", "CUSTOM_COMMAND"))]
    edges = [(output, command) for output, command in edges if not output.endswith("/" + target)]
    run_outputs = {output for output, command in edges if command in run_commands}
    faults = []
    checked = 0
    for pair in pairs:
        folder, run_folder = (os.path.normpath(part) for part in pair.split("=", 1))
        for path in sorted(generated_files(folder)):
            checked += 1
            made_by = makers(edges, folder, path)
            if not any(output in run_outputs for output in made_by):
                faults.append(f"{path}: made by {made_by or 'no build command'}, none of which {target} needs")
            if not os.path.isfile(os.path.join(run_folder, os.path.relpath(path, folder))):
                faults.append(f"{path}: missing from the run tree {run_folder}")
    if checked == 0:
        faults.append("no generated file found")
    for fault in faults:
        print(fault)
    print(f"{checked} generated files checked, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
