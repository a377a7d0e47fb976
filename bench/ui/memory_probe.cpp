// A whole run in small: the application object, both windows as start-up
// makes them, one paint of each (offscreen), and the end. Measured from
// outside for its peak memory:
//   /usr/bin/time -v build/default/bench/ui/horolux_memory_probe
// ("Maximum resident set size").
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "first_paint.h"
#include "ui/Horolux_Unit1.h"
#include "ui/Horolux_Unit2.h"
#include "ui/program.h"

namespace {

void ShowUntilPainted(QWidget& window) {
    FirstPaint watch(&window);
    window.show();
    while (!watch.painted)
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

} // namespace

int main(int argc, char* argv[]) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    auto mainWindow = std::make_unique<TForm1>();
    Form1 = mainWindow.get();
    auto previewWindow = std::make_unique<TForm2>();
    Form2 = previewWindow.get();

    ShowUntilPainted(*mainWindow);
    // The preview as Preview shows it (without its modal loop), for Paris on
    // 21 June 2006.
    mainWindow->Edit1->setText("48.867");
    mainWindow->Edit2->setText("2.333");
    horolux::SunPathInputs paris;
    paris.latitudeText = "48.867";
    paris.longitudeText = "2.333";
    paris.elevationText = "0";
    paris.dayText = "21";
    paris.yearText = "2006";
    paris.zoneIndex = 1;
    paris.monthIndex = 5;
    paris.latitudeHemisphere = "North";
    paris.longitudeHemisphere = "East";
    paris.dstText = "No";
    horolux::ComputeSunPath(paris, SunPath);
    ShowUntilPainted(*previewWindow);
    previewWindow->hide();

    Form2 = nullptr;
    previewWindow.reset();
    Form1 = nullptr;
    mainWindow.reset();
    return 0;
}
