// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Horolux_Unit1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QShortcut>
#include <limits>
#include <stdexcept>
#include <string>

#include "program/find/place_choice.h"
#include "program/inputs/read_request.h"
#include "program/model/sundial_model.h"
#include "program/window/main_window_design.h"
#include "qt/app_icon.h"
#include "qt/error_report.h"
#include "qt/exception_safe_connect.h"
#include "qt/find_place_dialog.h"
#include "qt/list_box.h"
#include "qt/platform.h"
#include "qt/qt_printer.h"
#include "qt/qt_zone_offsets.h"
#include "qt/window_font.h"

namespace {

char LocaleDecimalSeparator() {
    return horolux::DecimalSeparatorFromLocale(QLocale().decimalPoint().toStdString());
}

QString ToQString(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

std::string Text(const QWidget* control) {
    if (const auto* edit = qobject_cast<const QLineEdit*>(control))
        return edit->text().toStdString();
    return qobject_cast<const QComboBox*>(control)->currentText().toStdString();
}

// The built control of that name and kind; the design table and the members
// must agree, so a missing one is the program's own fault.
template <typename Control> Control* Built(const QWidget& form, std::string_view name) {
    auto* control = form.findChild<Control*>(ToQString(name));
    if (!control)
        throw std::logic_error("The main window has no control " + std::string(name));
    return control;
}

QFont FaceOf(horolux::ControlFace face) {
    const horolux::WindowDesign& window = horolux::MainWindowDesign();
    QFont font = horolux::WindowFont(
        face == horolux::ControlFace::Credit ? window.creditFaceHeight : window.windowFaceHeight);
    font.setItalic(face == horolux::ControlFace::Italic);
    return font;
}

} // namespace

QWidget* TForm1::BuildControl(const horolux::ControlDesign& design, QWidget* parent) {
    using K = horolux::ControlKind;
    const QString caption = ToQString(design.caption);
    QWidget* control = nullptr;
    switch (design.kind) {
    case K::GroupBox:
        control = new QGroupBox(caption, parent);
        break;
    case K::Label: {
        auto* label = new QLabel(caption, parent);
        label->setTextFormat(Qt::PlainText);
        // A label given the room of more than one line wraps its words.
        const int lineHeight = horolux::MainWindowDesign().windowFaceHeight;
        if (!design.fitsText && design.place.height >= 2 * lineHeight) {
            label->setWordWrap(true);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
        control = label;
        break;
    }
    case K::Edit: {
        auto* edit = new QLineEdit(parent);
        // The fields take a text of any length, as typed or pasted; Qt's
        // edit fields would cut it at 32767 characters without a word.
        edit->setMaxLength(std::numeric_limits<int>::max());
        control = edit;
        break;
    }
    case K::List: {
        auto* box = new QComboBox(parent);
        horolux::SetUpListBox(*box, horolux::MainWindowDesign().visibleEntries);
        control = box;
        break;
    }
    case K::Button: {
        auto* button = new QPushButton(caption, parent);
        // Return on a focused button presses it, as on any dialog.
        button->setAutoDefault(true);
        control = button;
        break;
    }
    }
    control->setObjectName(ToQString(design.name));
    control->setGeometry(design.place.left, design.place.top, design.place.width,
                         design.place.height);
    if (design.face != horolux::ControlFace::Window)
        control->setFont(FaceOf(design.face));
    if (design.colour) {
        QPalette palette = control->palette();
        palette.setColor(QPalette::WindowText,
                         QColor(design.colour->red, design.colour->green, design.colour->blue));
        control->setPalette(palette);
    }
    if (!design.hint.empty())
        control->setToolTip(ToQString(design.hint));
    return control;
}

void TForm1::BuildControls() {
    const horolux::WindowDesign& window = horolux::MainWindowDesign();
    setObjectName(QStringLiteral("TForm1"));
    setWindowTitle(ToQString(window.title));
    resize(window.clientWidth, window.clientHeight);
    setFont(FaceOf(horolux::ControlFace::Window));

    for (const horolux::ControlDesign& design : horolux::MainWindowControls()) {
        QWidget* parent = design.box.empty() ? this : Built<QWidget>(*this, design.box);
        BuildControl(design, parent);
    }
#define HOROLUX_BIND_QT_CONTROL(NAME, KIND, ...)                                                   \
    NAME = Built<horolux::QtWidgetOf<horolux::ControlKind::KIND>::Type>(*this, #NAME);
    HOROLUX_MAIN_WINDOW_CONTROLS(HOROLUX_BIND_QT_CONTROL)
#undef HOROLUX_BIND_QT_CONTROL
    NameFieldsByTheirLabels();

    // Labels that take their text's width do so in whatever face the
    // system gives us.
    for (const horolux::ControlDesign& design : horolux::MainWindowControls())
        if (design.fitsText)
            Built<QLabel>(*this, design.name)->adjustSize();

    const std::vector<const horolux::ControlDesign*> order = horolux::TabOrder();
    for (std::size_t i = 0; i + 1 < order.size(); ++i)
        setTabOrder(Built<QWidget>(*this, order[i]->name),
                    Built<QWidget>(*this, order[i + 1]->name));
}

void TForm1::NameFieldsByTheirLabels() {
    for (const horolux::ControlDesign& design : horolux::MainWindowControls()) {
        const horolux::ControlDesign* label = horolux::LabelOf(design);
        if (!label)
            continue;
        auto* field = Built<QWidget>(*this, design.name);
        field->setAccessibleName(ToQString(label->caption));
        // A label has one buddy: the first field it names, the one beside it.
        auto* labelControl = Built<QLabel>(*this, label->name);
        if (!labelControl->buddy())
            labelControl->setBuddy(field);
    }
}

QWidget* TForm1::InputControl(horolux::SunPathField field) const {
    return Built<QWidget>(*this, horolux::ControlOfInput(field).name);
}

void TForm1::FocusInputToCorrect(const std::exception_ptr& error) noexcept {
    if (const std::optional<horolux::SunPathField> input = horolux::InputToCorrect(error))
        FocusInput(*input);
}

void TForm1::FocusInput(horolux::SunPathField field) noexcept {
    QWidget* control = InputControl(field);
    // The report's box was the active window; where no window manager hands
    // the activation back, the focus would wait for a click on the window.
    activateWindow();
    control->setFocus(Qt::OtherFocusReason);
    if (auto* edit = qobject_cast<QLineEdit*>(control))
        edit->selectAll();
    else if (auto* box = qobject_cast<QComboBox*>(control); box && box->lineEdit())
        box->lineEdit()->selectAll();
}

void TForm1::ConnectActions() {
    // Print and Preview read the inputs: after a refusal's report, the input
    // to correct takes the focus.
    const horolux::AfterReport focusInput = [this](const std::exception_ptr& error) {
        FocusInputToCorrect(error);
    };
    horolux::ExceptionSafeConnect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click,
                                  focusInput);
    horolux::ExceptionSafeConnect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    horolux::ExceptionSafeConnect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click,
                                  focusInput);
    horolux::ExceptionSafeConnect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    horolux::ExceptionSafeConnect(new QShortcut(QKeySequence(QStringLiteral("Ctrl+F")), this),
                                  &QShortcut::activated, this, &TForm1::Button4Click);
    // The note beside the zone field says why Find left it empty, until the
    // zone is chosen or typed.
    connect(ComboBox3, &QComboBox::editTextChanged, Label15, &QLabel::clear);
}

TForm1::TForm1(QWidget* parent) : QWidget(parent) {
    BuildControls();
    setWindowIcon(horolux::ApplicationIcon());
    ConnectActions();

    // The first stop of the tab order; the focus is there when the window is
    // first activated.
    Edit1->setFocus();

    printer_ = std::make_unique<horolux::QtPrinter>(this);

    // An error here is reported, and the window is still made with what was
    // set up by then.
    horolux::RunReported([this] { FormCreate(); });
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
    horolux::InputTexts texts;
    for (const horolux::SunPathField field : horolux::AllInputs())
        horolux::TextOfInput(texts, field) = Text(InputControl(field));
    return texts;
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

    const horolux::ListEntries lists(today.year());
    for (const horolux::SunPathField field : horolux::AllInputs())
        if (auto* box = qobject_cast<QComboBox*>(InputControl(field)))
            for (const std::string& entry : lists.Of(field))
                box->addItem(QString::fromStdString(entry));
    ShowInputs(start);
}

void TForm1::ShowInputs(const horolux::InputTexts& texts) {
    for (const horolux::SunPathField field : horolux::AllInputs()) {
        const QString text = QString::fromStdString(horolux::TextOfInput(texts, field));
        QWidget* control = InputControl(field);
        if (auto* edit = qobject_cast<QLineEdit*>(control))
            edit->setText(text);
        else
            horolux::ShowText(*qobject_cast<QComboBox*>(control), text);
    }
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
    dialog.exec();
    if (const std::optional<horolux::InputTexts> chosen =
            dialog.Session().ChosenInputs(ReadInputs())) {
        ShowInputs(*chosen);
        // Shown after the inputs, whose zone text clears it.
        Label15->setText(QString::fromStdString(dialog.Session().ChosenZoneNote()));
        if (model_)
            model_->SetFoundPlace(dialog.Session().ChosenPlace());
    }
}

void TForm1::Button2Click() {
    // Ends the event loop; nothing asks for confirmation, nothing is saved.
    QCoreApplication::exit(0);
}
