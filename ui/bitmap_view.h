// The preview's image control: shows one bitmap, one to one, and nothing else.
#pragma once

#include <QImage>
#include <QWidget>

namespace horolux {

class BitmapView : public QWidget {
    Q_OBJECT

public:
    explicit BitmapView(QWidget* parent = nullptr);

    // The bitmap, made the control's size first when there is none yet (so a
    // paint that comes before any resize still draws at the right size). Null
    // while the control has no area.
    QImage& Bitmap();

    // Gives the bitmap the control's current size; its content is then white
    // until the next drawing.
    void FitBitmap();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage bitmap_;
};

} // namespace horolux
