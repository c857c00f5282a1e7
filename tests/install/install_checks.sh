# Checks shared by the install and package tests; sourced, each fails the test with one line.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Every path of the listing exists under root; a path ending in / is a folder with files in it.
check_listed_files() {
  local root=$1 listing=$2 path
  while read -r path; do
    [[ -n $path ]] || continue
    if [[ $path == */ ]]; then
      [[ -n $(ls -A "$root/$path" 2>/dev/null) ]] || fail "missing or empty folder $path"
    else
      [[ -f $root/$path ]] || fail "missing $path"
    fi
  done <"$listing"
  echo "every listed file is there"
}

# An installed file that names the build folder would break once that folder is gone.
check_no_build_paths() {
  local root=$1 build=$2 found
  found=$(grep -rlF "$build" "$root" || true)
  [[ -z $found ]] || fail "files that name the build folder $build: $found"
  echo "no file names the build folder"
}

# The launcher, the metainfo and the icon, as the desktop's own validators see them.
check_desktop_files() {
  local share=$1 desktop metainfo icon
  desktop=$(ls "$share"/applications/*.desktop)
  metainfo=$(ls "$share"/metainfo/*.metainfo.xml)
  desktop-file-validate "$desktop" || fail "desktop-file-validate $desktop"
  appstreamcli validate --no-net "$metainfo" || fail "appstreamcli validate $metainfo"
  appstreamcli validate-tree --no-net "$(dirname "$share")" || fail "appstreamcli validate-tree"
  icon=$(sed -n 's/^Icon=//p' "$desktop")
  [[ -f $share/icons/hicolor/256x256/apps/$icon.png && -f $share/icons/hicolor/scalable/apps/$icon.svg ]] ||
    fail "the launcher's icon $icon is not in the hicolor theme"
  echo "launcher, metainfo and icon pass the validators"
}

# The man page formats without warnings and names every option the program's --help lists.
check_man_page() {
  local page=$1 program=$2 source option warnings
  source=$(zcat "$page")
  warnings=$(groff -t -man -ww -z -K utf8 <<<"$source" 2>&1)
  [[ -z $warnings ]] || fail "the man page formats with warnings: $warnings"
  for option in $("$program" --help | sed -nE 's/^ +(--[a-z-]+).*/\1/p'); do
    grep -qF -- "${option//-/\\-}" <<<"$source" || fail "the man page does not name $option"
  done
  echo "the man page names every option of --help"
}

# The installed server starts on a free port with a database it makes itself, and is healthy.
check_server_answers() {
  local server=$1 work=$2 line health
  coproc SERVER { exec "$server" --listen 127.0.0.1:0 --db "sqlite:$work/server/scores.db" 2>"$work/server.log"; }
  # Its first line says where it listens, once it does.
  read -r -t 60 line <&"${SERVER[0]}" || true
  health=$(python3 - "${line##*:}" <<'PY' 2>&1 || true
import sys, urllib.request
print(urllib.request.urlopen(f"http://127.0.0.1:{sys.argv[1]}/api/health", timeout=30).read().decode())
PY
)
  kill "$SERVER_PID"
  wait "$SERVER_PID" 2>/dev/null || true
  [[ $health == '{"ok":true}' ]] || fail "the installed server did not answer its health check: $line $health $(cat "$work/server.log")"
  echo "the installed server answers its health check"
}
