#pragma once

#include <QAbstractButton>
#include <QImage>

namespace forms {

// A push button that shows a picture instead of a caption: drawn at its
// natural size, centred on the button and cut to it, every pixel opaque.
// While held down it shows its pressed-state picture if it has one, else its
// picture pushed one pixel right and down inside a sunken edge. It takes the
// focus on a click and by Tab.
class PictureButton : public QAbstractButton
{
public:
    explicit PictureButton(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setPressedPicture(const QImage& picture);
    void setDisabledPicture(const QImage& picture);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
    QImage pressedPicture_;
    QImage disabledPicture_;
};

} // namespace forms
