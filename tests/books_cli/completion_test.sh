#!/usr/bin/env bash
# The bash completion of a book program's command line: its commands, then the files each takes.
#   completion_test.sh COMPLETION_FILE PROGRAM
set -u
source "$1"
program=$2
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder" && touch DATA.dat trips.DAT rows.csv notes.txt
failed=0

# expect "WORDS..." "EXPECTED REPLIES (sorted, space-separated)"
expect() {
  read -r -a COMP_WORDS <<<"$program $1"
  [[ $1 == *" " ]] && COMP_WORDS+=("")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMPREPLY=()
  "_$program"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | LC_ALL=C sort | xargs)
  if [ "$got" != "$2" ]; then
    echo "\"$program $1\": got \"$got\", expected \"$2\"" >&2
    failed=1
  fi
}

expect "--im" "--import-csv"
expect "--" "--check --export-csv --help --import-csv --report --stats --version"
expect "--import-csv " "rows.csv"
expect "--import-csv rows.csv " "DATA.dat trips.DAT"
expect "--import-csv rows.csv --date-format " "D.M.YYYY DD.MM.YY DD.MM.YYYY DD/MM/YY DD/MM/YYYY MM/DD/YYYY YYYY-MM-DD"
expect "--import-csv rows.csv --date-format DD" "DD.MM.YY DD.MM.YYYY DD/MM/YY DD/MM/YYYY"
expect "--report " "DATA.dat trips.DAT"
expect "--export-csv " "--locale -o DATA.dat trips.DAT"
expect "--export-csv --lo" "--locale"
expect "--export-csv -o " "DATA.dat notes.txt rows.csv trips.DAT"
exit $failed
