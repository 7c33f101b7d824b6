// The small windows a workbench opens beside its own (the instrument windows):
// each reports its closing to its owner, so that the owner can clear what it
// keeps about the window, and goes silently when the owner itself goes.
#pragma once

#include <QRect>
#include <QWidget>
#include <functional>
#include <string>

class QCloseEvent;
class QLabel;

namespace vt {

class CanvasWidget;

class ClosingWindow : public QWidget {
public:
    // A side window of `owner` (it stays above it) that deletes itself on
    // closing, after calling `on_close` once.
    ClosingWindow(QWidget* owner, std::function<void()> on_close);

    // Deletes the window without its closing routine: the program is going.
    // Null is allowed.
    static void discard(QWidget* window);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    std::function<void()> on_close_;
};

// Puts a status bar named `name` (no size grip) at `geometry` in the window
// and returns the label that shows its text.
QLabel* add_status_line(QWidget* window, const std::string& name, const QRect& geometry);

// Calls `press` with the position of each left press on the canvas; the
// second press of a quick double click is a press of its own, so that a
// control turned twice in quick succession turns twice.
void on_left_presses(CanvasWidget* canvas, const std::function<void(int x, int y)>& press);

}  // namespace vt
