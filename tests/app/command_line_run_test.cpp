// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
// The command line as a script uses it: the real executable, started without
// a display, and the files it leaves read back.
#include <gtest/gtest.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QSvgGenerator>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "dial/paper.h"
#include "program/command_line/command_line_run.h"
#include "program/model/sundial_model.h"
#include "qt/qt_canvas.h"
#include "tests/support/job_line_widths.h"
#include "tests/support/paris_input_texts.h"
#include "tests/support/recording_canvas.h"

namespace horolux::testing {
namespace {

// Records every call on a RecordingCanvas while a QtCanvas on an SVG
// generator, as the program's own SVG output uses, measures the text: the
// sheet's layout follows the real text sizes, so the expected lines must be
// laid out with the same ones.
class RecordingWithRealText final : public Canvas {
public:
    // Measuring text needs a QGuiApplication, so one is made unless the process already has it.
    // The generator gets its device and resolution before the painter begins on it, and the
    // QtCanvas comes last because it measures through that running painter.
    explicit RecordingWithRealText(std::int32_t resolution) {
        if (QGuiApplication::instance() == nullptr) {
            if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
                qputenv("QT_QPA_PLATFORM", "offscreen");
            // Qt keeps referring to argc and argv for as long as the application lives, so both
            // are static, and argv ends with a null pointer as main's does.
            static int argc = 1;
            static char name[] = "command_line_run_tests";
            static char* argv[] = {name, nullptr};
            // Never destroyed: at exit Qt's own globals (the font database
            // with the sheet's typeface) may already be gone.
            static const QGuiApplication* const application = new QGuiApplication(argc, argv);
            (void)application;
        }
        buffer_.open(QIODevice::WriteOnly);
        svg_.setOutputDevice(&buffer_);
        svg_.setResolution(resolution);
        painter_.begin(&svg_);
        metrics_ = std::make_unique<QtCanvas>(painter_, resolution);
    }
    // The body runs before any member is destroyed, so the painter ends while the generator and
    // the buffer it writes to still exist.
    ~RecordingWithRealText() override { painter_.end(); }

    const RecordingCanvas& recorded() const { return recorded_; }

