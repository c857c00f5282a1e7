#!/usr/bin/env bash
# Installs the Debian packages a set of the work needs; quick when all are present. Waits for the
# package manager while another install runs, so two scripts started together both succeed.
# Usage: scripts/setup.sh [SET]
#   (none)  the game: its build, its pictures, sounds and translations, and what it needs to run
#   server  the game's set and what majiang-server needs to run (scripts/server.sh)
#   test    the server's set and what the tests and the benchmarks need (scripts/test.sh, bench.sh)
#   fuzz    the game's set and clang with its libFuzzer runtime (scripts/fuzz.sh); --fuzz alike
set -euo pipefail
game=(
  build-essential cmake ninja-build pkg-config ccache
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev libqt6opengl6-dev
  # lrelease and its CMake functions, which build the English words into the program
  qt6-tools-dev qt6-l10n-tools
  libgl-dev libxkbcommon-dev
  # tables for friends: the game and the server speak WebSockets
  qt6-websockets-dev
  # the sounds' codecs, and a face with the window's Chinese glyphs
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-noto-cjk
  # the asset generator draws the pictures and speaks the tile sounds
  python3 python3-pil espeak-ng
  # the installation id's MD5
  nettle-dev
)
# The server's embedded database is a Qt plugin, found only at run time.
server=("${game[@]}" libqt6sql6-sqlite)
tests=(
  "${server[@]}"
  libgtest-dev libgmock-dev libbenchmark-dev
  # the window test under a real X server, and the figure and window scripts: Xvfb, xvfb-run,
  # xdpyinfo and xwininfo, xdotool, a window manager, the screen grabs, the start-up watcher's Xlib
  xvfb xauth x11-utils xdotool openbox imagemagick libx11-dev
  # the instruction count of scripts/selfplay_instructions.sh
  valgrind
  # the install tests: the desktop's validators, dpkg-shlibdeps, the man page's formatter
  desktop-file-utils appstream dpkg-dev groff-base
  # the server's store on PostgreSQL: the tests and the benchmark start a cluster of their own
  libqt6sql6-psql postgresql
)
case ${1:-} in
  "") packages=("${game[@]}") ;;
  server) packages=("${server[@]}") ;;
  test) packages=("${tests[@]}") ;;
  fuzz | --fuzz) packages=("${game[@]}" clang libclang-rt-dev) ;;
  *) echo "usage: $0 [server|test|fuzz]" >&2; exit 2 ;;
esac
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
((${#missing[@]})) || exit 0

# Only installing needs root; building, testing and playing do not.
as_root=()
if ((EUID != 0)); then
  if ! command -v sudo >/dev/null; then
    echo "setup: installing needs root; as root, run: apt-get install ${missing[*]}" >&2
    exit 1
  fi
  as_root=(sudo)
fi
apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -qq)

# apt-get update gives up at once on the lists' lock (the timeout below covers dpkg's lock only):
# while another update holds it, try again.
update_package_lists() {
  local errors
  for _ in $(seq 360); do
    if errors=$("${apt[@]}" update 2>&1 >/dev/null); then
      [[ -z $errors ]] || echo "$errors" >&2
      return 0
    fi
    if ! grep -q 'Could not get lock' <<<"$errors"; then
      echo "$errors" >&2
      return 1
    fi
    sleep 5
  done
  echo "setup: the package lists stayed locked for half an hour: $errors" >&2
  return 1
}

echo "installing: ${missing[*]}"
update_package_lists
# Another install may hold dpkg's lock for minutes on a fresh machine: wait up to half an hour.
"${apt[@]}" -o DPkg::Lock::Timeout=1800 install -y --no-install-recommends "${missing[@]}"
