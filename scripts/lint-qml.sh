#!/usr/bin/env bash
# Lints every QML file of the build's QML modules (Tavlo, Tavlo.Style and the
# samples) with qmllint and the modules' own import paths, and fails on any
# finding of a category .qmllint.ini makes an error (that file says which are
# not, and why). Then checks two conventions qmllint 6.4 cannot: a QML file
# starts with `pragma ComponentBehavior: Bound`, and a property names its type
# instead of `var`. scripts/qml-conventions.allow lists the places that
# predate them or cannot follow them, and the pages whose lint findings print
# without failing while they are being reworked; anything else fails, and so
# does a listed place that no longer needs its line. Run scripts/build.sh first.
set -euo pipefail
cd "$(dirname "$0")/.."
root="$(pwd)"
build_dir="${TAVLO_BUILD_DIR:-build}"
allow=scripts/qml-conventions.allow
listed="$(grep -vE '^\s*(#|$)' "$allow" | sort)"
status=0

# -k 0: every module's lint runs even when one fails.
lint_output="$(cmake --build "$build_dir" --target all_qmllint -- -k 0 2>&1)" || true
echo "$lint_output" | grep -vE '^\[[0-9]+/[0-9]+\]|^FAILED:|^ninja:|^cd |^Info:' || true
linted="$(echo "$lint_output" | sed -nE "s|^Warning: ${root}/([^:]+):.*|lint \1|p" | sort -u)"
if echo "$lint_output" | grep -q '^FAILED:' && [ -z "$linted" ]; then
  echo "lint-qml: qmllint failed without a finding" >&2
  status=1
fi

found="$(
  echo "$linted"
  for file in $(git ls-files --cached --others --exclude-standard -- '*.qml'); do
    grep -q '^pragma ComponentBehavior: Bound$' "$file" || echo "unbound $file"
    sed -nE 's/^\s*((readonly|required|default)\s+)*property\s+(var|variant)\s+(\w+).*/var '"${file//\//\\/}"' \4/p' "$file"
  done
)"
found="$(echo "$found" | grep -v '^$' | sort -u)"

new="$(comm -23 <(echo "$found") <(echo "$listed"))"
if [ -n "$new" ]; then
  echo "lint-qml: fix the qmllint findings above (lint), start the file with" \
    "'pragma ComponentBehavior: Bound' (unbound) or give the property its type (var):" >&2
  echo "$new" | sed 's/^/  /' >&2
  status=1
fi
gone="$(comm -13 <(echo "$found") <(echo "$listed"))"
if [ -n "$gone" ]; then
  echo "lint-qml: these lines of $allow no longer apply; delete them:" >&2
  echo "$gone" | sed 's/^/  /' >&2
  status=1
fi
exit $status