    void SetBrushColor(Color c) override { recorded_.SetBrushColor(c); }
    void SetPenColor(Color c) override { recorded_.SetPenColor(c); }
    void SetPenStyle(PenStyle s) override { recorded_.SetPenStyle(s); }
    void SetPenWidth(std::int32_t w) override { recorded_.SetPenWidth(w); }
    // The size and the weight of the font go to both canvases: the recording keeps the call, and
    // the QtCanvas needs the same font to measure with. Colours, pens and shapes don't change a
    // text's size and go to the recording alone.
    void SetFontSize(std::int32_t p) override {
        recorded_.SetFontSize(p);
        metrics_->SetFontSize(p);
    }
    void SetFontBold(bool b) override {
        recorded_.SetFontBold(b);
        metrics_->SetFontBold(b);
    }
    void FillRect(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        recorded_.FillRect(l, t, r, b);
    }
    void Ellipse(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b) override {
        recorded_.Ellipse(l, t, r, b);
    }
    void MoveTo(std::int32_t x, std::int32_t y) override { recorded_.MoveTo(x, y); }
    void LineTo(std::int32_t x, std::int32_t y) override { recorded_.LineTo(x, y); }
    void Arc(std::int32_t l, std::int32_t t, std::int32_t r, std::int32_t b, std::int32_t sx,
             std::int32_t sy, std::int32_t ex, std::int32_t ey) override {
        recorded_.Arc(l, t, r, b, sx, sy, ex, ey);
    }
    void WriteText(std::int32_t x, std::int32_t y, const std::string& text) override {
        recorded_.WriteText(x, y, text);
    }
    // The drawing code gets real font sizes back here, and the question itself isn't recorded.
    std::int32_t TextWidth(const std::string& text) override { return metrics_->TextWidth(text); }
    std::int32_t TextHeight(const std::string& text) override { return metrics_->TextHeight(text); }

private:
    RecordingCanvas recorded_;
    // Each of these four uses the one before it. Members are destroyed in reverse order, so none
    // outlives what it points to; keep this order.
    QBuffer buffer_;
    QSvgGenerator svg_;
    QPainter painter_;
    std::unique_ptr<QtCanvas> metrics_;
};

// The exit code stays -1 unless the program ended by itself. A normal exit gives 0 to 255, so -1
// matches no expected code.
struct Outcome {
    int exitCode = -1;
    QString out, err;
};

// Horolux with the arguments, in an environment without any display and
// without a chosen Qt platform.
Outcome Horolux(const QStringList& arguments) {
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE"})
        environment.remove(QString::fromLatin1(name));
    QProcess process;
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HOROLUX_EXECUTABLE), arguments);
    Outcome run;
    // A program that can't be started, crashes or runs longer than a minute gives the untouched
    // Outcome, with both texts empty.
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

// Gives what the tool wrote to standard output. A tool that can't be started gives an empty text,
// so the caller's check of the contents fails.
QString Tool(const QString& program, const QStringList& arguments) {
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

// A complete set of inputs without an output, to which the tests add their own options. It must
// describe the same day as ParisInputTexts, because the SVG test compares the two drawings.
const QStringList ParisDay = {"--latitude", "48.867", "--longitude", "2.333", "--date",
                              "2006-06-21", "--zone", "GMT+1",       "--dst", "no"};

// Follows from ParisDay and changes with it: positive coordinates read as North and East, and
// 2006-06-21 as 21 Jun 2006.
const char* const ParisValidityLine =
    "Sundial valid at 48.867 degrees North, 2.333 degrees East on 21 Jun 2006";

// Each test gets a new temporary folder of its own, removed with its contents afterwards, so a
// test can count on an empty folder at its start.
class CommandLineRunTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(folder_.isValid()); }
    QString Path(const QString& name) const { return folder_.filePath(name); }
    // Hidden files are listed too, so a leftover temporary file shows up whatever its name. The
    // entries for the folder itself and its parent are left out, so an unused folder gives an
    // empty list.
    QStringList Entries() const {
        return QDir(folder_.path())
            .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    }
    QTemporaryDir folder_;
};

TEST_F(CommandLineRunTest, HelpAndVersionNeedNoDisplay) {
    const Outcome help = Horolux({"--help"});
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    for (const char* option : {"--latitude", "--longitude", "--elevation", "--date", "--zone",
                               "--dst", "--place", "--output", "--output-dir", "--paper", "--dpi"})
        EXPECT_TRUE(help.out.contains(QLatin1String(option))) << option;
    EXPECT_TRUE(help.out.contains("negative for south")) << help.out.toStdString();
    EXPECT_TRUE(help.out.contains("negative for west")) << help.out.toStdString();
    const Outcome version = Horolux({"--version"});
    EXPECT_EQ(version.exitCode, 0);
    // HOROLUX_VERSION is a string literal joined to the name at compile time; trimming takes off
    // the line's newline.
    EXPECT_EQ(version.out.trimmed(), QStringLiteral("Horolux " HOROLUX_VERSION));
}

// A line of the SVG, in the canvas's pixels (the generator draws through the
// centres of the pixels), with its stroke width.
struct SvgLine {
    int x0, y0, x1, y1, width;
    // clang-tidy 14 takes the 0 a defaulted <=> compares with for a pointer.
    auto operator<=>(const SvgLine&) const = default; // NOLINT(modernize-use-nullptr)
};

