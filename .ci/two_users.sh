#!/usr/bin/env bash
# Two users, one book: on a folder that both may write, while one user's fendal holds the book,
# the other user's copy ("nobody", through setpriv) is refused and leaves the book as it was;
# a link planted at the lock's name refuses it too; once the holder has ended cleanly, its lock
# file is gone and the other user's copy opens the book. Run as root, after the build.
# Usage: .ci/two_users.sh [build folder]
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build}")
export DEBIAN_FRONTEND=noninteractive

if [ "$(id -u)" != 0 ]; then
  echo "two users: must run as root" >&2
  exit 1
fi
command -v setpriv >/dev/null || { apt-get update -qq && apt-get install -y -qq util-linux; }

fail() {
  echo "two users: $*" >&2
  exit 1
}

# The lock's own test plays both users; here it must run, not skip.
out=$(cd "$build/tests/platform" &&
  QT_QPA_PLATFORM=offscreen ./platform_tests --gtest_filter='FileLock.TwoUsersOnASharedFolder' 2>&1) ||
  { echo "$out"; fail "the lock's test of two users failed"; }
if ! grep -q '\[  PASSED  \] 1 test' <<<"$out" || grep -q 'SKIPPED' <<<"$out"; then
  echo "$out"
  fail "the lock's test of two users did not run"
fi

shared=$(mktemp -d /tmp/carbooks-two-users-XXXXXX)
holder=""
cleanup() {
  if [ -n "$holder" ]; then kill -KILL "$holder" 2>/dev/null || true; fi
  rm -rf "$shared"
}
trap cleanup EXIT
chmod 0777 "$shared"
# The program where both users may run it.
install -m 0755 "$build/fendal/fendal" "$shared/fendal"

# Becomes `user` (root or nobody) and runs the command in place of the calling (sub)shell.
exec_as() {
  local user=$1 group=nogroup
  shift
  [ "$user" != root ] || group=root
  exec setpriv --reuid="$user" --regid="$group" --clear-groups "$@"
}

# Imports one entry as `user`; prints the status, the error output in $shared/err.
import_as() {
  local user=$1 status=0
  (cd "$shared" && exec_as "$user" ./fendal --import-csv more.csv DATA.dat) >/dev/null \
    2>"$shared/err" || status=$?
  echo "$status"
}

# Starts `user`'s fendal on the book and waits until it holds the book and answers SIGTERM.
hold_as() {
  local user=$1 runtime
  runtime=$(mktemp -d "$shared/runtime-XXXXXX")
  [ "$user" = root ] || chown "$user" "$runtime"
  chmod 0700 "$runtime"
  (cd "$shared" && export QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$runtime" HOME="$runtime" &&
    exec_as "$user" ./fendal) &
  holder=$!
  for _ in $(seq 300); do
    if [ -e "$shared/DATA.dat.~lock" ] && [ -r "/proc/$holder/status" ]; then
      caught=$(awk '/^SigCgt:/ { print $2 }' "/proc/$holder/status")
      if [ -n "$caught" ] && (((0x$caught >> 14) & 1)); then return 0; fi
    fi
    sleep 0.1
  done
  fail "$user's fendal did not start"
}

# Ends the holder as the session's end does: it saves and lets go of the book.
end_holder() {
  local status=0
  kill -TERM "$holder"
  wait "$holder" || status=$?
  holder=""
  [ "$status" = 0 ] || fail "the holding fendal ended with $status"
  [ ! -e "$shared/DATA.dat.~lock" ] || fail "the lock file stayed after a clean end"
}

printf 'Entry Date,Note Header,Category,Cost\r\n1998-03-01,Wash,Care,8.00\r\n' >"$shared/more.csv"
chmod 0644 "$shared/more.csv"
[ "$(import_as root)" = 0 ] || fail "the first book was not made: $(cat "$shared/err")"
[ ! -e "$shared/DATA.dat.~lock" ] || fail "the import left its lock file"

for pair in "root nobody" "nobody root"; do
  read -r first second <<<"$pair"
  hold_as "$first"
  before=$(sha256sum <"$shared/DATA.dat")
  status=$(import_as "$second")
  [ "$status" = 1 ] || fail "$second's import ran while $first's fendal held the book ($status)"
  grep -q "is open in a running fendal" "$shared/err" || fail "$second was told: $(cat "$shared/err")"
  [ "$(sha256sum <"$shared/DATA.dat")" = "$before" ] || fail "$second changed $first's book"
  end_holder
  [ "$(import_as "$second")" = 0 ] || fail "$second's import after $first's end: $(cat "$shared/err")"
  [ ! -e "$shared/DATA.dat.~lock" ] || fail "$second's import left its lock file"
  echo "two users: $first holds the book, $second is refused; then $second opens it"
done

# A link that the other user planted at the lock's name keeps the book closed.
(exec_as nobody ln -s "$shared/nowhere" "$shared/DATA.dat.~lock")
before=$(sha256sum <"$shared/DATA.dat")
[ "$(import_as root)" = 1 ] || fail "a planted link let the import through"
[ "$(sha256sum <"$shared/DATA.dat")" = "$before" ] || fail "a planted link let the book change"
if [ ! -L "$shared/DATA.dat.~lock" ] || [ -e "$shared/nowhere" ]; then
  fail "the planted link was followed"
fi
echo "two users: a planted link keeps the book closed"
