// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "Horolux_Unit1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <limits>
#include <string>
#include <vector>

#include "app_icon.h"
#include "error_report.h"
#include "exception_safe_connect.h"
#include "find_place_dialog.h"
#include "list_box.h"
#include "platform.h"
#include "program/place_choice.h"
#include "program/sundial_model.h"
#include "qt_printer.h"
#include "qt_zone_offsets.h"
#include "ui_Horolux_Unit1.h"
#include "window_font.h"

namespace {

constexpr int WindowFontPixels = 11;
constexpr int CreditFontPixels = 9;

char LocaleDecimalSeparator() {
    return horolux::DecimalSeparatorFromLocale(QLocale().decimalPoint().toStdString());
}

std::string Text(const QLineEdit* edit) {
    return edit->text().toStdString();
}
std::string Text(const QComboBox* box) {
    return box->currentText().toStdString();
}

void FillList(QComboBox& box, const std::vector<std::string>& entries) {
    for (const std::string& entry : entries)
        box.addItem(QString::fromStdString(entry));
}

void ShowText(QComboBox& box, const std::string& text) {
    horolux::ShowText(box, QString::fromStdString(text));
}

// The control that holds each input of the computation.
QWidget* InputControl(const TForm1& form, horolux::SunPathField field) {
    using F = horolux::SunPathField;
    switch (field) {
    case F::Latitude:
        return form.Edit1;
    case F::LatitudeHemisphere:
        return form.ComboBox6;
    case F::Longitude:
        return form.Edit2;
    case F::LongitudeHemisphere:
        return form.ComboBox7;
    case F::Elevation:
        return form.Edit3;
    case F::Day:
        return form.ComboBox1;
    case F::Month:
        return form.ComboBox5;
    case F::Year:
        return form.ComboBox2;
    case F::Zone:
        return form.ComboBox3;
    case F::Daylight:
        return form.ComboBox4;
    }
    return nullptr;
}

} // namespace

void TForm1::RunAction(void (TForm1::*action)()) noexcept {
    // What ExceptionSafeConnect does, and then the focus: the report's box is
    // closed by the time ReportCurrentException returns.
    try {
        (this->*action)();
    } catch (...) {
        const std::optional<horolux::SunPathField> input =
            horolux::InputToCorrect(std::current_exception());
        horolux::ReportCurrentException();
        if (input)
            FocusInput(*input);
    }
}

void TForm1::FocusInput(horolux::SunPathField field) noexcept {
    QWidget* control = InputControl(*this, field);
    if (!control)
        return;
    // The report's box was the active window; where no window manager hands
    // the activation back, the focus would wait for a click on the window.
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm1>()) {
    ui_->setupUi(this);
    GroupBox1 = ui_->GroupBox1;
    GroupBox2 = ui_->GroupBox2;
    Button1 = ui_->Button1;
    Button2 = ui_->Button2;
    Label1 = ui_->Label1;
    Label2 = ui_->Label2;
    Label3 = ui_->Label3;
    Edit1 = ui_->Edit1;
    Edit2 = ui_->Edit2;
    Edit3 = ui_->Edit3;
    Label4 = ui_->Label4;
    Label5 = ui_->Label5;
    Label6 = ui_->Label6;
    Label7 = ui_->Label7;
    Label8 = ui_->Label8;
    Label9 = ui_->Label9;
    ComboBox1 = ui_->ComboBox1;
    Label10 = ui_->Label10;
    Label11 = ui_->Label11;
    ComboBox2 = ui_->ComboBox2;
    Label12 = ui_->Label12;
    ComboBox3 = ui_->ComboBox3;
    Label13 = ui_->Label13;
    ComboBox4 = ui_->ComboBox4;
    ComboBox5 = ui_->ComboBox5;
    Button3 = ui_->Button3;
    ComboBox6 = ui_->ComboBox6;
    Label14 = ui_->Label14;
    ComboBox7 = ui_->ComboBox7;
    GroupBox3 = ui_->GroupBox3;
    Label18 = ui_->Label18;
    Label19 = ui_->Label19;
    Label20 = ui_->Label20;
    Button4 = ui_->Button4;

    setWindowIcon(horolux::ApplicationIcon());
    ApplyFonts();
    for (QComboBox* box :
         {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7})
        horolux::SetUpListBox(*box);
    // The fields take a text of any length, as typed or pasted; Qt's edit
    // fields would cut it at 32767 characters without a word.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->setMaxLength(std::numeric_limits<int>::max());

    // Print and Preview read the inputs: after a refusal's report, the input
    // to correct takes the focus.
    connect(Button1, &QPushButton::clicked, this, [this] { RunAction(&TForm1::Button1Click); });
    horolux::ExceptionSafeConnect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, [this] { RunAction(&TForm1::Button3Click); });
    horolux::ExceptionSafeConnect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    horolux::ExceptionSafeConnect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this),
                                  &QShortcut::activated, this, &TForm1::Button4Click);

    // The first stop of the tab order; the focus is there when the window is
    // first activated.
    Edit1->setFocus();

    printer_ = std::make_unique<horolux::QtPrinter>(this);

    // An error here is reported, and the window is still made with what was
    // set up by then.
    try {
        FormCreate();
    } catch (...) {
        horolux::ReportCurrentException();
    }
}

