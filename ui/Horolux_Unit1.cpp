#include "Horolux_Unit1.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <limits>
#include <optional>

#include "Horolux_Unit2.h"
#include "app_icon.h"
#include "core/sun_path.h"
#include "core/time_zones.h"
#include "dial/draw_dial.h"
#include "error_report.h"
#include "list_box.h"
#include "platform.h"
#include "print_action.h"
#include "program.h"
#include "ui_Horolux_Unit1.h"
#include "window_font.h"

namespace {

constexpr int WindowFontPixels = 11;
constexpr int CreditFontPixels = 9;
constexpr int FirstListedYear = 2000;
constexpr int LastListedYear = 2020;

// The user's decimal separator, as the conversion of the number texts needs
// it: one ASCII character, "." when the locale has something else.
char LocaleDecimalSeparator() {
    const QString point = QLocale().decimalPoint();
    if (point.size() == 1 && point.at(0).unicode() < 0x80)
        return static_cast<char>(point.at(0).unicode());
    return '.';
}

// A control's text for the computation and the drawing. Their errors carry
// the text in a C string, where a NUL (pasting can put one into a Qt edit
// field) would cut the message short; it is passed on as U+FFFD, the mark of
// a character that cannot be shown.
std::string Text(QString text) {
    text.replace(QChar(0), QChar(QChar::ReplacementCharacter));
    return text.toStdString();
}
std::string Text(const QLineEdit* edit) {
    return Text(edit->text());
}
std::string Text(const QComboBox* box) {
    return Text(box->currentText());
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

// The input an error names: the one the computation refused; none for any
// other error (a printer's, say).
std::optional<horolux::SunPathField> InputToCorrect(const std::exception_ptr& error) {
    try {
        std::rethrow_exception(error);
    } catch (const horolux::InputError& refused) {
        return refused.field();
    } catch (...) {
    }
    return std::nullopt;
}

} // namespace

template <class Action> void TForm1::RunAction(Action&& action) noexcept {
    try {
        std::forward<Action>(action)();
    } catch (...) {
        const std::exception_ptr error = std::current_exception();
        horolux::ReportCurrentException();
        FocusInputToCorrect(error);
    }
}

void TForm1::FocusInputToCorrect(const std::exception_ptr& error) noexcept {
    const std::optional<horolux::SunPathField> field = InputToCorrect(error);
    if (!field)
        return;
    QWidget* control = InputControl(*this, *field);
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

    setWindowIcon(horolux::ApplicationIcon());
    ApplyFonts();
    for (QComboBox* box :
         {ComboBox1, ComboBox2, ComboBox3, ComboBox4, ComboBox5, ComboBox6, ComboBox7})
        horolux::SetUpListBox(*box);
    // The fields take a text of any length, as typed or pasted; Qt's edit
    // fields would cut it at 32767 characters without a word.
    for (QLineEdit* edit : {Edit1, Edit2, Edit3})
        edit->setMaxLength(std::numeric_limits<int>::max());

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);

    // The first stop of the tab order; the focus is there when the window is
    // first activated.
    Edit1->setFocus();

    FormCreate();
}

TForm1::~TForm1() = default;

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
    horolux::RunReported([this] {
        // A fixed frame with the system menu and the close button only.
        setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                       Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
        setFixedSize(size());

        // Today's date, read once so that day, month and year agree even if
        // midnight passes meanwhile.
        const QDate today = horolux::Today();

        // The place starts empty, at sea level, north and east.
        Edit1->setText(QString());
        Edit2->setText(QString());
        Edit3->setText(QStringLiteral("0"));

        ComboBox6->addItem(QStringLiteral("North"));
        ComboBox6->addItem(QStringLiteral("South"));
        horolux::SetBoxText(*ComboBox6, ComboBox6->itemText(0));
        ComboBox7->addItem(QStringLiteral("East"));
        ComboBox7->addItem(QStringLiteral("West"));
        horolux::SetBoxText(*ComboBox7, ComboBox7->itemText(0));

        // The day list has 31 entries whatever the month.
        for (int day = 1; day <= 31; ++day)
            ComboBox1->addItem(QString::number(day));
        horolux::SelectEntry(*ComboBox1, today.day() - 1);

        // English abbreviations whatever the user's language.
        for (const char* month :
             {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"})
            ComboBox5->addItem(QString::fromLatin1(month));
        horolux::SelectEntry(*ComboBox5, today.month() - 1);

        // A year outside the list leaves the box empty, with no selection.
        for (int year = FirstListedYear; year <= LastListedYear; ++year)
            ComboBox2->addItem(QString::number(year));
        const int year = today.year();
        horolux::SelectEntry(*ComboBox2, year >= FirstListedYear && year <= LastListedYear
                                             ? year - FirstListedYear
                                             : -1);

        // The system's zone, asked once.
        const std::optional<horolux::TimeZoneFacts> zone = horolux::SystemTimeZone();

        // ZoneOffsets is a constant table; its values make the list's entries,
        // and the entry whose offset is the system's base offset is selected
        // ("GMT" when none is).
        for (double offset : horolux::ZoneOffsets)
            ComboBox3->addItem(QString::fromStdString(horolux::ZoneEntryText(offset)));
        horolux::SelectEntry(*ComboBox3, horolux::ZoneIndexForBias(
                                             zone ? std::optional<int>(zone->bias) : std::nullopt));

        // Only the answer that daylight time is in effect gives "Yes".
        ComboBox4->addItem(QStringLiteral("No"));
        ComboBox4->addItem(QStringLiteral("Yes"));
        horolux::SetBoxText(*ComboBox4, zone && zone->daylightInEffect ? QStringLiteral("Yes")
                                                                       : QStringLiteral("No"));
    });
}

void TForm1::Button1Click() {
    RunAction([this] {
        horolux::ThePrintAction().Run(
            this, [this] { ComputeSunPath(); },
            [this](horolux::Canvas& canvas, int width, int height, int resolution) {
                DrawDial(canvas, width, height, resolution);
            });
    });
}

void TForm1::Button3Click() {
    RunAction([this] {
        ComputeSunPath();
        Form2->ShowModal();
    });
}

void TForm1::Button2Click() {
    // Ends the event loop; nothing asks for confirmation, nothing is saved.
    horolux::RunReported([] { QCoreApplication::exit(0); });
}

void TForm1::ComputeSunPath() {
    horolux::SunPathInputs inputs;
    inputs.longitudeText = Text(Edit2);
    inputs.latitudeText = Text(Edit1);
    inputs.elevationText = Text(Edit3);
    inputs.dayText = Text(ComboBox1);
    inputs.yearText = Text(ComboBox2);
    inputs.zoneIndex = horolux::SelectedIndex(*ComboBox3);
    inputs.longitudeHemisphere = Text(ComboBox7);
    inputs.latitudeHemisphere = Text(ComboBox6);
    inputs.dstText = Text(ComboBox4);
    inputs.monthIndex = horolux::SelectedIndex(*ComboBox5);
    inputs.decimalSeparator = LocaleDecimalSeparator();
    horolux::ComputeSunPath(inputs, SunPath);
}

void TForm1::DrawDial(horolux::Canvas& canvas, int width, int height, int resolution) {
    const horolux::DialTexts texts{Text(Edit1),     Text(ComboBox6), Text(Edit2),
                                   Text(ComboBox7), Text(ComboBox1), Text(ComboBox5),
                                   Text(ComboBox2)};
    horolux::DrawDial(canvas, width, height, resolution, SunPath, texts);
}
