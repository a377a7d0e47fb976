# SPDX-FileCopyrightText: 2026 The Horolux developers
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the service worker (cmake -P) with a version made of the site's
# files' checksums, so that a new build replaces what browsers kept and an
# unchanged one keeps it, and the list of them it keeps. SITE, FILES (;-list), SOURCE and OUTPUT are given.
set(stamp "")
foreach(file IN LISTS FILES)
  file(SHA256 "${SITE}/${file}" sum)
  string(APPEND stamp "${sum}")
endforeach()
string(SHA256 version "${stamp}")
string(SUBSTRING "${version}" 0 16 version)
file(READ "${SOURCE}" text)
string(REPLACE "@HOROLUX_SITE_VERSION@" "horolux-${version}" text "${text}")
string(REPLACE ";" " " files "${FILES}")
string(REPLACE "@HOROLUX_SITE_FILES@" "${files}" text "${text}")
file(WRITE "${OUTPUT}" "${text}")
