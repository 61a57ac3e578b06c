#!/bin/sh
# Builds the distribution disk: the installer, FILES.DAT, and every program of the suite that has
# been built, with its help file when there is one and its icon in the desktop's sizes, compressed
# by mscompress; fendal also gets a starter car.cat. PROGRAMS, when given, names the programs to put on it (default: every one built).
#   make_disk.sh BUILD_FOLDER SOURCE_FOLDER DISK_FOLDER [PROGRAMS]
set -eu
build=$1
source=$2
disk=$3
wanted=${4:-fendal pathwik}

rm -rf "$disk"
mkdir -p "$disk"
cp "$build/install/install" "$disk/install"
"$build/install/car_cat_tool" "$disk/car.cat"

# The programs asked for that have been built.
programs=""
for name in $wanted; do
  [ -x "$build/$name/$name" ] && programs="$programs $name"
done
set -- $programs
[ $# -gt 0 ] || { echo "make_disk.sh: no program has been built" >&2; exit 1; }

title_of() { case $1 in fendal) echo "Expense Book" ;; pathwik) echo "Trip Book" ;; esac; }

# With one program its files go straight into the target directory.
{
  printf 'CARBS\r\nC:\\CARBOOKS\\\r\n'
  count=$#
  index=0
  for name in "$@"; do
    index=$((index + 1))
    cp "$build/$name/$name" "$disk/$name"
    upper=$(echo "$name" | tr a-z A-Z)
    if [ "$count" -gt 1 ]; then subdirectory="$upper\\"; else subdirectory=""; fi
    printf 'Car Books\r\n%s\r\n%s\r\n%s\r\n1\r\n%s_\r\n' \
      "$(title_of "$name")" "$subdirectory" "$name" "$name"
    for help in "$source/resources/$name.hlp" "$source/$name/$name.hlp" "$build/$name/$name.hlp"; do
      if [ -f "$help" ]; then
        cp "$help" "$disk/$name.hlp"
        printf '%s.hlp_\r\n' "$name"
        break
      fi
    done
    [ "$name" = fendal ] && printf 'car.cat_\r\n'
    # The icon's pictures lie beside the program, where the menu entry takes them from.
    "$build/aids/program_icons_tool" "$name" "$disk"
    for icon in "$disk/$name"-*.png; do printf '%s_\r\n' "${icon##*/}"; done
    if [ "$index" -lt "$count" ]; then printf '>>\r\n'; else printf '<<\r\n'; fi
  done
} > "$disk/FILES.DAT"

for file in "$disk"/*; do
  case ${file##*/} in
    install | FILES.DAT) ;;
    *) mscompress "$file" && rm "$file" ;;
  esac
done
