#!/usr/bin/env bash
# Builds majiang-server and starts it on 127.0.0.1:8080 with its SQLite file under
# $XDG_DATA_HOME/majiang-server; on first start it adds a welcome announcement. Arguments go to
# the server (e.g. --listen 0.0.0.0:8080). Point the game at it: ./scripts/run.sh --server localhost:8080
# The server's own commands, `announce …` and `member …`, run on that same file:
#   scripts/server.sh announce "TEXT" | announce --list | announce --remove ID | member --forget NUMBER
set -euo pipefail
cd "$(dirname "$0")/.."
# The build's lines go to standard error, so that `announce --list` prints the list alone.
./scripts/setup.sh server >&2
./scripts/build.sh --target majiang-server build >&2
database="sqlite:${XDG_DATA_HOME:-$HOME/.local/share}/majiang-server/majiang-server.db"
server=./build/majiang-server
case ${1:-} in
  announce | member) exec "$server" --db "$database" "$@" ;;
esac
if [[ -z $("$server" --db "$database" announce --list) ]]; then
  "$server" --db "$database" announce "欢迎来到本机的麻将服务器！积分榜见 点击http://127.0.0.1:8080/"
fi
exec "$server" --listen 127.0.0.1:8080 --db "$database" "$@"
