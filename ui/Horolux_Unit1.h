// The main window: the place and the day, and the Preview, Print and Exit
// buttons. Everything stays as text in the controls until an action reads it.
#pragma once

#include <QWidget>
#include <exception>
#include <memory>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Ui {
class TForm1;
}
namespace horolux {
class Canvas;
}
class TForm2;

class TForm1 : public QWidget {
    Q_OBJECT

public:
    // Builds the window from Horolux_Unit1.ui and runs FormCreate.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // The window's 33 controls.
    QGroupBox* GroupBox1;
    QGroupBox* GroupBox2;
    QPushButton* Button1; // "Print"
    QPushButton* Button2; // "Exit"
    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QLineEdit* Edit1; // latitude
    QLineEdit* Edit2; // longitude
    QLineEdit* Edit3; // elevation
    QLabel* Label4;
    QLabel* Label5;
    QLabel* Label6;
    QLabel* Label7;
    QLabel* Label8;
    QLabel* Label9;
    QComboBox* ComboBox1; // day
    QLabel* Label10;
    QLabel* Label11;
    QComboBox* ComboBox2; // year
    QLabel* Label12;
    QComboBox* ComboBox3; // time zone
    QLabel* Label13;
    QComboBox* ComboBox4; // daylight saving time
    QComboBox* ComboBox5; // month
    QPushButton* Button3; // "Preview"
    QComboBox* ComboBox6; // "North" / "South"
    QLabel* Label14;      // credit line
    QComboBox* ComboBox7; // "East" / "West"
    QGroupBox* GroupBox3; // the explanation
    QLabel* Label18;
    QLabel* Label19;
    QLabel* Label20;

public slots:
    // The handlers. Each reports its own errors: none leaves the handler.
    void Button1Click(); // Print, also run by the preview window's "Print"
    void Button3Click(); // Preview
    void FormCreate();   // lists and starting values; run once, by the constructor
    void Button2Click(); // Exit

private:
    // Reads the inputs into the program-wide SunPath; throws the user's
    // message on a bad input and then leaves SunPath as it was.
    void ComputeSunPath();
    // Draws the sheet from SunPath and the texts of the place and date inputs.
    void DrawDial(horolux::Canvas& canvas, int width, int height, int resolution);

    void ApplyFonts();

    // Runs an action; an error that escapes it is reported, and once the
    // report is closed the input it names, if any, is put right in front of
    // the user.
    template <class Action> void RunAction(Action&& action) noexcept;
    // Gives the control of the input an error names the focus, its whole text
    // selected so that typing replaces it. Errors that name no input leave
    // the focus alone.
    void FocusInputToCorrect(const std::exception_ptr& error) noexcept;

    std::unique_ptr<Ui::TForm1> ui_;

    friend class TForm2;
};
