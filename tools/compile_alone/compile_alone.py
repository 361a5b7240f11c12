#!/usr/bin/env python3
"""Checks that the C++ files changed since a commit compile on their own, as
they would in a tree that does not batch them: each changed source file, and
each source file that includes a changed header (directly or through other
headers), is compiled with -fsyntax-only and the flags of its own target.

The flags come from the configured tree's compile_commands.json, of either
kind: a batched tree lists its batch units, whose #include lines name the
files they hold. Precompiled headers are left out, as they would hide a
missing include. What the target's files need generated before they compile
(moc output, generated sources) is built first; nothing else is.

Usage: compile_alone.py SOURCE_DIR BUILD_DIR [BASE]
BASE defaults to the merge base with the branch the work started from (the
current branch's upstream, else main), or to the last commit on main itself.
Changes not yet committed, and new files, count as changed.
"""
import concurrent.futures
import json
import os
import re
import shlex
import subprocess
import sys

SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")
HEADER_SUFFIXES = (".h", ".hpp", ".hxx")
INCLUDE_LINE = re.compile(r'^\s*#\s*include\s*"([^"]+)"', re.MULTILINE)
# Arguments that write outputs or dependency files, each with its value.
DROPPED_WITH_VALUE = {"-o", "-MT", "-MF", "-MQ"}
DROPPED = {"-c", "-MD", "-MMD", "-Winvalid-pch", "-fpch-instantiate-templates"}


def git(source_dir, *arguments):
    return subprocess.run(["git", "-C", source_dir, *arguments], check=True, capture_output=True,
                          text=True).stdout


def git_answers(source_dir, *arguments):
    return subprocess.run(["git", "-C", source_dir, *arguments], capture_output=True, text=True).returncode == 0


def default_base(source_dir):
    """The merge base with the current branch's upstream, else with main
    (when on another branch), else the last commit."""
    if git_answers(source_dir, "rev-parse", "--verify", "--quiet", "@{upstream}"):
        return git(source_dir, "merge-base", "HEAD", "@{upstream}").strip()
    branch = git(source_dir, "rev-parse", "--abbrev-ref", "HEAD").strip()
    if branch != "main" and git_answers(source_dir, "rev-parse", "--verify", "--quiet", "main"):
        return git(source_dir, "merge-base", "HEAD", "main").strip()
    return git(source_dir, "rev-parse", "HEAD").strip()


def is_cpp(path):
    return path.endswith(SOURCE_SUFFIXES + HEADER_SUFFIXES)


def changed_files(source_dir, base):
    """Paths, relative to the source folder, of C++ files that differ from
    BASE in the working tree, new files included; deleted ones are left out."""
    named = git(source_dir, "diff", "--name-only", "--no-renames", base, "--").splitlines()
    named += git(source_dir, "ls-files", "--others", "--exclude-standard").splitlines()
    return sorted({path for path in named if is_cpp(path) and os.path.isfile(os.path.join(source_dir, path))})


def all_cpp_files(source_dir):
    listed = git(source_dir, "ls-files", "--cached", "--others", "--exclude-standard").splitlines()
    return [path for path in listed if is_cpp(path) and os.path.isfile(os.path.join(source_dir, path))]


def includers_by_header(source_dir, files):
    """For each file, the files that include it by a quoted #include. A name
    is matched against every file whose path ends with it, so an include
    found through any include folder counts (a wider match only checks more)."""
    by_tail = {}
    for path in files:
        parts = path.split("/")
        for start in range(len(parts)):
            by_tail.setdefault("/".join(parts[start:]), []).append(path)
    includers = {}
    for path in files:
        with open(os.path.join(source_dir, path), encoding="utf-8", errors="replace") as text:
            for name in INCLUDE_LINE.findall(text.read()):
                tail = os.path.normpath(name).lstrip("./")
                for included in by_tail.get(tail, []):
                    includers.setdefault(included, set()).add(path)
    return includers


def files_to_check(source_dir, changed):
    """The changed source files and every source file that reaches a changed
    header through its includes."""
    includers = includers_by_header(source_dir, all_cpp_files(source_dir))
    chosen = {path for path in changed if path.endswith(SOURCE_SUFFIXES)}
    seen = set()
    waiting = [path for path in changed if path.endswith(HEADER_SUFFIXES)]
    while waiting:
        header = waiting.pop()
        if header in seen:
            continue
        seen.add(header)
        for includer in includers.get(header, ()):
            if includer.endswith(SOURCE_SUFFIXES):
                chosen.add(includer)
            else:
                waiting.append(includer)
    return sorted(chosen)


def batch_members(unit):
    """The files a batch unit of a batched tree includes."""
    with open(unit, encoding="utf-8", errors="replace") as text:
        return [os.path.normpath(name) for name in INCLUDE_LINE.findall(text.read())]


def quietly(command):
    """Runs a build step, showing what it said only when it failed."""
    done = subprocess.run(command, capture_output=True, text=True)
    if done.returncode != 0:
        sys.exit(f"{' '.join(command)} failed:\n{done.stdout}{done.stderr}")


