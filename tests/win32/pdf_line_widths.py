#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Prints the distinct line widths, in points, that a PDF's pages stroke with.

Reads every content stream (Flate-compressed or not) and follows the operators
that set the line width (w) and scale it (cm, q, Q), so that a width given in
a scaled coordinate system comes out in points on the page.
Usage: pdf_line_widths.py FILE.pdf
"""
import math
import re
import sys
import zlib

STREAM = re.compile(rb"<<(.*?)>>\s*stream\r?\n(.*?)\r?\nendstream", re.S)
TOKEN = re.compile(rb"[-+]?(?:\d+\.?\d*|\.\d+)|[A-Za-z'\"*]+|\[|\]|/[^\s/\[\]()<>]+")


def contents(pdf):
    for header, data in STREAM.findall(pdf):
        if b"/FlateDecode" in header:
            try:
                data = zlib.decompress(data)
            except zlib.error:
                continue
        elif b"/Filter" in header:
            continue
        yield data


def widths(stream):
    scale, stack, operands = 1.0, [], []
    for token in TOKEN.findall(stream):
        if re.fullmatch(rb"[-+]?(?:\d+\.?\d*|\.\d+)", token):
            operands.append(float(token))
            continue
        if token == b"q":
            stack.append(scale)
        elif token == b"Q":
            scale = stack.pop() if stack else 1.0
        elif token == b"cm" and len(operands) >= 6:
            a, b, c, d = operands[-6:-2]
            scale *= math.sqrt(abs(a * d - b * c))
        elif token == b"w" and operands:
            yield operands[-1] * scale
        operands = []


def main():
    with open(sys.argv[1], "rb") as f:
        pdf = f.read()
    found = sorted({round(w, 2) for s in contents(pdf) for w in widths(s)})
    print(" ".join(f"{w:g}" for w in found))


if __name__ == "__main__":
    main()
