// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/window/error_report_text.h"

#include "core/user_text.h"

namespace horolux {

std::string ErrorMessage(const std::exception_ptr& error) {
    try {
        if (error)
            std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return "Unknown error";
}

std::string ErrorReportText(std::string_view message) {
    std::string text(message);
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.')
        text += '.';
    return text;
}

std::string ShortenedForDisplay(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, at);
        units += c.utf16Units;
        at += c.bytes;
    }
    if (units <= MaxShownTextLength)
        return std::string(text);

    // The beginning: whole characters up to half the length. The end: from
    // the first character after which no more than half the length is left.
    constexpr std::size_t half = MaxShownTextLength / 2;
    std::size_t headBytes = 0, headUnits = 0;
    std::size_t tailStart = text.size(), left = units;
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Character c = Utf8CharacterAt(text, at);
        if (at == headBytes && headUnits + c.utf16Units <= half) {
            headUnits += c.utf16Units;
            headBytes += c.bytes;
        }
        if (left <= half) {
            tailStart = at;
            break;
        }
        left -= c.utf16Units;
        at += c.bytes;
    }
    return std::string(text.substr(0, headBytes)) + "\xE2\x80\xA6" + // U+2026 "…"
           std::string(text.substr(tailStart));
}

std::string ApplicationTitleFromFileName(std::string_view fileName) {
    std::string title(fileName.substr(0, fileName.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i)
        title[i] = LowerAscii(title[i]);
    return title;
}

ErrorReport MakeErrorReport(std::string_view executableFileName, const std::exception_ptr& error) {
    return {ApplicationTitleFromFileName(executableFileName), ErrorReportText(ErrorMessage(error))};
}

} // namespace horolux
