// The side windows a workbench window opens beside its own (the instrument
// windows of the apparatus lab): the frame makes them, keeps them above
// itself, brings one forward when it is asked for again and closes them all
// when its workbench is emptied. What a side window shows is decided by
// whoever opened it; how long it lives is the frame's business.
#pragma once

#include <QPointer>
#include <functional>
#include <vector>

class QWidget;

namespace vt {

class ClosingWindow;

class SideWindows {
public:
    // `owner` is the workbench window the side windows stand above and go with.
    explicit SideWindows(QWidget* owner) : owner_(owner) {}
    // The frame is going: every side window still open goes with it,
    // without its closing routine.
    ~SideWindows() { discard_all(); }
    SideWindows(const SideWindows&) = delete;
    SideWindows& operator=(const SideWindows&) = delete;

    QWidget* owner() const { return owner_.data(); }

    // A new side window of the owner (hidden; the caller builds and shows
    // it). On closing it is no longer one of the open ones, calls `on_close`
    // once and deletes itself once the event that closed it has finished.
    ClosingWindow* open(std::function<void()> on_close);
    // Brings an open side window of this frame forward (shown, raised and
    // focused); a window that is gone or is not one of them is left alone.
    void raise(QWidget* window) const;
    // Closes every open side window in the order they were opened, each
    // running its closing routine once.
    void close_all();
    // Deletes a side window without its closing routine (null is allowed).
    void discard(QWidget* window);
    // Every open side window goes without its closing routine.
    void discard_all();

    // The side windows open now, in the order they were opened.
    std::vector<QWidget*> open_windows() const;

private:
    void forget(QWidget* window);

    QPointer<QWidget> owner_;
    // The open ones: a window drops out when it closes or is discarded (and
    // one deleted behind the frame's back stands here as a null pointer).
    std::vector<QPointer<QWidget>> windows_;
};

}  // namespace vt
