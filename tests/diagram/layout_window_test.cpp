// A pupil's session with the diagram window, headless: staircase lights and a
// rheostat used as a potentiometer wired on the apparatus lab, the diagram
// opened, the power direction switched, a lamp added and the diagram
// refreshed, the picture saved. With VELTRANE_WRITE_DIAGRAMS=<dir> the window
// is written after each step, for review.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <cstdlib>

#include "banded_picture.h"
#include "builder_fixtures.h"
#include "diagram/window/diagram_window.h"
#include "platform/qt_app.h"
#include "platform/canvas_widget.h"
#include "platform/services.h"

namespace vt {
namespace {

void wire_staircase_and_potentiometer(testing::DiagramLab& lab) {
    lab.source("a", "f");
    lab.change_over("双掷开关1", "c", "a", "d");
    lab.change_over("双掷开关2", "c", "e", "d");
    lab.rheostat("变阻器1", "e", "g", "f");
    lab.lamp("电灯1", "g", "f");
}

void copy_into(testing::DiagramLab& lab, ApparatusLab& apparatus) {
    const WorkbenchRecords& r = lab.records();
    apparatus.components = r.components;
    apparatus.wires = r.wires;
}

void write_window(DiagramWindow* window, const char* step) {
    const char* dir = std::getenv("VELTRANE_WRITE_DIAGRAMS");
    if (!dir || !window) return;
    window->grab().save(QString::fromStdString(std::string(dir) + "/window_" + step + ".png"));
}

bool same(const QImage& a, const QImage& b) { return a.convertToFormat(QImage::Format_RGB32) == b.convertToFormat(QImage::Format_RGB32); }

TEST(DiagramSession, StaircaseAndPotentiometerOpenTurnRefreshAndSave) {
    test::qt_app();
    set_message_box_hook([](const MessageBoxRequest&) { return BoxAnswer::Ok; });
    AppState state;
    std::vector<QImage> saved;
    // The program around the diagram keeps the saved pictures.
    struct SavingHost : NoDiagramHost {
        explicit SavingHost(std::vector<QImage>& s) : saved(s) {}
        void save_picture(QWidget*, const BandedImage& picture, LabType lab) override {
            EXPECT_EQ(lab, LabType::Diagram);
            saved.push_back(testing::assembled(picture));
        }
        std::vector<QImage>& saved;
    } host(saved);
    auto controller = std::make_unique<DiagramController>(state, host);

    testing::DiagramLab lab;
    wire_staircase_and_potentiometer(lab);
    copy_into(lab, state.apparatus);

    controller->open_from(LabType::Apparatus);
    ASSERT_TRUE(controller->window());
    controller->window()->show();
    ASSERT_TRUE(controller->last_result());
    ASSERT_EQ(controller->last_result()->status, DiagramStatus::Drawn) << controller->last_result()->message;
    // The staircase pair and the potentiometer were both reduced into composites.
    std::vector<std::string> kinds;
    for (const PseudoComponent& c : controller->last_result()->work.table) kinds.push_back(c.merge_operator);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "\u03B7"), kinds.end()) << ::testing::PrintToString(kinds);
    EXPECT_NE(std::find(kinds.begin(), kinds.end(), "\u03B5"), kinds.end()) << ::testing::PrintToString(kinds);
    const QImage first = controller->whole_picture();
    ASSERT_FALSE(first.isNull());
    write_window(controller->window(), "1_opened");

    // The other source terminal: the same circuit, every composite turned round.
    controller->window()->direction_box()->setCurrentIndex(1);
    controller->on_power_direction_selected(1);
    EXPECT_EQ(controller->last_result()->power_direction, 1);
    const QImage turned = controller->whole_picture();
    EXPECT_FALSE(same(first, turned));
    write_window(controller->window(), "2_turned");

    // A second lamp beside the first, then the refresh button.
    lab.lamp("电灯2", "g", "f");
    copy_into(lab, state.apparatus);
    controller->window()->refresh_button()->click();
    const QImage refreshed = controller->whole_picture();
    EXPECT_FALSE(same(turned, refreshed));
    EXPECT_EQ(controller->last_result()->power_direction, 1);
    write_window(controller->window(), "3_refreshed");

    controller->window()->save_button()->click();
    ASSERT_EQ(saved.size(), 1u);
    EXPECT_TRUE(same(saved[0], refreshed));

    controller.reset();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    set_message_box_hook({});
}

}  // namespace
}  // namespace vt
