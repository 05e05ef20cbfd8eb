#!/usr/bin/env bash
# Runs a command under a private X server (Xvfb) and ends the server afterwards.
#   with_xserver.sh [-screen WxHxD] COMMAND...
# The server chooses a free display itself (-displayfd) and names it once it accepts clients,
# so tests that follow one another never race for a display number, and the command never
# starts before its server is ready. -noreset keeps the server as it is when its last client
# leaves (a helper that opened and closed a connection), instead of a reset that drops the
# root window's properties and briefly turns new clients away.
set -euo pipefail
screen="1280x1024x24"
if [ "${1:-}" = -screen ]; then
  screen="$2"
  shift 2
fi
scratch=$(mktemp -d)
Xvfb -displayfd 3 -nolisten tcp -noreset -screen 0 "$screen" 3>"$scratch/display" 2>"$scratch/log" &
server=$!
cleanup() {
  kill "$server" 2>/dev/null || true
  wait "$server" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT
for _ in $(seq 300); do
  [ -s "$scratch/display" ] && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
if [ ! -s "$scratch/display" ]; then
  echo "Xvfb did not start:" >&2
  cat "$scratch/log" >&2
  exit 1
fi
DISPLAY=":$(tr -d '\n' <"$scratch/display")"
export DISPLAY
status=0
"$@" || status=$?
if ! kill -0 "$server" 2>/dev/null; then
  echo "Xvfb on $DISPLAY ended before the command did:" >&2
  cat "$scratch/log" >&2
fi
exit "$status"
