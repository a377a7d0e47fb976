// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// "Find a place" on Windows: a search field whose results follow the typing,
// biggest places first; Enter, a double-click or OK chooses the current
// place, Escape or Cancel changes nothing. The dialog itself changes nothing
// outside: ShowModal gives what the chosen place fills in, and the owner
// writes it into its inputs. Its rules and words are the program layer's
// (find_session.h, find_place_texts.h), as on Linux: the dialog shows the
// session and runs the typing's timer.
#pragma once

#include <windows.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "places/fill_in.h"
#include "places/gazetteer.h"
#include "program/find/find_session.h"
#include "win32/modal_loop.h"
#include "win32/window_support.h"

namespace horolux::win32 {

class FindPlaceDialog final : public Window {
public:
    // The gazetteer and the zones outlive the dialog. dialDay is the day the
    // main window's date inputs make (or today), for the zone and daylight
    // saving; decimalSeparator is the user's, for the coordinates. Created
    // hidden; owner is disabled only while ShowModal runs.
    FindPlaceDialog(const places::Gazetteer& gazetteer, const places::ZoneOffsetSource& zones,
                    const places::CivilDate& dialDay, char decimalSeparator, HWND owner);

    // Shows the dialog over its owner until it is accepted or cancelled.
    // What the chosen place fills in when accepted, else nullopt.
    std::optional<places::PlaceFill> ShowModal();

    const FindPlaceSession& Session() const { return session_; }
    // What the chosen place fills in; set once the dialog was accepted.
    const std::optional<places::PlaceFill>& Choice() const { return session_.Choice(); }

    // Runs a search the typing's pause still holds back, at once.
    void SearchNow();

    HWND SearchField() const { return search_; }
    HWND Results() const { return results_; }
    HWND StatusLine() const { return status_; }
    HWND CreditLine() const { return credit_; }
    HWND OkButton() const { return ok_; }

protected:
    LRESULT HandleMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    void CreateControls();
    void LayOut(int dpi);
    void QueryChanged();
    void CurrentRowChanged();
    void ShowRows();
    void ShowState();
    void Accept();
    void Cancel();
    LRESULT OnNotify(const NMHDR& header);

    FindPlaceSession session_;
    HWND owner_;

    HWND prompt_ = nullptr, search_ = nullptr, results_ = nullptr, status_ = nullptr,
         credit_ = nullptr, ok_ = nullptr, cancel_ = nullptr;
    UniqueFont font_;
    bool listing_ = false; // the list is being filled from the session
    // Enter chooses also while the list still waits for the typing's pause,
    // when OK is off.
    ModalLoop modal_{EnterElsewhere::PressesOk};
    // The rows' texts, by column, as the list asks for them.
    std::vector<std::array<std::wstring, find_place::Columns.size()>> cells_;
};

} // namespace horolux::win32
