#!/bin/sh
# `make linux`: Zarn Game for any x86-64 Linux with glibc 2.31 or later, as
# BUILD/zarn-linux-x86_64-<version>.tar.gz: one folder with the program, graphics/, an icon, a
# README and the licences, unpacked in BUILD/linux/. It is compiled against Debian 11, a root that
# cross/root.sh makes, with SDL, FreeType and SDL_ttf built in from the archives in
# ZARN_THIRD_PARTY, else ../shared/third-party; both are kept in ZARN_CACHE (the Makefile names
# it), else in BUILD_FOLDER/cache. Built again from the same commit, the tarball is the same file
# byte for byte.
# linux/build.sh BUILD_FOLDER [--for-tests]
# --for-tests (as make test runs it): missing archives are not a failure: the reason goes to
# BUILD/linux-skipped.txt, and the tests of the portable game report themselves skipped.
set -eu
root=$(cd "$(dirname "$0")/.." && pwd -P)
build=$(realpath -m "$1")
archives=${ZARN_THIRD_PARTY:-$root/../shared/third-party}
cache=${ZARN_CACHE:-$build/cache}
version=$("$root/tools/version.sh" "$build")
folder=zarn-linux-x86_64-$version
skipped=$build/linux-skipped.txt
mkdir -p "$build"
rm -f "$skipped"

status=0
[ "${2:-}" = --for-tests ] || skipped=""
"$root/tools/build-libraries.sh" --check "$archives" ${skipped:+"$skipped"} || status=$?
[ "$status" -eq 77 ] && exit 0
[ "$status" -eq 0 ] || exit "$status"
"$root/cross/root.sh" amd64 "$cache/linux-root" bullseye linux-root
sysroot=$(cd "$cache/linux-root/root" && pwd -P)
libraries=$("$root/tools/build-libraries.sh" linux "$archives" "$cache/linux-libs" "$sysroot")
# A folder configured against another root starts afresh: CMake keeps the flags it first took.
grep -qsF -- "-B$sysroot/" "$build/linux-build/CMakeCache.txt" ||
    rm -rf "$build/linux-build"
cmake -S "$root/linux" -B "$build/linux-build" \
    -DCMAKE_TOOLCHAIN_FILE="$root/linux/toolchain.cmake" -DZARN_LINUX_ROOT="$sysroot" \
    -DZARN_LIBRARIES="$libraries" >/dev/null
cmake --build "$build/linux-build" -j "$(nproc 2>/dev/null || echo 2)"
rm -rf "$build/linux"
cmake --install "$build/linux-build" --prefix "$build/linux/$folder" >/dev/null

# The same bytes whoever packs the same files, wherever and whenever: names sorted, the release's
# time stamp, no owner, the modes that the files' kinds call for.
stamp=$("$root/tools/source-date.sh")
tar --sort=name --mtime="@$stamp" --owner=0 --group=0 --numeric-owner --format=gnu \
    --mode='u=rwX,go=rX' -C "$build/linux" -cf - "$folder" | gzip -9n >"$build/$folder.tar.gz"
echo "Linux: $build/$folder.tar.gz"
