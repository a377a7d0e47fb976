// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/print/pdf_print_scaling.h"

#include <cstdio>
#include <optional>

namespace horolux {
namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The whole number written at a position, after any spaces.
std::optional<long long> NumberAt(std::string_view text, std::size_t at) {
    while (at < text.size() && (text[at] == ' ' || text[at] == '\r' || text[at] == '\n'))
        ++at;
    if (at >= text.size() || !IsDigit(text[at]))
        return std::nullopt;
    long long value = 0;
    for (; at < text.size() && IsDigit(text[at]); ++at) {
        if (value > 1'000'000'000'000LL)
            return std::nullopt;
        value = value * 10 + (text[at] - '0');
    }
    return value;
}

// The number after a key ("/Size 25") within a dictionary's text.
std::optional<long long> ValueOf(std::string_view dictionary, std::string_view key) {
    const std::size_t at = dictionary.find(key);
    if (at == std::string_view::npos)
        return std::nullopt;
    return NumberAt(dictionary, at + key.size());
}

std::string Padded(long long value, int digits) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%0*lld", digits, value);
    return buffer;
}

} // namespace

std::string WithoutPrintScaling(std::string_view pdf) {
    std::string unchanged(pdf);
    // The last: an update of the catalog comes after the first.
    const std::size_t catalog = pdf.rfind("/Type /Catalog");
    if (catalog == std::string_view::npos)
        return unchanged;
    // The object the catalog is: "N 0 obj" at the start of the line before
    // its dictionary opens.
    const std::size_t obj = pdf.rfind(" 0 obj", catalog);
    const std::size_t open = pdf.find("<<", obj == std::string_view::npos ? 0 : obj);
    const std::size_t end = pdf.find("endobj", catalog);
    if (obj == std::string_view::npos || open > catalog || end == std::string_view::npos)
        return unchanged;
    std::size_t lineStart = pdf.rfind('\n', obj);
    lineStart = lineStart == std::string_view::npos ? 0 : lineStart + 1;
    const std::optional<long long> number = NumberAt(pdf, lineStart);
    const std::size_t close = pdf.rfind(">>", end);
    if (!number || close == std::string_view::npos || close < open)
        return unchanged;
    // A catalog that already states a preference or a version is left as it is.
    const std::string_view body = pdf.substr(open + 2, close - open - 2);
    if (body.find("/ViewerPreferences") != std::string_view::npos ||
        body.find("/Version") != std::string_view::npos)
        return unchanged;

    const std::size_t trailer = pdf.rfind("trailer");
    const std::size_t startxref = pdf.rfind("startxref");
    if (trailer == std::string_view::npos || startxref == std::string_view::npos ||
        startxref < trailer)
        return unchanged;
    const std::string_view trailerText = pdf.substr(trailer, startxref - trailer);
    const std::optional<long long> size = ValueOf(trailerText, "/Size");
    const std::optional<long long> info = ValueOf(trailerText, "/Info");
    const std::optional<long long> previous = NumberAt(pdf, startxref + 9);
    if (!size || !previous)
        return unchanged;

    std::string out = unchanged;
    if (out.empty() || out.back() != '\n')
        out += '\n';
    const std::size_t objectAt = out.size();
    out += std::to_string(*number) + " 0 obj\n<<" + std::string(body) +
           "/Version /1.6\n/ViewerPreferences << /PrintScaling /None >>\n>>\nendobj\n";
    const std::size_t xrefAt = out.size();
    // Each entry is exactly 20 bytes: ten digits, five, the kind, " \n".
    out += "xref\n0 1\n0000000000 65535 f \n" + std::to_string(*number) + " 1\n" +
           Padded(static_cast<long long>(objectAt), 10) + " 00000 n \n";
    out += "trailer\n<<\n/Size " + std::to_string(*size) + "\n/Root " + std::to_string(*number) +
           " 0 R\n";
    if (info)
        out += "/Info " + std::to_string(*info) + " 0 R\n";
    out += "/Prev " + std::to_string(*previous) + "\n>>\nstartxref\n" + std::to_string(xrefAt) +
           "\n%%EOF\n";
    return out;
}

} // namespace horolux
