#!/usr/bin/env bash
# Installs what the build, the asset generator, the tests and the package checks need; quick when
# all is present.
set -euo pipefail
packages=(
  build-essential cmake ninja-build pkg-config git ccache
  qt6-base-dev qt6-base-dev-tools qt6-multimedia-dev qt6-webengine-dev libqt6opengl6-dev
  # lrelease and its CMake functions, which build the English words into the program
  qt6-tools-dev qt6-l10n-tools
  libgl-dev libxkbcommon-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good
  libgtest-dev libgmock-dev libbenchmark-dev
  # the start-up watcher and the instruction count of scripts/startup_figures.sh, selfplay_instructions.sh
  libx11-dev valgrind
  xvfb xauth xdotool x11-utils fonts-noto-cjk
  # a window manager for scripts/native_window_check.sh, and the screen grabs of that script
  openbox imagemagick
  python3 python3-pil espeak-ng
  # the install tests: the desktop's validators, dpkg-shlibdeps, the man page's formatter
  desktop-file-utils appstream dpkg-dev groff-base
  # majiang-server: its databases (SQLite embedded, PostgreSQL shared; the tests start a cluster)
  libqt6sql6-sqlite libqt6sql6-psql postgresql
  # tables for friends: the server and the game speak WebSockets
  qt6-websockets-dev
  # the screenshots of the game against the server
  imagemagick
)
# Only scripts/fuzz.sh asks for these: clang and its libFuzzer runtime.
if [[ "${1:-}" == "--fuzz" ]]; then
  packages+=(clang libclang-rt-dev)
fi
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  # Only installing needs root; building, testing and playing do not.
  as_root=()
  if ((EUID != 0)); then
    if ! command -v sudo >/dev/null; then
      echo "setup: installing needs root; as root, run: apt-get install ${missing[*]}" >&2
      exit 1
    fi
    as_root=(sudo)
  fi
  echo "installing: ${missing[*]}"
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