// Reads the polylines back as single lines, each with the stroke width in force where it stands.
// The result is sorted, so two drawings can be compared whatever order their lines were written
// in; a line drawn twice still counts twice.
std::vector<SvgLine> SvgLines(const QByteArray& svg) {
    std::vector<SvgLine> lines;
    // A stack with one width for each open element, above SVG's default of 1. An element without a
    // stroke-width of its own repeats its parent's, so a polyline gets the width set on the group
    // around it.
    std::vector<int> widths{1};
    QXmlStreamReader reader(svg);
    while (!reader.atEnd()) {
        reader.readNext();
        if (reader.isStartElement()) {
            const auto attributes = reader.attributes();
            int width = widths.back();
            if (attributes.hasAttribute("stroke-width"))
                width = static_cast<int>(std::lround(attributes.value("stroke-width").toDouble()));
            // This must come before the continue below: every end tag pops one entry, so every
            // start tag has to push one, or later widths would come from the wrong element.
            widths.push_back(width);
            if (reader.name() != QLatin1String("polyline"))
                continue;
            // The points stand as "x,y x,y ...", and n of them make n - 1 lines, each from one
            // point to the next.
            const QStringList points =
                attributes.value("points").toString().split(' ', Qt::SkipEmptyParts);
            for (qsizetype i = 1; i < points.size(); ++i) {
                const QStringList a = points[i - 1].split(','), b = points[i].split(',');
                // Takes off the half pixel of the centre: 120.5 becomes 120. Rounding absorbs
                // small errors in the decimal text.
                const auto pixel = [](const QString& t) {
                    return static_cast<int>(std::lround(t.toDouble() - 0.5));
                };
                lines.push_back({pixel(a[0]), pixel(a[1]), pixel(b[0]), pixel(b[1]), width});
            }
        } else if (reader.isEndElement()) {
            widths.pop_back();
        }
    }
    // The reader also counts as at its end after a syntax error, which would leave a shortened
    // list; this tells the two apart.
    EXPECT_FALSE(reader.hasError()) << reader.errorString().toStdString();
    std::sort(lines.begin(), lines.end());
    return lines;
}

