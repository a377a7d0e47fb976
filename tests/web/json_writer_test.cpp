// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "web/json_writer.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace horolux::web {
namespace {

// Commas between the values of a list and the members of an object, none
// after a member's name, at every depth.
TEST(JsonWriter, WritesNestedListsAndObjectsWithTheirCommas) {
    const std::array<std::string_view, 2> texts{"a", "b"};
    JsonWriter json;
    json.BeginObject().Key("rows").BeginList();
    // An empty list is still a value: the list after it needs a comma, giving [[],["a","b"]].
    json.BeginList().EndList();
    // Writes the whole span as one list, brackets included, so it needs no BeginList of its own.
    json.Texts(std::span<const std::string_view>(texts));
    json.EndList();
    // An optional without a value becomes null, and the member is kept.
    json.Key("current").NumberOrNull(std::optional<int>());
    json.Key("ok").Bool(true);
    json.Key("n").Number(-3).Key("mm").Number(279.4);
    json.Key("chosen").BeginObject().Key("Edit1").Text("48.867").EndObject();
    EXPECT_EQ(json.EndObject().Take(), R"({"rows":[[],["a","b"]],"current":null,"ok":true,)"
                                       R"("n":-3,"mm":279.4,"chosen":{"Edit1":"48.867"}})");
}

TEST(JsonWriter, EscapesWhatATextMayNotHoldAndKeepsItsUtf8) {
    const struct {
        std::string_view text, json;
    } cases[] = {
        {"plain", R"("plain")"},
        {"say \"noon\"", R"("say \"noon\"")"},
        {"C:\\dial", R"("C:\\dial")"},
        {"line\nbreak\ttab", R"("line\u000abreak\u0009tab")"},
        {"\xc3\x8e"
         "le-de-France",
         "\"\xc3\x8e"
         "le-de-France\""},
    };
    for (const auto& c : cases) {
        JsonWriter json;
        EXPECT_EQ(json.Text(c.text).Take(), c.json) << c.text;
    }
}

// Taking the text must also clear the comma state: a leftover comma would make the second result
// ",[2]" and leftover text "[1][2]".
TEST(JsonWriter, StartsAfreshOnceTaken) {
    JsonWriter json;
    json.BeginList().Number(1).EndList();
    EXPECT_EQ(json.Take(), "[1]");
    json.BeginList().Number(2).EndList();
    EXPECT_EQ(json.Take(), "[2]");
}

} // namespace
} // namespace horolux::web
