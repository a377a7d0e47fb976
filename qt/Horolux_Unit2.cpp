// SPDX-FileCopyrightText: 2026 The Horolux developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "qt/Horolux_Unit2.h"

#include <QEventLoop>
#include <QFrame>
#include <QHideEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QPushButton>

#include "program/model/sundial_model.h"
#include "program/print/preview_page.h"
#include "program/window/preview_layout.h"
#include "qt/app_icon.h"
#include "qt/bitmap_view.h"
#include "qt/error_report.h"
#include "qt/exception_safe_connect.h"
#include "qt/platform.h"
#include "qt/qt_canvas.h"
#include "qt/window_font.h"

namespace {

// A painter on an image that carries a device pixel ratio scales everything
// by it; the canvas draws in device pixels. The image is shown with its ratio
// again once the drawing is over, however it ends.
class InDevicePixels {
public:
    explicit InDevicePixels(QImage& image) : image_(image), ratio_(image.devicePixelRatio()) {
        image_.setDevicePixelRatio(1.0);
    }
    ~InDevicePixels() { image_.setDevicePixelRatio(ratio_); }
    InDevicePixels(const InDevicePixels&) = delete;
    InDevicePixels& operator=(const InDevicePixels&) = delete;

private:
    QImage& image_;
    qreal ratio_;
};

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent) {
    const horolux::PreviewDesign design;
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QString::fromUtf8(design.title));
    resize(design.client.width, design.client.height);
    Panel1 = new QFrame(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setFrameShape(QFrame::Panel);
    Panel1->setFrameShadow(QFrame::Raised);
    Panel1->setLineWidth(1);
    Image1 = new horolux::BitmapView(Panel1);
    Image1->setObjectName(QStringLiteral("Image1"));
    Button1 = new QPushButton(QString::fromUtf8(design.printCaption), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QString::fromUtf8(design.closeCaption), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    for (QPushButton* button : {Button1, Button2}) {
        button->resize(design.button.width, design.button.height);
        // Return on a focused button presses it, as on any dialog.
        button->setAutoDefault(true);
    }
    setTabOrder(Button1, Button2);
    AnchorControls();
    TakePrinterPage();

    setWindowIcon(horolux::ApplicationIcon());
    setFont(horolux::WindowFont(design.fontHeight));
    // Sizeable, with the system menu, minimise and maximise; never smaller
    // than the size at which the scaled-down sheet is still read.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinMaxButtonsHint |
                   Qt::WindowCloseButtonHint);
    const horolux::Size smallest = horolux::MinimumPreviewClient();
    setMinimumSize(smallest.width, smallest.height);
    setWindowModality(Qt::ApplicationModal);

    horolux::ExceptionSafeConnect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    horolux::ExceptionSafeConnect(Button2, &QPushButton::clicked, this, &TForm2::Button2Click);
}

TForm2::~TForm2() = default;

void TForm2::setModel(const horolux::SundialModel* model) {
    model_ = model;
}

void TForm2::setPrinterPage(std::function<std::optional<horolux::PrintedPage>()> printerPage) {
    printerPage_ = std::move(printerPage);
}

void TForm2::TakePrinterPage() {
    page_ = horolux::PageToPreview(printerPage_ ? printerPage_() : std::nullopt,
                                   horolux::LocalePaper());
}

void TForm2::ShowModal() {
    if (modalLoop_)
        return;
    // The printer may have changed since the last showing (another default,
    // another paper, another printer chosen in Print's dialog).
    TakePrinterPage();
    show();
    raise();
    activateWindow();
    QEventLoop loop;
    modalLoop_ = &loop;
    loop.exec(QEventLoop::DialogExec);
    modalLoop_ = nullptr;
}

void TForm2::FormResize() {
    Image1->FitBitmap();
}

void TForm2::Button1Click() {
    emit printRequested();
    // Print's dialog may have chosen another printer or paper: the preview
    // shows the page the next print will print on.
    const horolux::PrintedPage before = page_;
    TakePrinterPage();
    if (page_ != before)
        update();
}

void TForm2::FormPaint() {
    // In the screen's own pixels: on a high-DPI screen (a device pixel ratio
    // of 2, say) the sheet is laid out on twice as many pixels at twice the
    // resolution, and shown one to one, not blown up. Pen widths stay device
    // pixels, as on a printer. At a ratio of 1 this is the control's size and
    // the screen's resolution.
    const qreal ratio = Image1->DevicePixelRatio();
    const int resolution = qRound(horolux::ScreenHorizontalResolution() * ratio);
    const int height = qRound(Image1->height() * ratio);
    QImage& bitmap = Image1->Bitmap();
    const int width = qRound(Image1->width() * ratio);
    if (bitmap.isNull() || !model_)
        return; // no area to draw on, or nothing to draw
    const int fontResolution = qRound(horolux::ScreenVerticalResolution() * ratio);
    // Below the designed image the sheet is laid out at least that large and
    // scaled down whole (program/window/preview_layout.h).
    const horolux::Size designed = horolux::DesignedImage();
    const horolux::PreviewSheet sheet = horolux::SheetInImage(
        {width, height}, {qRound(designed.width * ratio), qRound(designed.height * ratio)});
    {
        const InDevicePixels unscaled(bitmap);
        QPainter painter(&bitmap);
        if (sheet.scale >= 1.0) {
            horolux::QtCanvas canvas(painter, fontResolution);
            model_->DrawPreview(canvas, width, height, resolution, page_);
        } else {
            QImage whole(sheet.laidOut.width, sheet.laidOut.height, QImage::Format_RGB32);
            {
                QPainter wholePainter(&whole);
                horolux::QtCanvas canvas(wholePainter, fontResolution);
                model_->DrawPreview(canvas, sheet.laidOut.width, sheet.laidOut.height, resolution,
                                    page_);
            }
            painter.setRenderHint(QPainter::SmoothPixmapTransform);
            painter.drawImage(QRect(0, 0, width, height), whole);
        }
    }
    // Only the image is marked for repainting: it is opaque, so this window
    // is not painted again and there is no repaint loop.
    Image1->update();
}

void TForm2::Button2Click() {
    close();
}

void TForm2::paintEvent(QPaintEvent*) {
    horolux::RunReportedLater([this] { FormPaint(); });
}

void TForm2::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    AnchorControls();
    horolux::RunReported([this] { FormResize(); });
}

void TForm2::keyPressEvent(QKeyEvent* event) {
    // Escape closes the window, as it closes every dialog-like window, and by
    // the Close button's own way. The buttons pass it on to here, so it works
    // whichever of them has the focus.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        Button2->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm2::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Minimising sends a spontaneous hide; only a real hide ends the showing.
    if (!event->spontaneous() && modalLoop_)
        modalLoop_->quit();
}

void TForm2::AnchorControls() {
    const horolux::PreviewLayout layout =
        horolux::LayOutPreview({width(), height()}, {Button1->width(), Button1->height()},
                               {Button2->width(), Button2->height()});
    Panel1->setGeometry(layout.panel.left, layout.panel.top, layout.panel.width,
                        layout.panel.height);
    Image1->setGeometry(layout.image.left, layout.image.top, layout.image.width,
                        layout.image.height);
    Button1->move(layout.printButton.x, layout.printButton.y);
    Button2->move(layout.closeButton.x, layout.closeButton.y);
}
