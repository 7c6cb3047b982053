#!/usr/bin/env python3
"""Writes StandardFontWidths.h and StandardFontWidths.cpp: the advance widths
of the 14 standard PDF fonts for the single-byte codes 0 to 255.

The widths come from the AFM metric files of Debian's fonts-urw-base35, whose
fonts are metric-compatible with the standard ones. The text fonts are laid
out in WinAnsiEncoding (Windows-1252), the encoding the PDF writer declares;
Symbol and ZapfDingbats keep their built-in encodings. A code with no glyph
has width 0.

Run again after a change:
    python3 src/pdf/tools/make_font_widths.py [--out FOLDER] [AFM folder]
The files go to src/pdf unless --out names another folder.
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.dirname(HERE)
DEFAULT_AFM_DIR = "/usr/share/fonts/type1/urw-base35"

# (enum name, standard PDF font name, AFM file, encoding)
FONTS = [
    ("Helvetica", "Helvetica", "NimbusSans-Regular", "win"),
    ("HelveticaBold", "Helvetica-Bold", "NimbusSans-Bold", "win"),
    ("HelveticaOblique", "Helvetica-Oblique", "NimbusSans-Italic", "win"),
    ("HelveticaBoldOblique", "Helvetica-BoldOblique", "NimbusSans-BoldItalic", "win"),
    ("TimesRoman", "Times-Roman", "NimbusRoman-Regular", "win"),
    ("TimesBold", "Times-Bold", "NimbusRoman-Bold", "win"),
    ("TimesItalic", "Times-Italic", "NimbusRoman-Italic", "win"),
    ("TimesBoldItalic", "Times-BoldItalic", "NimbusRoman-BoldItalic", "win"),
    ("Courier", "Courier", "NimbusMonoPS-Regular", "win"),
    ("CourierBold", "Courier-Bold", "NimbusMonoPS-Bold", "win"),
    ("CourierOblique", "Courier-Oblique", "NimbusMonoPS-Italic", "win"),
    ("CourierBoldOblique", "Courier-BoldOblique", "NimbusMonoPS-BoldItalic", "win"),
    ("Symbol", "Symbol", "StandardSymbolsPS", "builtin"),
    ("ZapfDingbats", "ZapfDingbats", "D050000L", "builtin"),
]

# Glyph names of WinAnsiEncoding, codes 32 to 255. None marks the codes that
# Windows-1252 leaves unused; WinAnsiEncoding shows the bullet there.
_ASCII = (
    "space exclam quotedbl numbersign dollar percent ampersand quotesingle "
    "parenleft parenright asterisk plus comma hyphen period slash "
    "zero one two three four five six seven eight nine colon semicolon less "
    "equal greater question at A B C D E F G H I J K L M N O P Q R S T U V W X "
    "Y Z bracketleft backslash bracketright asciicircum underscore grave "
    "a b c d e f g h i j k l m n o p q r s t u v w x y z braceleft bar "
    "braceright asciitilde"
).split()
_HIGH = (
    "Euro - quotesinglbase florin quotedblbase ellipsis dagger daggerdbl "
    "circumflex perthousand Scaron guilsinglleft OE - Zcaron - "
    "- quoteleft quoteright quotedblleft quotedblright bullet endash emdash "
    "tilde trademark scaron guilsinglright oe - zcaron Ydieresis "
    "space exclamdown cent sterling currency yen brokenbar section "
    "dieresis copyright ordfeminine guillemotleft logicalnot hyphen registered macron "
    "degree plusminus twosuperior threesuperior acute mu paragraph periodcentered "
    "cedilla onesuperior ordmasculine guillemotright onequarter onehalf threequarters questiondown "
    "Agrave Aacute Acircumflex Atilde Adieresis Aring AE Ccedilla "
    "Egrave Eacute Ecircumflex Edieresis Igrave Iacute Icircumflex Idieresis "
    "Eth Ntilde Ograve Oacute Ocircumflex Otilde Odieresis multiply "
    "Oslash Ugrave Uacute Ucircumflex Udieresis Yacute Thorn germandbls "
    "agrave aacute acircumflex atilde adieresis aring ae ccedilla "
    "egrave eacute ecircumflex edieresis igrave iacute icircumflex idieresis "
    "eth ntilde ograve oacute ocircumflex otilde odieresis divide "
    "oslash ugrave uacute ucircumflex udieresis yacute thorn ydieresis"
).split()
assert len(_ASCII) == 95 and len(_HIGH) == 128
WIN_ANSI = {}
for i, name in enumerate(_ASCII):
    WIN_ANSI[32 + i] = name
WIN_ANSI[127] = None
for i, name in enumerate(_HIGH):
    WIN_ANSI[128 + i] = None if name == "-" else name


# Glyphs the URW fonts add to a built-in encoding that the standard font lacks:
# the Apple logo at code 128 of Symbol.
NOT_STANDARD = {"StandardSymbolsPS": {"apple"}}


def read_afm(path):
    """Returns ({glyph name: width}, {code: (glyph name, width)}) of an AFM file."""
    by_name, by_code = {}, {}
    in_metrics = False
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.strip()
            if line.startswith("StartCharMetrics"):
                in_metrics = True
                continue
            if line.startswith("EndCharMetrics"):
                break
            if not in_metrics or not line.startswith("C "):
                continue
            fields = {}
            for part in line.split(";"):
                words = part.split()
                if len(words) >= 2:
                    fields[words[0]] = words[1]
            code = int(fields["C"])
            width = int(round(float(fields["WX"])))
            name = fields.get("N")
            if name is not None:
                by_name.setdefault(name, width)
            if 0 <= code <= 255:
                by_code[code] = (name, width)
    if not by_name:
        raise SystemExit(f"{path}: no character metrics found")
    return by_name, by_code


def widths_of(afm_dir, afm, encoding):
    path = os.path.join(afm_dir, afm + ".afm")
    by_name, by_code = read_afm(path)
    widths = [0] * 256
    if encoding == "builtin":
        for code, (name, width) in by_code.items():
            if name not in NOT_STANDARD.get(afm, ()):
                widths[code] = width
        return widths
    for code in range(32, 256):
        name = WIN_ANSI[code] or "bullet"
        if name not in by_name:
            raise SystemExit(f"{path}: glyph {name} (code {code}) is missing")
        widths[code] = by_name[name]
    return widths


HEADER = """\
#pragma once
// Advance widths of the 14 standard PDF fonts, in thousandths of the font
// size, for the single-byte codes 0 to 255. Generated by
// src/pdf/tools/make_font_widths.py from the AFM metrics of the URW base 35
// fonts; do not edit by hand.
//
// The text fonts are laid out in WinAnsiEncoding (Windows-1252): the codes that
// Windows-1252 leaves unused carry the bullet's width, 160 the space's and 173
// the hyphen's. Symbol and ZapfDingbats keep their built-in encodings. A code
// without a glyph has width 0.
#include <QtGlobal>
#include <array>

