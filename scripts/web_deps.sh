#!/usr/bin/env bash
# Builds the libraries the browser build links against (SDL2, SDL2_mixer, libpng, zlib, pixman) from
# Debian's source packages with emcc, as static libraries, into a cache folder outside the clone keyed by
# their versions, the compiler's and this script's: a second clone or a rebuild finds them there. Prints the
# install prefix on stdout.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
jobs=${SANDBAG_JOBS:-6}
packages=(zlib libpng1.6 pixman libsdl2 libsdl2-mixer)

# The source package versions apt would fetch, the compiler and this script make the key.
describe() {
  emcc --version | head -1
  for p in "${packages[@]}"; do apt-get source --print-uris "$p" 2>/dev/null | awk '/\.dsc/ { print $2 }'; done
  sha256sum "$here/web_deps.sh" | cut -c1-64
}
key=$(describe | sha256sum | cut -c1-16)
cache=${SANDBAG_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/sandbag-web}/$key
prefix=$cache/prefix
if [ -f "$cache/done" ]; then
  echo "$prefix"
  exit 0
fi

exec 3>&2  # our own lines; the libraries' chatter goes to a log below
log() { echo "web deps: $*" >&3; }
rm -rf "$cache.partial"
mkdir -p "$cache.partial/src" "$cache.partial/build"
work=$cache.partial
prefix_partial=$work/prefix
mkdir -p "$prefix_partial/include" "$prefix_partial/lib/pkgconfig"
exec 2>"$work/build.log"  # a failure shows its tail
trap 'status=$?; if [ $status -ne 0 ]; then exec 2>&3; tail -40 "$work/build.log" >&2; log "failed (whole log: $work/build.log)"; fi' EXIT

log "fetching ${packages[*]} (apt-get source) into $work/src"
srcdir() { find "$work/src" -maxdepth 1 -mindepth 1 -type d -name "$1-[0-9]*" | head -1; }
for p in "${packages[@]}"; do
  (cd "$work/src" && apt-get source -q "$p" >&2) && continue
  # A Debian diff can be missing from the mirror (pixman's is); the upstream tarball is enough for us.
  orig=$(find "$work/src" -maxdepth 1 -name "${p}_*.orig.tar.*" | head -1)
  [ -n "$orig" ] && [ -z "$(srcdir "$p")" ] || { log "cannot fetch the source of $p"; exit 1; }
  dir=$work/src/$p-$(basename "$orig" | sed 's/^[^_]*_\(.*\)\.orig\.tar\..*$/\1/')
  mkdir "$dir" && tar -xf "$orig" -C "$dir" --strip-components=1
done

export CFLAGS="-O2" CXXFLAGS="-O2"
export NODE_PATH=/usr/share/nodejs  # emcc's optimiser needs Debian's acorn
cmake_common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix_partial"
  -DCMAKE_PREFIX_PATH="$prefix_partial" -DCMAKE_FIND_ROOT_PATH="$prefix_partial" -DBUILD_SHARED_LIBS=OFF)

log "zlib"
z=$(srcdir zlib)
(cd "$z" && for f in adler32 compress crc32 deflate gzclose gzlib gzread gzwrite infback inffast inflate \
    inftrees trees uncompr zutil; do emcc -O2 -DHAVE_UNISTD_H -DHAVE_STDARG_H -c "$f.c" -o "$work/build/z_$f.o"; done)
emar rcs "$prefix_partial/lib/libz.a" "$work"/build/z_*.o
cp "$z/zlib.h" "$z/zconf.h" "$prefix_partial/include/"
version=$(sed -n 's/^#define ZLIB_VERSION "\(.*\)"/\1/p' "$z/zlib.h")
cat >"$prefix_partial/lib/pkgconfig/zlib.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: zlib
Description: zlib compression library
Version: $version
Libs: -L\${libdir} -lz
Cflags: -I\${includedir}
PC

