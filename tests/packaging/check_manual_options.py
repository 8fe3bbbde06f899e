#!/usr/bin/env python3
"""Fails when a manual page's OPTIONS section does not name an option the program's --help names.

Usage: check_manual_options.py PROGRAM MANUAL_PAGE

Every --word in the help text counts as an option, however the help is laid out, so the check
holds whatever writes the help.
"""

import re
import subprocess
import sys

OPTION = re.compile(r"--[a-z][a-z0-9]*(?:-[a-z0-9]+)*")


def help_options(program):
    shown = subprocess.run([program, "--help"], capture_output=True, text=True, check=True)
    return set(OPTION.findall(shown.stdout))


def manual_options(page):
    """The options the page's OPTIONS section names, read from its roff source: \\- is a
    minus, font changes (\\fB, \\fI, \\fR, \\fP) are dropped."""
    with open(page, encoding="utf-8") as source:
        roff = source.read()
    section = re.search(r"^\.SH OPTIONS\n(.*?)(?=^\.SH |\Z)", roff, re.M | re.S)
    if not section:
        return set()
    text = re.sub(r"\\f[BIRP]", "", section.group(1)).replace("\\-", "-")
    return set(OPTION.findall(text))


def main():
    program, page = sys.argv[1], sys.argv[2]
    named = help_options(program)
    missing = sorted(named - manual_options(page))
    for option in missing:
        print(f"{page}: OPTIONS does not name {option}, which {program} --help names")
    print(f"{len(named)} options in --help, {len(missing)} missing from the page")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
