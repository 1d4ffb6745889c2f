#!/bin/sh
# The portable Linux tarball holds exactly the game's folder and is at most 1.5 MiB; every ELF
# file in it needs of the system only glibc's own libraries, has no RUNPATH, and asks for no
# symbol version of glibc newer than 2.31 (Debian 11, Ubuntu 20.04).
# tests/linux/check-tarball.sh TARBALL VERSION GRAPHICS_FILE...
set -eu
tarball=$1
folder=zarn-linux-x86_64-$2
shift 2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
status=0
fail() {
    echo "FAIL: $*"
    status=1
}

size=$(stat -c %s "$tarball")
[ "$size" -le $((3 * 1024 * 1024 / 2)) ] || fail "the tarball is $size bytes, more than 1.5 MiB"
{ printf '%s\n' zarn zarn.png README.txt LICENSE.txt licences/FreeType-FTL.txt \
    licences/SDL-COPYING.txt licences/SDL_ttf-COPYING.txt && printf 'graphics/%s\n' "$@"; } |
    sed "s|^|$folder/|" | LC_ALL=C sort >"$scratch/expected"
tar tzf "$tarball" | grep -v '/$' | LC_ALL=C sort >"$scratch/found"
diff -u "$scratch/expected" "$scratch/found" || fail "the tarball's files (- expected, + found)"

tar xzf "$tarball" -C "$scratch"
glibc="libc.so.6 libm.so.6 libdl.so.2 libpthread.so.0 librt.so.1 ld-linux-x86-64.so.2"
for file in $(find "$scratch/$folder" -type f | LC_ALL=C sort); do
    file -b "$file" | grep -q '^ELF' || continue
    name=${file#"$scratch/"}
    for library in $(readelf -d "$file" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        echo " $glibc " | grep -qF " $library " || fail "$name needs $library, not glibc's"
    done
    readelf -d "$file" | grep -qE '\((RUNPATH|RPATH)\)' && fail "$name has a RUNPATH or RPATH"
    newest=$(objdump -T "$file" | grep -o 'GLIBC_[0-9.]*' | sort -uV | tail -n 1)
    [ "$(printf '%s\n' "$newest" GLIBC_2.31 | sort -V | tail -n 1)" = GLIBC_2.31 ] ||
        fail "$name asks for $newest, newer than glibc 2.31"
    echo "$name: needs $(readelf -d "$file" | grep -c '(NEEDED)') libraries, all glibc's," \
        "symbols up to $newest"
done
exit "$status"
