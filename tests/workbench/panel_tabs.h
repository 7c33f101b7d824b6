// A check the window tests of every workbench share: the tabs of a settings
// panel show their captions whole.
#pragma once

#include <QColor>
#include <QImage>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>
#include <climits>
#include <string>

#include "platform/qt_text.h"

namespace vt::test {

// The tabs of a settings panel whose caption does not show whole: a tab
// beyond the panel's edge, or a caption whose ink runs into its tab's border
// (its border and two more columns on either side stay clear).
inline std::string tabs_cut_off(QTabWidget* panel) {
    std::string faults;
    QTabBar* bar = panel->tabBar();
    const QImage image = bar->grab().toImage();
    for (int i = 0; i < bar->count(); ++i) {
        const QRect tab = bar->tabRect(i);
        const std::string caption = to_std_string(bar->tabText(i));
        if (!panel->rect().contains(QRect(bar->mapTo(panel, tab.topLeft()), tab.size())))
            faults += caption + " outside; ";
        // The caption's ink: the dark pixels inside the tab.
        int first = INT_MAX, last = INT_MIN;
        for (int y = tab.top() + 2; y <= tab.bottom() - 2; ++y)
            for (int x = tab.left(); x <= tab.right(); ++x)
                if (QColor(image.pixel(x, y)).lightness() < 100) {
                    first = std::min(first, x);
                    last = std::max(last, x);
                }
        if (first == INT_MAX) {
            faults += caption + " shows no caption; ";
        } else if (first - tab.left() < 3 || tab.right() - last < 3) {
            faults += caption + " runs into its border; ";
        }
    }
    return faults;
}

}  // namespace vt::test
