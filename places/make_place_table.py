#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
"""Writes the places table that Horolux for Windows carries inside its exe.

Windows has neither libgeonames nor the IANA time-zone data, so both are
taken here, at build time, from the host's Debian packages, and written into
one compact binary file (read by places/place_table.cpp):

- the GeoNames places of libgeonames, in libgeonames' own order, with the
  words of their names folded by GLib exactly as the Linux program folds them
  (names of plain ASCII are left for the reader to cut, by the same rule);
- how GLib cuts and folds a query, one code point at a time, so that a query
  typed on Windows finds what it finds on Linux;
- the transitions and the rule for later years of every zone a place names,
  from the system's TZif files (Debian's tzdata), so that a chosen place gets
  the same zone and daylight saving on both systems (all of tzdata's listed
  zones, also those no place names, for the rules take any zone).

Usage: make_place_table.py OUTPUT [ZONEINFO_DIR]
"""

import ctypes
import os
import struct
import sys

MAGIC = b"HLXPLACE"
VERSION = 1
# Coordinates are kept as whole 1e-5 degrees: GeoNames gives 5 decimals, and
# the division gives back exactly the double libgeonames holds (checked).
COORDINATE_SCALE = 100000


def load_libraries():
    geonames = ctypes.CDLL("libgeonames.so.0")
    glib = ctypes.CDLL("libglib-2.0.so.0")
    geonames.geonames_get_city.restype = ctypes.c_void_p
    geonames.geonames_get_city.argtypes = [ctypes.c_int]
    geonames.geonames_city_free.argtypes = [ctypes.c_void_p]
    for field in ("name", "state", "country", "timezone"):
        function = getattr(geonames, "geonames_city_get_" + field)
        function.restype = ctypes.c_char_p
        function.argtypes = [ctypes.c_void_p]
    for field in ("latitude", "longitude"):
        function = getattr(geonames, "geonames_city_get_" + field)
        function.restype = ctypes.c_double
        function.argtypes = [ctypes.c_void_p]
    geonames.geonames_city_get_population.restype = ctypes.c_uint32
    geonames.geonames_city_get_population.argtypes = [ctypes.c_void_p]

    glib.g_free.argtypes = [ctypes.c_void_p]
    glib.g_strfreev.argtypes = [ctypes.c_void_p]
    glib.g_str_tokenize_and_fold.restype = ctypes.POINTER(ctypes.c_char_p)
    glib.g_str_tokenize_and_fold.argtypes = [ctypes.c_char_p, ctypes.c_char_p, ctypes.c_void_p]
    glib.g_str_to_ascii.restype = ctypes.c_void_p
    glib.g_str_to_ascii.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    glib.g_unichar_isalnum.argtypes = [ctypes.c_uint32]
    glib.g_unichar_ismark.argtypes = [ctypes.c_uint32]
    return geonames, glib


def take_string(glib, pointer):
    text = ctypes.string_at(pointer)
    glib.g_free(pointer)
    return text


def folded_words(glib, name, with_ascii=True):
    """GLib's words of a name, each with its plain-ASCII form when it has one."""
    array = glib.g_str_tokenize_and_fold(name, None, None)
    words = []
    index = 0
    while array[index] is not None:
        words.append(array[index])
        index += 1
    glib.g_strfreev(array)
    result = []
    for word in words:
        ascii_form = b""
        if with_ascii and any(byte >= 0x80 for byte in word):
            ascii_form = take_string(glib, glib.g_str_to_ascii(word, None))
        result.append((word, ascii_form))
    return result


class Writer:
    def __init__(self):
        self.data = bytearray()

    def u8(self, value):
        self.data += struct.pack("<B", value)

    def u16(self, value):
        self.data += struct.pack("<H", value)

    def u32(self, value):
        self.data += struct.pack("<I", value)

    def i32(self, value):
        self.data += struct.pack("<i", value)

    def i64(self, value):
        self.data += struct.pack("<q", value)

    def text(self, value):
        """A UTF-8 text of at most 65,535 bytes, its length first."""
        if len(value) > 0xFFFF:
            raise ValueError("text too long for the table")
        self.u16(len(value))
        self.data += value


