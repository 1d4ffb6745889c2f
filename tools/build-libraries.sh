#!/bin/sh
# The libraries under the Windows game and the portable Linux one, built from their source
# archives after checking each against the sums kept beside this script: SDL 1.2.15 with Debian's
# patches, FreeType and SDL_ttf. For Windows SDL is SDL.dll (a player may replace it, as its LGPL
# asks) and the others static libraries that the game links in; for Linux all three are static
# libraries, compiled against the C library of ROOT (an older Debian's, cross/root.sh), and SDL
# loads X11 when it starts. The result is kept under CACHE_FOLDER, keyed by the sums, this script
# and the root, so a second build finds it ready.
# tools/build-libraries.sh windows ARCHIVE_FOLDER CACHE_FOLDER   (prints the libraries' folder)
# tools/build-libraries.sh linux ARCHIVE_FOLDER CACHE_FOLDER ROOT
# tools/build-libraries.sh --check ARCHIVE_FOLDER [SKIP_FILE]      (only checks the archives)
# Exit status 3: an archive is missing or not the one expected; with SKIP_FILE (a build for the
# tests, which then report themselves skipped), the reason is written there too and the status
# is 77.
set -eu
here=$(cd "$(dirname "$0")" && pwd -P)
target=$1
archives=$(realpath -m "$2")
skipFile=""
[ "$target" = --check ] && skipFile=${3:-}

# Where each archive comes from, for the one line that says it is missing.
origin() {
    case "$1" in
        libsdl1.2_*) echo "Debian's source package libsdl1.2 1.2.15+dfsg2-8," \
            "https://deb.debian.org/debian/pool/main/libs/libsdl1.2/" ;;
        freetype_*) echo "Debian's source package freetype 2.13.3+dfsg," \
            "https://deb.debian.org/debian/pool/main/f/freetype/" ;;
        SDL_ttf-*) echo "git archive of SDL_ttf's tag release-2.0.11," \
            "as the project's shared third-party folder holds it" ;;
    esac
}
refuse() {
    echo "zarn: $*" >&2
    [ -n "$skipFile" ] && { echo "zarn: $*" >"$skipFile"; exit 77; }
    exit 3
}
while read -r sum name; do
    if [ ! -f "$archives/$name" ]; then
        refuse "missing $archives/$name: get it from $(origin "$name")," \
            "or set ZARN_THIRD_PARTY to the folder that holds it"
    fi
    if [ "$(sha256sum <"$archives/$name" | cut -d' ' -f1)" != "$sum" ]; then
        refuse "$archives/$name is not the archive the build expects (SHA-256 $sum):" \
            "get it again from $(origin "$name")"
    fi
done <"$here/third-party.sha256"
[ "$target" = --check ] && exit 0
cache=$(realpath -m "$3")
# Checkouts may share the cache: while one builds the libraries, the others wait for them.
mkdir -p "$(dirname "$cache")"
exec 9>"$cache.lock"
flock 9

sysroot=""
rootMade=""
if [ "$target" = linux ]; then
    sysroot=$(realpath "$4")
    rootMade=$(cat "$sysroot/.made")
fi
key=$( (cat "$here/third-party.sha256" "$0" && echo "$target $rootMade") | sha256sum | cut -c1-16)
prefix=$cache/$key
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi
rm -rf "$cache" # libraries of other sources or another recipe
mkdir -p "$prefix/licences" "$cache/work"
work=$cache/work
jobs=$(nproc 2>/dev/null || echo 2)
# The same bytes from any folder at any time: no paths, no debugging information, no time stamps.
CFLAGS="-O2 -ffile-prefix-map=$work=."
if [ "$target" = windows ]; then
    host=x86_64-w64-mingw32
    # The win32 thread model: the posix one would add libwinpthread-1.dll.
    CC=$host-gcc-win32
    AR=$host-ar
else
    # The root's headers, C library and start files; what it lacks (FreeType's, SDL's own), none.
    CC="gcc --sysroot=$sysroot -B$sysroot/usr/lib/x86_64-linux-gnu/"
    CFLAGS="$CFLAGS -ffile-prefix-map=$sysroot="
    AR="ar"
fi
# Each library has its own log; on a failure, its end is shown.
run() {
    log=$work/$1.log
    shift
    "$@" >>"$log" 2>&1 || {
        tail -n 40 "$log" >&2
        echo "zarn: building the $target libraries failed: $*" >&2
        exit 1
    }
}
echo "Building SDL 1.2, FreeType and SDL_ttf for $target into $prefix" >&2

