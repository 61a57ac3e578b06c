#!/usr/bin/env bash
# A book on a USB stick as many desktops mount it: a FAT file system through FUSE (fusefat), which
# has neither hard links nor modes and owners (fchmod and fchown fail with ENOSYS). The real
# fendal saves a book there from its command line, is killed before each step of that save in
# turn and must leave a whole book every time, and then keeps its settings there through a
# window session ended as a desktop session ends it (SIGTERM).
# Usage: fat_stick.sh BUILD_DIR
set -euo pipefail
build=$(realpath "$1")
fendal=$build/fendal/fendal
book40=$(realpath "$(dirname "$0")/data/book40.dat")
export DEBIAN_FRONTEND=noninteractive

skip() {
  echo "FAT stick: skipped: $*"
  exit 0
}

missing=""
for p in dosfstools fusefat strace; do dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"; done
if [[ -n $missing ]]; then apt-get update -qq && apt-get install -y -qq $missing >/dev/null; fi
[[ -c /dev/fuse ]] || skip "this machine has no /dev/fuse"
[[ -r /dev/fuse && -w /dev/fuse ]] || skip "/dev/fuse cannot be opened by $(id -un)"

root=$(mktemp -d /tmp/carbooks-fat.XXXXXX)
stick=$root/stick
mkdir -p "$stick" "$root/run"
chmod 700 "$root/run"
cleanup() {
  set +e
  [[ -n ${fendal_pid:-} ]] && kill -KILL "$fendal_pid" 2>/dev/null
  mountpoint -q "$stick" && { fusermount -u "$stick" 2>/dev/null || umount "$stick"; }
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

truncate -s 16M "$root/stick.img"
mkfs.vfat -n CARBOOKS "$root/stick.img" >/dev/null
fusefat -o rw+ "$root/stick.img" "$stick" >"$root/fusefat.log" 2>&1 ||
  skip "fusefat cannot mount here: $(cat "$root/fusefat.log")"
for _ in $(seq 50); do mountpoint -q "$stick" && break; sleep 0.1; done
mountpoint -q "$stick" || skip "the FAT image did not get mounted"
echo "FAT stick: $(findmnt -n -o FSTYPE,OPTIONS "$stick")"

fail() {
  echo "FAT stick: $*" >&2
  ls -la "$stick" >&2
  exit 1
}
# The number of entries in a book; 0 when it is no whole book.
entries() { "$fendal" --export-csv "$1" 2>/dev/null | tail -n +2 | wc -l; }

cp "$book40" "$stick/DATA.dat"
"$fendal" --export-csv "$stick/DATA.dat" | head -n 4 >"$root/three.csv"
import() { (cd "$stick" && XDG_RUNTIME_DIR=$root/run "$@" "$fendal" --import-csv --keep-duplicates "$root/three.csv" >/dev/null); }

# The save itself.
import || fail "the book could not be saved"
count=$(entries "$stick/DATA.dat")
[[ $count == 43 ]] || fail "the saved book has $count entries, not 43"
[[ $(entries "$stick/DATA.\$\$\$") == 40 ]] || fail "the backup is not the book before the save"

# Killed before each step of the save: the temporary made, its mode set, written, flushed, the
# backup copied, each rename, the folder flushed.
killed_before() {
  local step=$1 syscall=${1%:*} before now killed
  before=$(entries "$stick/DATA.dat")
  set +e
  { import strace -f -qq -o /dev/null -e inject="$syscall":signal=KILL:when="${step#*:}"; } 2>/dev/null
  killed=$?
  set -e
  # A save without that step (exit 0) simply saved.
  [[ $killed == 137 || $killed == 0 ]] || fail "killed before $step: exit $killed"
  now=$(entries "$stick/DATA.dat")
  [[ $now == "$before" || $now == $((before + 3)) ]] ||
    fail "killed before $step: the book has $now entries, neither $before nor $((before + 3))"
  (($(entries "$stick/DATA.\$\$\$") >= 40)) || fail "killed before $step: the backup is no whole book"
  # The next save starts over and removes what the killed one left.
  import || fail "the save after a kill before $step failed"
  [[ $(entries "$stick/DATA.dat") == $((now + 3)) ]] || fail "the save after $step lost entries"
  [[ -z $(find "$stick" -name '*.~new*') ]] || fail "temporaries left after the save that followed $step"
  if [[ $killed == 0 ]]; then
    echo "FAT stick: the save has no step $step"
  else
    echo "FAT stick: killed before $step: $now entries kept, the next save added three"
  fi
}
if strace -o /dev/null true 2>/dev/null; then
  for step in fchmod:1 write:1 fsync:1 fchmod:2 write:2 fsync:2 rename:1 rename:2 fsync:3; do
    killed_before "$step"
  done
else
  echo "FAT stick: the kills are skipped: strace cannot trace here"
fi

# The window session: it keeps its settings on the stick and updates them at the next exit. A
# one-byte-longer options block is read as the options and written back at its own 14 bytes.
session() {
  (cd "$stick" && QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$root/run exec "$fendal") &
  fendal_pid=$!
  # The book is open once the program holds its lock.
  for _ in $(seq 100); do
    ls -l "/proc/$fendal_pid/fd" 2>/dev/null | grep -q 'DATA.dat.~lock' && break
    sleep 0.1
  done
  sleep 0.5
  kill -TERM "$fendal_pid"
  wait "$fendal_pid" || fail "the window session ended with $?"
  fendal_pid=
}
count=$(entries "$stick/DATA.dat")
session
[[ -f $stick/CAR.opt && -f $stick/color.lst ]] || fail "the settings were not written"
# (fusefat cannot append: the longer block is copied over the file.)
{ cat "$stick/CAR.opt" && printf '\0'; } >"$root/CAR.opt"
cp "$root/CAR.opt" "$stick/CAR.opt"
session
[[ $(stat -c %s "$stick/CAR.opt") == 14 ]] || fail "the options block was not updated"
[[ $(entries "$stick/DATA.dat") == "$count" ]] || fail "the window session lost entries"
echo "FAT stick: saves, kills and settings kept every book whole"
