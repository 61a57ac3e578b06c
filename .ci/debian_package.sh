#!/usr/bin/env bash
# The Debian package as a user meets it: built by `make deb` (which runs lintian), its menu entries
# and AppStream data validated, installed with apt-get, both programs run from /usr/bin, then
# removed with nothing of it left behind.
set -euo pipefail
cd "$(dirname "$0")/.."
export DEBIAN_FRONTEND=noninteractive

make deb
package=$(ls car-books_*.deb)
dpkg-deb --contents "$package"

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$package" "$scratch/unpacked"
desktop-file-validate "$scratch"/unpacked/usr/share/applications/*.desktop
appstreamcli validate --no-net "$scratch"/unpacked/usr/share/metainfo/*.metainfo.xml

apt-get install -y -qq "./$package"
dpkg -L car-books | sort > "$scratch/files"
for program in fendal pathwik; do
  [ "$(command -v "$program")" = "/usr/bin/$program" ]
  "/usr/bin/$program" --version
done
# An export of a small book from the installed copy, and its report through the printing module
# that it loads from the package's module folder.
mkdir "$scratch/book"
cp .ci/data/book40.dat "$scratch/book/DATA.dat"
(cd "$scratch/book" && /usr/bin/fendal --export-csv -o book.csv)
[ "$(wc -l < "$scratch/book/book.csv")" -eq 41 ]
(cd "$scratch/book" && LD_DEBUG=files /usr/bin/fendal --report 2> loader.txt > report.txt)
grep -q "file=/usr/lib/.*/car-books/carbooks_printing.so" "$scratch/book/loader.txt"
[ -s "$scratch/book/report.txt" ]
# The menu entry's way: a bare --folder starts in ~/CarBooks, made when missing.
HOME="$scratch/home" /usr/bin/fendal --folder --version >/dev/null
[ -d "$scratch/home/CarBooks" ]

apt-get remove --purge -y -qq car-books
if dpkg -s car-books >/dev/null 2>&1; then echo "car-books is still installed" >&2; exit 1; fi
left=0
while read -r file; do
  if [ -e "$file" ] && [ ! -d "$file" ]; then echo "left behind: $file" >&2; left=1; fi
done < "$scratch/files"
for folder in /usr/lib/x86_64-linux-gnu/car-books /usr/share/car-books /usr/share/doc/car-books; do
  if [ -e "$folder" ]; then echo "left behind: $folder" >&2; left=1; fi
done
[ "$left" = 0 ]
echo "debian package: built, installed, run and removed"
