#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the programs for 64-bit Windows on this Debian machine and packs them
# into build/windows/whirlan-windows-x86_64.zip and the installer
# build/windows/whirlan-setup-VERSION-x86_64.exe; with --test it also runs the
# test suite of the Windows build under Wine, and installs, starts and
# uninstalls the installer's copy in a Wine of its own.
#
# Qt for Windows is cross-built from Debian's own source packages of the host's
# Qt version, so the Windows programs use the same Qt as the Linux ones. That
# build takes minutes; it goes into a cache folder outside the clone
# ($WHIRLAN_WINDOWS_CACHE, by default ~/.cache/whirlan-windows) and the next
# run reuses it as long as the Qt version, the compiler and the Qt options
# below are the same.
set -euo pipefail

usage() {
  cat <<'EOF'
usage: scripts/build-windows.sh [--test] [--jobs N]
       scripts/build-windows.sh --qt-cached
  --test       also run the test suite of the Windows build under Wine
  --jobs N     parallel compile jobs (default: the cores, at most 8)
  --qt-cached  build nothing; exit 0 when Qt for Windows is in the cache
               (the next build takes minutes), 1 when it would be built
EOF
}

run_tests=false
only_ask_cache=false
jobs=$(nproc)
[ "$jobs" -gt 8 ] && jobs=8
while [ $# -gt 0 ]; do
  case "$1" in
    --test) run_tests=true ;;
    --qt-cached) only_ask_cache=true ;;
    --jobs) jobs=${2:?--jobs needs a number}; shift ;;
    -h | --help) usage; exit 0 ;;
    *) usage >&2; exit 2 ;;
  esac
  shift
done

repo=$(cd "$(dirname "$0")/.." && pwd)
cache=${WHIRLAN_WINDOWS_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/whirlan-windows}
out=$repo/build/windows
triplet=x86_64-w64-mingw32
say() { echo "build-windows: $*" >&2; }
# Runs a build step with its output in the log file $1; shows the log's end
# when the step fails.
logged() {
  local log=$1; shift
  if ! "$@" >"$log" 2>&1; then
    tail -n 30 "$log" >&2
    say "failed; the whole output is in $log"
    return 1
  fi
}
started=$SECONDS

# --- What the build needs, from Debian's archive --------------------------
bash "$repo/scripts/setup.sh" \
  g++-mingw-w64-x86-64-posix gcc-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 \
  wine wine64 dpkg-dev xz-utils zip unzip ca-certificates nsis icoutils

