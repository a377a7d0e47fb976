// Horolux: prints a paper sundial for one place on one day.
//
// Start-up creates the main window (which fills its lists and starting values
// while it is created) and then the preview window, hidden; the event loop
// runs until Exit or until the main window is closed.
#include <QApplication>
#include <cstdio>
#include <memory>

#include "display_guard.h"
#include "ui/Horolux_Unit1.h"
#include "ui/Horolux_Unit2.h"
#include "ui/app_icon.h"
#include "ui/error_report.h"
#include "ui/program.h"

namespace {

int RunEventLoop(QApplication& application) {
    for (;;) {
        try {
            return application.exec();
        } catch (...) {
            // Every handler reports its own errors; this is the last line, so
            // that nothing ends the program but Exit or closing the window.
            horolux::ReportCurrentException();
            if (!Form1 || !Form1->isVisible())
                return 0;
        }
    }
}

} // namespace

int main(int argc, char* argv[]) {
    try {
        horolux::DisplayGuard displayGuard;
        QApplication application(argc, argv);
        displayGuard.Release();
        QApplication::setWindowIcon(horolux::ApplicationIcon());

        auto mainWindow = std::make_unique<TForm1>();
        Form1 = mainWindow.get();
        auto previewWindow = std::make_unique<TForm2>();
        Form2 = previewWindow.get();

        mainWindow->show();
        const int exitCode = RunEventLoop(application);

        Form2 = nullptr;
        previewWindow.reset();
        Form1 = nullptr;
        mainWindow.reset();
        return exitCode;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "Horolux: %s\n", error.what());
    } catch (...) {
        std::fputs("Horolux: unexpected error at start-up\n", stderr);
    }
    return 1;
}
