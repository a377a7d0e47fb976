// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's controls: the one list a control is added to. Each line
// is CONTROL(name, kind, the rest of its ControlDesign); the design table
// (main_window_design.cpp) is made from it, and so are each front end's named
// members and their bindings (qt/Horolux_Unit1.h, win32/Horolux_Unit1.h), so
// a control cannot be in one and missing from another.
//
// The lines come in their order of creation: each box before its contents.
// Places are at 96 dpi, a control in a box relative to the box. The rest of a
// line is read only where the table is made, with F for SunPathField, Blue
// and Black the designed colours.
#pragma once

// clang-format off
#define HOROLUX_MAIN_WINDOW_CONTROLS(CONTROL) \
    CONTROL(Label14, Label, .place = {8, 481, 316, 11}, \
            .caption = "Based on calculations by the US Naval Observatory (aa.usno.navy.mil)", \
            .face = ControlFace::Credit, .colour = Blue, .fitsText = true) \
    CONTROL(GroupBox1, GroupBox, .place = {8, 97, 315, 169}, .caption = "Location") \
    CONTROL(Label1, Label, .box = "GroupBox1", .place = {16, 32, 43, 13}, .caption = "Latitude:", .fitsText = true) \
    CONTROL(Label2, Label, .box = "GroupBox1", .place = {16, 59, 51, 13}, .caption = "Longitude:", .fitsText = true) \
    CONTROL(Label3, Label, .box = "GroupBox1", .place = {16, 88, 48, 13}, .caption = "Elevation:", .fitsText = true) \
    CONTROL(Label4, Label, .box = "GroupBox1", .place = {16, 128, 235, 13}, \
            .caption = "Location data for many inhabited places on Earth", .fitsText = true) \
    CONTROL(Label5, Label, .box = "GroupBox1", .place = {16, 147, 237, 13}, \
            .caption = "can be found at https://geonames.nga.mil", .fitsText = true) \
    CONTROL(Label6, Label, .box = "GroupBox1", .place = {163, 32, 39, 13}, .caption = "degrees", .fitsText = true) \
    CONTROL(Label7, Label, .box = "GroupBox1", .place = {163, 60, 39, 13}, .caption = "degrees", .fitsText = true) \
    CONTROL(Label8, Label, .box = "GroupBox1", .place = {162, 86, 33, 13}, .caption = "meters", .fitsText = true) \
    CONTROL(Edit1, Edit, .box = "GroupBox1", .place = {80, 29, 77, 21}, \
            .hint = "Latitude in decimal degrees, ie 48.867 for Paris, France", .tabStop = 0, \
            .input = F::Latitude, .labelledBy = "Label1") \
    CONTROL(Edit2, Edit, .box = "GroupBox1", .place = {80, 56, 77, 21}, \
            .hint = "Longitude in decimal degrees, ie 2.333 for Paris, France", .tabStop = 1, \
            .input = F::Longitude, .labelledBy = "Label2") \
    CONTROL(Edit3, Edit, .box = "GroupBox1", .place = {80, 83, 76, 21}, \
            .hint = "Used for sunrise / sunset calculations only. Leave 0 if not known", .tabStop = 2, \
            .input = F::Elevation, .labelledBy = "Label3") \
    CONTROL(Button4, Button, .box = "GroupBox1", .place = {216, 82, 73, 23}, .caption = "Find...", \
            .hint = "Find a place by name (Ctrl+F): fills in latitude, longitude, time zone and daylight saving", \
            .tabStop = 3) \
    /* The hemispheres have no label of their own: each is named by its row's. */ \
    CONTROL(ComboBox6, List, .box = "GroupBox1", .place = {216, 29, 73, 21}, .tabStop = 4, \
            .input = F::LatitudeHemisphere, .labelledBy = "Label1") \
    CONTROL(ComboBox7, List, .box = "GroupBox1", .place = {216, 56, 73, 21}, .tabStop = 5, \
            .input = F::LongitudeHemisphere, .labelledBy = "Label2") \
    CONTROL(GroupBox2, GroupBox, .place = {8, 280, 315, 152}, .caption = "Date") \
    CONTROL(Label9, Label, .box = "GroupBox2", .place = {16, 32, 23, 13}, .caption = "Day:", .fitsText = true) \
    CONTROL(Label10, Label, .box = "GroupBox2", .place = {104, 32, 34, 13}, .caption = "Month:", .fitsText = true) \
    CONTROL(Label11, Label, .box = "GroupBox2", .place = {208, 32, 26, 13}, .caption = "Year:", .fitsText = true) \
    CONTROL(Label12, Label, .box = "GroupBox2", .place = {16, 64, 52, 13}, .caption = "Time zone:", .fitsText = true) \
    CONTROL(Label13, Label, .box = "GroupBox2", .place = {16, 96, 103, 13}, .caption = "Daylight Saving Time:", .fitsText = true) \
    CONTROL(ComboBox1, List, .box = "GroupBox2", .place = {48, 28, 41, 21}, .tabStop = 6, \
            .input = F::Day, .labelledBy = "Label9") \
    /* 55 wide, not the 49 first designed: only 6 pixels more let the */ \
    /* Windows list's field, beside its arrow button, show a four-digit */ \
    /* year ("2006") whole, at 96 dpi and at 144 dpi alike. */ \
    CONTROL(ComboBox2, List, .box = "GroupBox2", .place = {240, 28, 55, 21}, .tabStop = 7, \
            .input = F::Year, .labelledBy = "Label11") \
    CONTROL(ComboBox3, List, .box = "GroupBox2", .place = {74, 60, 82, 21}, .tabStop = 8, \
            .input = F::Zone, .labelledBy = "Label12") \
    CONTROL(ComboBox4, List, .box = "GroupBox2", .place = {125, 92, 68, 21}, .tabStop = 9, \
            .input = F::Daylight, .labelledBy = "Label13") \
    CONTROL(ComboBox5, List, .box = "GroupBox2", .place = {144, 28, 58, 21}, .tabStop = 10, \
            .input = F::Month, .labelledBy = "Label10") \
    /* The sheet's kind, a row of its own under daylight saving, in line */ \
    /* with the zone's list: the date's box grows into the room above the */ \
    /* buttons and every earlier control keeps its place. */ \
    CONTROL(Label16, Label, .box = "GroupBox2", .place = {16, 128, 32, 13}, .caption = "Sheet:", .fitsText = true) \
    CONTROL(ComboBox8, List, .box = "GroupBox2", .place = {74, 124, 82, 21}, \
            .hint = "This day: the shadow's lines of the chosen day. Whole year: hour curves and date lines that read the clock on every day of the year", \
            .tabStop = 11, .input = F::Sheet, .labelledBy = "Label16") \
    CONTROL(Button1, Button, .place = {128, 441, 75, 25}, .caption = "Print", .tabStop = 12) \
    CONTROL(Button2, Button, .place = {248, 441, 75, 25}, .caption = "Exit", .tabStop = 13) \
    CONTROL(Button3, Button, .place = {8, 441, 67, 25}, .caption = "Preview", .tabStop = 14) \
    /* The explanation, black whatever the theme. */ \
    CONTROL(GroupBox3, GroupBox, .place = {8, 8, 315, 81}) \
    CONTROL(Label18, Label, .box = "GroupBox3", .place = {10, 16, 302, 13}, \
            .caption = "This program prints a sundial showing valid standard time", \
            .face = ControlFace::Italic, .colour = Black) \
    CONTROL(Label19, Label, .box = "GroupBox3", .place = {10, 35, 302, 13}, \
            .caption = "at the specified location on the specified day. Fix vertical", \
            .face = ControlFace::Italic, .colour = Black) \
    CONTROL(Label20, Label, .box = "GroupBox3", .place = {10, 54, 295, 13}, \
            .caption = "stick in the center of the printed sheet to cast shadow.", \
            .face = ControlFace::Italic, .colour = Black) \
    /* Beside the zone field, empty until Find chose a place whose zone */ \
    /* the list cannot show: then why the field is empty (ZoneFieldNote). */ \
    CONTROL(Label15, Label, .box = "GroupBox2", .place = {162, 52, 145, 40})
// clang-format on
