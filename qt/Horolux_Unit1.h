// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The main window: the place and the day, and the Preview, Print and Exit
// buttons. Everything stays as text in the controls until an action reads it.
#pragma once

#include <QWidget>
#include <exception>
#include <memory>

#include "program/inputs/inputs.h"
#include "program/window/main_window_controls.h"
#include "program/window/main_window_design.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace horolux {
// The Qt class of each kind of control of the design table.
template <ControlKind> struct QtWidgetOf;
template <> struct QtWidgetOf<ControlKind::GroupBox> { using Type = QGroupBox; };
template <> struct QtWidgetOf<ControlKind::Label> { using Type = QLabel; };
template <> struct QtWidgetOf<ControlKind::Edit> { using Type = QLineEdit; };
template <> struct QtWidgetOf<ControlKind::List> { using Type = QComboBox; };
template <> struct QtWidgetOf<ControlKind::Button> { using Type = QPushButton; };

class QtPrinter;
class SundialModel;
namespace places {
class Gazetteer;
}
} // namespace horolux

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window from the main window's design table
    // (program/window/main_window_design.h) and runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The program's state, which the actions compute and print; owned by
    // start-up, shared with the preview window. Without one the actions do
    // nothing.
    void setModel(horolux::SundialModel* model);

    // Where "Find..." looks places up; owned by start-up. Without one the
    // button does nothing.
    void setGazetteer(const horolux::places::Gazetteer* gazetteer);

    // The texts of the inputs, as the controls hold them now.
    horolux::InputTexts ReadInputs() const;
    // Puts texts into the inputs, as if typed: a list whose text names one of
    // its entries has that entry selected, else none.
    void ShowInputs(const horolux::InputTexts& texts);

    // The run's printer; print dialogs belong to this window.
    horolux::QtPrinter& printer();

    // The window's controls, one member for each line of the design table
    // (program/window/main_window_controls.h), of its name and kind: Edit1 is the
    // QLineEdit of the latitude, ComboBox6 the QComboBox of its hemisphere.
#define HOROLUX_QT_CONTROL_MEMBER(NAME, KIND, ...)                                                 \
    horolux::QtWidgetOf<horolux::ControlKind::KIND>::Type* NAME = nullptr;
    HOROLUX_MAIN_WINDOW_CONTROLS(HOROLUX_QT_CONTROL_MEMBER)
#undef HOROLUX_QT_CONTROL_MEMBER

signals:
    // The preview action has computed the table: the preview window shows it.
    void previewRequested();

public slots:
    // The handlers throw the user's message; their connections report it.
    void Button1Click(); // Print, also asked for by the preview window's "Print"
    void Button3Click(); // Preview
    void FormCreate();   // lists and starting values; run once, by the constructor
    void Button2Click(); // Exit
    void Button4Click(); // Find..., also Ctrl+F

private:
    void BuildControls();
    QWidget* BuildControl(const horolux::ControlDesign& design, QWidget* parent);
    // Each field and list takes its label's caption as its accessible name.
    void NameFieldsByTheirLabels();
    void ConnectActions();
    // After the report of an error from an action: the input it names, if
    // any, takes the focus (InputToCorrect).
    void FocusInputToCorrect(const std::exception_ptr& error) noexcept;
    // Gives an input's control the focus with its whole text selected, so
    // that typing replaces it.
    void FocusInput(horolux::SunPathField field) noexcept;
    QWidget* InputControl(horolux::SunPathField field) const;

    horolux::SundialModel* model_ = nullptr;
    const horolux::places::Gazetteer* gazetteer_ = nullptr;
    std::unique_ptr<horolux::QtPrinter> printer_;
};
