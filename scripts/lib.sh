#!/usr/bin/env bash
# Shared by scripts/play and scripts/test: the Debian packages the project
# builds with, and installing the missing ones.

FRYVALE_PACKAGES=(
  cmake g++ make pkg-config
  libsqlite3-dev libpugixml-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
)

# Only for the fuzz targets: without them scripts/test runs their corpora on
# the ordinary builds alone.
FRYVALE_FUZZ_PACKAGES=(clang libclang-rt-dev)

missing_packages() {
  local missing=()
  for p in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

ensure_packages() {
  local missing
  missing="$(missing_packages "${FRYVALE_PACKAGES[@]}")"
  [ -z "$missing" ] && return 0
  if [ "$(id -u)" -eq 0 ]; then
    echo "Installing missing packages: $missing"
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq || return 1
    # shellcheck disable=SC2086
    apt-get install -y -qq $missing || return 1
  else
    echo "These Debian packages are missing. Install them with:" >&2
    echo "  sudo apt-get install -y $missing" >&2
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
    { apt-get update -qq && apt-get install -y -qq $missing; } || echo "could not install $missing; no fuzz build" >&2
  fi
  return 0
}

jobs_count() {
  local n
  n="$(nproc 2>/dev/null || echo 2)"
  echo "$n"
}
