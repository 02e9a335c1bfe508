#!/usr/bin/env bash
# Builds the fuzz targets with clang into build-fuzz/ (or $TAVLO_FUZZ_BUILD_DIR)
# and runs each for a bounded time: FUZZ_SECONDS each (default 60). Seeds come
# from the fake service's recorded answers; findings land in the build folder.
# Exits non-zero when a target crashes or a sanitizer reports.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${TAVLO_FUZZ_BUILD_DIR:-build-fuzz}"
seconds="${FUZZ_SECONDS:-60}"
export CCACHE_DIR="${CCACHE_DIR:-$HOME/.cache/ccache}"

if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S fuzz -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
    -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ >/dev/null
fi
cmake --build "$build_dir" -j"${FUZZ_JOBS:-4}" --target fuzz_model_decoders fuzz_status_parser

answers=tests/fakes/fixtures/answers
for target in fuzz_model_decoders fuzz_status_parser; do
  corpus="$build_dir/corpus/$target"
  mkdir -p "$corpus" "$build_dir/findings/$target"
  if [ "$target" = fuzz_model_decoders ]; then
    cp -n "$answers"/*.json "$corpus"/
  else
    # One seed per status text of the recorded answers.
    python3 - "$answers" "$corpus" <<'PY'
import hashlib, json, pathlib, sys
answers, corpus = pathlib.Path(sys.argv[1]), pathlib.Path(sys.argv[2])
def texts(value):
    if isinstance(value, dict):
        for key in ("text", "source"):
            if isinstance(value.get(key), str):
                yield value[key]
        for inner in value.values():
            yield from texts(inner)
    elif isinstance(value, list):
        for inner in value:
            yield from texts(inner)
for path in answers.glob("*.json"):
    for text in texts(json.loads(path.read_text(encoding="utf-8"))):
        data = text.encode("utf-8")
        (corpus / hashlib.sha1(data).hexdigest()).write_bytes(data)
PY
  fi
  echo "== $target for ${seconds}s"
  log="$build_dir/findings/$target/last-run.log"
  if ! ASAN_OPTIONS=detect_leaks=0 "$build_dir/bin/$target" -max_total_time="$seconds" \
      -artifact_prefix="$build_dir/findings/$target/" "$corpus" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "$target failed; the input is in $build_dir/findings/$target/" >&2
    exit 1
  fi
  tail -n 2 "$log"
done
