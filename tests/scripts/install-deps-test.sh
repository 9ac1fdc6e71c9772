#!/usr/bin/env bash
# scripts/install-deps.sh against stand-ins of apt-get, dpkg-query, id and sleep that record what
# they are asked: the package lists' update waits while another run holds the lists' lock and
# then installs once; any other failure of the update ends the script at once; a lock held past
# the wait ends it too, saying so.
set -u
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

stand_ins() {
  mkdir -p "$work/bin"
  cat >"$work/bin/dpkg-query" <<'STUB'
#!/usr/bin/env bash
exit 1
STUB
  cat >"$work/bin/id" <<'STUB'
#!/usr/bin/env bash
echo 0
STUB
  cat >"$work/bin/sleep" <<'STUB'
#!/usr/bin/env bash
echo "$1" >>"$APT_STUB_DIR/slept"
STUB
  # APT_STUB_LOCKED: how many updates find the lists' lock held; APT_STUB_FAIL: the update fails
  # otherwise.
  cat >"$work/bin/apt-get" <<'STUB'
#!/usr/bin/env bash
for a in "$@"; do
  case $a in
    update)
      echo update >>"$APT_STUB_DIR/calls"
      n=$(grep -c update "$APT_STUB_DIR/calls")
      if [ "$n" -le "${APT_STUB_LOCKED:-0}" ]; then
        echo "E: Could not get lock /var/lib/apt/lists/lock. It is held by process 4242 (apt-get)" >&2
        exit 100
      fi
      if [ -n "${APT_STUB_FAIL:-}" ]; then echo "E: Failed to fetch http://deb.debian.org/" >&2; exit 100; fi
      exit 0 ;;
    install) echo install >>"$APT_STUB_DIR/calls"; exit 0 ;;
  esac
done
STUB
  chmod +x "$work/bin/"*
}

run_case() {
  local what=$1 locked=$2 fail=$3 want_status=$4 want_updates=$5 want_installs=$6
  rm -f "$work/calls" "$work/slept"
  touch "$work/calls" "$work/slept"
  local status=0
  PATH="$work/bin:$PATH" APT_STUB_DIR=$work APT_STUB_LOCKED=$locked APT_STUB_FAIL=$fail \
    bash "$script" >"$work/out" 2>&1 || status=$?
  local updates installs
  updates=$(grep -c update "$work/calls")
  installs=$(grep -c install "$work/calls")
  if { [ "$want_status" = 0 ] && [ "$status" != 0 ]; } || { [ "$want_status" != 0 ] && [ "$status" = 0 ]; } ||
     [ "$updates" != "$want_updates" ] || [ "$installs" != "$want_installs" ]; then
    echo "FAILED: $what: exit $status, $updates updates, $installs installs (wanted exit $want_status," \
         "$want_updates updates, $want_installs installs)"
    sed 's/^/    /' "$work/out"
    failures=$((failures + 1))
  else
    echo "ok: $what"
  fi
}

stand_ins
run_case "the lists free at once" 0 "" 0 1 1
run_case "the lists' lock held by another run for a while" 3 "" 0 4 1
run_case "another failure of the update" 0 yes 1 1 0
run_case "the lists' lock held past the wait" 1000 "" 1 121 0
exit $((failures > 0))
