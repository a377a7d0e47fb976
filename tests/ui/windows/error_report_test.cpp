// The error report: its text, its caption, the message box, and that no error
// leaves a handler.
#include <QMessageBox>
#include <QPushButton>
#include <stdexcept>

#include "core/float_checks.h"
#include "tests/support/windows_fixture.h"

namespace horolux::testing {
namespace {

TEST(ErrorReportText, AppendsAFullStopAfterCharactersThatFollowIt) {
    const struct {
        const char* message;
        const char* shown;
    } cases[] = {
        {"'' is not a valid floating point value", "'' is not a valid floating point value."},
        {"Printing in progress", "Printing in progress."},
        {"Already ends.", "Already ends."},
        {"quoted 'x'", "quoted 'x'"}, // "'" comes before "."
        {"Ends with a blank ", "Ends with a blank "},
        {"a-b-", "a-b-"},  // "-" comes before "."
        {"a/b/", "a/b/."}, // "/" comes after it
        {"Step 5", "Step 5."},
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ErrorReportText(QString::fromLatin1(c.message)), QString::fromLatin1(c.shown))
            << c.message;
    EXPECT_EQ(ErrorReportText(QString::fromUtf8("'é' is bad: é")),
              QString::fromUtf8("'é' is bad: é."));
}

TEST(ApplicationTitle, IsTheExecutableNameUpToItsFirstFullStop) {
    const struct {
        const char* path;
        const char* title;
    } cases[] = {
        {"/usr/bin/Horolux", "Horolux"}, {"/opt/horolux/HOROLUX.EXE", "Horolux"},
        {"horolux", "horolux"}, // the first character is kept as it is
        {"/x/hOROLUX", "horolux"},       {"/x/sun.dial.bin", "sun"},
        {"/x/My.Tests", "My"},           {"/x/.hidden", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ApplicationTitleFromPath(QString::fromLatin1(c.path)), c.title) << c.path;
    EXPECT_EQ(ApplicationTitle(),
              ApplicationTitleFromPath(QCoreApplication::applicationFilePath()));
}

TEST(RunReported, ReportsWhatEscapesAndGoesOn) {
    ReportRecorder reports;
    RunReported([] { throw HoroluxError("There is no default printer currently selected"); });
    RunReported([] { throw std::runtime_error("plain"); });
    RunReported([] { throw 42; });
    bool ran = false;
    RunReported([&] { ran = true; });
    EXPECT_TRUE(ran);
    ASSERT_EQ(reports.texts.size(), 3);
    EXPECT_EQ(reports.texts[0], "There is no default printer currently selected.");
    EXPECT_EQ(reports.texts[1], "plain.");
    EXPECT_FALSE(reports.texts[2].isEmpty());
    for (const QString& caption : reports.captions)
        EXPECT_EQ(caption, ApplicationTitle());
}

TEST(RunReportedLater, ReportsOnceBackInTheEventLoop) {
    ReportRecorder reports;
    RunReportedLater([] { throw HoroluxError("Drawing failed"); });
    RunReportedLater([] { throw HoroluxError("Drawing failed"); }); // still waiting: dropped
    EXPECT_TRUE(reports.texts.isEmpty());
    QCoreApplication::processEvents();
    EXPECT_EQ(reports.texts, QStringList{"Drawing failed."});
}

TEST(DefaultReport, IsACriticalMessageBoxWithOkCaptionedWithTheTitle) {
    SetErrorReporter({});
    bool seen = false;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_EQ(box->windowTitle(), ApplicationTitle());
        EXPECT_EQ(box->text(), "'abc' is not a valid floating point value.");
        box->button(QMessageBox::Ok)->click();
    });
    RunReported([] { throw HoroluxError("'abc' is not a valid floating point value"); });
    EXPECT_TRUE(seen);
}

} // namespace
} // namespace horolux::testing
