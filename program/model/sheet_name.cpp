// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/model/sheet_name.h"

#include <cstddef>

namespace horolux {
namespace {

// Lower-case ASCII letters, digits, "." and bytes beyond ASCII kept; every
// other run becomes one "-", none at either end.
std::string Slug(std::string_view text) {
    std::string slug;
    bool gap = false;
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') ||
                          (c >= '0' && c <= '9') || c == '.' || byte >= 0x80;
        if (!kept) {
            gap = !slug.empty();
            continue;
        }
        if (gap)
            slug += '-';
        gap = false;
        slug += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    }
    return slug;
}

} // namespace

std::string SheetBaseName(std::string_view placeLine, std::string_view latitude,
                          std::string_view latitudeHemisphere, std::string_view longitude,
                          std::string_view longitudeHemisphere, const CivilDate& day) {
    std::string where = Slug(placeLine.substr(0, placeLine.find(',')));
    if (where.empty())
        where = Slug(std::string(latitude) + std::string(latitudeHemisphere.substr(0, 1)) + " " +
                     std::string(longitude) + std::string(longitudeHemisphere.substr(0, 1)));
    const auto padded = [](int number, std::size_t digits) {
        std::string text = std::to_string(number);
        return std::string(text.size() < digits ? digits - text.size() : 0, '0') + text;
    };
    return "horolux-" + (where.empty() ? std::string() : where + "-") + padded(day.year, 4) + "-" +
           padded(day.month, 2) + "-" + padded(day.day, 2);
}

} // namespace horolux
