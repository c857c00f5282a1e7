#!/usr/bin/env bash
# A throwaway PostgreSQL cluster for the server's tests and benchmark, on loopback on a free
# port, in a temporary folder, run by an unprivileged user (initdb refuses root).
# Usage: postgres_cluster.sh start POINTER_DIR [--no-fsync] | stop POINTER_DIR | halt POINTER_DIR | resume POINTER_DIR
# start writes POINTER_DIR/url (a database address for the superuser "majiang") and
# POINTER_DIR/data (where the cluster lives); stop ends the cluster and removes it. halt stops the
# running cluster and keeps it, resume starts it again on the same port, as a restarted database.
set -euo pipefail
action=$1
pointer=$2
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
if [[ -z "$bin" ]]; then
  echo "postgres_cluster: PostgreSQL is not installed; scripts/setup.sh installs it" >&2
  exit 1
fi
as_owner=()
if ((EUID == 0)); then as_owner=(runuser -u nobody --); fi

case "$action" in
start)
  mkdir -p "$pointer"
  [[ -f "$pointer/data" ]] && "$0" stop "$pointer"
  cluster=$(mktemp -d "${TMPDIR:-/tmp}/majiang-pg.XXXXXX")
  chmod 755 "$cluster"
  ((EUID == 0)) && chown nobody "$cluster"
  echo "$cluster" >"$pointer/data"
  "${as_owner[@]}" "$bin/initdb" -D "$cluster/data" -U majiang -A trust -E UTF8 --no-sync >"$cluster/initdb.log"
  port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
  options="-c listen_addresses=127.0.0.1 -p $port -k $cluster -c max_connections=200"
  if [[ "${3:-}" == "--no-fsync" ]]; then options+=" -F"; fi
  echo "$options" >"$cluster/options"
  "${as_owner[@]}" "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -o "$options" start >/dev/null
  echo "postgresql://majiang@127.0.0.1:$port/postgres" >"$pointer/url"
  ;;
halt)
  cluster=$(cat "$pointer/data")
  "${as_owner[@]}" "$bin/pg_ctl" -D "$cluster/data" -m fast -w stop >/dev/null
  ;;
resume)
  cluster=$(cat "$pointer/data")
  "${as_owner[@]}" "$bin/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -o "$(cat "$cluster/options")" start >/dev/null
  ;;
stop)
  [[ -f "$pointer/data" ]] || exit 0
  cluster=$(cat "$pointer/data")
  "${as_owner[@]}" "$bin/pg_ctl" -D "$cluster/data" -m immediate -w stop >/dev/null 2>&1 || true
  rm -rf "$cluster" "$pointer/data" "$pointer/url"
  ;;
*)
  echo "usage: $0 start|stop|halt|resume POINTER_DIR [--no-fsync]" >&2
  exit 2
  ;;
esac