// Compares the strokes in the program's file with those DrawDial makes in this process for the
// same inputs. They can match to the pixel because both are laid out at SheetResolution with the
// same text sizes.
TEST_F(CommandLineRunTest, TheSvgHoldsDrawDialsLinesAtTheSheetsTrueSize) {
    const QString file = Path("paris.svg");
    const Outcome run = Horolux(ParisDay + QStringList{"--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile in(file);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const QByteArray svg = in.readAll();
    // The paper's exact size with three decimals, as WithExactSize writes it into the header.
    EXPECT_TRUE(svg.contains("width=\"297.000mm\" height=\"210.000mm\""));

    // The same day drawn by DrawDial on the same A4 sheet at 300 dpi.
    SundialModel model;
    model.ComputeSunPath(ParisInputTexts(), '.');
    RecordingWithRealText canvas(SheetResolution);
    // At 300 dpi, A4 has 297 / 25.4 * 300 = 3507.9 dots across, so 3508, and 2480 down.
    const std::int32_t width = SheetDots(A4Paper, SheetResolution).width;
    const std::int32_t height = SheetDots(A4Paper, SheetResolution).height;
    model.DrawDial(canvas, width, height, SheetResolution);
    std::vector<SvgLine> expected;
    for (const RecordingCanvas::Stroke& s : canvas.recorded().Strokes())
        expected.push_back({s.x0, s.y0, s.x1, s.y1, s.penWidth});
    std::sort(expected.begin(), expected.end());
    // Two empty lists would be equal as well, so the comparison counts only once there are enough
    // lines.
    ASSERT_GT(expected.size(), 100u);
    const std::vector<SvgLine> lines = SvgLines(svg);
    // The sizes are compared separately so that a difference shows as two numbers. The lists are
    // compared as one truth value, which keeps a failure from printing every line.
    EXPECT_EQ(lines.size(), expected.size());
    EXPECT_TRUE(lines == expected);
    // Another day's lines are not these.
    InputTexts winter = ParisInputTexts();
    // Only the month changes. If the comparison also held for this day, it would say nothing about
    // the day drawn.
    winter.month = "Dec";
    model.ComputeSunPath(winter, '.');
    RecordingWithRealText other(SheetResolution);
    model.DrawDial(other, width, height, SheetResolution);
    std::vector<SvgLine> otherLines;
    for (const RecordingCanvas::Stroke& s : other.recorded().Strokes())
        otherLines.push_back({s.x0, s.y0, s.x1, s.y1, s.penWidth});
    std::sort(otherLines.begin(), otherLines.end());
    EXPECT_FALSE(lines == otherLines);
}

TEST_F(CommandLineRunTest, ThePdfIsOneLandscapePageOfThePaperWithRealText) {
    // A4's 297 mm are 297 / 25.4 * 72 = 841.9 points, given as 842; Letter's 11 by 8.5 inches are
    // exactly 792 by 612.
    struct Case {
        const char* paper; // empty: the default
        const char* size;  // as pdfinfo gives it
    };
    for (const Case& c :
         {Case{"", "842 x 595 pts (A4)"}, Case{"letter", "792 x 612 pts (letter)"}}) {
        SCOPED_TRACE(c.paper);
        const QString file = Path(QStringLiteral("paris-%1.pdf").arg(c.paper));
        QStringList arguments = ParisDay + QStringList{"--output", file};
        // The empty name leaves the option out altogether, so the first case tests the program's
        // own default.
        if (*c.paper)
            arguments << "--paper" << c.paper;
        const Outcome run = Horolux(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        // A run that succeeds has nothing to say on standard error.
        EXPECT_EQ(run.err, QString());
        const QString info = Tool("pdfinfo", {file});
        EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
        // The spaces after the label are pdfinfo's own padding and part of the match.
        EXPECT_TRUE(info.contains(QString("Page size:       ") + c.size)) << info.toStdString();
        // The dash sends the text to standard output, where Tool reads it. Letters drawn as mere
        // outlines would give no text here.
        const QString text = Tool("pdftotext", {file, "-"});
        EXPECT_TRUE(text.contains(ParisValidityLine)) << text.toStdString();
        EXPECT_TRUE(text.contains("12:00")) << text.toStdString();
        // Laid out as for a 300 dpi printer: 4, 3, 2 and 1 dots of 0.24 pt.
        EXPECT_EQ(PageLineWidthsInPoints(file), (std::set<double>{0.24, 0.48, 0.72, 0.96}));
    }
}

// The year sheet, in every format: a PDF that readers take as PDF 1.6 and
// asks them not to scale it, whose text has the hour curves and date lines;
// an SVG at the paper's size; a PNG at the asked resolution.
TEST_F(CommandLineRunTest, TheYearSheetComesInEveryFormatAndItsPdfAsksNotToBeScaled) {
    const QStringList year = ParisDay + QStringList{"--sheet", "year"};
    const QString pdf = Path("paris-year.pdf");
    // The same Outcome is filled again for each format, so every run's exit code is checked before
    // the next one starts.
    Outcome run = Horolux(year + QStringList{"--output", pdf});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString info = Tool("pdfinfo", {pdf});
    // PrintScaling came into the format with PDF 1.6, so the file has to declare that version for
    // the request to belong to it.
    EXPECT_TRUE(info.contains(QRegularExpression(R"(PDF version:\s+1\.6\n)")))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(R"(Pages:\s+1\n)"))) << info.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Searched for in the raw bytes, so the entry must stand uncompressed and with exactly this
    // spacing.
    EXPECT_TRUE(file.readAll().contains("/ViewerPreferences << /PrintScaling /None >>"));
    const QString text = Tool("pdftotext", {pdf, "-"});
    for (const char* expected : {"12:00", "21 Mar", "for the whole year 2006", "Within 2 minutes"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected;
    const QString svg = Path("paris-year.svg");
    run = Horolux(year + QStringList{"--output", svg});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    QFile svgFile(svg);
    ASSERT_TRUE(svgFile.open(QIODevice::ReadOnly));
    EXPECT_TRUE(svgFile.readAll().contains("width=\"297.000mm\""));
    const QString png = Path("paris-year.png");
    run = Horolux(year + QStringList{"--output", png, "--dpi", "50"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    // 297 / 25.4 * 50 = 584.6 and 210 / 25.4 * 50 = 413.4, each rounded to the nearest dot.
    EXPECT_EQ(QImage(png).size(), QSize(585, 413));
}

// The longest coordinates the command line takes still leave room for every
// foot line, on the narrower paper: the validity line is never left off.
TEST_F(CommandLineRunTest, TheLongestCoordinatesKeepTheValidityLine) {
    const QString file = Path("long.pdf");
    // Both coordinates begin with a minus sign, which must be read as part of the value and not as
    // the start of another option. On the sheet the sign turns into South and West, and all the
    // digits stay.
    const Outcome run = Horolux({"--latitude", "-33.86882001", "--longitude", "-151.2092999",
                                 "--date", "2026-12-21", "--zone", "GMT+10", "--dst", "yes",
                                 "--paper", "letter", "--output", file});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString text = Tool("pdftotext", {file, "-"});
    EXPECT_TRUE(text.contains("Sundial valid at 33.86882001 degrees South, 151.2092999 degrees "
                              "West on 21 Dec 2026"))
        << text.toStdString();
    EXPECT_TRUE(text.contains("(GMT+10, summer time)")) << text.toStdString();
}

// A computer whose font configuration finds no font at all still gets a
// sheet with real text: the typeface travels inside the program.
TEST_F(CommandLineRunTest, ASheetHasRealTextWithoutAnyInstalledFont) {
    QFile configuration(Path("fonts.conf"));
    ASSERT_TRUE(configuration.open(QIODevice::WriteOnly));
    // The only font folder named is one that is never created. The cache lies in the test's folder
    // too, so no fonts found earlier can come in from there.
    configuration.write("<?xml version=\"1.0\"?>\n<fontconfig><dir>" + Path("no-fonts").toUtf8() +
                        "</dir><cachedir>" + Path("font-cache").toUtf8() +
                        "</cachedir></fontconfig>\n");
    // Closing writes the buffered text to disk, which has to happen before the program reads it.
    configuration.close();
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    // This variable makes fontconfig read the given file in place of the system's configuration.
    // The helper Horolux sets no variables, so the process is started by hand here.
    environment.insert("FONTCONFIG_FILE", Path("fonts.conf"));
    process.setProcessEnvironment(environment);
    const QString file = Path("no-fonts.pdf");
    process.start(QStringLiteral(HOROLUX_EXECUTABLE), ParisDay + QStringList{"--output", file});
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    const QString text = Tool("pdftotext", {file, "-"});
    EXPECT_TRUE(text.contains(ParisValidityLine)) << text.toStdString();
    EXPECT_TRUE(text.contains("12:00")) << text.toStdString();
}

TEST_F(CommandLineRunTest, ThePngHasTheAskedSize) {
    struct Case {
        const char* dpi; // empty: the default
        const char* paper;
        int width, height;
    };
    // A4 at 300 dpi when none is asked for; Letter at 100 dpi is 11 * 100 by 8.5 * 100; A4 at 72
    // dpi is 841.9 by 595.3, rounded.
    const Case cases[] = {
        {"", "a4", 3508, 2480}, {"100", "letter", 1100, 850}, {"72", "a4", 842, 595}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        const QString file = Path(QStringLiteral("paris-%1.png").arg(c.dpi));
        QStringList arguments = ParisDay + QStringList{"--output", file, "--paper", c.paper};
        if (*c.dpi)
            arguments << "--dpi" << c.dpi;
        const Outcome run = Horolux(arguments);
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        const QImage image(file);
        ASSERT_FALSE(image.isNull());
        EXPECT_EQ(image.size(), QSize(c.width, c.height));
        const int dpi = *c.dpi ? QByteArray(c.dpi).toInt() : 300;
        // PNG keeps the resolution in whole dots per metre, so it doesn't come back exactly: 300
        // dpi is stored as 11811, and 11811 * 0.0254 = 299.9994.
        EXPECT_NEAR(image.dotsPerMeterX() * 0.0254, dpi, 0.5);
        // Drawn on: some of the page is dark, most of it is paper.
        qint64 dark = 0, looked = 0;
        // Looks at every fourth pixel of every fourth row, a sixteenth of the picture, which is
        // enough for a share and much quicker at 3508 by 2480.
        for (int y = 0; y < image.height(); y += 4)
            for (int x = 0; x < image.width(); x += 4, ++looked)
                dark += qGray(image.pixel(x, y)) < 128;
        const double share = double(dark) / double(looked);
        // A blank page would fall below the first bound, and a page left black would exceed the
        // second.
        EXPECT_GT(share, 0.003);
        EXPECT_LT(share, 0.5);
    }
}

TEST_F(CommandLineRunTest, ARefusedInputGivesExitTwoAndNamesItsOption) {
    struct Case {
        QStringList arguments;
        const char* said;
    };
    // Everything but the latitude, so that the first two cases can each add their own.
    const QStringList paris = {"--longitude", "2.333", "--date", "2006-06-21", "--zone", "GMT+1"};
    const Case cases[] = {
        {paris + QStringList{"--latitude", "-91"},
         "Horolux: --latitude must be a number from -90 to 90, not '-91'\n"},
        {paris + QStringList{"--latitude", "48", "--dst", "maybe"},
         "Horolux: --dst must be yes or no, not 'maybe'\n"},
        {{"--latitude", "48", "--longitude", "2", "--date", "2006-02-30"},
         "Horolux: --date: Feb 2006 has 28 days.\n"},
        {{"--lattitude", "48"}, "Horolux: Unknown option '--lattitude'; see Horolux --help.\n"},
        {{"--output"}, "Horolux: --output needs a value: --output FILE.\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        // In the last case this puts --output twice in a row, and the second must not be taken as
        // the file name of the first.
        const Outcome run = Horolux(c.arguments + QStringList{"--output", Path("refused.pdf")});
        EXPECT_EQ(run.exitCode, 2);
        // The whole of standard error is compared, so there is exactly one message, and the first
        // mistake ends the run.
        EXPECT_EQ(run.err.toStdString(), c.said);
        // The refusal has to come before any file is made, even a temporary one.
        EXPECT_TRUE(Entries().isEmpty()) << Entries().join(", ").toStdString();
    }
}

// Without a display, whatever a script passes ends at once with a line on
// standard error: no window waited for, no abort from Qt's platform.
TEST_F(CommandLineRunTest, NoArgumentOpensAWindowOrReachesQt) {
    // A short option, a bare file name and an unknown letter, then Qt's own platform option in
    // both spellings, alone and after valid inputs. Qt would take -platform out of the arguments
    // itself if it saw them first.
    for (const QStringList& arguments :
         {QStringList{"-o", Path("x.pdf")}, QStringList{Path("x.pdf")}, QStringList{"-V"},
          QStringList{"-platform", "xcb"}, ParisDay + QStringList{"--platform", "xcb"},
          ParisDay + QStringList{"--output", Path("x.pdf"), "-platform", "xcb"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        const Outcome run = Horolux(arguments);
        EXPECT_EQ(run.exitCode, 2);
        EXPECT_TRUE(run.err.startsWith("Horolux: ")) << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1) << run.err.toStdString();
        EXPECT_TRUE(Entries().isEmpty());
    }
    // QT_QPA_PLATFORM naming a platform that needs a display changes nothing.
    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove("DISPLAY");
    // Set on purpose where the helper Horolux removes it, together with a missing display, so the
    // program must choose its platform without regard to the environment.
    environment.insert("QT_QPA_PLATFORM", "xcb");
    process.setProcessEnvironment(environment);
    process.start(QStringLiteral(HOROLUX_EXECUTABLE),
                  ParisDay + QStringList{"--output", Path("x.png"), "--dpi", "30"});
    ASSERT_TRUE(process.waitForFinished(60000));
    // Qt aborts when it can't start its platform, and that would show here as a crash, not as an
    // exit code.
    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
}

TEST_F(CommandLineRunTest, StandardOutputTakesTheSheetAndAFailedWriteIsExitOne) {
    // A dash has no file ending to tell the format by, so --format names it.
    const Outcome run = Horolux(ParisDay + QStringList{"--output", "-", "--format", "svg"});
    ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_TRUE(run.out.startsWith("<?xml")) << run.out.left(80).toStdString();
    EXPECT_TRUE(run.out.contains("width=\"297.000mm\""));
    EXPECT_TRUE(Entries().isEmpty());
    for (const QStringList& arguments : {QStringList{"--version"}, QStringList{"--list-zones"},
                                         ParisDay + QStringList{"--output", "-"}}) {
        SCOPED_TRACE(arguments.join(' ').toStdString());
        QProcess process;
        // On Linux every write to this device fails as on a full disk. Short texts may sit in a
        // buffer until the end, so the program has to notice a failed flush too.
        process.setStandardOutputFile("/dev/full");
        process.start(QStringLiteral(HOROLUX_EXECUTABLE), arguments);
        ASSERT_TRUE(process.waitForFinished(60000));
        // A failed write gives 1, where a refused input gives 2, so a script can tell them apart.
        EXPECT_EQ(process.exitCode(), 1);
        EXPECT_TRUE(process.readAllStandardError().startsWith(
            "Horolux: Cannot write to standard output: "));
    }
}

TEST_F(CommandLineRunTest, AFileThatCannotBeWrittenGivesExitOneAndNoFile) {
    ASSERT_TRUE(QDir(folder_.path()).mkdir("taken.pdf")); // a folder where the file should go
    // An ordinary file that one of the paths below uses as if it were a folder.
    QFile plain(Path("plain"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // The folder isn't empty in this test, so each run is measured against this list: taken.pdf
    // and plain.
    const QStringList before = Entries();
    // A folder that doesn't exist, a name held by a folder, and a parent that is a file, spread
    // over PDF, SVG and PNG because these are written along different paths.
    for (const QString& file : {Path("missing/paris.pdf"), Path("taken.pdf"),
                                Path("plain/paris.svg"), Path("missing/paris.png")}) {
        SCOPED_TRACE(file.toStdString());
        const Outcome run = Horolux(ParisDay + QStringList{"--output", file});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.startsWith("Horolux: Cannot write '" + file + "': "))
            << run.err.toStdString();
        EXPECT_EQ(run.err.count('\n'), 1);
        // Nothing left behind, not even a temporary file.
        EXPECT_EQ(Entries(), before);
        // Entries doesn't look into subfolders, so this one is checked separately.
        EXPECT_TRUE(QDir(Path("taken.pdf")).isEmpty());
    }
}

TEST_F(CommandLineRunTest, APlaceFillsInItsCoordinatesZoneAndDaylightSaving) {
    // No coordinates, zone or daylight saving are given here; the run below spells them out. Paris
    // is two hours ahead of UTC on that day, which is GMT+1 with --dst yes.
    const Outcome byName =
        Horolux({"--place", "Paris", "--date", "2006-06-21", "--output", Path("by-name.svg")});
    ASSERT_EQ(byName.exitCode, 0) << byName.err.toStdString();
    // As the Find dialog fills them in for Paris on that day.
    const Outcome byHand =
        Horolux({"--latitude", "48.8534", "--longitude", "2.3488", "--zone", "GMT+1", "--dst",
                 "yes", "--date", "2006-06-21", "--output", Path("by-hand.svg")});
    ASSERT_EQ(byHand.exitCode, 0) << byHand.err.toStdString();
    QFile a(Path("by-name.svg")), b(Path("by-hand.svg"));
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    // The same sheet, which names the place after its coordinates: only the
    // validity line and the width of the white cell behind it differ.
    QByteArray named = a.readAll();
    const QByteArray place = QStringLiteral(" (Paris, Île-de-France Region, France)").toUtf8();
    EXPECT_TRUE(named.contains("East" + place + " on 21 Jun 2006")) << named.toStdString();
    // The replacement changes named itself, so from here on the two files should agree but for the
    // white cell.
    const QList<QByteArray> namedLines = named.replace(place, "").split('\n');
    const QList<QByteArray> handLines = b.readAll().split('\n');
    // The loop uses one index for both lists, so a difference in length must stop the test here.
    ASSERT_EQ(namedLines.size(), handLines.size());
    int differing = 0;
    for (qsizetype i = 0; i < namedLines.size(); ++i) {
        if (namedLines[i] == handLines[i])
            continue;
        ++differing;
        // A differing line must be a rectangle that is the same up to its width. Without that
        // attribute indexOf gives -1, and the check fails.
        const qsizetype width = handLines[i].indexOf(" width=");
        EXPECT_TRUE(handLines[i].startsWith("<rect ") && width > 0 &&
                    namedLines[i].left(width) == handLines[i].left(width))
            << namedLines[i].toStdString() << " / " << handLines[i].toStdString();
    }
    EXPECT_LE(differing, 1);

    // Several Springfields: the biggest, named on standard error.
    const Outcome ambiguous =
        Horolux({"--place", "Springfield", "--date", "2006-06-21", "--output", Path("s.pdf")});
    EXPECT_EQ(ambiguous.exitCode, 0);
    // The expression covers the text from start to end and allows one newline, so there is exactly
    // one line. The part between the commas is the region, left open.
    EXPECT_TRUE(ambiguous.err.contains(QRegularExpression("^Horolux: Springfield, [^,\n]+, "
                                                          "United States[^\n]*\n$")))
        << ambiguous.err.toStdString();
    // The sheet must be for the place named in the message, and one in the United States lies west
    // of Greenwich.
    EXPECT_TRUE(Tool("pdftotext", {Path("s.pdf"), "-"}).contains("degrees West"));
}

TEST_F(CommandLineRunTest, SeveralPlacesGoIntoAFolderOneFileEach) {
    // The unknown name stands third, so Cape Town's file shows that the run goes on after a
    // failure. With a folder as the output, --format has to give the file type.
    const Outcome run = Horolux({"--place", "Paris", "--place", "Tokyo", "--place", "Xqzzyville",
                                 "--place", "Cape Town", "--date", "2006-06-21", "--output-dir",
                                 folder_.path(), "--format", "png", "--dpi", "30"});
    EXPECT_EQ(run.exitCode, 2); // the place not found
    EXPECT_TRUE(run.err.contains("Horolux: No place found: 'Xqzzyville'")) << run.err.toStdString();
    QStringList entries = Entries();
    // Sorted here so that the comparison doesn't depend on the order of the listing.
    entries.sort();
    EXPECT_EQ(entries, (QStringList{"Cape Town.png", "Paris.png", "Tokyo.png"}));
    for (const QString& name : entries)
        EXPECT_EQ(QImage(Path(name)).size(), QSize(351, 248)) << name.toStdString();
}

// A batch whose messages nobody reads any more (the reader of its pipe gone)
// still writes every sheet it can: a failed message stops nothing.
TEST_F(CommandLineRunTest, AReaderGoneStopsNoBatch) {
    int pipeEnds[2];
    ASSERT_EQ(::pipe(pipeEnds), 0);
    ::close(pipeEnds[0]); // every write to the pipe fails from the start
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Standard output and standard error both go to the broken pipe, so the program can't get a
    // word out on either.
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 2);
    // The program starts as a shell would start it: SIGPIPE kills unless it
    // sees to it.
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t pipeSignal;
    sigemptyset(&pipeSignal);
    sigaddset(&pipeSignal, SIGPIPE);
    // A process keeps ignoring a signal its parent ignored, and the test's own surroundings may
    // ignore SIGPIPE. The set takes effect only with the flag given next.
    posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // The unknown place comes first, so its message fails while there is still a sheet to write.
    std::vector<std::string> arguments = {HOROLUX_EXECUTABLE,
                                          "--place",
                                          "Xqzzyville",
                                          "--place",
                                          "Paris",
                                          "--date",
                                          "2006-06-21",
                                          "--output-dir",
                                          folder_.path().toStdString(),
                                          "--format",
                                          "png",
                                          "--dpi",
                                          "30"};
    // These pointers lead into the strings above, which must stay unchanged until the program has
    // started. The list has to end with a null pointer.
    std::vector<char*> argv;
    argv.reserve(arguments.size() + 1);
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t child = 0;
    const int spawned =
        posix_spawn(&child, HOROLUX_EXECUTABLE, &actions, &attributes, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    ::close(pipeEnds[1]);
    // posix_spawn returns its error number directly. It is checked only after the cleanup, so a
    // failure here leaves neither the pipe nor the attributes behind.
    ASSERT_EQ(spawned, 0);
    int status = 0;
    // The status is filled in only once the child has ended, and collecting it also keeps the
    // child from staying on as a zombie.
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // A program killed by SIGPIPE has no exit code, so this comes first and names the signal.
    ASSERT_TRUE(WIFEXITED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 2); // the place not found
    // Paris was written although the message before it was lost.
    EXPECT_EQ(Entries(), QStringList{"Paris.png"});
}

} // namespace
} // namespace horolux::testing
