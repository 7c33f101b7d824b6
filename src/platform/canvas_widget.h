// The visible canvas of a workbench: a widget showing its own front Canvas.
// A redraw paints a hidden back Canvas and presents it (one copy onto the
// front); quick feedback such as a rubber band may be drawn straight onto the
// front and shown with refresh(); it lasts until the next present().
// Mouse events are handed to the callbacks in canvas pixels.
#pragma once

#include <QWidget>

#include <functional>
#include <string>

#include "platform/canvas.h"

namespace vt {

// Mouse buttons as the callbacks report them (a mask for moves).
enum MouseButtons : int {
    NO_BUTTON = 0,
    LEFT_BUTTON = 1,
    RIGHT_BUTTON = 2,
    MIDDLE_BUTTON = 4,
};

class CanvasWidget : public QWidget {
    Q_OBJECT

public:
    explicit CanvasWidget(QWidget* parent = nullptr, const std::string& name = {});

    // The visible image; it always has the widget's size.
    Canvas& front() {
        sync_size();
        return front_;
    }
    const Canvas& front() const {
        sync_size();
        return front_;
    }
    // Copies the whole back canvas onto the front at (0, 0) and repaints.
    void present(const Canvas& back);
    // Copies a region of the back canvas onto the front and repaints.
    void present_region(const Canvas& back, int sx, int sy, int w, int h, int dx, int dy);
    // Repaints after drawing straight onto the front.
    void refresh();
    // Colour of the part of a new size not yet drawn (default white).
    void set_background(Colour colour) { background_ = colour; }

    std::function<void(int button, int x, int y)> on_press;
    std::function<void(int button, int x, int y)> on_release;
    std::function<void(int button, int x, int y)> on_double_click;
    std::function<void(int buttons, int x, int y)> on_move;
    // Signed whole notches: positive when the wheel turns away from the user.
    std::function<void(int notches, int x, int y)> on_wheel;
    std::function<void()> on_leave;
    std::function<void(int width, int height)> on_resize;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    // Follows the widget's size, keeping what was shown. A hidden widget gets
    // its resize event only when shown, so the size is checked on every use.
    void sync_size() const;

    mutable Canvas front_;
    Colour background_ = rgb(255, 255, 255);
    int wheel_rest_ = 0;  // delta short of a whole notch (fine-grained wheels)
};

}  // namespace vt