TForm1::~TForm1() = default;

void TForm1::setModel(horolux::SundialModel* model) {
    model_ = model;
}

void TForm1::setGazetteer(const horolux::places::Gazetteer* gazetteer) {
    gazetteer_ = gazetteer;
}

horolux::QtPrinter& TForm1::printer() {
    return *printer_;
}

horolux::InputTexts TForm1::ReadInputs() const {
    return {Text(Edit1),     Text(ComboBox6), Text(Edit2),     Text(ComboBox7), Text(Edit3),
            Text(ComboBox1), Text(ComboBox5), Text(ComboBox2), Text(ComboBox3), Text(ComboBox4)};
}

void TForm1::ApplyFonts() {
    setFont(horolux::WindowFont(WindowFontPixels));

    // The explanation: the window's face in italics, black whatever the theme.
    for (QLabel* label : {Label18, Label19, Label20}) {
        QPalette palette = label->palette();
        palette.setColor(QPalette::WindowText, Qt::black);
        label->setPalette(palette);
    }

    // The credit line: smaller and blue.
    Label14->setFont(horolux::WindowFont(CreditFontPixels));
    QPalette credit = Label14->palette();
    credit.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label14->setPalette(credit);

    // Labels other than the explanation size themselves to their text, in
    // whatever face the system gives us.
    for (QLabel* label : {Label1, Label2, Label3, Label4, Label5, Label6, Label7, Label8, Label9,
                          Label10, Label11, Label12, Label13, Label14})
        label->adjustSize();
}

void TForm1::FormCreate() {
    // A fixed frame with the system menu and the close button only.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setFixedSize(size());

    // Today's date, read once so that day, month and year agree even if
    // midnight passes meanwhile, and the system's zone, asked once.
    const QDate today = horolux::Today();
    const horolux::InputTexts start = horolux::StartingInputs(
        {today.year(), today.month(), today.day()}, horolux::SystemTimeZone());

    const horolux::InputLists& lists = horolux::TheInputLists();
    FillList(*ComboBox6, lists.latitudeHemisphere);
    FillList(*ComboBox7, lists.longitudeHemisphere);
    FillList(*ComboBox1, lists.day);
    FillList(*ComboBox5, lists.month);
    FillList(*ComboBox2, horolux::YearList(today.year()));
    FillList(*ComboBox3, lists.zone);
    FillList(*ComboBox4, lists.daylightSaving);
    ShowInputs(start);
}

void TForm1::ShowInputs(const horolux::InputTexts& texts) {
    Edit1->setText(QString::fromStdString(texts.latitude));
    ShowText(*ComboBox6, texts.latitudeHemisphere);
    Edit2->setText(QString::fromStdString(texts.longitude));
    ShowText(*ComboBox7, texts.longitudeHemisphere);
    Edit3->setText(QString::fromStdString(texts.elevation));
    ShowText(*ComboBox1, texts.day);
    ShowText(*ComboBox5, texts.month);
    ShowText(*ComboBox2, texts.year);
    ShowText(*ComboBox3, texts.zone);
    ShowText(*ComboBox4, texts.daylightSaving);
}

void TForm1::Button1Click() {
    if (model_)
        model_->Print(ReadInputs(), LocaleDecimalSeparator(), *printer_);
}

void TForm1::Button3Click() {
    if (model_)
        model_->Preview(ReadInputs(), LocaleDecimalSeparator(),
                        [this] { emit previewRequested(); });
}

void TForm1::Button4Click() {
    if (!gazetteer_)
        return;
    const QDate today = horolux::Today();
    const char separator = LocaleDecimalSeparator();
    // The zone and daylight saving are those of the day the date inputs make.
    const horolux::places::CivilDate day =
        horolux::DialDay(ReadInputs(), {today.year(), today.month(), today.day()}, separator);
    const horolux::QtZoneOffsets zones;
    horolux::FindPlaceDialog dialog(*gazetteer_, zones, day, separator, this);
    if (dialog.exec() == QDialog::Accepted && dialog.Choice())
        ShowInputs(horolux::WithPlace(ReadInputs(), *dialog.Choice()));
}

void TForm1::Button2Click() {
    // Ends the event loop; nothing asks for confirmation, nothing is saved.
    QCoreApplication::exit(0);
}
