#!/usr/bin/env bash
# The hand-written scalable icon and the painted PNG sizes show the same
# picture: the SVG as librsvg (the desktop's SVG renderer) draws it, against
# the PNG the program's icon code painted at that size.
#   IconsAgree.sh <compare-pictures> <svg> <folder of the painted PNGs> <icon name>
source "$(dirname "$0")/common.sh"
compare=$1
svg=$2
pngs=$3
name=$4
need rsvg-convert librsvg2-bin

# At 256 pixels, squares of 16 (a sixteenth of the icon): a letter or digit
# missing or moved, or another colour, changes some square far beyond what
# two renderers' glyph outlines and antialiasing do.
for size in 256 64; do
    block=$((size / 16))
    rsvg-convert --width "$size" --height "$size" "$svg" -o "$scratch/svg-$size.png"
    echo "at $size pixels:"
    "$compare" "$scratch/svg-$size.png" "$pngs/${size}x${size}/$name.png" "$block" 28 ||
        fail "the scalable icon and the $size pixel PNG differ"
done
finish