def write_places(writer, geonames, glib):
    count = geonames.geonames_get_n_cities()
    strings = {}  # region, country and zone names, shared

    def string_index(text):
        return strings.setdefault(text, len(strings))

    rows = []
    zones_named = set()
    for index in range(count):
        city = geonames.geonames_get_city(index)
        name = geonames.geonames_city_get_name(city) or b""
        region = geonames.geonames_city_get_state(city) or b""
        country = geonames.geonames_city_get_country(city) or b""
        zone = geonames.geonames_city_get_timezone(city) or b""
        latitude = geonames.geonames_city_get_latitude(city)
        longitude = geonames.geonames_city_get_longitude(city)
        population = geonames.geonames_city_get_population(city)
        geonames.geonames_city_free(city)
        if zone:
            zones_named.add(zone.decode())
        coordinates = []
        for degrees in (latitude, longitude):
            whole = round(degrees * COORDINATE_SCALE)
            if whole / COORDINATE_SCALE != degrees:
                raise ValueError(f"{name!r}: {degrees} is not whole 1e-5 degrees")
            coordinates.append(whole)
        words = [] if name.isascii() else folded_words(glib, name)
        rows.append((name, string_index(region), string_index(country), string_index(zone),
                     coordinates, population, words))

    if len(strings) > 0xFFFF:
        raise ValueError("too many regions, countries and zones for the table")
    writer.u32(len(strings))
    for text in strings:
        writer.text(text)
    writer.u32(len(rows))
    for name, region, country, zone, coordinates, population, words in rows:
        writer.text(name)
        writer.u16(region)
        writer.u16(country)
        writer.u16(zone)
        writer.i32(coordinates[0])
        writer.i32(coordinates[1])
        writer.u32(population)
        # Words only for names that are not plain ASCII; 0 words then means
        # "cut the name yourself".
        writer.u16(len(words))
        for word, ascii_form in words:
            writer.text(word)
            writer.text(ascii_form)
    return zones_named


def write_query_folding(writer, glib):
    """Which code points make words, and what each folds to (GLib's rules)."""
    ranges = []
    folds = []
    start = None
    for code in range(0x110000 + 1):
        in_word = (code < 0x110000 and not 0xD800 <= code <= 0xDFFF
                   and (glib.g_unichar_isalnum(code) or glib.g_unichar_ismark(code)))
        if in_word and start is None:
            start = code
        elif not in_word and start is not None:
            ranges.append((start, code))
            start = None
        if in_word:
            # GLib's own cut of the character alone: it normalises, folds
            # case, and treats the Turkish dotted and dotless i as i.
            text = chr(code).encode()
            words = [word for word, _ in folded_words(glib, text, with_ascii=False)]
            if len(words) != 1:
                raise ValueError(f"U+{code:04X} makes {len(words)} words")
            folded = words[0]
            if folded != text:
                folds.append((code, folded))
    writer.u32(len(ranges))
    for first, end in ranges:
        writer.u32(first)
        writer.u32(end)
    writer.u32(len(folds))
    for code, folded in folds:
        writer.u32(code)
        writer.text(folded)


def read_tzif(path):
    """The 64-bit data of a TZif file: transitions, their offsets, the rule."""
    with open(path, "rb") as file:
        data = file.read()
    if data[:4] != b"TZif":
        raise ValueError(f"{path}: not a TZif file")

    def counts(at):
        return struct.unpack(">6l", data[at + 20:at + 44])

    isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt = counts(0)
    if data[4] < ord("2"):
        raise ValueError(f"{path}: TZif version 1 has no 64-bit data")
    at = 44 + timecnt * 5 + typecnt * 6 + charcnt + leapcnt * 8 + isstdcnt + isutcnt
    isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt = counts(at)
    at += 44
    times = struct.unpack(f">{timecnt}q", data[at:at + timecnt * 8])
    at += timecnt * 8
    indices = data[at:at + timecnt]
    at += timecnt
    offsets = [struct.unpack(">lBB", data[at + 6 * i:at + 6 * i + 6])[0] for i in range(typecnt)]
    at += typecnt * 6 + charcnt + leapcnt * 12 + isstdcnt + isutcnt
    footer = data[at:].strip(b"\n")
    return times, bytes(indices), offsets, footer


def listed_zones(zoneinfo):
    zones = {"UTC"}
    for listing in ("zone.tab", "zone1970.tab"):
        path = os.path.join(zoneinfo, listing)
        if not os.path.exists(path):
            continue
        with open(path, encoding="utf-8") as file:
            for line in file:
                fields = line.split("\t")
                if not line.startswith("#") and len(fields) >= 3:
                    zones.add(fields[2].strip())
    return zones


def write_zones(writer, zones, zoneinfo):
    names = sorted(zones)
    writer.u32(len(names))
    for name in names:
        times, indices, offsets, footer = read_tzif(os.path.join(zoneinfo, name))
        writer.text(name.encode())
        writer.u16(len(offsets))
        for offset in offsets:
            writer.i32(offset)
        writer.u32(len(times))
        for time in times:
            writer.i64(time)
        writer.data += indices
        writer.text(footer)


def main():
    if len(sys.argv) not in (2, 3):
        sys.exit(__doc__)
    output = sys.argv[1]
    zoneinfo = sys.argv[2] if len(sys.argv) == 3 else "/usr/share/zoneinfo"
    geonames, glib = load_libraries()
    writer = Writer()
    writer.data += MAGIC
    writer.u32(VERSION)
    # Every zone of tzdata's list too, not only those the places name: the
    # fill-in rules take any zone a place may give.
    zones = write_places(writer, geonames, glib) | listed_zones(zoneinfo)
    write_query_folding(writer, glib)
    write_zones(writer, zones, zoneinfo)
    temporary = output + ".part"
    with open(temporary, "wb") as file:
        file.write(writer.data)
    os.replace(temporary, output)


if __name__ == "__main__":
    main()
