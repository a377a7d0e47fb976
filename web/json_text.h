// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The few pieces of JSON the page reads from the program: strings quoted,
// lists of them.
#pragma once

#include <cstdio>
#include <span>
#include <string>
#include <string_view>

namespace horolux::web {

// The text as a JSON string; its UTF-8 passes through as it is.
inline std::string Quoted(std::string_view text) {
    std::string json = "\"";
    for (const char c : text) {
        switch (c) {
        case '"':
            json += "\\\"";
            break;
        case '\\':
            json += "\\\\";
            break;
        default:
            if (static_cast<unsigned char>(c) < 0x20) {
                char escape[8];
                std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                json += escape;
            } else {
                json += c;
            }
        }
    }
    return json + "\"";
}

template <typename Text> std::string QuotedList(std::span<const Text> texts) {
    std::string json = "[";
    for (const Text& text : texts) {
        if (json.size() > 1)
            json += ',';
        json += Quoted(text);
    }
    return json + "]";
}

} // namespace horolux::web
