// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The error report's words: what the user reads when an action fails. Each
// front end only shows them, in a message box with the error icon and an OK
// button.
#pragma once

#include <exception>
#include <string>
#include <string_view>

namespace horolux {

// What an error says: what() of a standard exception (the program's own
// errors carry the user's message there), "Unknown error" for anything else.
std::string ErrorMessage(const std::exception_ptr& error);

// The message as reported: a full stop is appended when its last character
// comes after "." in character order ("... value'" stays, "...value" gets
// one). Texts are UTF-8; every character beyond ASCII comes after ".".
std::string ErrorReportText(std::string_view message);

// A message box lays out all of its text before it appears: a message that
// quotes a pasted megabyte would keep the program busy for many seconds, for
// a box nobody could read. A text longer than this many UTF-16 code units
// (what the windowing systems measure) keeps its beginning and its end, each
// half as long at most, with "…" between; a character is never split.
inline constexpr std::size_t MaxShownTextLength = 1000;
std::string ShortenedForDisplay(std::string_view text);

// The program's title, which captions the reports: the executable's file
// name (without its folder) up to its first full stop, the first character
// kept, the others in lower case ("HOROLUX.EXE" gives "Horolux"). Only ASCII
// letters change case.
std::string ApplicationTitleFromFileName(std::string_view fileName);

// A report: its caption and its whole text. The box shows the text
// ShortenedForDisplay; what the report hands on elsewhere keeps all of it.
struct ErrorReport {
    std::string caption;
    std::string text;
};
ErrorReport MakeErrorReport(std::string_view executableFileName, const std::exception_ptr& error);

// The report when even wording one runs out of memory: fixed ASCII words,
// which take no memory to make.
inline constexpr const char* FallbackReportCaption = "Horolux";
inline constexpr const char* FallbackReportText = "Out of memory.";

} // namespace horolux
