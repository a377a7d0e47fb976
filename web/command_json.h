// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// A sheet's recorded commands as the page replays them: a JSON list of
// lists, each the operation's number (DrawOp, named for the page by
// DrawOps), its arguments and, for a text, the text.
#pragma once

#include <string>
#include <vector>

#include "dial/command_canvas.h"
#include "web/json_writer.h"

namespace horolux::web {

inline void WriteCommands(JsonWriter& json, const std::vector<DrawCommand>& commands) {
    json.BeginList();
    for (const DrawCommand& command : commands) {
        json.BeginList().Number(static_cast<int>(command.op));
        for (int i = 0; i < ArgumentCount(command.op); ++i)
            json.Number(command.args[static_cast<std::size_t>(i)]);
        if (command.op == DrawOp::WriteText)
            json.Text(command.text);
        json.EndList();
    }
    json.EndList();
}

inline std::string CommandsJson(const std::vector<DrawCommand>& commands) {
    JsonWriter json;
    WriteCommands(json, commands);
    return json.Take();
}

} // namespace horolux::web
