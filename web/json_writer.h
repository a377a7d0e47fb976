// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The one writer of the JSON the page reads from the program: objects,
// lists, texts (their UTF-8 as it is), whole numbers, yes/no and null, with
// the commas and quotes where they belong.
#pragma once

#include <cstdint>
#include <cstdio>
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
    JsonWriter& Key(std::string_view name) {
        Separate();
        Quote(name);
        text_ += ':';
        afterKey_ = true;
        return *this;
    }

    JsonWriter& Text(std::string_view text) {
        Separate();
        Quote(text);
        return *this;
    }
    JsonWriter& Number(std::int64_t number) {
        Separate();
        text_ += std::to_string(number);
        return *this;
    }
    JsonWriter& Number(double number) {
        Separate();
        char digits[32];
        std::snprintf(digits, sizeof digits, "%.15g", number);
        text_ += digits;
        return *this;
    }
    JsonWriter& Number(int number) { return Number(static_cast<std::int64_t>(number)); }
    JsonWriter& Number(std::size_t number) { return Number(static_cast<std::int64_t>(number)); }
    JsonWriter& Bool(bool value) {
        Separate();
        text_ += value ? "true" : "false";
        return *this;
    }
    JsonWriter& Null() {
        Separate();
        text_ += "null";
        return *this;
    }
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
    std::string Take() {
        first_.clear();
        afterKey_ = false;
        return std::move(text_);
    }

private:
    JsonWriter& Open(char bracket) {
        Separate();
        text_ += bracket;
        first_.push_back(true);
        return *this;
    }
    JsonWriter& Close(char bracket) {
        text_ += bracket;
        first_.pop_back();
        return *this;
    }
    // A comma before every value of a list or member of an object but the
    // first; none after a member's name.
    void Separate() {
        if (afterKey_) {
            afterKey_ = false;
            return;
        }
        if (!first_.empty()) {
            if (!first_.back())
                text_ += ',';
            first_.back() = false;
        }
    }
    void Quote(std::string_view text) {
        text_ += '"';
        for (const char c : text) {
            switch (c) {
            case '"':
                text_ += "\\\"";
                break;
            case '\\':
                text_ += "\\\\";
                break;
            default:
                if (static_cast<unsigned char>(c) < 0x20) {
                    char escape[8];
                    std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(c));
                    text_ += escape;
                } else {
                    text_ += c;
                }
            }
        }
        text_ += '"';
    }

    std::string text_;
    std::vector<bool> first_;
    bool afterKey_ = false;
};

} // namespace horolux::web
