#!/usr/bin/env bash
# Installs the Debian packages TWGen needs to build and test, when missing.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config libsodium-dev libsecret-1-dev nlohmann-json3-dev libdtl-dev
    qt6-base-dev libqt6svg6 libgl-dev fonts-dejavu-core)
if [ "${1:-}" = "--tests" ]; then
    packages+=(libgtest-dev libgmock-dev libbenchmark-dev clang libclang-rt-14-dev clang-format
        xvfb xauth xdotool)
    # Checks of the installed files and the Debian package.
    packages+=(desktop-file-utils appstream man-db groff-base librsvg2-bin dpkg-dev file
        hicolor-icon-theme)
    # A private session bus and keyring for the Secret Service tests.
    packages+=(dbus-daemon dbus-bin gnome-keyring libsecret-tools)
    # The simulated board of the upload tests: the simulator, the Arduino
    # bootloaders, the AVR compiler for them and the sketch, and avrdude.
    packages+=(libsimavr-dev arduino-core-avr gcc-avr avr-libc binutils-avr avrdude)
fi
if [ "${1:-}" = "--package" ]; then
    packages+=(dpkg-dev file)
fi

missing=()
for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
        missing+=("$package")
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
[ "$(id -u)" -eq 0 ] || sudo=(sudo)
echo "Installing: ${missing[*]}"
"${sudo[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
