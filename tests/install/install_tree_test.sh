#!/usr/bin/env bash
# Installs the build into a temporary prefix and runs the installed game from another folder, as a
# player would after `cmake --install`: it must find its pictures, sounds and browser plugin through
# the prefix, the desktop's validators must accept what it installs, and its launcher must keep the
# score file in the user's data folder.
# Arguments: the shared checks, the build folder, the listing of installed files, the data folder
# relative to the prefix, the data folders' names, the docs folder with the screenshots.
set -euo pipefail
checks=$1 build=$2 listing=$3 data=$4 folders=$5 docs=$6
# shellcheck source=install_checks.sh
source "$checks"
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
prefix=$tmp/prefix
share=$prefix/$(dirname "$data")

cmake --install "$build" --prefix "$prefix" --strip >/dev/null
check_listed_files "$prefix" "$listing"
for folder in $folders; do
  diff -rq "$build/$folder" "$prefix/$data/$folder" || fail "the installed $folder differs from the build's"
done
check_no_build_paths "$prefix" "$build"
check_desktop_files "$share"
game=$prefix/$(grep -m1 '/majiang$' "$listing")
check_man_page "$prefix/$(grep -m1 'majiang\.6\.gz$' "$listing")" "$game"
if grep -q 'majiang-server$' "$listing"; then
  server=$prefix/$(grep -m1 '/majiang-server$' "$listing")
  check_man_page "$prefix/$(grep -m1 'majiang-server\.8\.gz$' "$listing")" "$server"
  check_server_answers "$server" "$tmp"
fi

version=$("$game" --version)
[[ $version == "$("$build/majiang" --version)" ]] || fail "the installed game says $version"
metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
newest=$(grep -m1 -oP '<release version="\K[^"]+' "$metainfo")
[[ "majiang $newest" == "$version" ]] || fail "the newest release in the metainfo is $newest, the game says $version"
for image in $(grep -oP '<image>\K[^<]+' "$metainfo"); do
  [[ -f $docs/$(basename "$image") ]] || fail "the metainfo shows $image, which is not in docs/"
done
echo "the metainfo names this version and the screenshots in docs/"

# Started from elsewhere, the installed game draws the same first frame as the build's, so it found
# every picture; the member page's tab loads the browser plugin from the prefix.
elsewhere=$tmp/elsewhere
mkdir "$elsewhere"
cd "$elsewhere"
"$game" --seed 5 --screenshot installed.png 2>/dev/null || fail "the installed game did not take its screenshot"
"$build/majiang" --seed 5 --screenshot built.png 2>/dev/null
cmp -s installed.png built.png || fail "the installed game draws another first frame than the build's"
"$game" --tab 1 --screenshot member.png 2>member.log || fail "the member page's tab did not open: $(cat member.log)"
if grep 'browser plugin' member.log; then fail "the installed game does not load its browser plugin"; fi
echo "the installed game, run from another folder, finds its pictures and its browser plugin"
# The audio, network and WebSocket libraries come with their plugins on first use, not with the
# program's start.
if readelf -d "$game" | grep -iE 'NEEDED.*(multimedia|network|websockets)'; then fail "the game links them itself"; fi

# The launcher's command works in the user's data folder: made when missing, from XDG_DATA_HOME or
# HOME; paths typed on the command line stay where they were typed. A stale temporary score file
# there is swept at start-up, which shows that the game worked in that folder.
command=$(sed -n 's/^Exec=//p' "$share"/applications/*.desktop)
launch() { env "$@" PATH="$prefix/bin:$PATH" $command --screenshot launched.png 2>/dev/null; }
mkdir "$tmp/home"
launch -u XDG_DATA_HOME HOME="$tmp/home" || fail "the launcher's command '$command' failed"
[[ -d $tmp/home/.local/share/majiang && -f launched.png ]] || fail "no ~/.local/share/majiang after the launcher's start"
stale=majiang.ini.tmp-Ab12Cd
mkdir -p "$tmp/xdg/majiang"
touch "$tmp/xdg/majiang/$stale" "$stale"
launch XDG_DATA_HOME="$tmp/xdg" HOME="$tmp/home" || fail "the launcher's command failed with XDG_DATA_HOME"
[[ ! -e $tmp/xdg/majiang/$stale ]] || fail "the launcher's start did not work in \$XDG_DATA_HOME/majiang"
[[ -e $stale ]] || fail "the launcher's start touched the folder it was started from"
echo "the launcher starts the game in the user's data folder"
