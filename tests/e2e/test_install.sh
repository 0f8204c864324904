#!/bin/sh
# Installs the build into a fresh prefix and checks what landed there:
#   test_install.sh <build folder>
set -u
build=$1
# Shaped like ~/.local, in a home folder whose name needs quoting in a desktop entry.
home=$(mktemp -d)
prefix="$home/home of a user/.local"
trap 'rm -rf "$home"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install"

id=org.ulvesk.Wendrow
for f in bin/wendrow bin/bladeenc \
    share/applications/$id.desktop \
    share/icons/hicolor/scalable/apps/$id.svg \
    share/icons/hicolor/16x16/apps/$id.png share/icons/hicolor/24x24/apps/$id.png \
    share/icons/hicolor/32x32/apps/$id.png share/icons/hicolor/48x48/apps/$id.png \
    share/icons/hicolor/64x64/apps/$id.png share/icons/hicolor/128x128/apps/$id.png \
    share/icons/hicolor/256x256/apps/$id.png \
    share/metainfo/$id.metainfo.xml \
    share/man/man1/wendrow.1.gz share/man/man1/bladeenc.1.gz \
    share/doc/wendrow/copyright share/doc/wendrow/changelog.gz \
    share/doc/wendrow/README.md \
    share/doc/wendrow/docs/window-files.png share/doc/wendrow/docs/window-settings.png; do
    [ -s "$prefix/$f" ] || fail "missing $f"
done
for size in 16 24 32 48 64 128 256; do
    png=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    file "$png" | grep -q "PNG image data, $size x $size," || fail "$png is not $size x $size"
done

out=$(desktop-file-validate "$prefix/share/applications/$id.desktop" 2>&1)
[ $? -eq 0 ] && [ -z "$out" ] || fail "desktop-file-validate: $out"
# The desktop entry starts the installed program by its absolute path, so an
# install into ~/.local works whether or not ~/.local/bin is on the session's PATH.
entry=$prefix/share/applications/$id.desktop
tryexec=$(sed -n 's/^TryExec=//p' "$entry")
[ "$tryexec" = "$prefix/bin/wendrow" ] || fail "TryExec=$tryexec"
exec_line=$(sed -n 's/^Exec=//p' "$entry")
# Exec quotes as the shell's double quotes do, once the string escapes are undone.
eval "set -- $(printf '%s' "$exec_line" | sed 's/\\\\/\\/g')"
[ $# -eq 3 ] && [ "$1" = "$prefix/bin/wendrow" ] && [ "$2" = -- ] && [ "$3" = %F ] ||
    fail "Exec=$exec_line"
# Its findings below the errors too (a translated summary ending in a full stop, say);
# only the pedantic one about the capitals of the reverse-DNS id is expected.
out=$(appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" 2>&1) &&
    ! printf '%s\n' "$out" | grep -q '^[IWE]: ' || fail "appstreamcli validate: $out"

for page in wendrow bladeenc; do
    man=$prefix/share/man/man1/$page.1.gz
    out=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings=all -l -Tutf8 "$man" 2>&1 >/dev/null)
    [ $? -eq 0 ] && [ -z "$out" ] || fail "man -l $page.1: $out"
    out=$(zcat "$man" | groff -man -ww -z 2>&1)
    [ $? -eq 0 ] && [ -z "$out" ] || fail "groff $page.1: $out"
    # Every option of --help is in the manual page.
    for opt in $("$prefix/bin/$page" --help | grep -o -- '^ *-[-A-Za-z<]*' | tr -d ' '); do
        case $opt in -\<kbit) man_opt='.BI \- kbit' ;; *) man_opt=$(printf '%s' "$opt" | sed 's/-/\\-/g') ;; esac
        zcat "$man" | grep -qF -- "$man_opt" || fail "$page.1 lacks $opt"
    done
done

"$prefix/bin/wendrow" --version | grep -qx "Wendrow [0-9.]*" || fail "wendrow --version"
"$prefix/bin/bladeenc" --version >/dev/null || fail "bladeenc --version"

[ $failures -eq 0 ] && echo "PASS" && exit 0
exit 1
