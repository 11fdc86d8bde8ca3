#pragma once

#include "qelui/penrake/ColorRGBA.h"
#include "qelui/penrake/FontInterface.h"
#include "qelui/penrake/ImageInterface.h"
#include "qelui/penrake/Path.h"

#include <boost/noncopyable.hpp>
#include <memory>

class QPainter;
class QWidget;

namespace qelui::penrake {

enum class TextAlignment { Left = 0, Center = 1, Right = 2 };
enum class TextTruncation { None = 1, End = 2, Middle = 3 };

struct Pen {
    ColorRGBA color;
    float width = 1;
};

/// The surface that a draw function draws on, valid for that call. Edges are smoothed, and lines between
/// whole coordinates come out sharp. Any numbers may be passed.
class QELUI_API Penrake : boost::noncopyable {
public:
    /// The painter's state is restored by the destructor.
    explicit Penrake(QPainter& painter);
    /// Draws on a widget that is being painted. Its painter is made only when something is drawn, since most
    /// draw functions leave the widget to draw itself, and a painter costs more than the rest of their call.
    explicit Penrake(QWidget& surface);
    ~Penrake();

    void FillRect(const RectF& rect, const ColorRGBA& color);

    /// Fills by the non-zero winding rule.
    void FillPath(const Path& path, const ColorRGBA& color);
    void StrokePath(const Path& path, const Pen& pen);

    /// Scales the whole image into `rect`.
    void DrawImage(const ImageInterface& image, const RectF& rect);

    /// Draws plain text from the top of `rect` down. Without truncation it may run beyond `rect`.
    void DrawString(WideStringView text, const FontInterface& font, const ColorRGBA& color, const RectF& rect,
        TextAlignment alignment = TextAlignment::Left, TextTruncation truncation = TextTruncation::None);

    QPainter& GetPainter();

private:
    void Prepare();

    QWidget* mSurface = nullptr;
    std::unique_ptr<QPainter> mOwnPainter;
    QPainter* mPainter = nullptr;
};

} // namespace qelui::penrake
