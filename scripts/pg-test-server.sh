#!/usr/bin/env bash
# A throwaway PostgreSQL server for the database tests: its own data folder, a free port
# on 127.0.0.1, run as the postgres user when started by root. Source this file, then call
#   pg_test_start   (exports BREVANE_TEST_PG)   and   pg_test_stop
PG_TEST_DIR=""

pg_test_run() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

pg_test_start() {
  local bin port p
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$bin" ] || { echo "PostgreSQL is not installed" >&2; return 1; }
  PG_TEST_DIR=$(mktemp -d /tmp/brevane-pg.XXXXXX)
  [ "$(id -u)" -eq 0 ] && chown postgres "$PG_TEST_DIR"
  port=""
  for p in $(seq 54330 54530); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then port=$p; break; fi
  done
  [ -n "$port" ] || { echo "No free port for PostgreSQL" >&2; return 1; }
  pg_test_run "$bin/initdb" -D "$PG_TEST_DIR/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
  pg_test_run "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" -w \
    -o "-p $port -h 127.0.0.1 -k $PG_TEST_DIR -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300" \
    start >/dev/null
  pg_test_run "$bin/psql" -q -h 127.0.0.1 -p "$port" -U postgres -d postgres -c "CREATE DATABASE brevane_test" >/dev/null
  pg_test_run "$bin/psql" -q -h 127.0.0.1 -p "$port" -U postgres -d brevane_test -c "CREATE EXTENSION citext" >/dev/null
  export BREVANE_TEST_PG="Provider=PostgreSQL;Host=127.0.0.1;Port=$port;Database=brevane_test;User ID=postgres"
  PG_TEST_BIN=$bin
}

pg_test_stop() {
  [ -n "$PG_TEST_DIR" ] || return 0
  pg_test_run "$PG_TEST_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PG_TEST_DIR"
  PG_TEST_DIR=""
}
