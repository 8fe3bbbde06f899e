#!/usr/bin/env python3
"""Fails when the program's code holds a Japanese text that the catalogue does not see.

Every text a user reads is written in Japanese and marked where it is written, so that
tools/update_translations.sh collects it into translations/quibrel_en.ts and every front end
can show it in English: QT_TRANSLATE_NOOP / QT_TR_NOOP in any folder, tr() and
QCoreApplication::translate() in the windows. A string literal holding kana, kanji or
full-width characters anywhere else is a text that stays Japanese in English, unless it is one
of the few below that must.

The marks of the folders without Qt are looked up in the context "quibrel" only (the table
the batch tool and the page read is generated from that context), so a mark there must name it.

Usage: unmarked_japanese.py SOURCE_ROOT
"""
import os
import re
import sys

# The folders of the programs' own code. Left out: tests/ (their fixtures quote the texts),
# fuzz/ and bench/ (no user reads them), tools/ (offline scripts), web/src (the page's HTML
# and script have no language choice yet; the page's texts from the C++ below it are checked
# through web/module and the layers it compiles).
SCANNED = ['engine', 'transport', 'files', 'results', 'analysis', 'fit', 'commands', 'cli', 'ui',
           'app', 'web/module', 'translations', 'packaging']
WITHOUT_QT = ['engine', 'transport', 'files', 'results', 'analysis', 'fit', 'commands', 'cli',
              'web/module']

MARKS = {'QT_TRANSLATE_NOOP', 'QT_TRANSLATE_NOOP3', 'QT_TR_NOOP', 'QT_TRANSLATE_N_NOOP',
         'QT_TR_N_NOOP', 'tr', 'translate'}

# (file, literal): the Japanese that stays Japanese in every language, and why.
ALLOWED = {
    # Font family names: the designed faces are named so, and Qt's font substitution maps
    # them to the free faces by these names.
    ('ui/toolkit/fonts.h', 'ＭＳ Ｐゴシック'),
    ('ui/toolkit/fonts.h', 'ＭＳ Ｐ明朝'),
    # A word of a font family name ("ＭＳ Ｐ明朝", "IPA明朝") that tells a serif face.
    ('ui/charts/svg_font_fallback.cpp', '明朝'),
    # The language's own name, in the language menu and in the test of which catalogue is
    # installed; and the box after choosing Japanese, written in the language chosen (its
    # English counterpart is written in English in both languages).
    ('ui/main_window/tform1_language.cpp', '日本語'),
    ('ui/main_window/tform1_language.cpp', '次に起動したときから日本語で表示します。'),
    # The full-width period after a section's full-width number, used only when the help is
    # shown in Japanese (the English form numbers with "1. ").
    ('ui/help/additions_help.cpp', '．'),
}

# (file, context): a mark below the windows in a context other than "quibrel", and why.
OTHER_CONTEXTS = {
    # The default parameter sets write a combo box's own item "指定なし", which the window
    # words in its context, as it does the item itself; the page shows the sets in Japanese.
    ('commands/input_panel/panel_rules.cpp', 'TForm1'),
}

JAPANESE = re.compile('[\u3000-\u30ff\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]')
IDENTIFIER = re.compile(r'[A-Za-z_][A-Za-z_0-9]*')
NUMBER = re.compile(r"\.?[0-9](?:[eEpP][+-]|['0-9A-Za-z_.])*")
RAW_START = re.compile(r'(?:u8|u|U|L)?R"([^()\\\s]{0,16})\(')


def literals(text):
    """Yields (offset, body, call, first) for each string literal of C++ source `text`: `call`
    is the name before the innermost open parenthesis around it (None when the innermost
    bracket is a brace or a square one, or has no name), `first` whether it is that call's
    first argument."""
    i = 0
    n = len(text)
    frames = []  # [name, arguments seen so far]
    last_name = None
    while i < n:
        if text.startswith('//', i):
            end = text.find('\n', i)
            i = n if end < 0 else end
            continue
        if text.startswith('/*', i):
            end = text.find('*/', i + 2)
            i = n if end < 0 else end + 2
            continue
        c = text[i]
        raw = RAW_START.match(text, i)
        if raw and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_')):
            closing = ')' + raw.group(1) + '"'
            end = text.find(closing, raw.end())
            frame = frames[-1] if frames else None
            yield i, text[raw.end():end], frame[0] if frame else None, bool(frame and frame[1] == 0)
            i = end + len(closing)
            last_name = None
            continue
        if c == '"' or c == "'":
            j = i + 1
            while text[j] != c:
                j += 2 if text[j] == '\\' else 1
            if c == '"':
                frame = frames[-1] if frames else None
                yield i, text[i + 1:j], frame[0] if frame else None, bool(frame and frame[1] == 0)
            i = j + 1
            last_name = None
            continue
        if c.isdigit() or (c == '.' and i + 1 < n and text[i + 1].isdigit()):
            i = NUMBER.match(text, i).end()
            last_name = None
            continue
        if c.isalpha() or c == '_':
            word = IDENTIFIER.match(text, i)
            last_name = word.group(0)
            i = word.end()
            continue
        if c in '([{':
            frames.append([last_name if c == '(' else None, 0])
        elif c in ')]}':
            if frames:
                frames.pop()
        elif c == ',' and frames:
            frames[-1][1] += 1
        last_name = None
        i += 1


def sources(root):
    for folder in SCANNED:
        for directory, _, names in os.walk(os.path.join(root, folder)):
            for name in sorted(names):
                if name.endswith(('.cpp', '.h')):
                    yield os.path.relpath(os.path.join(directory, name), root)


def main():
    root = sys.argv[1]
    faults = []
    used = set()
    for path in sources(root):
        with open(os.path.join(root, path), encoding='utf-8') as source:
            text = source.read()
        without_qt = any(path.startswith(folder + '/') for folder in WITHOUT_QT)
        for offset, body, call, first in literals(text):
            line = text.count('\n', 0, offset) + 1
            if (without_qt and first and call in MARKS and body != 'quibrel' and
                    (path, body) not in OTHER_CONTEXTS):
                faults.append('%s:%d: marked in the context "%s", which the programs without '
                              'Qt never look up: use "quibrel"' % (path, line, body))
            if not JAPANESE.search(body) or call in MARKS:
                continue
            if (path, body) in ALLOWED:
                used.add((path, body))
                continue
            shown = body if len(body) <= 60 and '\n' not in body else body[:60].split('\n')[0] + '...'
            faults.append('%s:%d: "%s" is not marked for the catalogue' % (path, line, shown))
    for path, body in sorted(ALLOWED - used):
        faults.append('%s: the allowed "%s" is no longer there: drop it from the list'
                      % (path, body))
    for fault in faults:
        print(fault)
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
