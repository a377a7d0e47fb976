#include "Horolux_Unit2.h"

#include <QEventLoop>
#include <QFrame>
#include <QHideEvent>
#include <QPainter>
#include <QPushButton>
#include <algorithm>

#include "Horolux_Unit1.h"
#include "app_icon.h"
#include "bitmap_view.h"
#include "error_report.h"
#include "platform.h"
#include "program.h"
#include "qt_canvas.h"
#include "ui_Horolux_Unit2.h"
#include "window_font.h"

namespace {

constexpr int WindowFontPixels = 11;

// The designed distances to the edges (at 96 dpi).
constexpr int PanelLeft = 8, PanelTop = 16, PanelRight = 5, PanelBottom = 48;
constexpr int ImageMargin = 8;
constexpr int PrintRight = 99, CloseRight = 5, ButtonBottom = 8;

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui_(std::make_unique<Ui::TForm2>()) {
    ui_->setupUi(this);
    Panel1 = ui_->Panel1;
    Button1 = ui_->Button1;
    Button2 = ui_->Button2;
    Image1 = ui_->Image1;

    setWindowIcon(horolux::ApplicationIcon());
    setFont(horolux::WindowFont(WindowFontPixels));
    // Sizeable, with the system menu, minimise and maximise; no minimum size.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    setMinimumSize(0, 0);
    setWindowModality(Qt::ApplicationModal);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

TForm2::~TForm2() = default;

void TForm2::ShowModal() {
    if (modalLoop_)
        return;
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void TForm2::FormResize() {
    horolux::RunReported([this] { Image1->FitBitmap(); });
}

void TForm2::Button1Click() {
    // Always the main window's action, on the main window's inputs.
    horolux::RunReported([] { Form1->Button1Click(); });
}

void TForm2::FormPaint() {
    horolux::RunReportedLater([this] {
        const int resolution = horolux::ScreenHorizontalResolution();
        const int height = Image1->height();
        QImage& bitmap = Image1->Bitmap();
        const int width = Image1->width();
        if (bitmap.isNull())
            return; // no area to draw on
        {
            QPainter painter(&bitmap);
            horolux::QtCanvas canvas(painter, horolux::ScreenVerticalResolution());
            Form1->DrawDial(canvas, width, height, resolution);
        }
        // Only the image is marked for repainting: it is opaque, so this
        // window is not painted again and there is no repaint loop.
        Image1->update();
    });
}

void TForm2::Button2Click() {
    horolux::RunReported([this] { close(); });
}

void TForm2::paintEvent(QPaintEvent*) {
    FormPaint();
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AnchorControls();
    FormResize();
}

void TForm2::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising sends a spontaneous hide; only a real hide ends the showing.
    if (!event->spontaneous() && modalLoop_)
        modalLoop_->quit();
}

void TForm2::AnchorControls() {
    const int panelWidth = std::max(0, width() - PanelLeft - PanelRight);
    const int panelHeight = std::max(0, height() - PanelTop - PanelBottom);
    Panel1->setGeometry(PanelLeft, PanelTop, panelWidth, panelHeight);
    Image1->setGeometry(ImageMargin, ImageMargin, std::max(0, panelWidth - 2 * ImageMargin),
                        std::max(0, panelHeight - 2 * ImageMargin));
    Button1->move(width() - PrintRight - Button1->width(),
                  height() - ButtonBottom - Button1->height());
    Button2->move(width() - CloseRight - Button2->width(),
                  height() - ButtonBottom - Button2->height());
}
