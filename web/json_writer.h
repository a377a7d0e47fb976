// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of the JSON the page reads from the program: objects,
// lists, texts (their UTF-8 as it is), whole numbers, yes/no and null, with
// the commas and quotes where they belong.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace horolux::web {

class JsonWriter {
public:
    JsonWriter& BeginObject() { return Open('{'); }
    JsonWriter& EndObject() { return Close('}'); }
    JsonWriter& BeginList() { return Open('['); }
    JsonWriter& EndList() { return Close(']'); }

    // The name of the object's next member.
    JsonWriter& Key(std::string_view name);

    JsonWriter& Text(std::string_view text);
    JsonWriter& Number(std::int64_t number);
    JsonWriter& Number(double number);
    JsonWriter& Number(int number) { return Number(static_cast<std::int64_t>(number)); }
    JsonWriter& Number(std::size_t number) { return Number(static_cast<std::int64_t>(number)); }
    JsonWriter& Bool(bool value);
    JsonWriter& Null();
    template <typename T> JsonWriter& NumberOrNull(const std::optional<T>& number) {
        return number ? Number(*number) : Null();
    }
    template <typename Text> JsonWriter& Texts(std::span<const Text> texts) {
        BeginList();
        for (const Text& text : texts)
            this->Text(text);
        return EndList();
    }

    // What was written, the writer empty again.
    std::string Take();

private:
    JsonWriter& Open(char bracket);
    JsonWriter& Close(char bracket);
    // A comma before every value of a list or member of an object but the
    // first; none after a member's name.
    void Separate();
    void Quote(std::string_view text);

    std::string text_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

} // namespace horolux::web
