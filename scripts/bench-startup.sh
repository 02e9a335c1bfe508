#!/usr/bin/env bash
# Builds and runs the start-up benchmark (bench/startup) in a private session
# under Xvfb. Arguments: the number of runs per program (7).
exec "$(dirname "$0")/bench-in-session.sh" bench_startup "$@"
