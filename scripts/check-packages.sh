#!/usr/bin/env bash
# Proves that scripts/packages.txt is complete for a configured and built tree:
# every package configuration the CMake cache found (its *_DIR entries), the
# compiler, the build tool and the programs the build and tests run, every
# library a target links and every header outside the project that the
# compiler read must belong to a listed package or to one of their installed
# dependencies. A machine that has more installed than the list names cannot
# hide a missing entry this way.
#
#   scripts/check-packages.sh [--without PACKAGE]... [BUILD_DIR]
#
# --without drops a package from the list for this run (to show that the check
# notices). Exit status 0 when everything is covered, 1 when something is not
# (each missing package is named), 2 for bad usage or a tree that is not built.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build="$root/build"
without=()
while [ $# -gt 0 ]; do
  case "$1" in
    --without) [ $# -ge 2 ] || { echo "check-packages: --without needs a package" >&2; exit 2; }
               without+=("$2"); shift 2 ;;
    -h|--help) awk 'NR > 1 && /^#/ { sub(/^# ?/, ""); print; next } NR > 1 { exit }' "$0"; exit 0 ;;
    -*) echo "check-packages: unknown option $1" >&2; exit 2 ;;
    *) build=$(cd "$1" && pwd); shift ;;
  esac
done
cache="$build/CMakeCache.txt"
[ -f "$cache" ] || { echo "check-packages: $build is not a configured build folder" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The listed packages, minus the dropped ones.
sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$root/scripts/packages.txt" | sort -u > "$work/listed"
printf '%s\n' "${without[@]+"${without[@]}"}" | sed '/^$/d' | sort -u > "$work/dropped"
comm -23 "$work/listed" "$work/dropped" > "$work/wanted"

# Everything they pull in, as installed here (only hard dependencies count:
# recommended packages are not installed by the set-up).
mapfile -t wanted < "$work/wanted"
apt-cache depends --recurse --installed --no-recommends --no-suggests --no-conflicts \
    --no-breaks --no-replaces --no-enhances "${wanted[@]}" 2>/dev/null |
  grep -v '^ ' | sed -e 's/^<//' -e 's/>$//' -e 's/:.*//' | sort -u > "$work/covered"
sort -u -o "$work/covered" "$work/covered" "$work/wanted"

# The files of the covered packages. /lib, /bin and /sbin are links to their
# /usr twins on Debian 12; packages may name either form.
mapfile -t covered < "$work/covered"
# (dpkg-query fails for names that only other packages provide; they own nothing.)
{ dpkg-query -L "${covered[@]}" 2>/dev/null || true; } | grep '^/' |
  sed -E 's#^/(lib|lib64|bin|sbin)/#/usr/\1/#' | sort -u > "$work/owned"

# What the build used: for each *_DIR entry of the cache outside the project,
# the package configuration file it was found by (NAMEConfig.cmake or
# name-config.cmake; the folder itself may be shared by several packages), or
# the folder when it holds none...
sed -n -E 's/^([A-Za-z0-9_.+-]+)_DIR:PATH=(\/.*)$/\1\t\2/p' "$cache" | grep -v -P "\t($root|$build)/" |
  while IFS=$'\t' read -r name dir; do
    lower=$(printf '%s' "$name" | tr '[:upper:]' '[:lower:]')
    if [ -f "$dir/${name}Config.cmake" ]; then echo "$dir/${name}Config.cmake"
    elif [ -f "$dir/${lower}-config.cmake" ]; then echo "$dir/${lower}-config.cmake"
    else echo "$dir"; fi
  done > "$work/used"
# ...the compiler, the build tool, the compiler launcher and the programs that
# the project's own build and tests look for (CORVANE_*)...
sed -n -E 's/^(CMAKE_CXX_COMPILER|CMAKE_MAKE_PROGRAM|CCACHE_PROGRAM|CORVANE_[A-Z0-9_]+):FILEPATH=(\/.*)$/\2/p' "$cache" >> "$work/used"
# ...the libraries that targets link...
if [ -f "$build/build.ninja" ]; then
  grep -h '^  LINK_LIBRARIES = ' "$build/build.ninja" | tr ' ' '\n' | grep '^/' |
    grep -v -e "^$root/" -e "^$build/" >> "$work/used" || true
fi
# ...and every header the compiler read, from ninja's dependency log.
if grep -q '^CMAKE_GENERATOR:INTERNAL=Ninja' "$cache"; then
  if ! ninja -C "$build" -t deps > "$work/deps" 2>/dev/null || ! grep -q '^    /' "$work/deps"; then
    echo "check-packages: $build has no dependency log yet; build it first" >&2
    exit 2
  fi
  sed -n 's/^    \(\/.*\)/\1/p' "$work/deps" | grep -v -e "^$root/" -e "^$build/" >> "$work/used" || true
fi
sort -u -o "$work/used" "$work/used"

# A used path is covered when it, or the file it resolves to, is owned.
while IFS= read -r path; do
  [ -e "$path" ] && printf '%s\n' "$path"
done < "$work/used" > "$work/existing"
tr '\n' '\0' < "$work/existing" | xargs -0 -r readlink -f > "$work/real"
paste "$work/existing" "$work/real" |
  awk -F '\t' 'function usr(p) { sub(/^\/(lib|lib64|bin|sbin)\//, "/usr/&", p); sub(/^\/usr\/\//, "/usr/", p); return p }
       NR == FNR { owned[$0] = 1; next }
       !(usr($1) in owned) && !(usr($2) in owned) { print }' "$work/owned" - > "$work/uncovered"

if [ ! -s "$work/uncovered" ]; then
  echo "check-packages: $(wc -l < "$work/used") files used by the build all come from the listed packages"
  exit 0
fi

# Name the owner of each uncovered file; one dpkg -S per folder, since a
# folder's headers nearly always come from one package.
declare -A owner_of_dir
declare -A files_of
while IFS=$'\t' read -r path real; do
  dir=$(dirname "$real")
  owner=${owner_of_dir[$dir]:-}
  if [ -z "$owner" ]; then
    for candidate in "$path" "$real" "${real#/usr}"; do
      owner=$(dpkg -S "$candidate" 2>/dev/null | grep -v '^diversion' | head -n1 | sed 's/:.*//; s/, .*//') || true
      [ -n "$owner" ] && break
    done
    owner=${owner:-"(no package)"}
    owner_of_dir[$dir]=$owner
  fi
  files_of[$owner]+="    $path"$'\n'
done < "$work/uncovered"

echo "check-packages: the build uses files of packages that scripts/packages.txt does not cover:" >&2
for owner in "${!files_of[@]}"; do
  echo "  missing package: $owner" >&2
  printf '%s' "${files_of[$owner]}" | head -n 5 >&2
done
exit 1
