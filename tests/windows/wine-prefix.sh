#!/usr/bin/env bash
# Makes a fresh Wine prefix for the Windows tests, with extra drive letters
# for the device scan:
#
#   B:  removable   $KESTREL_WINE_DIR/drives/b
#   E:  fixed       $KESTREL_WINE_DIR/drives/e
#   F:  removable   $KESTREL_WINE_DIR/drives/f
#   G:  removable   $KESTREL_WINE_DIR/drives/g (a test points it at a simulator)
#
# besides Wine's own C: and Z: (both fixed). A drive letter is a symbolic
# link in the prefix's dosdevices folder; its type is a value under
# HKLM\Software\Wine\Drives ("floppy" is removable, "hd" fixed), which Wine's
# mount manager reads when the Wine server starts.
set -euo pipefail
. "$(dirname "${BASH_SOURCE[0]}")/wine-env.sh"
wine_require

"$wine_server" -k 2>/dev/null || true  # a server left over from an earlier run
rm -rf "$KESTREL_WINE_DIR"
mkdir -p "$KESTREL_WINE_DIR" "$wine_drives"/{b,e,f,g}

wine_run wineboot --init
for letter in b e f g; do
  ln -s "$wine_drives/$letter" "$WINEPREFIX/dosdevices/$letter:"
done
types="$KESTREL_WINE_DIR/drive-types.reg"
cat >"$types" <<'REG'
REGEDIT4

[HKEY_LOCAL_MACHINE\Software\Wine\Drives]
"b:"="floppy"
"e:"="hd"
"f:"="floppy"
"g:"="floppy"
REG
wine_run reg import "Z:${types//\//\\}"
# The types count from the next server start: let this one end (it writes
# the registry to the prefix as it does).
"$wine_server" -w
"$wine_loader" --version
