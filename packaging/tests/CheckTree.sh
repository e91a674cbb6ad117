#!/usr/bin/env bash
# The desktop files of an installed tree (<root>/usr/...), checked with the
# tools desktops and software centres use: desktop-file-validate on the menu
# entry, appstreamcli on the metainfo and on the tree as a whole, and the
# icons' sizes. Sourced by the tests that install the tree.
#   check_tree <root>
# Environment: APP_ID, ICON_SIZES.
check_tree() {
    local root=$1 share=$1/usr/share
    need desktop-file-validate desktop-file-utils
    need appstreamcli appstream
    need file file

    echo "== desktop entry"
    local entry=$share/applications/$APP_ID.desktop
    if [ -f "$entry" ]; then
        desktop-file-validate "$entry" || fail "desktop-file-validate: $entry"
        local exec icon wmclass
        exec=$(sed -n 's/^Exec=//p' "$entry")
        icon=$(sed -n 's/^Icon=//p' "$entry")
        wmclass=$(sed -n 's/^StartupWMClass=//p' "$entry")
        [ -x "$root/usr/bin/${exec%% *}" ] || fail "Exec=$exec is not an installed program"
        [ "$icon" = "$APP_ID" ] || fail "Icon=$icon, expected $APP_ID"
        [ "$wmclass" = "$APP_ID" ] || fail "StartupWMClass=$wmclass, expected $APP_ID"
        grep -q '^Name\[ru\]=' "$entry" || fail "no Russian name"
        grep -q '^Comment\[ru\]=' "$entry" || fail "no Russian comment"
        grep -Eq '^Categories=(.*;)?Education;(.*;)?Math;' "$entry" || fail "not in Education/Math"
    else
        fail "no desktop entry $entry"
    fi

    echo "== AppStream"
    local metainfo=$share/metainfo/$APP_ID.metainfo.xml
    if [ -f "$metainfo" ]; then
        # --strict: warnings and infos fail too, only pedantic hints pass.
        appstreamcli validate --no-net --strict --explain "$metainfo" ||
            fail "appstreamcli validate: $metainfo"
        # Nothing points at a placeholder domain as if it were a real address.
        if grep -En 'example\.(org|com|net)' "$metainfo"; then
            fail "a placeholder address in $metainfo"
        fi
    else
        fail "no metainfo $metainfo"
    fi
    appstreamcli validate-tree --no-net --strict --explain "$root" ||
        fail "appstreamcli validate-tree: $root"

    echo "== icons"
    local svg=$share/icons/hicolor/scalable/apps/$APP_ID.svg
    file "$svg" | has 'SVG Scalable Vector Graphics image' || fail "no scalable icon $svg"
    local size png
    for size in $ICON_SIZES; do
        png=$share/icons/hicolor/${size}x${size}/apps/$APP_ID.png
        file "$png" | has ": PNG image data, $size x $size," ||
            fail "$png: $(file -b "$png" 2>&1), expected a $size x $size PNG"
    done
}
