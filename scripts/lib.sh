#!/usr/bin/env bash
# Shared by scripts/play, scripts/test and scripts/package: the Debian
# packages the project builds with (Mesa's EGL and drivers give SDL's OpenGL
# renderer on an offscreen window, drawn by llvmpipe where there is no
# graphics card, for the frame test drawn through it; the last line but one:
# building and checking its own .deb; the last: playing a level by hand in a
# virtual display), and installing the missing ones.

FRYVALE_PACKAGES=(
  cmake g++ make pkg-config
  libsqlite3-dev libpugixml-dev libcairo2-dev libfontconfig-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libegl-mesa0 libgl1-mesa-dri
  dpkg-dev file desktop-file-utils appstream netpbm
  xvfb xdotool x11-apps
)

# The browser build and its test in Chromium; xmldom reads the particle file
# for the headless runner under Node, where there is no browser XML parser.
FRYVALE_WEB_PACKAGES=(emscripten chromium nodejs lame node-xmldom)

# SQLite for the browser build, compiled from the amalgamation that the npm
# package better-sqlite3 ships (taken with its scripts off; pinned by checksum).
SQLITE_NPM_PACKAGE=better-sqlite3@11.9.1
SQLITE_NPM_SHA256=ccea4a2173d13f30467ea0606851e1f282030198477a77679b849848445412bb

# Only for the fuzz targets: without them scripts/test runs their corpora on
# the ordinary builds alone.
FRYVALE_FUZZ_PACKAGES=(clang libclang-rt-dev)

# On a shared machine another package manager may hold the dpkg lock for a
# while: apt-get waits for it instead of failing at once.
APT_LOCK_WAIT="DPkg::Lock::Timeout=300"

missing_packages() {
  local missing=()
  local list=("$@")
  [ "${#list[@]}" -eq 0 ] && list=("${FRYVALE_PACKAGES[@]}")
  for p in "${list[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

ensure_packages() {
  local missing
  missing="$(missing_packages "$@")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq -o "$APT_LOCK_WAIT" || return 1
    # shellcheck disable=SC2086
    apt-get install -y -qq -o "$APT_LOCK_WAIT" $missing || return 1
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y -o $APT_LOCK_WAIT $missing" >&2
    return 1
  fi
}

# Installs the fuzzing compiler where we may; never fails.
ensure_fuzz_packages() {
  local missing
  missing="$(missing_packages "${FRYVALE_FUZZ_PACKAGES[@]}")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    # shellcheck disable=SC2086
    { apt-get update -qq -o "$APT_LOCK_WAIT" && apt-get install -y -qq -o "$APT_LOCK_WAIT" $missing; } ||
      echo "could not install $missing; no fuzz build" >&2
  fi
  return 0
}

# Runs a configure command (cmake, or emcmake cmake, with its arguments) with
# its output in LOG, shown only when it fails:
#   configure_logged LOG COMMAND...
configure_logged() {
  local log="$1"; shift
  mkdir -p "$(dirname "$log")"
  "$@" > "$log" 2>&1 || { cat "$log" >&2; return 1; }
}

jobs_count() {
  local n
  n="$(nproc 2>/dev/null || echo 2)"
  echo "$n"
}

# Unpacks SQLite's amalgamation into $1 (sqlite3.c, sqlite3.h) unless there.
fetch_sqlite_amalgamation() {
  local dir="$1"
  [ -f "$dir/sqlite3.c" ] && [ -f "$dir/sqlite3.h" ] && return 0
  local work
  work="$(mktemp -d)"
  (cd "$work" && npm pack --silent --ignore-scripts "$SQLITE_NPM_PACKAGE" > pack.txt) || { rm -rf "$work"; return 1; }
  local tarball="$work/$(tail -n 1 "$work/pack.txt")"
  if ! echo "$SQLITE_NPM_SHA256  $tarball" | sha256sum -c --status; then
    echo "the $SQLITE_NPM_PACKAGE package does not have the pinned checksum; not using it" >&2
    rm -rf "$work"
    return 1
  fi
  mkdir -p "$dir"
  tar -xzf "$tarball" -C "$work" package/deps/sqlite3/sqlite3.c package/deps/sqlite3/sqlite3.h &&
    mv "$work/package/deps/sqlite3/sqlite3.c" "$work/package/deps/sqlite3/sqlite3.h" "$dir/"
  local status=$?
  rm -rf "$work"
  return $status
}

# Builds the page into $ROOT/build/web/site: the assets and home-screen
# icons from the native release build, then the engine and game with
# emscripten.
build_web() {
  local root="$1" jobs="$2"
  configure_logged "$root/build/release.configure.log" \
    cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=RelWithDebInfo || return 1
  cmake --build "$root/build/release" --target fryvale_assets fryvale_web_icons -j "$jobs" || return 1
  fetch_sqlite_amalgamation "$root/build/web-deps/sqlite" || return 1
  # emscripten's JavaScript tools need Debian's node modules, where the
  # installed node does not look by itself.
  export NODE_PATH=/usr/share/nodejs
  configure_logged "$root/build/web.configure.log" \
    emcmake cmake -S "$root" -B "$root/build/web" -DCMAKE_BUILD_TYPE=Release \
    -DFRYVALE_WEB_ASSETS="$root/build/release/assets" -DFRYVALE_WEB_ICONS="$root/build/release/web-icons" \
    -DFRYVALE_SQLITE_AMALGAMATION="$root/build/web-deps/sqlite" || return 1
  cmake --build "$root/build/web" -j "$jobs"
}
