#!/usr/bin/env bash
# One book report printed from the real fendal through a CUPS scheduler whose default queue is a
# PDF printer (cups-pdf): the job must complete and leave a PDF of the expected number of pages.
# The scheduler runs from a private folder on its own socket and is stopped afterwards.
# Usage: print_through_cups.sh BUILD_DIR BOOK_FILE EXPECTED_PAGES
set -euo pipefail
build=$(realpath "$1")
book=$(realpath "$2")
expected=$3

root=$(mktemp -d /tmp/carbooks-cups.XXXXXX)
instance=carbooks$$
mkdir -p "$root"/{spool,cache,state,log,tmp,ppd,out,book,run}
# The filters run as the scheduler's own user.
chmod 755 "$root"
chmod 1777 "$root/tmp"
cat >"$root/cups-files.conf" <<CONF
ServerRoot $root
RequestRoot $root/spool
CacheDir $root/cache
StateDir $root/state
TempDir $root/tmp
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
ServerBin /usr/lib/cups
DataDir /usr/share/cups
SystemGroup root
CONF
cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
LogLevel warn
WebInterface No
Browsing No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
# cups-pdf reads the settings of an instance beside its own.
cat >"/etc/cups/cups-pdf-$instance.conf" <<CONF
Out $root/out
AnonDirName $root/out
Grp root
CONF

cleanup() {
  set +e
  [[ -n ${fendal_pid:-} ]] && kill "$fendal_pid" 2>/dev/null
  [[ -n ${cupsd_pid:-} ]] && kill "$cupsd_pid" 2>/dev/null && wait "$cupsd_pid" 2>/dev/null
  [[ -n ${xvfb_pid:-} ]] && kill "$xvfb_pid" 2>/dev/null
  rm -f "/etc/cups/cups-pdf-$instance.conf"
  rm -rf "$root"
}
trap cleanup EXIT
trap 'exit 1' INT TERM

/usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
cupsd_pid=$!
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 50); do [[ -S $CUPS_SERVER ]] && break; sleep 0.1; done
lpadmin -p CarBooksPDF -E -v "cups-pdf:/$instance" -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd
lpadmin -d CarBooksPDF
lpstat -d

# The real program on a private display: "&Print", OK in "PRINT OPTIONS" and in "REPORT TARGET"
# (the printer is its default), then Exit.
cp "$book" "$root/book/DATA.dat"
display=:$((200 + $$ % 50))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb_pid=$!
sleep 1
export DISPLAY=$display
# A runtime folder of its own, so that no other fendal of this user counts as a previous instance.
chmod 700 "$root/run"
(cd "$root/book" && XDG_RUNTIME_DIR=$root/run "$build/fendal/fendal") &
fendal_pid=$!
window() { for _ in $(seq 100); do
  w=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1) && [[ -n $w ]] && { echo "$w"; return; }
  sleep 0.2; done; echo "no window '$1'" >&2; return 1; }
press() { xdotool windowfocus --sync "$1" 2>/dev/null || true; sleep 0.3; xdotool key "$2"; }
press "$(window '^Fendal')" alt+p
press "$(window '^PRINT OPTIONS$')" Return
press "$(window '^REPORT TARGET$')" Return
sleep 1
press "$(window '^Fendal')" alt+x
wait "$fendal_pid"

# The job completes and its PDF has the pages the report needs.
for _ in $(seq 100); do
  [[ -z $(lpstat -o 2>/dev/null) ]] && compgen -G "$root/out/*.pdf" >/dev/null && break
  sleep 0.2
done
lpstat -W completed -o | grep -q CarBooksPDF || { echo "no completed job"; cat "$root/log/error_log"; exit 1; }
pdf=$(ls "$root"/out/*.pdf | head -n 1)
pages=$(pdfinfo "$pdf" | awk '/^Pages:/ {print $2}')
echo "printed through CUPS: $pdf, $pages pages"
[[ $pages == "$expected" ]] || { echo "expected $expected pages"; exit 1; }
