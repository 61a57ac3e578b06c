#!/bin/sh
# Builds the distribution disk: the installer, FILES.DAT, and every program of the suite that has
# been built, with its guide (resources/help/NAME.html and the files it shows or links to) and its
# icon in the desktop's sizes and the modules it loads on first use (from the build's modules
# folder), all compressed by mscompress; fendal also gets a starter car.cat. The programs and
# modules go on the disk without their debugging sections, which a user's machine has no use for.
# The installer puts a program's guide beside it, where its Help command looks first, and its
# icon's pictures too, where its menu entry takes them from. PROGRAMS, when given, names the
# programs to put on it (default: every one built).
#   make_disk.sh BUILD_FOLDER SOURCE_FOLDER DISK_FOLDER [PROGRAMS]
set -eu
build=$1
source=$2
disk=$3
wanted=${4:-fendal pathwik}

# The programs asked for that have been built.
programs=""
for name in $wanted; do
  [ -x "$build/$name/$name" ] && programs="$programs $name"
done
set -- $programs
[ $# -gt 0 ] || { echo "make_disk.sh: no program has been built" >&2; exit 1; }

title_of() { case $1 in fendal) echo "Expense Book" ;; pathwik) echo "Trip Book" ;; esac; }
# The modules a program loads when it first prints or dials; the installer puts them beside it,
# where the program looks for them.
modules_of() {
  case $1 in
    fendal) echo "carbooks_printing.so carbooks_serial.so" ;;
    pathwik) echo "carbooks_printing.so" ;;
  esac
}
for name in "$@"; do
  for module in $(modules_of "$name"); do
    [ -f "$build/modules/$module" ] ||
      { echo "make_disk.sh: $name needs $build/modules/$module, which is not built" >&2; exit 1; }
  done
done

# Copies a built program or module to the disk without its debugging sections and symbols; a file
# that is not an ELF object (a test's stand-in) is copied as it is.
stripped_copy() {
  if [ "$(head -c 4 "$1" | tail -c 3)" = ELF ]; then strip --strip-unneeded -o "$2" "$1"; else cp "$1" "$2"; fi
}

rm -rf "$disk"
mkdir -p "$disk"
stripped_copy "$build/install/install" "$disk/install"
"$build/install/car_cat_tool" "$disk/car.cat"

# The files of a program's guide, one name a line: the guide itself, then every file that it shows
# or links to, which lies beside it in the help folder (links to its own anchors and to other
# sites aside).
help=$source/resources/help
guide_of() {
  [ -f "$help/$1.html" ] || return 0
  echo "$1.html"
  references=$(grep -o '\(src\|href\)="[^"]*"' "$help/$1.html" | sed 's/^[a-z]*="//; s/[#"].*//' |
    grep -v ':' | sort -u) || true
  for file in $references; do
    case $file in
      */*) echo "make_disk.sh: $1.html refers to $file outside the help folder" >&2; exit 1 ;;
    esac
    [ -f "$help/$file" ] || { echo "make_disk.sh: $1.html refers to $file, which is missing" >&2; exit 1; }
    [ "$file" = "$1.html" ] || echo "$file"
  done
}

# With one program its files go straight into the target directory.
{
  printf 'CARBS\r\nC:\\CARBOOKS\\\r\n'
  count=$#
  index=0
  for name in "$@"; do
    index=$((index + 1))
    stripped_copy "$build/$name/$name" "$disk/$name"
    upper=$(echo "$name" | tr a-z A-Z)
    if [ "$count" -gt 1 ]; then subdirectory="$upper\\"; else subdirectory=""; fi
    printf 'Car Books\r\n%s\r\n%s\r\n%s\r\n1\r\n%s_\r\n' \
      "$(title_of "$name")" "$subdirectory" "$name" "$name"
    guide=$(guide_of "$name")
    for file in $guide; do
      cp "$help/$file" "$disk/$file"
      printf '%s_\r\n' "$file"
    done
    # The command line's manual page and bash completion, put in place by the installer.
    for aid in 1 bash; do
      if [ -f "$build/$name/$name.$aid" ]; then
        cp "$build/$name/$name.$aid" "$disk/$name.$aid"
        printf '%s.%s_\r\n' "$name" "$aid"
      fi
    done
    for module in $(modules_of "$name"); do
      stripped_copy "$build/modules/$module" "$disk/$module"
      printf '%s_\r\n' "$module"
    done
    [ "$name" = fendal ] && printf 'car.cat_\r\n'
    # The icon's pictures lie beside the program, where the menu entry takes them from.
    icons=$("$build/aids/program_icons_tool" "$name" "$disk")
    for icon in $icons; do printf '%s_\r\n' "$icon"; done
    if [ "$index" -lt "$count" ]; then printf '>>\r\n'; else printf '<<\r\n'; fi
  done
} > "$disk/FILES.DAT"

for file in "$disk"/*; do
  case ${file##*/} in
    install | FILES.DAT) ;;
    *) mscompress "$file" && rm "$file" ;;
  esac
done
