#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a desktop needs from it: the
# two programs, a valid desktop entry whose icon and file type are installed, the icons at
# their sizes and a MIME type the shared MIME database accepts.
# Usage: install_check.sh CMAKE BUILD_DIR
set -euo pipefail
cmake=$1
build=$2
prefix=$(mktemp -d "${TMPDIR:-/tmp}/quibrel-install.XXXXXX")
trap 'rm -rf "$prefix"' EXIT
fail() {
  echo "FAIL: $*" >&2
  (cd "$prefix" && find . -type f | sort) >&2
  exit 1
}

"$cmake" --install "$build" --prefix "$prefix" >/dev/null

for program in quibrel quibrel-sweep; do
  [ -x "$prefix/bin/$program" ] || fail "bin/$program is missing or not executable"
done
# The installed copy runs on its own, without the build tree.
"$prefix/bin/quibrel-sweep" --help >/dev/null || fail "installed quibrel-sweep --help failed"

entry=$prefix/share/applications/quibrel.desktop
[ -f "$entry" ] || fail "no share/applications/quibrel.desktop"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$entry" || fail "desktop-file-validate rejects the desktop entry"
else
  echo "desktop-file-validate not found: desktop entry not validated"
fi
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = "quibrel %f" ] || fail "Exec is '$(key Exec)'"
grep -q "^Name\[ja\]=." "$entry" || fail "no Japanese name"
grep -q "^Comment\[ja\]=." "$entry" || fail "no Japanese comment"

icon=$(key Icon)
for size in 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # PNG signature, then the IHDR chunk: width and height as 4-byte big-endian numbers.
  header=$(od -A n -t x1 -N 24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] ||
    fail "$png is not $size x $size"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"

mime_type=$(key MimeType)
mime_type=${mime_type%;}
xml=$prefix/share/mime/packages/quibrel.xml
grep -q "type=\"$mime_type\"" "$xml" || fail "$xml does not declare $mime_type"
if command -v update-mime-database >/dev/null; then
  XDG_DATA_DIRS=$prefix/share update-mime-database "$prefix/share/mime" || fail "update-mime-database rejects $xml"
  grep -qx "50:$mime_type:\*\.np" "$prefix/share/mime/globs2" ||
    fail "the MIME database does not map *.np to $mime_type"
else
  echo "update-mime-database not found: MIME type not checked by the database"
fi
echo "the installation holds everything a desktop needs"
