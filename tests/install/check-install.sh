#!/usr/bin/env bash
# Installs the build in $1 into a temporary prefix and checks what a desktop finds there for the
# program id $2: a valid desktop entry that starts an installed program, valid AppStream
# metadata, the icon as a PNG of each size it is named for and as SVG, and a command-line
# calculator that runs and has its manual page.
set -euo pipefail
build=$1
id=$2
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

fail() {
    echo "check-install: $*" >&2
    exit 1
}

cmake --install "$build" --prefix "$prefix" >/dev/null

entry=$prefix/share/applications/$id.desktop
desktop-file-validate "$entry"
program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
[ -x "$prefix/bin/$program" ] || fail "the entry starts $program, which is not installed"

appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml"

for size in 16 24 32 48 64 128; do
    icon=$prefix/share/icons/hicolor/${size}x${size}/apps/$id.png
    [ -f "$icon" ] || fail "no $size x $size icon"
    # A PNG starts with its 8-byte signature; its header chunk holds width and height.
    signature=$(od -An -N8 -tx1 "$icon" | tr -d ' \n')
    [ "$signature" = 89504e470d0a1a0a ] || fail "$icon is no PNG"
    read -r width height < <(od -An -j16 -N8 -tu1 "$icon" |
        awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4,
                     $5 * 16777216 + $6 * 65536 + $7 * 256 + $8 }')
    [ "$width x $height" = "$size x $size" ] || fail "$icon is $width x $height"
done
grep -q '<svg' "$prefix/share/icons/hicolor/scalable/apps/$id.svg" || fail "no scalable icon"

# Read whole: the list runs on with the lens database's cameras, and a reader that stops at the
# first match would leave the program writing into a closed pipe.
cameras=$("$prefix/bin/mirsekdof-cli" cameras) || fail "the installed mirsekdof-cli failed"
grep -q 'Nikon D70' <<<"$cameras" || fail "the installed mirsekdof-cli lists no Nikon D70"
grep -q '^\.TH MIRSEKDOF-CLI 1' "$prefix/share/man/man1/mirsekdof-cli.1" || fail "no manual page"
echo "check-install: $prefix holds a desktop program"
