#!/bin/sh
# A root of Debian's packages for ARCH, unpacked into FOLDER/root, with everything they depend
# on: what a cross-build for arm64 or armhf compiles against and the tests play in (GROUP
# cross-root of tools/packages.txt), or, of another Debian RELEASE, what the portable Linux build
# compiles against (linux-root) and the bare system it is played on (linux-play-root). apt works
# on a private state in FOLDER/apt, so this system's dpkg gains no architecture and no package.
# FOLDER/root/DEBIAN holds the libraries' symbols and shlibs files: to dpkg-shlibdeps the root is
# a package tree, and the package's Depends come from them. Made again when the list or apt's
# package lists change (a new release, a new version of any package); offline, the last lists
# read decide.
# cross/root.sh ARCH FOLDER [RELEASE GROUP]
# A GROUP whose name ends in play-root is what debootstrap's minbase installs (the release's
# required packages) and the group's packages: no maintainer script runs.
set -eu
arch=$1
release=${3:-}
group=${4:-cross-root}
src=$(cd "$(dirname "$0")/.." && pwd -P)
mkdir -p "$2/apt/lists/partial" "$2/apt/archives/partial"
dir=$(cd "$2" && pwd -P)
root=$dir/root
# Checkouts may share the folder: while one makes the root, the others wait for it.
exec 9>"$dir/lock"
flock 9
[ -f "$dir/apt/status" ] || : >"$dir/apt/status"
# This system's sources and keys, read for ARCH alone, into the private state; for another
# release, its main archive at this system's Debian mirror.
sources=""
if [ -n "$release" ]; then
    # shellcheck disable=SC2016 # apt's own format, not the shell's
    mirror=$(apt-get indextargets --format '$(REPO_URI)' 'Created-By: Packages' |
        grep -m1 '/debian/$')
    # Debian 13 names its keyring .pgp.
    keyring=/usr/share/keyrings/debian-archive-keyring.gpg
    [ -e "$keyring" ] || keyring=/usr/share/keyrings/debian-archive-keyring.pgp
    echo "deb [signed-by=$keyring] $mirror $release main" >"$dir/apt/sources.list"
    sources="Dir::Etc::SourceList \"$dir/apt/sources.list\"; Dir::Etc::SourceParts \"/dev/null\";"
fi
cat >"$dir/apt/apt.conf" <<CONF
APT::Architecture "$arch";
APT::Architectures { "$arch"; };
APT::Install-Recommends "false";
Dir::State "$dir/apt";
Dir::State::status "$dir/apt/status";
Dir::Cache "$dir/apt";
Dir::Cache::archives "$dir/apt/archives";
Dir::Etc::Preferences "/dev/null";
Dir::Etc::PreferencesParts "/dev/null";
$sources
CONF
# Where apt's download user cannot reach the folder (under /root), root downloads, as apt would,
# but without saying so for every package.
[ "$(id -u)" -ne 0 ] || echo 'APT::Sandbox::User "root";' >>"$dir/apt/apt.conf"
export APT_CONFIG="$dir/apt/apt.conf"
packages=$("$src/tools/install-deps.sh" --list "$group")
apt-get update -qq || [ -f "$root/.made" ]
case "$group" in
    *play-root)
        required=$(apt-cache dumpavail | awk '/^Package: /{name=$2}
            /^Priority: required/{print name}' | sort -u)
        packages="$packages $(echo "$required" | tr '\n' ' ')"
        ;;
esac
# What the root is made of: the packages asked for, from the package lists that apt last read,
# which change with the release and with any package's new version.
made="$packages $(cat "$dir"/apt/lists/*_Packages* | sha256sum | cut -d' ' -f1)"
if [ "$(cat "$root/.made" 2>/dev/null)" = "$made" ]; then
    exit 0
fi

echo "Making the $arch root in $root"
rm -rf "$root" "$dir/apt/archives"/*.deb
mkdir -p "$root/DEBIAN"
# shellcheck disable=SC2086 # a list of packages
apt-get install -y -qq --download-only $packages >/dev/null
control=$dir/apt/control
for deb in "$dir"/apt/archives/*.deb; do
    dpkg-deb -x "$deb" "$root"
    rm -rf "$control"
    dpkg-deb -e "$deb" "$control"
    for file in symbols shlibs; do
        [ -f "$control/$file" ] && cat "$control/$file" >>"$root/DEBIAN/$file"
    done
done
rm -rf "$control" "$dir/apt/archives"/*.deb
# /usr merged, as debootstrap and every Debian since 12 make it: what the packages put in /bin,
# /lib and /sbin lies in /usr, and those are links to it. A program that QEMU plays in the root
# then finds each library of the root by either name, not this system's of the same name.
for link in bin lib lib64 sbin; do
    if [ -d "$root/$link" ] && [ ! -L "$root/$link" ]; then
        mkdir -p "$root/usr/$link"
        cp -a "$root/$link/." "$root/usr/$link/"
        rm -rf "${root:?}/$link"
    fi
    [ -e "$root/usr/$link" ] && ln -sfn "usr/$link" "$root/$link"
done
# A link to a file by its absolute name (Debian 11's /lib64/ld-linux-x86-64.so.2) leads to that
# file in the root, wherever the root lies.
find "$root" -type l -lname '/*' | while read -r link; do
    ln -sfn "$(realpath -m --relative-to="$(dirname "$link")" "$root$(readlink "$link")")" "$link"
done
echo "$made" >"$root/.made"