log "libpng"
emcmake cmake -S "$(srcdir libpng1.6)" -B "$work/build/png" "${cmake_common[@]}" -DPNG_SHARED=OFF -DPNG_STATIC=ON \
  -DPNG_TESTS=OFF -DPNG_EXECUTABLES=OFF -DPNG_HARDWARE_OPTIMIZATIONS=OFF \
  -DZLIB_LIBRARY="$prefix_partial/lib/libz.a" -DZLIB_INCLUDE_DIR="$prefix_partial/include" >&2
cmake --build "$work/build/png" -j"$jobs" >&2
cmake --install "$work/build/png" >&2

log "pixman"
# Its meson build needs a cross file; the generic C path is a handful of files. It has no WebAssembly fast
# paths: compiled for wasm SIMD (every current browser has it; the page says so where it is missing), its
# general compositing loops take about a third less of the main thread.
px=$(srcdir pixman)
pv=$(sed -n "s/^ *version *: *'\([0-9.]*\)'.*/\1/p" "$px/meson.build" | head -1)
IFS=. read -r pmaj pmin pmic <<<"$pv"
sed -e "s/@PIXMAN_VERSION_MAJOR@/$pmaj/;s/@PIXMAN_VERSION_MINOR@/$pmin/;s/@PIXMAN_VERSION_MICRO@/$pmic/" \
  "$px/pixman/pixman-version.h.in" >"$work/build/pixman-version.h"
for f in "$px"/pixman/pixman*.c; do
  case $(basename "$f") in
    pixman-mmx.c|pixman-sse2.c|pixman-ssse3.c|pixman-arm-*.c|pixman-mips-*.c|pixman-vmx.c|pixman-region.c) continue ;;
  esac
  emcc -O2 -msimd128 -DPACKAGE='"pixman"' -DHAVE_BUILTIN_CLZ=1 -DPIXMAN_NO_TLS=1 -DHAVE_FLOAT128=0 \
    -I"$work/build" -I"$px/pixman" -c "$f" -o "$work/build/px_$(basename "$f" .c).o"
done
emar rcs "$prefix_partial/lib/libpixman-1.a" "$work"/build/px_*.o
mkdir -p "$prefix_partial/include/pixman-1"
cp "$px/pixman/pixman.h" "$work/build/pixman-version.h" "$prefix_partial/include/pixman-1/"
cat >"$prefix_partial/lib/pkgconfig/pixman-1.pc" <<PC
prefix=$prefix
libdir=\${prefix}/lib
includedir=\${prefix}/include
Name: Pixman
Description: The pixman library (version 1)
Version: $pv
Libs: -L\${libdir} -lpixman-1
Cflags: -I\${includedir}/pixman-1
PC

log "SDL2"
emcmake cmake -S "$(srcdir libsdl2)" -B "$work/build/sdl2" "${cmake_common[@]}" -DSDL_SHARED=OFF -DSDL_STATIC=ON \
  -DSDL_TEST=OFF -DSDL_PTHREADS=OFF -DSDL_THREADS=OFF >&2
cmake --build "$work/build/sdl2" -j"$jobs" >&2
cmake --install "$work/build/sdl2" >&2

log "SDL2_mixer (WAV only)"
emcmake cmake -S "$(srcdir libsdl2-mixer)" -B "$work/build/mixer" "${cmake_common[@]}" -DSDL2MIXER_SAMPLES=OFF \
  -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_DEPS_SHARED=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF \
  -DSDL2MIXER_MIDI=OFF -DSDL2MIXER_VORBIS=OFF -DSDL2MIXER_MP3=OFF -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF \
  -DSDL2MIXER_WAVPACK=OFF -DSDL2_DIR="$prefix_partial/lib/cmake/SDL2" >&2
cmake --build "$work/build/mixer" -j"$jobs" >&2
cmake --install "$work/build/mixer" >&2

# The game's JSON reader is header-only: the host's copy serves.
cp -r /usr/include/nlohmann "$prefix_partial/include/"

# pkg-config files name the prefix they were built in; point them at the final one.
grep -rl "$prefix_partial" "$prefix_partial" | xargs -r sed -i "s#$prefix_partial#$prefix#g"
rm -rf "$work/src" "$work/build"
exec 2>&3
touch "$work/done"
rm -rf "$cache"
mv "$work" "$cache"
log "built into $prefix"
echo "$prefix"