def configure_again_if_stale(build_dir):
    """Has Ninja run CMake again when a CMake file changed since the tree was
    configured, so that compile_commands.json holds today's flags."""
    quietly(["ninja", "-C", build_dir, "build.ninja"])


def commands_by_file(build_dir):
    """Each compiled file's entry in compile_commands.json; a file in a batch
    gets its batch's entry. A file compiled in several targets keeps the first."""
    with open(os.path.join(build_dir, "compile_commands.json"), encoding="utf-8") as text:
        entries = json.load(text)
    found = {}
    for entry in entries:
        unit = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
        members = batch_members(unit) if "/Unity/unity_" in unit else [unit]
        for member in members:
            found.setdefault(member, entry)
    return found


def arguments_of(entry):
    return entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])


def target_of(entry):
    """The target whose object the entry writes: the folder NAME.dir of its
    output."""
    arguments = arguments_of(entry)
    output = arguments[arguments.index("-o") + 1] if "-o" in arguments else entry.get("output", "")
    folders = [part[:-len(".dir")] for part in output.split("/") if part.endswith(".dir")]
    return folders[-1] if folders else None


def is_precompiled_header(value):
    return "cmake_pch" in value


def syntax_only_command(entry, source):
    """The entry's compile command for SOURCE alone, writing nothing and using
    no precompiled header."""
    arguments = arguments_of(entry)
    unit = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    kept = []
    index = 1
    while index < len(arguments):
        argument = arguments[index]
        value = arguments[index + 1] if index + 1 < len(arguments) else ""
        if argument in DROPPED_WITH_VALUE:
            index += 2
            continue
        if argument in ("-include", "-include-pch") and is_precompiled_header(value):
            index += 2
            continue
        if argument == "-Xclang" and is_precompiled_header(arguments[index + 3] if index + 3 < len(arguments) else ""):
            index += 4  # -Xclang -include(-pch) -Xclang <header>
            continue
        if argument in DROPPED or os.path.normpath(os.path.join(entry["directory"], argument)) == unit:
            index += 1
            continue
        kept.append(argument)
        index += 1
    return [arguments[0], *kept, "-fsyntax-only", source]


def ninja_targets(build_dir):
    listed = subprocess.run(["ninja", "-C", build_dir, "-t", "targets", "all"], check=True, capture_output=True,
                            text=True).stdout
    return {line.split(":")[0] for line in listed.splitlines()}


def make_generated_inputs(build_dir, targets):
    """Builds what the targets' files need before they compile (moc output,
    generated sources and headers), not the targets themselves."""
    known = ninja_targets(build_dir)
    wanted = sorted(f"cmake_object_order_depends_target_{target}" for target in targets)
    wanted = [name for name in wanted if name in known]
    if wanted:
        quietly(["cmake", "--build", build_dir, "--target", *wanted])


def first_error(output):
    lines = output.splitlines()
    errors = [line for line in lines if " error: " in line or line.startswith("error:")]
    return errors[0] if errors else (lines[0] if lines else "failed without a message")


def counted(number, noun):
    return f"{number} {noun}" + ("" if number == 1 else "s")


def compile_alone(job):
    source, command, directory = job
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return source, done.returncode, done.stdout + done.stderr


def compile_jobs(source_dir, checked, commands):
    """Each checked file that the tree compiles, with its command alone, its
    command's folder and its target; and the checked files it does not compile."""
    jobs, not_compiled = [], []
    for path in checked:
        source = os.path.join(source_dir, path)
        entry = commands.get(source)
        if entry is None:
            not_compiled.append(path)
        else:
            jobs.append((path, syntax_only_command(entry, source), entry["directory"], target_of(entry)))
    return jobs, not_compiled


def failing_files(jobs):
    """Compiles the jobs side by side, reporting each file that fails as it
    is found."""
    failed = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        for source, status, output in pool.map(compile_alone, [job[:3] for job in jobs]):
            if status != 0:
                failed.append(source)
                print(f"{source}: {first_error(output)}", flush=True)
    return failed


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    source_dir, build_dir = os.path.abspath(sys.argv[1]), os.path.abspath(sys.argv[2])
    base = sys.argv[3] if len(sys.argv) == 4 else default_base(source_dir)
    changed = changed_files(source_dir, base)
    configure_again_if_stale(build_dir)
    jobs, not_compiled = compile_jobs(source_dir, files_to_check(source_dir, changed), commands_by_file(build_dir))
    print(f"Since {base[:12]}: {counted(len(changed), 'C++ file')} changed, {counted(len(jobs), 'source file')}"
          " to compile on their own"
          + (f" ({len(not_compiled)} more not compiled in {build_dir})" if not_compiled else ""), flush=True)
    make_generated_inputs(build_dir, {target for *_, target in jobs if target})
    failed = failing_files(jobs)
    if failed:
        print(f"Files that do not compile on their own: {len(failed)} of {len(jobs)}.")
        return 1
    print(f"Each of the {counted(len(jobs), 'file')} compiles on its own.")
    return 0


if __name__ == "__main__":
    sys.exit(main())
