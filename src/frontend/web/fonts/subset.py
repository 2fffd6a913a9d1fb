#!/usr/bin/python3
"""Cuts the page's two fonts down to the characters the game can show, under names of their own.

The gothic font gets every character of the game's own strings (the string literals of its C++
sources: window tables, messages, rosters, catalogues), of the window tables as the program
itself lists them, of the page's own texts, and printable ASCII; the brush font gets the
captions the tables draw in it. Anything else (a name the player types) falls back to the
system's Japanese font.

The IPA Font License does not let a modified font bear the original's name, so both fonts are
renamed; the licence texts, the character lists and a note on how the fonts were made go to
the licences folder.
"""

import argparse
import logging
import pathlib
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Name records that name the font itself; they are replaced.
NAME_IDS = (1, 3, 4, 6, 16, 17, 18, 21, 22)


def literals(source):
    """The text of every string literal in C++ source, comments skipped."""
    out = []
    i, n = 0, len(source)
    while i < n:
        c = source[i]
        if source.startswith('//', i):
            i = source.find('\n', i)
            i = n if i < 0 else i
        elif source.startswith('/*', i):
            i = source.find('*/', i + 2)
            i = n if i < 0 else i + 2
        elif c == 'R' and source.startswith('"', i + 1) and (i == 0 or not source[i - 1].isalnum()):
            open_ = source.index('(', i + 2)
            delimiter = ')' + source[i + 2:open_] + '"'
            end = source.index(delimiter, open_)
            out.append(source[open_ + 1:end])
            i = end + len(delimiter)
        elif c in '"\'':
            j = i + 1
            text = []
            while j < n and source[j] != c:
                if source[j] == '\\':
                    j += 1
                text.append(source[j])
                j += 1
            if c == '"':
                out.append(''.join(text))
            i = j + 1
        else:
            i += 1
    return out


def game_characters(sources, tables, page_files):
    chars = set(chr(c) for c in range(0x20, 0x7f))
    for path in sources:
        for text in literals(path.read_text(encoding='utf-8')):
            chars.update(text)
    for path in tables + page_files:
        chars.update(path.read_text(encoding='utf-8'))
    return {c for c in chars if c.isprintable() or c == '\u3000'}


def rename(font, family, postscript):
    names = font['name']
    for record in list(names.names):
        if record.nameID in NAME_IDS:
            names.removeNames(nameID=record.nameID)
    for name_id, value in ((1, family), (2, 'Regular'), (3, postscript), (4, family), (6, postscript)):
        names.setName(value, name_id, 3, 1, 0x409)
        names.setName(value, name_id, 1, 0, 0)


def cut(source, characters, target, family, postscript):
    options = subset.Options()
    options.flavor = 'woff2'
    options.hinting = False       # the browser's rasteriser does without
    options.desubroutinize = True  # smaller once compressed
    options.name_IDs = ['*']
    options.name_languages = ['*']
    options.notdef_outline = True
    font = subset.load_font(str(source), options)
    subsetter = subset.Subsetter(options)
    subsetter.populate(unicodes=[ord(c) for c in characters])
    subsetter.subset(font)
    rename(font, family, postscript)
    target.parent.mkdir(parents=True, exist_ok=True)
    subset.save_font(font, str(target), options)
    cmap = TTFont(str(target)).getBestCmap()
    missing = sorted(c for c in characters if ord(c) not in cmap and not c.isspace())
    return missing


def debian_licence(copyright_file, licence):
    """The text of one licence paragraph of a Debian copyright file."""
    lines = pathlib.Path(copyright_file).read_text(encoding='utf-8').splitlines()
    out = []
    for k, line in enumerate(lines):
        if line == f'License: {licence}' and k + 1 < len(lines) and lines[k + 1].startswith(' '):
            for text in lines[k + 1:]:
                if not text.startswith(' '):
                    break
                out.append('' if text[1:] == '.' else text[1:])
            break
    if not out:
        sys.exit(f'subset.py: no licence {licence} in {copyright_file}')
    return '\n'.join(out).rstrip() + '\n'


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument('--gothic', required=True, help='the gothic font to cut (IPA P Gothic)')
    p.add_argument('--brush', required=True, help='the brush font to cut (Aoyagi Kouzan T)')
    p.add_argument('--sources', required=True, help='the game\'s source folder (src)')
    p.add_argument('--tables', required=True, help='the window tables\' text')
    p.add_argument('--brush-text', required=True, help='the captions drawn in the brush font')
    p.add_argument('--page', nargs='*', default=[], help='the page\'s own files')
    p.add_argument('--gothic-copyright', required=True)
    p.add_argument('--brush-copyright', required=True)
    p.add_argument('--out', required=True, help='the site folder')
    a = p.parse_args()
    # fontTools remarks on what the web does without (the brush font's old layout table, which
    # it drops, and its creation date): nothing for the build's reader to act on.
    logging.getLogger('fontTools').setLevel(logging.ERROR)

    src = pathlib.Path(a.sources)
    # The desktop front-end's strings are never shown in the page.
    sources = sorted(f for f in src.rglob('*') if f.suffix in ('.cpp', '.h')
                     and 'qt' not in f.relative_to(src).parts)
    gothic = game_characters(sources, [pathlib.Path(a.tables)], [pathlib.Path(f) for f in a.page])
    brush = set(pathlib.Path(a.brush_text).read_text(encoding='utf-8')) - {'\n'}

    out = pathlib.Path(a.out)
    for source, chars, name, family, postscript in (
            (a.gothic, gothic, 'volna-gothic', 'Volna Gothic', 'VolnaGothic-Regular'),
            (a.brush, brush, 'volna-brush', 'Volna Brush', 'VolnaBrush-Regular')):
        missing = cut(source, chars, out / 'fonts' / f'{name}.woff2', family, postscript)
        if missing and name == 'volna-brush':
            sys.exit(f'subset.py: the brush font lacks {"".join(missing)}')
        (out / 'licences').mkdir(parents=True, exist_ok=True)
        (out / 'licences' / f'{name}-characters.txt').write_text(
            ''.join(sorted(chars)) + '\n', encoding='utf-8')
        if missing:
            print(f'subset.py: {name} lacks {len(missing)} characters; the system font shows them: '
                  f'{"".join(missing)}', file=sys.stderr)

    licences = out / 'licences'
    (licences / 'IPA_Font_License_Agreement_v1.0.txt').write_text(
        debian_licence(a.gothic_copyright, 'IPA-1'), encoding='utf-8')
    (licences / 'AoyagiKouzanFontT-public-domain.txt').write_text(
        debian_licence(a.brush_copyright, 'public-domain'), encoding='utf-8')


if __name__ == '__main__':
    main()
