#!/usr/bin/env bash
# Makes app/icons/kestrel.ico, the Windows executable's icon, from the PNG
# icons beside it: one entry a size, each the PNG file as it is (Windows
# reads PNG-compressed icon entries since Vista). Run by hand when the icons
# change; the result is committed, as the resource compiler needs it and
# CMake cannot write a binary file.
#
#   tools/make_windows_icon.sh
set -euo pipefail
top=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
icons="$top/app/icons"
sizes=(16 32 48 64 128 256)

# Little-endian 16- and 32-bit fields as printf escapes.
le16() { printf '\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)); }
le32() { printf '\\x%02x\\x%02x\\x%02x\\x%02x' $(($1 & 255)) $(($1 >> 8 & 255)) $(($1 >> 16 & 255)) $(($1 >> 24 & 255)); }

out="$icons/kestrel.ico.new"
{
  # ICONDIR: reserved, type 1 (icon), count.
  printf "$(le16 0)$(le16 1)$(le16 ${#sizes[@]})"
  offset=$((6 + 16 * ${#sizes[@]}))
  for size in "${sizes[@]}"; do
    png="$icons/kestrel-$size.png"
    length=$(stat -c %s "$png")
    # ICONDIRENTRY: width and height (0 stands for 256), no palette,
    # reserved, one plane, 32 bits a pixel, the image's length and offset.
    dimension=$((size & 255))
    printf "\\x$(printf %02x $dimension)\\x$(printf %02x $dimension)\\x00\\x00$(le16 1)$(le16 32)$(le32 "$length")$(le32 $offset)"
    offset=$((offset + length))
  done
  for size in "${sizes[@]}"; do
    cat "$icons/kestrel-$size.png"
  done
} >"$out"
mv "$out" "$icons/kestrel.ico"
