// The preview window: the dial drawn afresh, at the window's size, whenever
// the window paints.
#pragma once

#include <QWidget>
#include <memory>

class QEventLoop;
class QFrame;
class QPushButton;

namespace Ui {
class TForm2;
}
namespace horolux {
class BitmapView;
}

class TForm2 : public QWidget {
    Q_OBJECT

public:
    // Built from Horolux_Unit2.ui; stays hidden until ShowModal.
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Shows the window and returns when it is hidden again ("Close", or the
    // title bar's close). Meanwhile every other window of the program is
    // blocked. The window keeps its size and place between openings.
    void ShowModal();

    QFrame* Panel1;              // raised, holds the image
    QPushButton* Button1;        // "Print"
    QPushButton* Button2;        // "Close"
    horolux::BitmapView* Image1; // the bitmap, shown one to one

public slots:
    void FormResize();   // the bitmap follows the image's size
    void Button1Click(); // the main window's print action; the preview stays open
    void FormPaint();    // draws the dial on the bitmap
    void Button2Click(); // hides the window

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    // Keeps the designed margins at any size: the panel 8, 16, 5 and 48 from
    // the window's edges, the image 8 inside the panel, the buttons 99 and 5
    // from the right edge and 8 from the bottom.
    void AnchorControls();

    std::unique_ptr<Ui::TForm2> ui_;
    QEventLoop* modalLoop_ = nullptr;
};
