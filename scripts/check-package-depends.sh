#!/usr/bin/env bash
# Checks that the Debian package brings everything its window loads:
#   scripts/check-package-depends.sh PACKAGE.deb
# Runs the package's own program on a virtual X server (the xcb platform, as
# on a desktop) from a bare environment, opens Help > About (its logos need
# the SVG plugins), and reads the shared objects the process then maps. Each
# must come from a package that the package's Depends name or pull in, going
# by the metadata of the installed packages (no network). The icon themes the
# package puts its icons into must come with it too.
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 PACKAGE.deb" >&2; exit 2; }
package=$(realpath "$1")
for tool in xvfb-run xdotool dpkg-deb dpkg-query; do
    command -v "$tool" >/dev/null ||
        { echo "$tool is not installed (scripts/install-deps.sh --tests installs it)" >&2; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work/root"
mkdir "$work/home" "$work/path"

# The window, then the About dialog; the maps are read while it is open.
# Nothing of the caller's session (library paths, plugin paths, desktop
# theme, input method) reaches the program.
if ! env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" \
    timeout 90 xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    set -euo pipefail
    PATH=$3 "$1" 2>"$2/stderr" &
    pid=$!
    window=$(timeout 30 xdotool search --sync --onlyvisible --name "^Tidewarden Zivodariz$" | head -n 1)
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 alt+h a
    about=$(timeout 30 xdotool search --sync --onlyvisible --name "^About Tidewarden Zivodariz$" | head -n 1)
    cp "/proc/$pid/maps" "$2/maps"
    xdotool windowfocus --sync "$about"
    xdotool key Escape
    xdotool windowfocus --sync "$window"
    xdotool key --delay 100 alt+f x
    wait "$pid"
' check "$work/root/usr/bin/twgen" "$work" "$work/path"; then
    echo "the packaged window did not open Help > About and close by File > Exit" >&2
    cat "$work/stderr" >&2 2>/dev/null || true
    exit 1
fi

# The installed packages that the names of the package's Depends bring:
# every alternative, every provider of a virtual package, and so on down.
dpkg-query -W -f='${Package}\t${Provides}\t${Depends}, ${Pre-Depends}\n' >"$work/installed"
dpkg-deb -f "$package" Depends | awk -F '\t' '
    function bare(name) {
        sub(/[(\[<].*/, "", name)
        gsub(/[ \t]/, "", name)
        sub(/:.*/, "", name)
        return name
    }
    function add(from, list, separators,    parts, count, i, name) {
        count = split(list, parts, separators)
        for (i = 1; i <= count; i++) {
            if ((name = bare(parts[i])) != "") {
                brings[from] = brings[from] " " name
            }
        }
    }
    FNR == NR {
        add($1, $3, "[,|]")
        count = split($2, virtual, ",")
        for (i = 1; i <= count; i++) {
            if ((name = bare(virtual[i])) != "") {
                brings[name] = brings[name] " " $1
            }
        }
        next
    }
    { add("", $0, "[,|]") }
    END {
        tail = split(brings[""], queue, " ")
        for (head = 1; head <= tail; head++) {
            name = queue[head]
            if (name in seen) {
                continue
            }
            seen[name] = 1
            print name
            count = split(brings[name], next_names, " ")
            for (i = 1; i <= count; i++) {
                queue[++tail] = next_names[i]
            }
        }
    }' "$work/installed" - >"$work/brought"

# The packages that own a file, one a line; a merged /usr registers its
# libraries under /lib.
owners() {
    local candidate found
    for candidate in "$1" "${1#/usr}" "/usr$1"; do
        if found=$(dpkg-query -S "$candidate" 2>/dev/null); then
            grep -v '^diversion ' <<<"$found" | sed 's/: .*//' | tr ',' '\n' | sed 's/^ *//; s/:.*//'
            return 0
        fi
    done
    return 1
}

failed=0
# Whether the file's package is brought; says which is not otherwise.
check() {
    local file=$1 what=$2 owner
    if ! owner=$(owners "$file"); then
        echo "$file ($what): from no installed package"
        failed=1
    elif ! grep -qxF -f <(echo "$owner") "$work/brought"; then
        echo "$file ($what): ${owner//$'\n'/, } is neither in Depends nor pulled in by one"
        failed=1
    fi
}

objects=$(awk '$6 ~ /^\// && $6 ~ /\.so(\.|$)/ {print $6}' "$work/maps" | sort -u | grep -vF "$work/root/" || true)
[ -n "$objects" ] || { echo "the packaged window mapped no shared object of the system" >&2; exit 1; }
while read -r object; do
    check "$object" "mapped by the window"
done <<<"$objects"
themes=$(dpkg-deb -c "$package" | awk '{print $6}' | sed -n 's|^\./usr/share/icons/\([^/]*\)/.*|\1|p' | sort -u)
for theme in $themes; do
    check "/usr/share/icons/$theme/index.theme" "the index of a theme the package's icons go into"
done
[ "$failed" -eq 0 ] || exit 1
echo "$(wc -l <<<"$objects") shared objects mapped, all from packages the Depends bring"
