# Shared set-up of scripts/run and scripts/test: install the Debian packages that
# are missing, then configure and build into the given folder.
# shellcheck shell=bash

WENDROW_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

# What building needs, and what the tests run (decoders, X server, session bus).
WENDROW_BUILD_PACKAGES=(cmake ninja-build g++ pkgconf qt6-base-dev qt6-svg-dev libgl-dev
    libmp3lame-dev libsndfile1-dev libtag1-dev libbenchmark-dev qt6-tools-dev qt6-l10n-tools
    qt6-translations-l10n)
WENDROW_TEST_PACKAGES=(dbus mpg123 lame python3-mutagen sox libsox-fmt-base opus-tools ffmpeg
    fonts-dejavu-core desktop-file-utils appstream man-db groff-base file parallel)

wendrow_install_missing() {
    local missing=() pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    echo "Installing missing Debian packages: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends \
        "${missing[@]}"
}

# wendrow_build <build folder> [extra cmake arguments...]
wendrow_build() {
    local dir=$1
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$WENDROW_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=Release "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}
