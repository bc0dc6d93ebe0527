#!/usr/bin/env bash
# Runs a test on the X display it is given ($DISPLAY) under a window manager, as a tuner's
# desktop has one: starts openbox, waits until it manages the screen, runs the command and
# ends openbox. The command's exit status is the script's.
set -u
if ! command -v openbox >/dev/null; then
  echo "zx-gerenciador-janelas: openbox is not installed (scripts/setup-debian.sh installs it)" >&2
  exit 1
fi
pronto=$(mktemp -d)
openbox --sm-disable --startup "touch $pronto/pronto" >/dev/null 2>&1 &
wm=$!
# openbox runs its start-up command once it manages the screen.
for _ in $(seq 1 1000); do
  [ -e "$pronto/pronto" ] && break
  if ! kill -0 "$wm" 2>/dev/null; then
    echo "zx-gerenciador-janelas: openbox ended before managing the screen" >&2
    exit 1
  fi
  sleep 0.01
done
if [ ! -e "$pronto/pronto" ]; then
  echo "zx-gerenciador-janelas: openbox did not manage the screen in 10 s" >&2
  kill "$wm"
  exit 1
fi
"$@"
rc=$?
kill "$wm" 2>/dev/null
wait "$wm" 2>/dev/null
rm -rf "$pronto"
exit "$rc"
