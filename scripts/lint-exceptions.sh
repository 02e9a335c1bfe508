#!/usr/bin/env bash
# Fails when an exception can leave a function that must not throw: a
# destructor, a noexcept function, main, or a function Qt calls back (slots,
# invokables, event handlers), where an escaping exception ends the process.
# Runs clang-tidy's bugprone-exception-escape, and only that check, over every
# C++ file of the build's compile_commands.json (run scripts/build.sh first).
# The check is an error through .clang-tidy's WarningsAsErrors; the file's
# other checks stay for editors and are not part of this step.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build_dir="${TAVLO_BUILD_DIR:-build}"

# The project's own sources only: generated moc, resource and QML cache files
# under the build folder are left out.
files="^${root}/(app|common|host|widget|samples|tests|bench)/.*\.cpp$"

# Boost's stack trace includes libbacktrace's header from GCC's own folder,
# which clang does not search.
gcc_include="$(dirname "$(gcc -print-file-name=include/backtrace.h)")"

run-clang-tidy -quiet -j "$(nproc)" -p "$build_dir" -extra-arg="-idirafter$gcc_include" \
  -checks='-*,bugprone-exception-escape' "$files" >"$build_dir/exception-escape.log" 2>&1 || {
  sed -i 's/\x1b\[[0-9;]*m//g' "$build_dir/exception-escape.log"
  grep -E -A3 'error:|warning:' "$build_dir/exception-escape.log" | grep -v '^clang-tidy' || cat "$build_dir/exception-escape.log"
  echo "lint-exceptions: an exception can escape, or clang could not read a file (full output in $build_dir/exception-escape.log)" >&2
  exit 1
}
