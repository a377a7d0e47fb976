// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet's recorded commands as the page replays them: a JSON list of
// lists, each the operation's number (DrawOp), its arguments and, for a
// text, the text.
#pragma once

#include <string>
#include <vector>

#include "dial/command_canvas.h"
#include "web/json_text.h"

namespace horolux::web {

inline std::string CommandsJson(const std::vector<DrawCommand>& commands) {
    std::string json = "[";
    json.reserve(commands.size() * 24);
    for (const DrawCommand& command : commands) {
        if (json.size() > 1)
            json += ',';
        json += '[';
        json += std::to_string(static_cast<int>(command.op));
        for (int i = 0; i < ArgumentCount(command.op); ++i) {
            json += ',';
            json += std::to_string(command.args[static_cast<std::size_t>(i)]);
        }
        if (command.op == DrawOp::WriteText)
            json += ',' + Quoted(command.text);
        json += ']';
    }
    return json + "]";
}

} // namespace horolux::web
