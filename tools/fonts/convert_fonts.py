#!/usr/bin/python3
"""One-off conversion of the kit's typefaces into the TTFs under mobile_ui/fonts/.

The npm packages ship one WOFF2 file per unicode subset and weight, each named
after its source instance ("DM Sans 9pt SemiBold", "Space Grotesk Light").
This script decompresses them, merges the latin and latin-ext subsets of each
weight into one TTF and renames every file to a single family per typeface, so
that QFontDatabase sees "Space Grotesk" and "DM Sans" with one style per weight.

Usage (needs Debian's python3-fonttools and python3-brotli):
    mkdir -p /tmp/fonts && cd /tmp/fonts
    npm pack @fontsource/space-grotesk @fontsource/dm-sans @fontsource/material-icons
    for f in *.tgz; do mkdir -p "${f%.tgz}" && tar xzf "$f" -C "${f%.tgz}"; done
    tools/fonts/convert_fonts.py /tmp/fonts mobile_ui/fonts
"""
import glob
import os
import shutil
import sys
import tempfile

from fontTools.merge import Merger
from fontTools.ttLib import TTFont

WEIGHT_NAMES = {
    300: "Light", 400: "Regular", 500: "Medium", 600: "SemiBold",
    700: "Bold", 800: "ExtraBold", 900: "Black",
}

# (package folder prefix, file stem, family name, weights, subsets)
TYPEFACES = [
    ("fontsource-space-grotesk", "space-grotesk", "Space Grotesk", [400, 500, 600, 700],
     ["latin", "latin-ext"]),
    ("fontsource-dm-sans", "dm-sans", "DM Sans", [400, 500, 600, 700, 800, 900],
     ["latin", "latin-ext"]),
    ("fontsource-material-icons", "material-icons", "Material Icons", [400], ["latin"]),
]


def package_dir(src_root, prefix):
    found = sorted(glob.glob(os.path.join(src_root, prefix + "-*", "package")))
    if not found:
        sys.exit(f"missing unpacked package {prefix}-*/package under {src_root}")
    return found[-1]


def decompress(woff2_path, tmp_dir):
    font = TTFont(woff2_path)
    font.flavor = None
    out = os.path.join(tmp_dir, os.path.basename(woff2_path).replace(".woff2", ".ttf"))
    font.save(out)
    return out


def rename(font, family, weight):
    style = WEIGHT_NAMES[weight]
    # Every file names the same family and tells its weight by the style name
    # and the OS/2 weight class, so font databases show one family per
    # typeface instead of one per weight ("DM Sans SemiBold").
    postscript = family.replace(" ", "") + "-" + style
    names = {
        1: family,
        2: style,
        3: f"{postscript};kavelo",
        4: f"{family} {style}",
        6: postscript,
        16: family,
        17: style,
    }
    table = font["name"]
    for name_id in (1, 2, 3, 4, 6, 16, 17):
        table.removeNames(nameID=name_id)
    for name_id, value in names.items():
        table.setName(value, name_id, 3, 1, 0x409)
        table.setName(value, name_id, 1, 0, 0)
    os2 = font["OS/2"]
    os2.usWeightClass = weight
    # fsSelection: bit 0 italic, bit 5 bold, bit 6 regular.
    os2.fsSelection &= ~((1 << 0) | (1 << 5) | (1 << 6))
    os2.fsSelection |= (1 << 5) if weight == 700 else (1 << 6) if weight == 400 else 0
    font["head"].macStyle = 1 if weight == 700 else 0
    # The merged font has no variation axes left; the source STAT table would
    # advertise the original instance names.
    if "STAT" in font:
        del font["STAT"]


def convert(src_root, out_dir):
    os.makedirs(out_dir, exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        for prefix, stem, family, weights, subsets in TYPEFACES:
            pkg = package_dir(src_root, prefix)
            for weight in weights:
                parts = [decompress(os.path.join(pkg, "files", f"{stem}-{subset}-{weight}-normal.woff2"), tmp)
                         for subset in subsets]
                font = Merger().merge(parts) if len(parts) > 1 else TTFont(parts[0])
                rename(font, family, weight)
                out = os.path.join(out_dir, family.replace(" ", "") + "-" + WEIGHT_NAMES[weight] + ".ttf")
                font.save(out)
                print(out, len(font.getGlyphOrder()), "glyphs")
            shutil.copyfile(os.path.join(pkg, "LICENSE"),
                            os.path.join(out_dir, family.replace(" ", "") + "-LICENSE.txt"))


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    convert(sys.argv[1], sys.argv[2])
