#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix with `cmake --install` and
# checks what a desktop finds there: the program, its wake helper (with its
# capability when installed by root), the release notes, a menu
# entry and metainfo that the freedesktop.org validators accept, and an icon
# in every size, each picture as large as its folder says.
set -euo pipefail
build=$1
id=io.github.reveillo.Reveillo
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/reveillo lib/reveillo/reveillo-wake share/applications/$id.desktop \
            share/metainfo/$id.metainfo.xml share/icons/hicolor/scalable/apps/$id.svg; do
  [ -f "$prefix/$file" ] || fail "$file is not installed"
done
for notes in README.RTF README.de.RTF README.fr.RTF; do
  cmp -s "$prefix/share/reveillo/$notes" "$(dirname "$0")/../../$notes" ||
    fail "the installed $notes is missing or differs from the shipped one"
done

desktop-file-validate "$prefix/share/applications/$id.desktop" || fail "desktop-file-validate"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" || fail "appstreamcli validate"

# The entry starts the installed program by name and shows the installed icon.
exec_line=$(grep '^Exec=' "$prefix/share/applications/$id.desktop")
[ "$exec_line" = "Exec=reveillo" ] || fail "menu entry runs '$exec_line'"
[ -x "$prefix/bin/${exec_line#Exec=}" ] || fail "menu entry's program is not in bin/"
icon_line=$(grep '^Icon=' "$prefix/share/applications/$id.desktop")
[ "$icon_line" = "Icon=$id" ] || fail "menu entry shows icon '$icon_line'"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" \
  "$prefix/share/metainfo/$id.metainfo.xml" || fail "metainfo does not launch $id.desktop"
grep -q "<release version=\"$RV_VERSION\"" "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "metainfo has no release $RV_VERSION"

# German and French desktops show the entry and the software centre page in their language.
for lang in de fr; do
  for key in Name GenericName Comment Keywords; do
    grep -q "^$key\[$lang\]=." "$prefix/share/applications/$id.desktop" ||
      fail "menu entry has no $key[$lang]"
  done
  for element in name summary p li; do
    grep -q "<$element xml:lang=\"$lang\">" "$prefix/share/metainfo/$id.metainfo.xml" ||
      fail "metainfo has no <$element> in $lang"
  done
done

sizes=0
for png in "$prefix"/share/icons/hicolor/*x*/apps/$id.png; do
  folder=${png%/apps/*}
  expected=${folder##*/}
  actual=$(identify -format '%wx%h' "$png")
  [ "$actual" = "$expected" ] || fail "$png is $actual"
  sizes=$((sizes + 1))
done
for size in 16 32 48 256; do
  [ -f "$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png" ] || fail "no ${size}x${size} icon"
done

# Installed by root, the wake helper has its capability.
if [ "$(id -u)" -eq 0 ]; then
  capability=$(getcap "$prefix/lib/reveillo/reveillo-wake" | sed 's/^[^ ]* //')
  [ "$capability" = cap_wake_alarm=ep ] || fail "the installed helper has '$capability'"
fi

version=$("$prefix/bin/reveillo" --version)
[ "$version" = "Reveillo $RV_VERSION" ] || fail "installed program says '$version'"

echo "checked $sizes icon sizes"
[ "$failures" -eq 0 ] || { echo "$failures check(s) failed"; exit 1; }
