// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The files the command line writes a sheet into: their formats, by a file's
// extension or by name, and the resolution a sheet is laid out at.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace horolux {

enum class SheetFormat { Pdf, Svg, Png };

// The format a file name asks for by its extension (".pdf", ".svg", ".png",
// in any case); nullopt for any other.
std::optional<SheetFormat> SheetFormatOfFile(std::string_view fileName);
// A format by its name as --format takes it ("pdf", "svg", "png", any case).
std::optional<SheetFormat> SheetFormatNamed(std::string_view name);
std::string_view ExtensionOf(SheetFormat format); // ".pdf", ".svg", ".png"

// Sheets are laid out as for a printer of this resolution unless --dpi says
// otherwise: every width in the drawing is in printer dots, and at 300 dpi
// an hour line is 0.96 pt wide.
inline constexpr std::int32_t SheetResolution = 300;
inline constexpr std::int32_t MinimumDpi = 30;
inline constexpr std::int32_t MaximumDpi = 1200;

} // namespace horolux
