#include "workbench/side_windows.h"

#include <algorithm>
#include <memory>

#include "platform/closing_window.h"
#include "platform/windows.h"

namespace vt {

ClosingWindow* SideWindows::open(std::function<void()> on_close) {
    // A window that closes is no longer open from its closing on, though it
    // is deleted only once the event that closed it has finished.
    auto self = std::make_shared<QWidget*>(nullptr);
    auto* w = new ClosingWindow(owner_.data(), [this, self, on_close = std::move(on_close)] {
        forget(*self);
        if (on_close) on_close();
    });
    *self = w;
    windows_.emplace_back(w);
    return w;
}

void SideWindows::forget(QWidget* window) {
    std::erase_if(windows_, [window](const QPointer<QWidget>& w) { return w.isNull() || w.data() == window; });
}

void SideWindows::raise(QWidget* window) const {
    if (!window) return;
    const bool ours = std::any_of(windows_.begin(), windows_.end(),
                                  [window](const QPointer<QWidget>& w) { return w.data() == window; });
    if (ours) bring_to_front(window);
}

void SideWindows::close_all() {
    // A closing routine may close another side window or open one: walk a copy.
    const std::vector<QPointer<QWidget>> open = windows_;
    for (const QPointer<QWidget>& w : open)
        if (w) w->close();
}

void SideWindows::discard(QWidget* window) {
    forget(window);
    ClosingWindow::discard(window);
}

void SideWindows::discard_all() {
    const std::vector<QPointer<QWidget>> open = std::move(windows_);
    windows_.clear();
    for (const QPointer<QWidget>& w : open)
        if (w) ClosingWindow::discard(w.data());
}

std::vector<QWidget*> SideWindows::open_windows() const {
    std::vector<QWidget*> open;
    for (const QPointer<QWidget>& w : windows_)
        if (w) open.push_back(w.data());
    return open;
}

}  // namespace vt
