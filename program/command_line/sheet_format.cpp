// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "program/command_line/sheet_format.h"

#include "program/command_line/argument_text.h"

namespace horolux {

// The size test also keeps the index below in range: for "a.pdf" it is 5 - 4 - 1 = 0, the "a".
// "out/.pdf" finds the "/" there and gets no format.
std::optional<SheetFormat> SheetFormatOfFile(std::string_view fileName) {
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png}) {
        const std::string_view extension = ExtensionOf(format);
        // A name that is only the extension names no file.
        if (fileName.size() > extension.size() && EndsWithIgnoringCase(fileName, extension) &&
            fileName[fileName.size() - extension.size() - 1] != '/')
            return format;
    }
    return std::nullopt;
}

std::optional<SheetFormat> SheetFormatNamed(std::string_view name) {
    // substr(1) drops the dot, so "pdf" matches and ".pdf" does not.
    for (SheetFormat format : {SheetFormat::Pdf, SheetFormat::Svg, SheetFormat::Png})
        if (EqualIgnoringCase(name, ExtensionOf(format).substr(1)))
            return format;
    return std::nullopt;
}

std::string_view ExtensionOf(SheetFormat format) {
    switch (format) {
    case SheetFormat::Svg:
        return ".svg";
    case SheetFormat::Png:
        return ".png";
    // Pdf shares the return after the switch, which also gives a value outside the enum an
    // extension.
    case SheetFormat::Pdf:
        break;
    }
    return ".pdf";
}

} // namespace horolux
