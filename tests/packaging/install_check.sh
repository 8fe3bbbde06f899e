#!/usr/bin/env bash
# Installs a build tree into a temporary prefix and checks what a desktop needs from it: the
# two programs, a desktop entry that validates without a hint and whose icon and file type are
# installed, the icons at their sizes, a MIME type the shared MIME database accepts, AppStream
# metadata that validates, the manual pages and the documentation folder. The validators run
# where they are installed (tools/setup.sh installs them) and are skipped with a note
# otherwise.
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
  report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate rejects the desktop entry: $report"
  [ -z "$report" ] || fail "desktop-file-validate has remarks: $report"
else
  echo "desktop-file-validate not found: desktop entry not validated"
fi
key() { sed -n "s/^$1=//p" "$entry"; }
[ "$(key Exec)" = "quibrel %f" ] || fail "Exec is '$(key Exec)'"
grep -q "^Name\[ja\]=." "$entry" || fail "no Japanese name"
grep -q "^Comment\[ja\]=." "$entry" || fail "no Japanese comment"

icon=$(key Icon)
for size in 16 24 32 48 128 256; do
  png=$prefix/share/icons/hicolor/${size}x${size}/apps/$icon.png
  [ -f "$png" ] || fail "no ${size}x${size} icon"
  # PNG signature, then the IHDR chunk: width and height as 4-byte big-endian numbers.
  header=$(od -A n -t x1 -N 24 "$png" | tr -d ' \n')
  [ "${header:0:16}" = 89504e470d0a1a0a ] || fail "$png is not a PNG"
  [ $((16#${header:32:8})) -eq "$size" ] && [ $((16#${header:40:8})) -eq "$size" ] ||
    fail "$png is not $size x $size"
done
grep -q "<svg" "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" || fail "no scalable icon"
grep -q "<image" "$prefix/share/icons/hicolor/scalable/apps/$icon.svg" && fail "the scalable icon embeds a picture"

metainfo=$(find "$prefix/share/metainfo" -name '*.metainfo.xml' 2>/dev/null)
[ "$(wc -w <<<"$metainfo")" -eq 1 ] || fail "not one AppStream file in share/metainfo"
grep -q "<launchable type=\"desktop-id\">quibrel.desktop</launchable>" "$metainfo" ||
  fail "the AppStream file does not launch quibrel.desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >&2 || fail "appstreamcli validate rejects $metainfo"
else
  echo "appstreamcli not found: AppStream metadata not validated"
fi

for page in quibrel quibrel-sweep; do
  man_page=$prefix/share/man/man1/$page.1.gz
  [ -f "$man_page" ] || fail "no manual page $page(1)"
  gzip -t "$man_page" || fail "$man_page is not gzipped"
  zcat "$man_page" | grep -q "^\.TH ${page^^} 1 " || fail "$man_page is not section 1 of $page"
  if command -v man >/dev/null; then
    warnings=$(MANWIDTH=80 man --warnings -l "$man_page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man warns about $page(1): $warnings"
  fi
done

doc=$prefix/share/doc/quibrel
grep -q "^Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/" \
  "$doc/copyright" || fail "no machine-readable copyright file"
zcat "$doc/changelog.gz" | head -1 | grep -q "^quibrel (" || fail "no changelog.gz in Debian form"
ls "$doc"/examples/*.np >/dev/null 2>&1 || fail "no example parameter files"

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