# SDL and FreeType side by side.
(
    cd "$work"
    run sdl tar xzf "$archives/libsdl1.2_1.2.15+dfsg2.orig.tar.gz"
    run sdl tar xJf "$archives/libsdl1.2_1.2.15+dfsg2-8.debian.tar.xz"
    # Debian's patches but one: it drops the -lSDLmain -mwindows that a Windows program needs.
    grep -v -e '^#' -e '^dont_propagate_lpthread.diff$' debian/patches/series \
        >"$prefix/sdl-patches.txt"
    while read -r patch; do
        run sdl patch -d SDL-1.2.15 -p1 --no-backup-if-mismatch -i "$work/debian/patches/$patch"
    done <"$prefix/sdl-patches.txt"
    cd SDL-1.2.15
    # The game draws in a window and reads the keyboard, the mouse and the pads: SDL leaves out
    # sound, CDs and OpenGL. It is built without its configure and libtool, which were half its
    # build's time: these are what its configure finds for the host and these options, as it
    # writes them into SDL_config.h, and the sources that its Makefile then compiles.
    found="SDL_HAS_64BIT_TYPE SDL_BYTEORDER=1234 HAVE_LIBC HAVE_SYS_TYPES_H HAVE_STDIO_H
        STDC_HEADERS HAVE_STDLIB_H HAVE_STDARG_H HAVE_MALLOC_H HAVE_MEMORY_H HAVE_STRING_H
        HAVE_STRINGS_H HAVE_INTTYPES_H HAVE_STDINT_H HAVE_CTYPE_H HAVE_MATH_H HAVE_SIGNAL_H
        HAVE_MALLOC HAVE_CALLOC HAVE_REALLOC HAVE_FREE HAVE_GETENV HAVE_PUTENV HAVE_QSORT HAVE_ABS
        HAVE_MEMSET HAVE_MEMCPY HAVE_MEMMOVE HAVE_STRLEN HAVE_STRDUP HAVE_STRCHR HAVE_STRRCHR
        HAVE_STRSTR HAVE_STRTOL HAVE_STRTOUL HAVE_STRTOLL HAVE_STRTOULL HAVE_ATOI HAVE_ATOF
        HAVE_STRCMP HAVE_STRNCMP HAVE_STRCASECMP HAVE_STRNCASECMP HAVE_SSCANF HAVE_SNPRINTF
        HAVE_VSNPRINTF HAVE_SETJMP SDL_AUDIO_DISABLED SDL_CDROM_DISABLED SDL_VIDEO_DRIVER_DUMMY
        SDL_VIDEO_DISABLE_SCREENSAVER SDL_ASSEMBLY_ROUTINES"
    sources="./src/*.c ./src/audio/*.c ./src/cdrom/*.c ./src/cpuinfo/*.c ./src/events/*.c
        ./src/file/*.c ./src/stdlib/*.c ./src/thread/*.c ./src/timer/*.c ./src/video/*.c
        ./src/joystick/*.c ./src/video/dummy/*.c ./src/cdrom/dummy/*.c"
    if [ "$target" = windows ]; then
        # GDI (SDL's windib driver), and the pads through winmm, as DirectX is left out.
        found="$found HAVE__STRREV HAVE__STRUPR HAVE__STRLWR HAVE_ITOA HAVE__LTOA HAVE__ULTOA
            HAVE__I64TOA HAVE__UI64TOA HAVE__STRICMP HAVE__STRNICMP SDL_JOYSTICK_WINMM
            SDL_LOADSO_WIN32 SDL_THREAD_WIN32 SDL_TIMER_WIN32 SDL_VIDEO_DRIVER_WINDIB"
        sources="$sources ./src/video/wincommon/*.c ./src/video/windib/*.c
            ./src/joystick/win32/*.c ./src/thread/win32/SDL_sysmutex.c
            ./src/thread/win32/SDL_syssem.c ./src/thread/win32/SDL_systhread.c
            ./src/thread/generic/SDL_syscond.c ./src/timer/win32/*.c ./src/loadso/win32/*.c"
        defines="-DDLL_EXPORT"
    else
        # X11, loaded when SDL starts, so that the game needs nothing of the system but the C
        # library; the pads through the kernel's evdev, as Debian's own SDL 1.2 reads them.
        found="$found HAVE_ALLOCA_H HAVE_ICONV_H HAVE_ALLOCA HAVE_UNSETENV HAVE_BCOPY HAVE_MEMCMP
            HAVE_STRTOD HAVE_ICONV HAVE_SIGACTION HAVE_SA_SIGACTION HAVE_NANOSLEEP HAVE_MPROTECT
            HAVE_SEM_TIMEDWAIT SDL_INPUT_LINUXEV SDL_JOYSTICK_LINUX SDL_LOADSO_DLOPEN
            SDL_THREAD_PTHREAD SDL_THREAD_PTHREAD_RECURSIVE_MUTEX SDL_TIMER_UNIX
            SDL_VIDEO_DRIVER_X11 SDL_VIDEO_DRIVER_X11_DYNAMIC=\"libX11.so.6\"
            SDL_VIDEO_DRIVER_X11_DYNAMIC_XEXT=\"libXext.so.6\""
        sources="$sources ./src/loadso/dlopen/*.c ./src/video/x11/*.c
            ./src/thread/pthread/SDL_systhread.c ./src/thread/pthread/SDL_syssem.c
            ./src/thread/pthread/SDL_sysmutex.c ./src/thread/pthread/SDL_syscond.c
            ./src/joystick/linux/*.c ./src/timer/unix/*.c"
        defines="-fvisibility=hidden -DXTHREADS -D_REENTRANT -DHAVE_LINUX_VERSION_H"
    fi
    # Xlib declares _XData32's data const since 1.5; SDL 1.2.15's own declaration, which only its
    # loading of X11 at run time reads, predates that.
    if [ "$target" = linux ]; then
        run sdl sed -i '/_XData32/s/register long/register const long/' src/video/x11/SDL_x11sym.h
    fi
    sedDefines=$(for name in $found; do
        value=${name#*=}
        [ "$value" = "$name" ] && value=1
        echo "s/^#undef ${name%%=*}\$/#define ${name%%=*} $value/"
    done)
    sed -e "$sedDefines" -e 's|^#undef .*|/* & */|' include/SDL_config.h.in >include/SDL_config.h
    # shellcheck disable=SC2086 # lists of files
    sources=$(printf '%s\n' $sources)
    mkdir -p "$prefix/bin" "$prefix/lib" "$prefix/include/SDL"
    # GCC writes each object into this folder, named after its source.
    # shellcheck disable=SC2086 # $CC, $CFLAGS and $defines are lists of words
    echo "$sources" | run sdl xargs -P "$jobs" -n 8 $CC $CFLAGS -Iinclude -D_GNU_SOURCE=1 \
        $defines -c
    objects=$(echo "$sources" | sed 's|.*/\(.*\)\.c$|\1.o|')
    if [ "$target" = windows ]; then
        run sdl "$host-windres" src/main/win32/version.rc -o version.o
        # A name without the folder: the base address that ld picks for the DLL comes from it.
        # shellcheck disable=SC2086 # a list of files
        run sdl $CC -shared -s -Wl,--no-insert-timestamp,--enable-auto-image-base $objects \
            version.o -luser32 -lgdi32 -lwinmm -o SDL.dll -Wl,--out-implib,libSDL.dll.a
        cp SDL.dll "$prefix/bin/"
        cp libSDL.dll.a "$prefix/lib/"
    else
        # shellcheck disable=SC2086 # a list of files
        run sdl $AR rcD "$prefix/lib/libSDL.a" $objects
    fi
    for header in $(sed -n 's/^HDRS = //p' Makefile.in) SDL_config.h; do
        cp "include/$header" "$prefix/include/SDL/"
    done
    cp COPYING "$prefix/licences/SDL-COPYING.txt"
) &
sdl=$!
(
    cd "$work"
    run freetype tar xJf "$archives/freetype_2.13.3+dfsg.orig.tar.xz"
    cd freetype-2.13.3
    # The game draws one TrueType font in one colour: FreeType keeps its TrueType driver, the
    # autohinter and the renderers, and leaves out the readers of other font formats, which only
    # a damaged or hostile font file would reach. Built as FreeType's docs/INSTALL.ANY says, one
    # file a module, without its configure: two thirds of the time its own build takes.
    mkdir -p zarn "$prefix/lib" "$prefix/include/freetype2"
    cat >zarn/ftmodule.h <<'MODULES'
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Module_Class, autofit_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
FT_USE_MODULE( FT_Renderer_Class, ft_raster1_renderer_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
MODULES
    system=src/base
    [ "$target" = windows ] && system=builds/windows
    for source in $system/ftsystem.c $system/ftdebug.c src/base/ftinit.c \
        src/base/ftbase.c src/truetype/truetype.c src/sfnt/sfnt.c src/autofit/autofit.c \
        src/smooth/smooth.c src/raster/raster.c src/gzip/ftgzip.c src/psnames/psnames.c \
        $(sed -n 's/^BASE_EXTENSIONS += \(.*\)$/src\/base\/\1/p' modules.cfg); do
        # shellcheck disable=SC2086 # $CC and $CFLAGS are lists of words
        run freetype $CC $CFLAGS -DFT2_BUILD_LIBRARY -DFT_CONFIG_MODULES_H='<ftmodule.h>' \
            -Izarn -Iinclude -c "$source" -o "zarn/$(basename "$source" .c).o"
    done
    run freetype $AR rcD "$prefix/lib/libfreetype.a" zarn/*.o
    cp -R include/ft2build.h include/freetype "$prefix/include/freetype2/"
    cp docs/FTL.TXT "$prefix/licences/FreeType-FTL.txt"
) &
freetype=$!
status=0
wait "$sdl" || status=$?
wait "$freetype" || status=$?
[ "$status" -eq 0 ] || exit "$status"

# SDL_ttf is one source file; its configure would look for the host's freetype-config.
cd "$work"
run sdl_ttf tar xzf "$archives/SDL_ttf-2.0.11.tar.gz"
cd SDL_ttf-2.0.11
# shellcheck disable=SC2086 # $CC and $CFLAGS are lists of words
run sdl_ttf $CC $CFLAGS -c SDL_ttf.c -I"$prefix/include/SDL" -I"$prefix/include/freetype2" \
    -o SDL_ttf.o
run sdl_ttf $AR rcD "$prefix/lib/libSDL_ttf.a" SDL_ttf.o
cp SDL_ttf.h "$prefix/include/SDL/"
cp COPYING "$prefix/licences/SDL_ttf-COPYING.txt"

rm -rf "$work"
touch "$prefix/.complete"
echo "$prefix"
