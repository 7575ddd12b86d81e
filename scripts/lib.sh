#!/usr/bin/env bash
# Shared by scripts/play, scripts/test and scripts/package: the Debian
# packages the project builds with (the last line: building and checking its
# own .deb), and installing the missing ones.

FRYVALE_PACKAGES=(
  cmake g++ make pkg-config
  libsqlite3-dev libpugixml-dev libcairo2-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-dejavu-core
  libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev
  dpkg-dev file desktop-file-utils appstream netpbm
)

missing_packages() {
  local missing=()
  for p in "${FRYVALE_PACKAGES[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
      missing+=("$p")
    fi
  done
  echo "${missing[@]}"
}

ensure_packages() {
  local missing
  missing="$(missing_packages)"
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

jobs_count() {
  local n
  n="$(nproc 2>/dev/null || echo 2)"
  echo "$n"
}
