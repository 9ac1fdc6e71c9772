#!/usr/bin/env bash
# A throwaway PostgreSQL server for the database tests: its own data folder, a free port
# on 127.0.0.1, run as the postgres user when started by root. Source this file, then call
#   pg_test_start   (exports BREVANE_TEST_PG)   and   pg_test_stop
# PG_TEST_OPTIONS adds server settings ("-c shared_buffers=1GB").
PG_TEST_DIR=""

pg_test_run() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u postgres -- "$@"; else "$@"; fi
}

# The first port from $1 on that nothing on 127.0.0.1 answers, or nothing when none is left.
pg_test_free_port() {
  local p
  for p in $(seq "$1" 54530); do
    if ! (exec 3<>"/dev/tcp/127.0.0.1/$p") 2>/dev/null; then echo "$p"; return 0; fi
  done
}

pg_test_start() {
  local bin port="" p folds
  bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
  [ -n "$bin" ] || { echo "PostgreSQL is not installed" >&2; return 1; }
  PG_TEST_BIN=$bin
  PG_TEST_DIR=$(mktemp -d /tmp/brevane-pg.XXXXXX)
  [ "$(id -u)" -eq 0 ] && chown postgres "$PG_TEST_DIR"
  # A fixed locale: citext's case folding of letters beyond ASCII must not depend on the
  # environment's LANG (under C it folds ASCII only).
  pg_test_run "$bin/initdb" -D "$PG_TEST_DIR/data" -A trust -U postgres -E UTF8 --locale=C.UTF-8 \
    --no-sync >/dev/null
  # Another run on this machine can take the port between the check and the start; then the
  # start fails and the next free port is tried.
  p=54330
  for _ in $(seq 1 20); do
    p=$(pg_test_free_port "$p")
    [ -n "$p" ] || break
    if pg_test_run "$bin/pg_ctl" -D "$PG_TEST_DIR/data" -l "$PG_TEST_DIR/server.log" -w \
         -o "-p $p -h 127.0.0.1 -k $PG_TEST_DIR -c fsync=off -c synchronous_commit=off -c full_page_writes=off -c max_connections=300 ${PG_TEST_OPTIONS:-}" \
         start >/dev/null 2>&1; then
      port=$p
      break
    fi
    p=$((p + 1))
  done
  if [ -z "$port" ]; then
    echo "The test PostgreSQL server did not start; its log:" >&2
    cat "$PG_TEST_DIR/server.log" >&2 2>/dev/null || true
    return 1
  fi
  pg_test_run "$bin/psql" -q -h 127.0.0.1 -p "$port" -U postgres -d postgres -c "CREATE DATABASE brevane_test" >/dev/null
  pg_test_run "$bin/psql" -q -h 127.0.0.1 -p "$port" -U postgres -d brevane_test -c "CREATE EXTENSION citext" >/dev/null
  pg_test_run "$bin/psql" -q -h 127.0.0.1 -p "$port" -U postgres -d brevane_test -c "CREATE EXTENSION pg_trgm" >/dev/null
  folds=$(PGCLIENTENCODING=UTF8 pg_test_run "$bin/psql" -qtA -h 127.0.0.1 -p "$port" -U postgres -d brevane_test \
    -c "SELECT 'müller'::citext = 'MÜLLER'::citext")
  [ "$folds" = "t" ] || { echo "The test PostgreSQL server does not fold ü to Ü in citext" >&2; return 1; }
  export BREVANE_TEST_PG="Provider=PostgreSQL;Host=127.0.0.1;Port=$port;Database=brevane_test;User ID=postgres"
}

pg_test_stop() {
  [ -n "$PG_TEST_DIR" ] || return 0
  pg_test_run "$PG_TEST_BIN/pg_ctl" -D "$PG_TEST_DIR/data" -m immediate stop >/dev/null 2>&1 || true
  rm -rf "$PG_TEST_DIR"
  PG_TEST_DIR=""
}
