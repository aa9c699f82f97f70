# Sourced by the wine-*.sh scripts here: where the prefix lives, how Wine is
# started, and what happens when it cannot be.
#
# KESTREL_WINE_DIR holds the prefix and the folders behind the extra drive
# letters; KESTREL_WINDOWS_BUILD_DIR the cross build. The CTest entries in
# CMakeLists.txt set both.
: "${KESTREL_WINE_DIR:?}" "${KESTREL_WINDOWS_BUILD_DIR:?}"
export WINEPREFIX="$KESTREL_WINE_DIR/prefix"
# Quiet, and no offers to download .NET or a browser engine, which a fresh
# prefix would otherwise make; no menu entries in the user's desktop.
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe="
# Console programs only: nothing needs a display, and none may be opened.
unset DISPLAY WAYLAND_DISPLAY

# Debian's wine64 package has no wrapper in /usr/bin (that comes with the
# package "wine"): start its loader directly.
wine_loader=$(command -v wine64 || echo /usr/lib/wine/wine64)
wine_server=$(command -v wineserver || echo /usr/lib/wine/wineserver)
wine_drives="$KESTREL_WINE_DIR/drives"

# Without Wine or the cross build the tests are skipped on a developer's
# machine; in CI they must run.
wine_skip() {
  if [ -n "${CI:-}" ]; then
    echo "$1 (CI must run the Windows tests)" >&2
    exit 1
  fi
  echo "skipped: $1"
  exit 77
}

wine_require() {
  [ -x "$wine_loader" ] || wine_skip "wine64 is not installed (scripts/deps.sh installs it)"
  local exe
  for exe in "$@"; do
    [ -f "$exe" ] || wine_skip "$exe is missing (scripts/cross-windows.sh builds it)"
  done
}

wine_require_prefix() {
  [ -f "$WINEPREFIX/system.reg" ] || {
    echo "no Wine prefix in $WINEPREFIX: windows.wine_prefix failed or did not run" >&2
    exit 1
  }
}

wine_run() {
  "$wine_loader" "$@"
}
