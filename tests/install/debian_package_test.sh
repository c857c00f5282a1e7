#!/usr/bin/env bash
# Builds the Debian package from the build and checks it as apt and a player would meet it: its
# dependencies, its contents (the installed files, all under /usr, none naming the build folder),
# and the game unpacked from it, run from another folder.
# Arguments: the shared checks, the build folder, the listing of installed files.
set -euo pipefail
checks=$1 build=$2 listing=$3
# shellcheck source=install_checks.sh
source "$checks"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp" >/dev/null
deb=$(ls "$tmp"/majiang_*.deb)
[[ "majiang $(dpkg-deb -f "$deb" Version)" == "$("$build/majiang" --version)" ]] ||
  fail "the package's version $(dpkg-deb -f "$deb" Version) is not the game's"
depends=$(dpkg-deb -f "$deb" Depends)
# The libraries the program and its plugins link, and the font the window's text needs.
for package in libqt6widgets6 libqt6multimedia6 libqt6webenginewidgets6 libqt6sql6 libqt6sql6-sqlite fonts-noto-cjk; do
  grep -qE "(^|, )$package( |,|$)" <<<"$depends" || fail "the package does not depend on $package: $depends"
done
echo "the package depends on $depends"

paths=$(dpkg-deb -c "$deb" | awk '{ print $6 }')
outside=$(grep -vE '^\./(usr/.*)?$' <<<"$paths" || true)
[[ -z $outside ]] || fail "the package puts files outside /usr: $outside"
leftovers=$(grep -E 'CMakeFiles|_CPack|\.stamp$|\.cmake$' <<<"$paths" || true)
[[ -z $leftovers ]] || fail "the package holds files of the build: $leftovers"
dpkg-deb -x "$deb" "$tmp/root"
check_listed_files "$tmp/root/usr" "$listing"
check_no_build_paths "$tmp/root" "$build"
check_desktop_files "$tmp/root/usr/share"

mkdir "$tmp/elsewhere"
cd "$tmp/elsewhere"
game=$tmp/root/usr/$(grep -m1 '/majiang$' "$listing")
"$game" --seed 9 --screenshot packaged.png 2>/dev/null || fail "the packaged game did not take its screenshot"
"$build/majiang" --seed 9 --screenshot built.png 2>/dev/null
cmp -s packaged.png built.png || fail "the packaged game draws another first frame than the build's"
echo "the packaged game finds its pictures under /usr"
