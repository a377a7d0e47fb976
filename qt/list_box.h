// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's drop-down lists: editable boxes whose text is what counts.
//
// The user may pick an entry or type any text. While typing, the text is
// completed inline to the first entry that begins with what has been typed,
// and a typed text never becomes a new entry. A box has a selected entry only
// while its text is exactly one of its entries' texts.
#pragma once

class QComboBox;
class QString;

namespace horolux {

// Editable, unsorted, visibleEntries entries visible at a time, inline
// completion by the program's rule (CompleteTyping), typed text never
// inserted.
void SetUpListBox(QComboBox& box, int visibleEntries);

// The index of the entry whose text equals the box's text exactly (whole text,
// case-sensitive), -1 when none does.
int SelectedIndex(const QComboBox& box);

// Shows text in the box, as if typed: the entry it names (whole text,
// case-sensitive) is selected, and a text that names none leaves the box
// with no selected entry.
void ShowText(QComboBox& box, const QString& text);

} // namespace horolux
