#!/bin/sh
# Collects the program's texts (tr(), QCoreApplication::translate() and QT_TRANSLATE_NOOP marks)
# into translations/quibrel_en.ts. New texts come in unfinished: write their English in the
# file (Qt Linguist, or by hand between <translation> tags) and build; texts no longer in the
# code are dropped.
set -eu
cd "$(dirname "$0")/.."
LUPDATE=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
"$LUPDATE" -locations none -no-obsolete -source-language ja -target-language en \
  -extensions cpp,h app cli commands files results analysis transport ui \
  -ts translations/quibrel_en.ts
