// Quits the application after the first paint in a shown window, once the
// rest of that frame (the other widgets' paints of the same pass) is done:
// what the start-up probes measure up to. At that moment the probe writes
// "first-frame <ns>" to its standard output, the monotonic clock in
// nanoseconds, so that the benchmark can tell the first frame from the
// process's exit (tearing the windows down is no part of starting). A probe
// may look at the painted window first (`inspect`), after the time is taken.
#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <functional>

class FirstFrame : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!seen_ && event->type() == QEvent::Paint && watched->isWidgetType() &&
            static_cast<QWidget*>(watched)->window()->isVisible()) {
            seen_ = true;
            QPointer<QWidget> window = static_cast<QWidget*>(watched)->window();
            QTimer::singleShot(0, qApp, [this, window] {
                const auto now = std::chrono::steady_clock::now().time_since_epoch();
                std::printf("first-frame %lld\n",
                            static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                std::fflush(stdout);
                if (inspect && window) inspect(window);
                QCoreApplication::quit();
            });
        }
        return false;
    }

    std::function<void(QWidget* window)> inspect;

private:
    bool seen_ = false;
};