# --- The Qt sources of the host's Qt version --------------------------------
# The version of the Qt the Linux build uses; its tools (moc, rcc, uic) are the
# host tools of the cross build, so the Windows Qt must be the same version.
host_qt_source_version=$(dpkg-query -W -f='${source:Version}' qt6-base-dev)
qt_version=${host_qt_source_version#*:}
qt_version=${qt_version%-*}
qt_version=${qt_version%%+*}
serialport_source_version=$(dpkg-query -W -f='${source:Version}' libqt6serialport6)

# Fetches the sources of Qt base and Qt SerialPort into the cache, sets
# qtbase_src and serialport_src.
fetch_qt_sources() {
  # A private apt configuration that reads the system's own sources as deb-src
  # entries, so the system's apt configuration stays as it is and this script
  # names no host. Only the entries of this Debian release are taken: a
  # third-party repository rarely serves sources.
  apt_dir=$cache/apt
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial"
  codename=$(. /etc/os-release && echo "${VERSION_CODENAME:?no VERSION_CODENAME in /etc/os-release}")
  private_sources=$apt_dir/sources.list.d/system-as-deb-src.sources
  : >"$private_sources"
  for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    awk -v codename="$codename" '
      function flush(i) {
        if (n && is_deb && this_release && enabled)
          { for (i = 1; i <= n; i++) print lines[i]; print "" }
        n = 0; is_deb = 0; this_release = 0; enabled = 1
      }
      BEGIN { enabled = 1 }
      /^[ \t]*#/ { next }
      /^[ \t]*$/ { flush(); next }
      tolower($1) == "types:" {
        for (i = 2; i <= NF; i++) if ($i == "deb") is_deb = 1
        lines[++n] = "Types: deb-src"; next
      }
      tolower($1) == "suites:" {
        for (i = 2; i <= NF; i++)
          if ($i == codename || index($i, codename "-") == 1) this_release = 1
      }
      tolower($1) == "enabled:" && tolower($2) == "no" { enabled = 0 }
      { lines[++n] = $0 }
      END { flush() }' "$f" >>"$private_sources"
  done
  for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    # deb [options] URI suite components: the suite is the third field, or the
    # fourth when options stand in brackets.
    awk -v codename="$codename" '
      $1 == "deb" {
        s = 1
        if ($2 ~ /^\[/) { s = 2; while (s < NF && $s !~ /\]$/) s++ }
        suite = $(s + 2)
        if (suite == codename || index(suite, codename "-") == 1) { sub(/^deb/, "deb-src"); print }
      }' "$f" \
      >"$apt_dir/sources.list.d/system-as-deb-src-$(basename "$f" .list).list"
  done
  if ! grep -q . "$apt_dir"/sources.list.d/*; then
    say "no apt source of Debian $codename found in /etc/apt to take the Qt sources from"
    exit 1
  fi
  apt_options=(
    -o Dir::Etc::SourceList=/dev/null
    -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
    -o "Dir::State::Lists=$apt_dir/lists"
    -o "Dir::Cache=$apt_dir/cache"
  )
  # As root apt downloads as the user _apt, which cannot enter a private cache
  # folder in root's home.
  [ "$(id -u)" -eq 0 ] && apt_options+=(-o APT::Sandbox::User=root)
  private_apt() { apt-get -qq "${apt_options[@]}" "$@"; }
  apt_lists_fetched=false

  # Unpacks Debian's source package $1 at version $2 into the folder $3 (in the
  # cache); returns non-zero when the archive does not serve it.
  fetch_source() {
    local package=$1 version=$2 into=$3
    [ -d "$into" ] && return 0
    if ! $apt_lists_fetched; then
      say "reading the source lists of the system's apt sources"
      private_apt update || return 1
      apt_lists_fetched=true
    fi
    local work
    work=$(mktemp -d "$cache/src/fetch.XXXXXX")
    say "fetching Debian's source package $package $version"
    if (cd "$work" && private_apt source "$package=$version" >"$cache/src/fetch-$package.log" 2>&1); then
      local unpacked
      unpacked=$(find "$work" -mindepth 1 -maxdepth 1 -type d | head -n 1)
      mv "$unpacked" "$into"
      rm -rf "$work"
      return 0
    fi
    rm -rf "$work"
    say "the archive does not serve $package $version (see $cache/src/fetch-$package.log)"
    return 1
}

mkdir -p "$cache/src"
qtbase_src=$cache/src/qtbase-$host_qt_source_version
if ! fetch_source qt6-base "$host_qt_source_version" "$qtbase_src"; then
  say "apt-get source qt6-base=$host_qt_source_version failed; Qt for Windows cannot be built"
  exit 1
fi
serialport_src=$cache/src/qtserialport-$serialport_source_version
if ! fetch_source qt6-serialport "$serialport_source_version" "$serialport_src"; then
  # The project's shared folder lies beside the clone; a git worktree finds it
  # beside the clone it was made from.
  tarball_name=qtserialport-everywhere-src-$qt_version.tar.xz
  main_clone=$(dirname "$(git -C "$repo" rev-parse --path-format=absolute --git-common-dir 2>/dev/null || echo "$repo/.git")")
  tarball=
  for candidate in "$repo/../shared/third-party/$tarball_name" "$main_clone/../shared/third-party/$tarball_name"; do
    if [ -f "$candidate" ]; then tarball=$candidate; break; fi
  done
  if [ -z "$tarball" ]; then
    say "neither Debian's qt6-serialport source nor ../shared/third-party/$tarball_name beside the clone is at hand"
    exit 1
  fi
  say "using $tarball for Qt SerialPort"
  serialport_src=$cache/src/qtserialport-everywhere-src-$qt_version
  [ -d "$serialport_src" ] || tar -xJf "$tarball" -C "$cache/src"
fi
}

# --- Qt for Windows, cross-built once into the cache ------------------------
# Only what the programs and the tests use: Core, Gui, Widgets, Test and
# SerialPort, the Windows and offscreen platform plugins and the image
# readers, with the libraries Qt bundles so that the DLLs need nothing else.
qt_options=(
  -DCMAKE_BUILD_TYPE=Release
  -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_xml=OFF
  -DFEATURE_printsupport=OFF -DFEATURE_concurrent=OFF
  # The windows draw with the raster engine: no Vulkan, and no Direct2D
  # platform (a second build of the Windows platform). OpenGL stays: Qt
  # 6.4's Windows platform does not build without it.
  -DFEATURE_vulkan=OFF -DFEATURE_direct2d=OFF
  -DFEATURE_jpeg=ON -DFEATURE_gif=ON -DFEATURE_png=ON
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_freetype=ON -DFEATURE_system_freetype=OFF
  -DFEATURE_harfbuzz=ON -DFEATURE_system_harfbuzz=OFF -DFEATURE_pcre2=ON -DFEATURE_system_pcre2=OFF
  # Debian's source leaves out the Wintab header the tablet support needs, and
  # MinGW-w64 has no dwrite_3.h.
  -DFEATURE_tabletevent=OFF -DFEATURE_directwrite3=OFF
)
compiler_version=$($triplet-g++-posix --version | head -n 1)
qt_key=$(printf '%s\n' "$host_qt_source_version" "$serialport_source_version" "$compiler_version" \
  "${qt_options[@]}" | cat - "$repo/cmake/mingw-w64-x86_64.cmake" | sha256sum | cut -c1-12)
qt_prefix=$cache/qt-$qt_version-$triplet-$qt_key
if $only_ask_cache; then
  [ -f "$qt_prefix/.complete" ] && exit 0
  exit 1
fi
if [ ! -f "$qt_prefix/.complete" ]; then
  qt_started=$SECONDS
  fetch_qt_sources
  rm -rf "$qt_prefix" "$cache/build"
  mkdir -p "$qt_prefix/licenses" "$cache/build"
  # Qt is under the LGPL: its licence texts travel with its DLLs.
  cp "$qtbase_src"/LICENSES/* "$qt_prefix/licenses/"
  # The installed Qt's qt.toolchain.cmake loads this toolchain file again for
  # every project built with it, so it is kept beside that Qt, not in the clone.
  cp "$repo/cmake/mingw-w64-x86_64.cmake" "$qt_prefix/mingw-w64-x86_64.cmake"
  say "cross-building Qt $qt_version base for Windows with $jobs jobs (a few minutes)"
  logged "$cache/qtbase-configure.log" cmake -S "$qtbase_src" -B "$cache/build/qtbase" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/mingw-w64-x86_64.cmake" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    -DCMAKE_INSTALL_PREFIX="$qt_prefix" "${qt_options[@]}"
  logged "$cache/qtbase-build.log" cmake --build "$cache/build/qtbase" -j "$jobs"
  logged "$cache/qtbase-install.log" cmake --install "$cache/build/qtbase"
  say "cross-building Qt SerialPort $qt_version for Windows"
  logged "$cache/qtserialport-configure.log" cmake -S "$serialport_src" -B "$cache/build/qtserialport" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
    -DCMAKE_BUILD_TYPE=Release -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF
  logged "$cache/qtserialport-build.log" cmake --build "$cache/build/qtserialport" -j "$jobs"
  logged "$cache/qtserialport-install.log" cmake --install "$cache/build/qtserialport"
  rm -rf "$cache/build"
  touch "$qt_prefix/.complete"
  say "Qt for Windows built in $((SECONDS - qt_started)) s into $qt_prefix"
else
  say "using Qt for Windows from $qt_prefix"
fi

# --- The programs for Windows ----------------------------------------------
# Qt's own toolchain file finds the cross-built Qt and the host tools; it loads
# the clone's MinGW-w64 toolchain file for the compiler.
build=$out/build
say "building the programs for Windows"
mkdir -p "$out"
logged "$out/configure.log" cmake -S "$repo" -B "$build" -G Ninja \
  -DCMAKE_TOOLCHAIN_FILE="$qt_prefix/lib/cmake/Qt6/qt.toolchain.cmake" \
  -DQT_CHAINLOAD_TOOLCHAIN_FILE="$repo/cmake/mingw-w64-x86_64.cmake" \
  -DCMAKE_BUILD_TYPE=Release -DWHIRLAN_BUILD_BENCH=OFF \
  -DWHIRLAN_BUILD_TESTS="$($run_tests && echo ON || echo OFF)"
logged "$out/build.log" cmake --build "$build" -j "$jobs"

# --- The zip: the programs with everything they load ------------------------
mingw_runtime_dirs=(
  "$(dirname "$($triplet-g++-posix -print-file-name=libstdc++-6.dll)")"
  "$(dirname "$($triplet-g++-posix -print-file-name=libwinpthread-1.dll)")"
)
dll_dirs=("$qt_prefix/bin" "${mingw_runtime_dirs[@]}")

# Copies into $1 every DLL that the given programs and plugins import, and the
# DLLs those import, from the cross-built Qt and the compiler's runtime; the
# system's own DLLs are not among them and stay out.
copy_imported_dlls() {
  local into=$1; shift
  local pending=("$@") file dll dir
  while [ ${#pending[@]} -gt 0 ]; do
    file=${pending[0]}
    pending=("${pending[@]:1}")
    while read -r dll; do
      [ -f "$into/$dll" ] && continue
      for dir in "${dll_dirs[@]}"; do
        if [ -f "$dir/$dll" ]; then
          cp "$dir/$dll" "$into/"
          pending+=("$into/$dll")
          break
        fi
      done
    done < <($triplet-objdump -p "$file" | sed -n 's/^\s*DLL Name: //p')
  done
}

package=whirlan-windows-x86_64
stage=$out/$package
debug=$out/debug
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
installer=whirlan-setup-$version-x86_64.exe
rm -rf "$stage" "$debug" "$out/$package.zip" "$out"/whirlan-setup-*.exe
mkdir -p "$stage" "$debug"
cp "$build"/bin/*.exe "$build"/bin/*.com "$build/bin/whitebmp.bmp" "$stage/"
# The plugins the programs load: the window system, the offscreen platform
# the converter draws on, the native style and the image readers for tracing
# photographs.
plugins=(platforms/qwindows.dll platforms/qoffscreen.dll styles/qwindowsvistastyle.dll
  imageformats/qjpeg.dll imageformats/qgif.dll)
for plugin in "${plugins[@]}"; do
  mkdir -p "$stage/$(dirname "$plugin")"
  cp "$qt_prefix/plugins/$plugin" "$stage/$plugin"
done
copy_imported_dlls "$stage" "$stage"/*.exe "$stage"/*.com "${plugins[@]/#/$stage/}"

# Qt's own texts (the undo stack's "Undo %1", the boxes' buttons) in the
# languages the programs speak: the cross-built Qt has no catalogues, so
# Debian's of this very Qt version (qt6-translations-l10n) go into
# translations/ beside the programs, where they look for them, and beside the
# test programs.
qt_catalogues=()
for ts in "$repo"/resources/translations/whirlan_*.ts; do
  language=${ts##*/whirlan_}
  catalogue=/usr/share/qt6/translations/qtbase_${language%.ts}.qm
  [ -f "$catalogue" ] || { say "Qt's catalogue $catalogue is missing (qt6-translations-l10n)"; exit 1; }
  qt_catalogues+=("$catalogue")
done
for folder in "$stage" "$build/bin" "$build/tests"; do
  mkdir -p "$folder/translations"
  cp "${qt_catalogues[@]}" "$folder/translations/"
done

# What ships is stripped, half the download; the debug information stays in
# the build folder, in debug/NAME.debug, which the shipped file names (a GNU
# debug link) so a debugger pointed at that folder finds it.
while IFS= read -r -d '' binary; do
  name=${binary#"$stage"/}
  if $triplet-objdump -h "$binary" | grep -q ' \.debug_'; then
    mkdir -p "$debug/$(dirname "$name")"
    $triplet-objcopy --only-keep-debug "$binary" "$debug/$name.debug"
    $triplet-strip --strip-all "$binary"
    (cd "$debug/$(dirname "$name")" && $triplet-objcopy --add-gnu-debuglink="$(basename "$name").debug" "$binary")
  else
    $triplet-strip --strip-all "$binary"
  fi
done < <(find "$stage" -type f \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) -print0)

# The manual, where F1 looks beside the program, and the documents its links
# name, with their pictures: docs/ as the Linux installation has it.
mkdir -p "$stage/docs"
cp "$repo"/docs/*.md "$repo"/docs/*.png "$stage/docs/"
cp "$repo/README.md" "$stage/README.md"
cp "$repo/COPYING" "$stage/COPYING.txt"
mkdir -p "$stage/licenses/qt"
cp "$qt_prefix"/licenses/* "$stage/licenses/qt/"
(cd "$out" && zip -qr "$package.zip" "$package")
say "made $out/$package.zip ($(du -k "$out/$package.zip" | cut -f1) KiB)"

# --- The installer -----------------------------------------------------------
# The same files as the zip; the uninstaller removes each by name, then the
# folders that are left empty, deepest first.
nsis=$out/nsis
rm -rf "$nsis"
mkdir -p "$nsis"
windows_path() { printf '%s' "${1//\//\\}"; }
(
  cd "$stage"
  find . -mindepth 1 -type d | sed 's|^\./||' | sort | while IFS= read -r dir; do
    printf 'CreateDirectory "$INSTDIR\\%s"\n' "$(windows_path "$dir")"
  done
  find . -type f | sed 's|^\./||' | sort | while IFS= read -r file; do
    printf 'File "/oname=%s" "%s"\n' "$(windows_path "$file")" "$stage/$file"
  done
) >"$nsis/files.nsh"
(
  cd "$stage"
  find . -type f | sed 's|^\./||' | sort | while IFS= read -r file; do
    printf 'Delete "$INSTDIR\\%s"\n' "$(windows_path "$file")"
  done
  find . -mindepth 1 -type d | sed 's|^\./||' | sort -r | while IFS= read -r dir; do
    printf 'RMDir "$INSTDIR\\%s"\n' "$(windows_path "$dir")"
  done
) >"$nsis/unfiles.nsh"
logged "$out/installer.log" makensis -V3 -NOCD \
  "-DVERSION=$version" "-DVERSION4=$(echo "$version.0.0.0" | cut -d. -f1-4)" "-DOUTFILE=$out/$installer" "-DICON=$build/windows/whirlan.ico" \
  "-DFILES=$nsis/files.nsh" "-DUNFILES=$nsis/unfiles.nsh" "$repo/windows/installer.nsi"
say "made $out/$installer ($(du -k "$out/$installer" | cut -f1) KiB) in $((SECONDS - started)) s"

$run_tests || exit 0

# --- The tests under Wine ---------------------------------------------------
# A Wine prefix of our own in the cache; Wine's first start sets it up.
export WINEPREFIX=$cache/wine
export WINEDEBUG=-all
# No prompts to install Wine's .NET and HTML engines: nothing here uses them.
# winemenubuilder would copy the installer's Start-menu entries and file types
# into this machine's own desktop menus.
export WINEDLLOVERRIDES="mscoree=;mshtml=;winemenubuilder.exe=d"
if [ ! -f "$WINEPREFIX/system.reg" ]; then
  say "setting up the Wine prefix $WINEPREFIX"
  wine wineboot --init >/dev/null 2>&1
  wineserver --wait
fi
# The test programs find the Qt and runtime DLLs through Wine's search path,
# the plugins beside Qt's DLLs.
wine_path=
for dir in "${dll_dirs[@]}"; do
  wine_path+="$(winepath -w "$dir" 2>/dev/null);"
done
export WINEPATH=$wine_path
# Wine hands the programs no variable of the Linux side that begins with QT_
# (they would be meant for the Linux Qt); one prefixed with WINE reaches them
# without the prefix. Qt Test writes its results to the Windows debug channel
# unless stderr logging is forced.
export WINEQT_QPA_PLATFORM=offscreen WINEQT_FORCE_STDERR_LOGGING=1
# The fonts the Linux tests measure texts in (fonts-liberation2), so the
# windows lay out alike on both.
WINEQT_QPA_FONTDIR=$(winepath -w /usr/share/fonts/truetype/liberation2)
export WINEQT_QPA_FONTDIR

# Wine's windows need an X display even for the offscreen platform: Qt's event
# loop runs on a hidden window.
with_display=()
if [ -z "${DISPLAY:-}" ]; then
  with_display=(xvfb-run -a -s "-screen 0 1280x1024x24")
fi
say "running the test suite under Wine"
status=0
(cd "$build" && "${with_display[@]}" ctest --output-on-failure -j "$jobs") || status=$?

# --- The zip's programs against the Linux ones ------------------------------
# The simulator and the reference editor are Linux programs, built here.
host=$out/host
logged "$out/host-configure.log" cmake -S "$repo" -B "$host" -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DWHIRLAN_BUILD_TESTS=OFF -DWHIRLAN_BUILD_BENCH=OFF
logged "$out/host-build.log" cmake --build "$host" -j "$jobs" --target whirlan whirlan-convert whirlan-displaysim
checks=$out/checks
rm -rf "$checks"
mkdir -p "$checks"
# From here on the zip's programs run as a user runs them, with only what the
# zip holds.
unset WINEPATH

# The converter from the zip draws what the Linux converter draws.
say "whirlan-convert.exe render against the Linux converter's"
perl -e 'print chr(($_ * 7 + int($_ / 256)) % 8) for 0 .. 8191' >"$checks/picture.pov"
(cd "$checks" && wine "$stage/whirlan-convert.exe" render --grid picture.pov -o windows-render.png \
  >/dev/null 2>"$checks/convert.err") || true
"$host/bin/whirlan-convert" render --grid "$checks/picture.pov" -o "$checks/linux-render.png" >/dev/null
rendered=$(compare -metric AE "$checks/linux-render.png" "$checks/windows-render.png" null: 2>&1 || true)
if [ "$rendered" = 0 ]; then
  say "the rendering matches the Linux converter's pixel for pixel"
else
  say "the rendering differs from the Linux converter's: $rendered (see $checks)"
  status=1
fi

# A photograph named in scripts outside the ANSI code page converts, and the
# result line names it in UTF-8.
say "whirlan-convert.exe trace of a photograph with a Cyrillic and a Japanese name"
photo="фото ü 写真.jpg"
cp "$repo/tests/fixtures/quadrants.jpg" "$checks/$photo"
traced=$(cd "$checks" && wine "$stage/whirlan-convert.exe" trace "$photo" -o traced/ 2>"$checks/trace.err" | tr -d '\r' || true)
if [ "$traced" = "ok $photo -> traced/фото ü 写真.pov" ] && [ "$(stat -c %s "$checks/traced/фото ü 写真.pov" 2>/dev/null)" = 8192 ]; then
  say "the photograph converts: $traced"
else
  say "the photograph did not convert: '$traced' $(cat "$checks/trace.err")"
  status=1
fi

# Every shipped program has its resources (icon, version, manifest), and no
# shipped file carries debug information.
shipped_checked=0
while IFS= read -r -d '' binary; do
  sections=$($triplet-objdump -h "$binary")
  case $binary in
    *.exe | *.com)
      grep -q ' \.rsrc ' <<<"$sections" || { say "${binary#"$stage"/} has no .rsrc section"; status=1; } ;;
  esac
  if grep -q ' \.debug_' <<<"$sections"; then
    say "${binary#"$stage"/} still carries .debug_ sections"
    status=1
  fi
  shipped_checked=$((shipped_checked + 1))
done < <(find "$stage" -type f \( -name '*.exe' -o -name '*.com' -o -name '*.dll' \) -print0)
say "looked at the sections of the $shipped_checked shipped programs and DLLs"

# The loader's serial path: Wine's COM1 is a link in the prefix's dosdevices
# folder, made at Wine's start from the Ports key of its registry, here to
# the simulator's pseudo-terminal. Wine learns of received
# bytes only from a serial driver's interrupt counters, which a
# pseudo-terminal does not keep, so no reply reaches the program: the run
# shows that COM1 opens the device and that the detection probes arrive, and
# ends as it does when the device is silent.
say "whirlan-programmer.com --port 1 over Wine's COM1 to the simulator"
perl -e 'print((chr(0) x 6 . chr(255) x 6) x 256)' >"$checks/picture.BIN"
"$host/bin/whirlan-displaysim" --link "$checks/com1" --record "$checks/received.bin" >/dev/null &
simulator=$!
for _ in $(seq 1 50); do [ -e "$checks/com1" ] && break; sleep 0.1; done
wine_ports='HKLM\Software\Wine\Ports'
wine reg add "$wine_ports" /v COM1 /t REG_SZ /d "$(readlink -f "$checks/com1")" /f >/dev/null 2>&1
wineserver -k || true
# A server of its own, so what it prints stays out of the run's output.
wineserver -p5 >/dev/null 2>&1
run_status=0
(cd "$checks" && timeout 120 wine "$stage/whirlan-programmer.com" --port 1 --program picture.BIN \
  >"$checks/run.out" 2>"$checks/run.err") || run_status=$?
kill "$simulator"
wait "$simulator" || true
wine reg delete "$wine_ports" /v COM1 /f >/dev/null 2>&1 || true
wineserver -k || true
if [ "$(head -c 4 "$checks/received.bin" | od -An -tx1 | tr -d ' ')" = 00000000 ]; then
  say "the probes reached the simulator through COM1; the run ended with status $run_status:" \
    "$(tail -n 1 "$checks/run.err")"
else
  say "nothing reached the simulator through COM1 (see $checks)"
  status=1
fi

# The editor's window under Wine on Xvfb draws the picture the Linux window
# draws: the middle of the canvas, clear of the controls, compared pixel for
# pixel between the two windows' screenshots.
say "the editor's canvas under Wine against the Linux editor's"
cp "$host/bin/whirlan" "$host/bin/whitebmp.bmp" "$checks/"
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
  set -euo pipefail
  checks=$1 stage=$2
  shoot() {  # waits for the window named $1 and captures it into $2
    local id=
    for _ in $(seq 1 200); do
      id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
      [ -n "$id" ] && break
      sleep 0.1
    done
    [ -n "$id" ] || { echo "no window $1" >&2; exit 1; }
    sleep 2
    eval "$(xdotool getwindowgeometry --shell "$id")"
    import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$2"
  }
  (cd "$checks" && exec ./whirlan) & linux=$!
  shoot Whirlan "$checks/linux.png"
  kill $linux
  # The zip brings the windows platform only, as a user has it.
  (cd "$checks" && exec env -u WINEQT_QPA_PLATFORM wine "$stage/whirlan.exe") & windows=$!
  shoot Whirlan "$checks/windows.png"
  kill $windows
  wineserver -k || true
' _ "$checks" "$stage"
# 500 x 500 pixels round the centre cross, found in the Wine window by a
# 48 x 48 patch at its middle.
convert "$checks/linux.png" -crop 500x500+150+130 +repage "$checks/linux-middle.png"
convert "$checks/linux-middle.png" -crop 48x48+226+226 +repage "$checks/patch.png"
found=$(compare -metric AE -subimage-search "$checks/windows.png" "$checks/patch.png" null: 2>&1 || true)
differing="all (the centre cross was not found)"
if [[ "$found" == *" @ "*,* ]]; then
  offset=${found##* @ }
  x=$((${offset%,*} - 226))
  y=$((${offset#*,} - 226))
  convert "$checks/windows.png" -crop "500x500+$x+$y" +repage "$checks/windows-middle.png"
  differing=$(compare -metric AE "$checks/linux-middle.png" "$checks/windows-middle.png" null: 2>&1 || true)
fi
if [ "$differing" = 0 ]; then
  say "the canvas matches the Linux editor's pixel for pixel (screenshots in $checks)"
else
  say "the canvas differs from the Linux editor's in $differing pixels (screenshots in $checks)"
  status=1
fi
wineserver --wait || true

# --- The installer in a Wine of its own -------------------------------------
# A fresh prefix, as a new Windows user has it. Wine's user counts as an
# administrator, so a plain /S installs for every user; /CurrentUser installs
# as a user without one does. Each install is started, checked, uninstalled
# and checked for anything left behind.
say "the installer in a fresh Wine prefix"
export WINEPREFIX=$out/wine-installer
# The installed editor opens its window on the display, as a user's does.
unset WINEQT_QPA_PLATFORM
rm -rf "$WINEPREFIX"
wine wineboot --init >/dev/null 2>&1
wineserver --wait
drive_c=$WINEPREFIX/drive_c
wine_user=$(ls "$drive_c/users" | grep -vx Public | head -n 1)
# The installer's keys and values in the registry, as Wine stores them (the
# keys' times taken off): the file types and the apps list's entry. What the
# programs write themselves (the editor's recent projects) is the user's.
registry_traces() {
  wineserver --wait || true  # the registry reaches its files when Wine stops
  grep -ih -e '^\[Software\\\\Classes\\\\\.pov' -e '^\[Software\\\\Classes\\\\\.bin' \
    -e 'Whirlan\.Project' -e 'Whirlan\.MemoryImage' -e 'Uninstall\\\\Whirlan' \
    "$WINEPREFIX"/system.reg "$WINEPREFIX"/user.reg | sed 's/\] [0-9]*$/]/' || true
}
registry_before=$(registry_traces)

# Checks one install: $1 the scope, $2 the options, $3 the folder, $4 the
# registry root of its keys, $5 the Start menu's folder.
check_install() {
  local scope=$1 options=$2 folder=$3 root=$4 menu=$5 failed=0
  say "installing for $scope: $installer /S $options"
  # shellcheck disable=SC2086
  (cd "$out" && timeout 300 wine "$installer" /S $options >/dev/null 2>&1) || true
  wineserver --wait || true
  local unix_folder
  unix_folder=$(winepath -u "$folder" 2>/dev/null)
  for file in whirlan.exe whirlan-programmer.exe whirlan-programmer.com whirlan-convert.exe uninstall.exe \
    docs/manual.md Qt6Core.dll platforms/qwindows.dll; do
    [ -f "$unix_folder/$file" ] || { say "$scope: $folder lacks $file"; failed=1; }
  done
  for shortcut in "Whirlan.lnk" "Whirlan programmer.lnk"; do
    [ -f "$menu/$shortcut" ] || { say "$scope: no Start-menu entry $shortcut in $menu"; failed=1; }
  done
  local pov_type bin_command listed
  pov_type=$(wine reg query "$root\\Software\\Classes\\.pov" /ve 2>/dev/null | tr -d '\r' | grep -o 'Whirlan\.Project' || true)
  bin_command=$(wine reg query "$root\\Software\\Classes\\Whirlan.MemoryImage\\shell\\open\\command" /ve 2>/dev/null |
    tr -d '\r' | grep -o 'whirlan-programmer\.exe' || true)
  listed=$(wine reg query "$root\\Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Whirlan" 2>/dev/null | tr -d '\r')
  [ -n "$pov_type" ] || { say "$scope: .pov is not a Whirlan project"; failed=1; }
  [ -n "$bin_command" ] || { say "$scope: the memory image's type does not open the loader"; failed=1; }
  grep -q "DisplayVersion.*$version" <<<"$listed" && grep -q 'EstimatedSize' <<<"$listed" ||
    { say "$scope: the apps list has no entry with version and size"; failed=1; }

  # A project opened from the file manager: the installed editor's window
  # shows it by name. Wine's start reads the file types of every user only
  # (Wine does not see the user's own, HKCU\Software\Classes, in
  # HKEY_CLASSES_ROOT, as Windows does), so a user's install is opened with
  # the command its type names, as Explorer runs it.
  perl -e 'print chr($_ % 8) for 0 .. 8191' >"$checks/opened.pov"
  local window opener=(start) how="wine start opened.pov"
  if [ "$root" = HKCU ]; then
    local command
    command=$(wine reg query "$root\\Software\\Classes\\Whirlan.Project\\shell\\open\\command" /ve 2>/dev/null |
      tr -d '\r' | sed -n 's/.*REG_SZ *"\([^"]*\)" "%1"$/\1/p')
    opener=("$command")
    how="the type's command $command opened.pov"
  fi
  window=$(xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    cd "$1" && shift && wine "$@" opened.pov >/dev/null 2>&1 &
    for _ in $(seq 1 300); do
      id=$(xdotool search --onlyvisible --name "^Whirlan opened\.pov\$" 2>/dev/null | head -n 1 || true)
      [ -n "$id" ] && break
      sleep 0.2
    done
    [ -n "$id" ] && xdotool getwindowname "$id"
    wineserver -k || true' _ "$checks" "${opener[@]}" 2>/dev/null || true)
  if [ "$window" = "Whirlan opened.pov" ]; then
    say "$scope: $how opened the installed editor"
  else
    say "$scope: $how showed no editor window"
    failed=1
  fi

  # shellcheck disable=SC2086
  # As the apps list starts it: by its Windows name.
  # The Wine that showed the editor was killed just now; one still ending
  # can swallow the next program's start, so it is waited for, and an
  # uninstaller that did nothing at all is started once more.
  wineserver --wait || true
  local left= attempt
  for attempt in 1 2; do
    (timeout 300 wine "$folder\\uninstall.exe" /S >/dev/null 2>&1) || true
    wineserver --wait || true
    left=
    [ -e "$unix_folder" ] && left+=" $folder"
    for shortcut in "Whirlan.lnk" "Whirlan programmer.lnk"; do
      [ -e "$menu/$shortcut" ] && left+=" $shortcut"
    done
    [ -e "$unix_folder/uninstall.exe" ] && [ "$attempt" -eq 1 ] || break
    say "$scope: the uninstaller did not run; starting it once more"
  done
  if [ -n "$left" ] || [ "$(registry_traces)" != "$registry_before" ]; then
    say "$scope: the uninstaller left files or keys behind:$left"
    diff <(echo "$registry_before") <(registry_traces) >&2 || true
    failed=1
  else
    say "$scope: the uninstaller removed every file and key it wrote"
  fi
  return $failed
}
check_install "every user" "" 'C:\Program Files\Whirlan' HKLM \
  "$drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs" || status=1
check_install "the user" "/CurrentUser /D=C:\\users\\$wine_user\\Apps\\Whirlan" "C:\\users\\$wine_user\\Apps\\Whirlan" HKCU \
  "$drive_c/users/$wine_user/AppData/Roaming/Microsoft/Windows/Start Menu/Programs" || status=1
exit $status
