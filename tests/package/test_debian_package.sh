#!/usr/bin/env bash
# Installs the Debian package from folder $1 with apt-get, as a user would,
# checks that `reveillo` and its menu entry, icon, metainfo and release notes
# are in place, that the wake helper alone carries a capability and arms a
# wake timer for an ordinary user, and that the installed program opens its
# window on an X server with the helper holding a timer for its alarm; then
# removes the package and checks that every file it installed is gone.
# Needs root (CI runs as root).
set -euo pipefail
arch=$(dpkg --print-architecture)
deb="$1/reveillo_${RV_VERSION}_${arch}.deb"
id=io.github.reveillo.Reveillo
apt=(apt-get -y -qq -o DPkg::Lock::Timeout=600)
work=$(mktemp -d)
installed=0
cleanup() {
  if [ "$installed" -eq 1 ]; then
    DEBIAN_FRONTEND=noninteractive "${apt[@]}" remove reveillo >/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

[ -f "$deb" ] || { echo "no package $deb: build it with scripts/package"; exit 1; }

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Section)" = sound ] || fail "section is '$(field Section)'"
[ "$(field Recommends)" = mpv ] || fail "recommends '$(field Recommends)'"
for dependency in libqt6widgets6 libqt6network6 libasound2 libx11-6 qt6-qpa-plugins \
                  libcap2-bin; do
  field Depends | grep -q "$dependency" || fail "does not depend on $dependency"
done

# Recommends are left out only to keep the test from fetching a player.
DEBIAN_FRONTEND=noninteractive "${apt[@]}" --no-install-recommends install "$deb" >/dev/null
installed=1
dpkg-query -L reveillo >"$work/files"

helper=/usr/lib/reveillo/reveillo-wake
for file in /usr/bin/reveillo $helper /usr/share/reveillo/README.RTF \
            /usr/share/reveillo/README.de.RTF /usr/share/reveillo/README.fr.RTF \
            /usr/share/applications/$id.desktop /usr/share/metainfo/$id.metainfo.xml \
            /usr/share/icons/hicolor/scalable/apps/$id.svg \
            /usr/share/icons/hicolor/48x48/apps/$id.png; do
  [ -f "$file" ] || fail "$file is not installed"
  grep -qx "$file" "$work/files" || fail "$file is not listed as the package's"
done

# The postinst gave the wake helper, and nothing else, a capability; no file
# is set-user-ID or set-group-ID.
capability=$(getcap "$helper" | sed 's/^[^ ]* //')
[ "$capability" = cap_wake_alarm=ep ] || fail "$helper has the capabilities '$capability'"
while IFS= read -r path; do
  [ -f "$path" ] && [ ! -L "$path" ] || continue
  [ "$path" = "$helper" ] || [ -z "$(getcap "$path")" ] || fail "$path has $(getcap "$path")"
  [ -z "$(find "$path" -perm /6000)" ] || fail "$path is set-user-ID or set-group-ID"
done <"$work/files"
# With it, an ordinary user's helper arms a wake timer.
answer=$(echo "set $(($(date +%s) + 3600))" |
  setpriv --reuid=nobody --regid=nogroup --clear-groups "$helper")
[ "$answer" = "ok 1" ] || fail "the helper run by nobody answers '$answer'"

version=$(cd / && env -u DISPLAY reveillo --version)
[ "$version" = "Reveillo $RV_VERSION" ] || fail "reveillo --version says '$version'"
[ "$(command -v reveillo)" = /usr/bin/reveillo ] || fail "reveillo is not found on PATH"

# The menu entry's command, run as a launcher would, opens the main window
# (its window name "Reveillo", shown) on an X server.
exec_command=$(sed -n 's/^Exec=//p' /usr/share/applications/$id.desktop)
cat >"$work/start.sh" <<SCRIPT
$exec_command &
program=\$!
found=0
# Qt also names its hidden group-leader window after the program, so every
# window of that name is asked whether it is shown.
shown() {
  for w in \$(xwininfo -root -tree | sed -n 's/^ *\\(0x[0-9a-f]*\\) "Reveillo".*/\\1/p'); do
    xwininfo -id "\$w" | grep -q "Map State: IsViewable" && return 0
  done
  return 1
}
export -f shown
timeout 60 bash -c 'until shown; do sleep 0.1; done' && found=1
# The alarm in the settings file has a wake timer in the helper, on the wake
# clock, set for 2 minutes before it.
armed() {
  local helper file left expected
  helper=\$(pgrep -P "\$1" -x reveillo-wake) || return 1
  for file in /proc/\$helper/fdinfo/*; do
    grep -q 'clockid: 8' "\$file" || continue
    left=\$(sed -n 's/^it_value: (\([0-9]*\),.*/\1/p' "\$file")
    expected=\$((\$(date -d 'tomorrow 06:58' +%s) - \$(date +%s)))
    [ \$((left - expected)) -le 5 ] && [ \$((expected - left)) -le 5 ] && return 0
  done
  return 1
}
export -f armed
timeout 30 bash -c "until armed \$program; do sleep 0.1; done" || { echo "no wake timer armed"; found=0; }
kill \$program
wait \$program || true
[ \$found -eq 1 ]
SCRIPT
mkdir -m 0700 "$work/home" "$work/runtime"
# Tomorrow's alarm at 07:00, and a player, so that the main window opens first.
mkdir -p "$work/home/.config/reveillo"
tomorrow=$(LC_ALL=C date -d tomorrow +%A | sed 's/Tuesday/Thuesday/; s/Saturday/Saterday/')
printf '[Reveillo v1.0]\r\nWinplay3Location=/bin/true\r\n[Alarms Enabled]\r\n%sEnabled=1\r\n[Alarms Time]\r\n%s Hour=7\r\n%s Mins=0\r\n' \
  "$tomorrow" "$tomorrow" "$tomorrow" >"$work/home/.config/reveillo/REVEILLO.INI"
HOME="$work/home" XDG_RUNTIME_DIR="$work/runtime" env -u QT_QPA_PLATFORM -u XDG_CONFIG_HOME \
  -u XDG_CACHE_HOME bash "$(dirname "$0")/../support/with_xserver.sh" -screen 1024x768x24 \
  bash "$work/start.sh" ||
  fail "the installed program opened no main window"

DEBIAN_FRONTEND=noninteractive "${apt[@]}" remove reveillo >/dev/null
installed=0
status=$(dpkg-query -W -f='${db:Status-Status}' reveillo 2>/dev/null || echo not-installed)
[ "$status" = not-installed ] || fail "package status after remove is '$status'"
while IFS= read -r path; do
  if [ -e "$path" ] && [ ! -d "$path" ]; then
    fail "$path is left after remove"
  fi
done <"$work/files"
[ ! -e /usr/share/reveillo ] || fail "/usr/share/reveillo is left after remove"
[ ! -e /usr/lib/reveillo ] || fail "/usr/lib/reveillo is left after remove"
echo "checked $(wc -l <"$work/files") installed paths"

[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
