#!/usr/bin/env bash
# Builds TWGen and runs every test: once with warnings as errors, once more so
# without the window (core and the headless run need no Qt), once under
# AddressSanitizer and UndefinedBehaviorSanitizer, the serial tests (the port
# test's threads, the pseudo-terminal stand-ins, the headless Find Controller)
# and the headless commands (the upload's process runner, the stop signals)
# under ThreadSanitizer,
# then each fuzzer briefly (scripts/fuzz.sh --long runs them for an hour).
# The folder-order check (cmake/Folders.cmake: includes follow the floors) runs
# with the tests of each build.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --tests
jobs=$(nproc)

for preset in ci headless asan; do
    echo "== $preset"
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done

echo "== tsan (serial, headless commands)"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j "$jobs" --target serial_tests platform_tests cli_tests
ctest --preset tsan -j "$jobs" \
    -R '^(serial\.|platform\.(ProbeOverPty|PosixSerialPorts|PortHolders|PosixProcessRunnerTest)\.|cli\.)'

echo "== fuzz"
scripts/fuzz.sh "${TWGEN_FUZZ_SECONDS:-30}"

echo "== installed files and Debian package"
stage=$(mktemp -d)
cmake --install build/ci --prefix "$stage/root" >/dev/null
"$stage/root/bin/twgen" --version >/dev/null
# The installed program finds its window module: without a display it says so.
window=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$stage/root/bin/twgen" 2>&1 || true)
[[ $window == *"no display to open the window on"* ]] || { echo "$window"; exit 1; }
desktop-file-validate "$stage"/root/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/root/share/metainfo/*.metainfo.xml
appstreamcli validate-tree --no-net "$stage/root"
manual="$stage/root/share/man/man1/twgen.1.gz"
MANWIDTH=80 man -l "$manual" >/dev/null
manual_warnings=$(zcat "$manual" | groff -ww -z -man 2>&1)
[ -z "$manual_warnings" ] || { echo "$manual_warnings"; exit 1; }
packing=$(cd build/ci && cpack -G DEB -B "$stage/package" 2>&1) || { echo "$packing"; exit 1; }
package=$(echo "$stage"/package/twgen_*.deb)
[[ $(dpkg-deb -f "$package" Depends) == *libsodium* ]] || { echo "no computed dependencies"; exit 1; }
[[ $(dpkg-deb -c "$package") == *" ./usr/bin/twgen"* ]] || { echo "twgen not in $package"; exit 1; }
for module in twgen-window.so twgen-secret-service.so twgen-secret-box.so; do
    [[ $(dpkg-deb -c "$package") == *" ./usr/lib/twgen/$module"* ]] ||
        { echo "$module not in $package"; exit 1; }
done
for dependency in libqt6widgets6 libsecret-1-0; do
    [[ $(dpkg-deb -f "$package" Depends) == *$dependency* ]] || { echo "no $dependency"; exit 1; }
done
copyright=$(dpkg-deb --fsys-tarfile "$package" | tar -xO ./usr/share/doc/twgen/copyright)
[[ $copyright == "Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/"$'\n'* &&
    $copyright == *$'\n\nFiles: *\n'*$'\nLicense: GPL-3+\n'* ]] ||
    { echo "no machine-readable copyright in $package"; exit 1; }
# Everything the running window maps comes with the package's Depends.
scripts/check-package-depends.sh "$package"
rm -rf "$stage"
