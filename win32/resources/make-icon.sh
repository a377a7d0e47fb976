#!/bin/sh
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Renders the application icon's SVG at the sizes Windows asks an icon for
# (title bars, task bar, Start menu, Explorer at every resolution) and packs
# them into one .ico. Usage: make-icon.sh SVG ICO WORKDIR
set -eu
svg=$1 ico=$2 work=$3
mkdir -p "$work"
set --
for size in 16 20 24 32 40 48 64; do
    rsvg-convert -w "$size" -h "$size" "$svg" -o "$work/icon-$size.png"
    set -- "$@" "$work/icon-$size.png"
done
rsvg-convert -w 256 -h 256 "$svg" -o "$work/icon-256.png"
# The small sizes as 32-bit bitmaps, the large one as PNG (as Windows' own).
icotool --create --output="$ico" "$@" --raw="$work/icon-256.png"