namespace pdf {

enum class StandardFont {
%(enums)s
};

inline constexpr int StandardFontCount = %(count)d;

// The font's standard PDF name, e.g. "Helvetica-Bold".
const char* StandardFontName(StandardFont font);
const std::array<quint16, 256>& StandardFontWidths(StandardFont font);

} // namespace pdf
"""


def main():
    args = sys.argv[1:]
    out_dir = OUT_DIR
    if len(args) >= 2 and args[0] == "--out":
        out_dir = args[1]
        args = args[2:]
    afm_dir = args[0] if args else DEFAULT_AFM_DIR
    enums = "\n".join(f"    {e}," for e, _, _, _ in FONTS)
    with open(os.path.join(out_dir, "StandardFontWidths.h"), "w", newline="\n") as f:
        f.write(HEADER % {"enums": enums, "count": len(FONTS)})

    out = []
    out.append("// Generated by src/pdf/tools/make_font_widths.py; do not edit by hand.")
    out.append('#include "pdf/StandardFontWidths.h"')
    out.append("")
    out.append("namespace pdf {")
    out.append("")
    out.append("namespace {")
    out.append("")
    out.append("struct FontTable {")
    out.append("    const char* name;")
    out.append("    std::array<quint16, 256> widths;")
    out.append("};")
    out.append("")
    out.append(f"const FontTable kTables[{len(FONTS)}] = {{")
    for enum, pdf_name, afm, encoding in FONTS:
        widths = widths_of(afm_dir, afm, encoding)
        out.append(f'    {{"{pdf_name}", {{{{ // {afm}.afm')
        for start in range(0, 256, 16):
            row = ", ".join(f"{w:4d}" for w in widths[start:start + 16])
            out.append(f"        {row}, // {start}")
        out.append("    }}},")
    out.append("};")
    out.append("")
    out.append("} // namespace")
    out.append("")
    out.append("const char* StandardFontName(StandardFont font)")
    out.append("{")
    out.append("    return kTables[static_cast<int>(font)].name;")
    out.append("}")
    out.append("")
    out.append("const std::array<quint16, 256>& StandardFontWidths(StandardFont font)")
    out.append("{")
    out.append("    return kTables[static_cast<int>(font)].widths;")
    out.append("}")
    out.append("")
    out.append("} // namespace pdf")
    with open(os.path.join(out_dir, "StandardFontWidths.cpp"), "w", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()
