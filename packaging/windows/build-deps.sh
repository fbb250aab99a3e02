#!/bin/sh
# Cross-builds the libraries the Windows program needs from Debian's source
# packages, into DEPS/prefix. Each library is built once: a stamp in DEPS
# marks it done, so a second run only checks.
#   build-deps.sh DEPS JOBS [qt]
# With "qt" it also builds qtbase (Core, Gui, Widgets, Test and the windows
# platform plugin), niced, since it takes the longest.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$1"
deps=$(cd "$1" && pwd)
jobs=$2
prefix=$deps/prefix
src=$deps/src
toolchain="-DCMAKE_TOOLCHAIN_FILE=$here/mingw-w64.cmake -DCOLGROUP_WINDOWS_DEPS=$prefix"
mkdir -p "$prefix/lib/pkgconfig" "$prefix/include"

packages="libxlsxwriter dxflib googletest nlohmann-json3"
[ "${3-}" = qt ] && packages="$packages qt6-base"
"$here/fetch-sources.sh" "$src" $packages

# cmake_lib NAME SOURCE [OPTION...]: a CMake project, configured, built and installed.
cmake_lib() {
  name=$1 source=$2
  shift 2
  [ -f "$deps/$name.done" ] && return 0
  cmake -G Ninja -S "$source" -B "$deps/build-$name" $toolchain -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$prefix" "$@"
  cmake --build "$deps/build-$name" -j "$jobs"
  cmake --install "$deps/build-$name"
  touch "$deps/$name.done"
}

cmake_lib xlsxwriter "$src"/libxlsxwriter-*/ -DBUILD_SHARED_LIBS=OFF -DUSE_SYSTEM_MINIZIP=OFF \
  -DZLIB_USE_STATIC_LIBS=ON -DZLIB_LIBRARY=/usr/x86_64-w64-mingw32/lib/libz.a
cmake_lib googletest "$src"/googletest-*/ -DBUILD_SHARED_LIBS=OFF -Dgtest_disable_pthreads=OFF
cmake_lib nlohmann-json "$src"/nlohmann-json3-*/ -DJSON_BuildTests=OFF -DJSON_Install=ON

# dxflib ships no build of its own that cross-builds: its sources become one
# static library with a pkg-config file as Debian's package has.
if [ ! -f "$deps/dxflib.done" ]; then
  d=$(echo "$src"/dxflib-*/)
  mkdir -p "$deps/build-dxflib" "$prefix/include/dxflib"
  for f in "$d"src/*.cpp; do
    x86_64-w64-mingw32-g++-posix -O2 -c "$f" -o "$deps/build-dxflib/$(basename "$f" .cpp).o" &
  done
  wait
  rm -f "$prefix/lib/libdxflib.a"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libdxflib.a" "$deps"/build-dxflib/*.o
  cp "$d"src/*.h "$prefix/include/dxflib/"
  printf 'prefix=%s\nName: dxflib\nDescription: DXF reading and writing\nVersion: 3.26.4\nLibs: -L${prefix}/lib -ldxflib\nCflags: -I${prefix}/include/dxflib\n' \
    "$prefix" >"$prefix/lib/pkgconfig/dxflib.pc"
  touch "$deps/dxflib.done"
fi

[ "${3-}" = qt ] || exit 0
# qtbase 6.4.2 for MinGW: the host's Qt of the same version gives moc, rcc
# and uic. Dynamic OpenGL has to be refused twice (feature and input), and
# the tablet events need a Windows header Debian's MinGW lacks.
if [ ! -f "$deps/qtbase.done" ]; then
  qtjobs=$((jobs < 8 ? jobs : 8))
  nice -n 10 cmake -G Ninja -S "$src"/qt6-base-*/ -B "$deps/build-qtbase" $toolchain \
    -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(gcc -dumpmachine)/cmake \
    -DQT_QMAKE_TARGET_MKSPEC=win32-g++ -DBUILD_SHARED_LIBS=ON \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF \
    -DFEATURE_opengl=OFF -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_icu=OFF \
    -DFEATURE_zstd=OFF -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_tabletevent=OFF \
    -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF -DFEATURE_system_zlib=OFF \
    -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF -DFEATURE_system_harfbuzz=OFF \
    -DFEATURE_system_pcre2=OFF -DFEATURE_system_doubleconversion=OFF
  nice -n 10 cmake --build "$deps/build-qtbase" -j "$qtjobs"
  cmake --install "$deps/build-qtbase"
  touch "$deps/qtbase.done"
fi
