#pragma once

#include <QLine>
#include <QString>
#include <QWidget>

#include <vector>

namespace forms {

// A frame: an etched border with its caption at the top left, on an opaque
// button-face background, with straight lines drawn on its own surface, so
// that its child controls stand in front of them. Qt's group box would tint
// its inside, and the labels on it would show as boxes.
class LinedFrame : public QWidget
{
public:
    LinedFrame(const QString& caption, QWidget* parent);

    QString caption() const { return caption_; }

    // A solid line 2 pixels wide in the window-text colour, in pixels of the
    // frame.
    void addLine(QLine line);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString caption_;
    std::vector<QLine> lines_;
};

} // namespace forms
