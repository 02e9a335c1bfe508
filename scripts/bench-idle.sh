#!/usr/bin/env bash
# Builds and runs the idle benchmark (bench/startup/bench_idle.cpp) in a
# private session under Xvfb. Arguments: the seconds each case idles (60).
exec "$(dirname "$0")/bench-in-session.sh" bench_idle "$@"
