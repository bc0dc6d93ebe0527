#!/usr/bin/env bash
# Builds and runs every test (after scripts/setup-debian.sh): the debug build and its
# suites; the g++ check of the program's sources; the ThreadSanitizer build and its suites.
# The g++ check and the ThreadSanitizer build need nothing of the debug build, so they build
# beside it at the lowest priority: they take only the CPU that the debug build and its
# suites (which wait on timers, the virtual display and each other) leave idle. Any step
# that fails fails the whole; each step's time is printed.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)

step() { echo "== $(date +%T) +${SECONDS}s: $*"; }

step configure
cmake --preset debug
cmake --preset gcc
cmake --preset tsan

mkdir -p build
log=build/gcc-tsan-build.log
step "g++ check and ThreadSanitizer build start beside the debug build (output: $log)"
# A session of its own, so that a failure here can end all of it. Where the kernel shares
# the CPU between sessions (autogroups) rather than processes, the session's share is
# lowered too.
setsid nice -n 19 bash -c '
  set -e
  echo 19 2>/dev/null >/proc/self/autogroup || true
  cmake --build --preset gcc
  echo "== $(date +%T): g++ check done"
  cmake --build --preset tsan
  echo "== $(date +%T): ThreadSanitizer build done"
' >"$log" 2>&1 &
beside=$!
trap 'kill -- "-$beside" 2>/dev/null || true' EXIT

step "debug build"
cmake --build --preset debug
step "debug tests"
ctest --preset debug -j"$jobs"
step "debug tests done; waiting for the g++ check and the ThreadSanitizer build"
# Nothing else of ours runs now: what is left of them builds at the usual priority.
renice -n 0 -g "$beside" >/dev/null 2>&1 || true
echo 0 2>/dev/null >"/proc/$beside/autogroup" || true
status=0
wait "$beside" || status=$?
trap - EXIT
cat "$log"
if [ "$status" -ne 0 ]; then
  step "the g++ check or the ThreadSanitizer build failed"
  exit "$status"
fi
step "ThreadSanitizer tests"
ctest --preset tsan -j"$jobs"
step "all passed"
