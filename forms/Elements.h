#pragma once

#include <QImage>
#include <QRect>
#include <QString>

class QPainter;
class QPalette;

namespace forms {

// Where an element's changes are repainted: the surface that shows it. An
// element that no surface shows (in a test, or after its window has gone)
// changes without repainting anything.
class RepaintSink
{
public:
    virtual ~RepaintSink() = default;
    virtual void invalidate(const QRect& pixels) = 0;
};

// One windowless element of a drawing surface: a picture box, an image or a
// label. Positions are in twips of the window's client area.
class Element
{
public:
    virtual ~Element() = default;
    Element(const Element&) = delete;
    Element& operator=(const Element&) = delete;

    const QString& name() const { return name_; }
    bool isVisible() const { return visible_; }
    void setVisible(bool visible);

    // The pixels that the element covers now.
    virtual QRect pixelRect() const = 0;
    virtual void paint(QPainter& painter, const QPalette& palette) const = 0;

    void attach(RepaintSink* sink) { sink_ = sink; }

protected:
    explicit Element(QString name) : name_(std::move(name)) {}
    void repaint(const QRect& pixels) const;

private:
    QString name_;
    bool visible_ = true;
    RepaintSink* sink_ = nullptr;
};

// A borderless box showing its picture from its top-left corner, cut to the
// box. Its top and left are single-precision values that read back exactly.
class PictureBox : public Element
{
public:
    PictureBox(QString name, float left, float top, float width, float height,
               const QImage* picture);

    float top() const { return top_; }
    float left() const { return left_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setTop(float top);
    void setLeft(float left);
    const QImage* picture() const { return picture_; }

    QRect pixelRect() const override;
    void paint(QPainter& painter, const QPalette& palette) const override;

private:
    void move(float left, float top);

    float left_, top_, width_, height_;
    const QImage* picture_;
};

// A picture at its natural size; opaque, black included.
class Image : public Element
{
public:
    Image(QString name, int left, int top, int width, int height, const QImage* picture);

    int left() const { return left_; }
    int top() const { return top_; }
    int width() const { return width_; }
    int height() const { return height_; }
    const QImage* picture() const { return picture_; }

    QRect pixelRect() const override;
    void paint(QPainter& painter, const QPalette& palette) const override;

private:
    int left_, top_, width_, height_;
    const QImage* picture_;
};

// Opaque text in the button face colour, left-aligned from its top, wrapped
// at word boundaries and cut at its box.
class Label : public Element
{
public:
    Label(QString name, int left, int top, int width, int height);

    const QString& caption() const { return caption_; }
    // Setting the text that it already shows repaints nothing.
    void setCaption(const QString& caption);

    QRect pixelRect() const override;
    void paint(QPainter& painter, const QPalette& palette) const override;

private:
    int left_, top_, width_, height_;
    QString caption_;
};

} // namespace forms
