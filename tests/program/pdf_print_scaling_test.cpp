// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The request not to scale the page, added to a finished PDF as an
// incremental update that a reader follows from the file's last startxref.
#include <gtest/gtest.h>

#include <string>

#include "program/print/pdf_print_scaling.h"

namespace horolux {
namespace {

// A small PDF as Qt's writer lays it out: catalog 2, info 1, a classic
// cross-reference table and trailer.
std::string SmallPdf() {
    std::string pdf = "%PDF-1.4\n";
    const std::size_t one = pdf.size();
    pdf += "1 0 obj\n<<\n/Creator (Horolux)\n>>\nendobj\n";
    const std::size_t two = pdf.size();
    pdf += "2 0 obj\n<<\n/Type /Catalog\n/Pages 3 0 R\n>>\nendobj\n";
    const std::size_t three = pdf.size();
    pdf += "3 0 obj\n<<\n/Type /Pages\n/Kids []\n/Count 0\n>>\nendobj\n";
    const std::size_t xref = pdf.size();
    const auto entry = [](std::size_t at) {
        std::string digits = std::to_string(at);
        return std::string(10 - digits.size(), '0') + digits + " 00000 n \n";
    };
    pdf += "xref\n0 4\n0000000000 65535 f \n" + entry(one) + entry(two) + entry(three);
    pdf += "trailer\n<<\n/Size 4 \n/Info 1 0 R\n/Root 2 0 R\n>>\nstartxref\n" +
           std::to_string(xref) + " \n%%EOF\n";
    return pdf;
}

TEST(PdfPrintScaling, TheCatalogIsUpdatedWithThePreferenceAndTheWriterBytesKept) {
    const std::string pdf = SmallPdf();
    const std::string updated = WithoutPrintScaling(pdf);
    ASSERT_EQ(updated.substr(0, pdf.size()), pdf);
    const std::string update = updated.substr(pdf.size());
    EXPECT_NE(update.find("/ViewerPreferences << /PrintScaling /None >>"), std::string::npos);
    EXPECT_NE(update.find("/Version /1.6"), std::string::npos);
    EXPECT_NE(update.find("/Pages 3 0 R"), std::string::npos);
    EXPECT_NE(update.find("/Root 2 0 R"), std::string::npos);
    EXPECT_NE(update.find("/Info 1 0 R"), std::string::npos);
    EXPECT_NE(update.find("/Prev " + std::to_string(pdf.find("xref\n"))), std::string::npos);
    // The last startxref points at the new section, whose one entry points
    // at the new catalog object.
    const std::size_t startxref = updated.rfind("startxref\n");
    const std::size_t xref = std::stoul(updated.substr(startxref + 10));
    ASSERT_EQ(updated.compare(xref, 5, "xref\n"), 0);
    const std::size_t entry = updated.find("2 1\n", xref);
    ASSERT_NE(entry, std::string::npos);
    const std::size_t object = std::stoul(updated.substr(entry + 4, 10));
    EXPECT_EQ(updated.compare(object, 8, "2 0 obj\n"), 0);
    EXPECT_EQ(updated.compare(entry + 4, 20, updated.substr(entry + 4, 10) + " 00000 n \n"), 0);
}

TEST(PdfPrintScaling, AFileItDoesNotKnowIsLeftAsItIs) {
    for (const std::string& text : {std::string(), std::string("%PDF-1.4\nno catalog here\n"),
                                    SmallPdf().substr(0, SmallPdf().find("trailer")),
                                    WithoutPrintScaling(SmallPdf())}) // already asks
        EXPECT_EQ(WithoutPrintScaling(text), text);
}

} // namespace
} // namespace horolux
