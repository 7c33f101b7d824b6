#include "apparatus/art/pictures.h"

#include <QPixmap>
#include <algorithm>
#include <atomic>
#include <functional>
#include <future>
#include <mutex>
#include <thread>
#include <vector>

#include "apparatus/art/builders.h"
#include "apparatus/art/cursors.h"

namespace vt {

using namespace art;

namespace {

// Runs the jobs on every core the machine offers. Each job draws into a
// slot of its own, and QPainter may draw on a QImage in any thread, so the
// jobs share nothing but the queue.
void run_in_parallel(const std::vector<std::function<void()>>& jobs) {
    std::atomic<std::size_t> next{0};
    auto worker = [&] {
        for (std::size_t k = next++; k < jobs.size(); k = next++) jobs[k]();
    };
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    const std::size_t helpers = std::min<std::size_t>(cores, jobs.size()) - 1;
    std::vector<std::thread> threads;
    threads.reserve(helpers);
    for (std::size_t t = 0; t < helpers; ++t) threads.emplace_back(worker);
    worker();
    for (std::thread& t : threads) t.join();
}

}  // namespace

// The pictures are the larger part of the program's start-up, so they are
// drawn side by side, one job per picture.
PictureSet build_pictures() {
    PictureSet s;
    std::vector<std::function<void()>> jobs;
    auto put = [&jobs](QImage& slot, std::function<QImage()> draw) {
        jobs.emplace_back([&slot, draw = std::move(draw)] { slot = draw(); });
    };
    std::vector<QImage>& a = s.apparatus_pictures;
    a.resize(71);
    put(a[0], [] { return battery_block(true); });
    put(a[1], [] { return battery_block(false); });
    put(a[2], [] { return knife_switch(false); });
    put(a[3], [] { return knife_switch(true); });
    for (int level = 0; level <= 7; ++level) {
        put(a[4 + level], [level] { return lamp(false, level); });
        put(a[58 + level], [level] { return lamp(true, level); });
    }
    put(a[12], [] { return resistor(); });
    put(a[13], [] { return rheostat_body(); });
    put(a[14], [] { return rheostat_slider(); });
    for (int phase = 0; phase < 4; ++phase) put(a[15 + phase], [phase] { return motor(phase); });
    for (int kind = 0; kind < 5; ++kind) put(a[19 + kind], [kind] { return meter_body(kind); });
    for (int n = 1; n <= 4; ++n) {
        put(a[23 + n], [n] { return dry_cells(n, true); });
        put(a[27 + n], [n] { return dry_cells(n, false); });
    }
    put(a[32], [] { return resistance_box(); });
    put(a[33], [] { return multimeter_body(); });
    for (int pos = 0; pos < 4; ++pos) put(a[34 + pos], [pos] { return changeover_switch(pos); });
    put(a[38], [] { return electric_bell(); });
    for (int colour = 0; colour < 3; ++colour)
        for (int orientation = 0; orientation < 2; ++orientation)
            for (int lit = 0; lit < 2; ++lit)
                put(a[39 + 4 * colour + 2 * orientation + lit],
                    [=] { return led(colour, orientation, lit != 0); });
    for (int type = 5; type <= 7; ++type) {
        put(a[51 + type - 5], [type] { return accumulator(type, 0); });
        put(a[54 + type - 5], [type] { return accumulator(type, 1); });
    }
    put(a[57], [] { return terminal_post(); });
    put(a[66], [] { return test_stand_rail(); });
    put(a[67], [] { return test_stand_clip(1); });
    put(a[68], [] { return test_stand_clip(2); });
    put(a[69], [] { return heating_flask(); });
    put(a[70], [] { return flask_liquid(); });

    put(s.flame_picture, [] { return flame(); });
    put(s.zeroing_marker_picture, [] { return zeroing_marker(); });
    s.thermometer_pictures.resize(7);
    for (int band = 0; band < 6; ++band)
        put(s.thermometer_pictures[band], [band] { return thermometer_scale(20 + 10 * band); });
    put(s.thermometer_pictures[6], [] { return thermometer_slice(); });
    s.meter_screw_pictures.resize(10);
    s.multimeter_screw_pictures.resize(10);
    s.dial_screw_pictures.resize(10);
    s.panel_screw_pictures.resize(10);
    for (int turn = 0; turn < 10; ++turn) {
        put(s.meter_screw_pictures[turn], [turn] { return meter_screw(turn); });
        put(s.multimeter_screw_pictures[turn], [turn] { return multimeter_screw(turn); });
        put(s.dial_screw_pictures[turn], [turn] { return dial_screw(turn); });
        put(s.panel_screw_pictures[turn], [turn] { return panel_screw(turn); });
    }
    s.multimeter_switch_pictures.resize(20);
    s.panel_switch_pictures.resize(20);
    for (int code = 1; code <= 20; ++code) {
        put(s.multimeter_switch_pictures[code - 1], [code] { return multimeter_switch(code); });
        put(s.panel_switch_pictures[code - 1], [code] { return panel_switch(code); });
    }
    put(s.screw_turn_left_picture, [] { return screw_turn_arrow(true); });
    put(s.screw_turn_right_picture, [] { return screw_turn_arrow(false); });
    put(s.red_probe_picture, [] { return probe(true); });
    put(s.black_probe_picture, [] { return probe(false); });
    s.meter_dial_pictures.resize(5);
    for (int kind = 0; kind < 5; ++kind) put(s.meter_dial_pictures[kind], [kind] { return meter_dial(kind); });
    put(s.colour_bar_bitmap, [] { return colour_strip(); });
    s.resistance_box_digit_pictures.resize(10);
    for (int digit = 0; digit < 10; ++digit)
        put(s.resistance_box_digit_pictures[digit], [digit] { return resistance_knob(digit); });
    put(s.resistance_box_panel_picture, [] { return resistance_box_panel(); });
    put(s.multimeter_panel_picture, [] { return multimeter_panel(); });
    jobs.emplace_back([&s] { s.red_probe_lead_curve = probe_lead_curve(true); });
    jobs.emplace_back([&s] { s.black_probe_lead_curve = probe_lead_curve(false); });
    jobs.emplace_back([&s] { s.cursors = lab_cursor_pictures(); });
    run_in_parallel(jobs);
    return s;
}

namespace {

std::shared_future<PictureSet>& drawing() {
    static std::shared_future<PictureSet> future;
    return future;
}

}  // namespace

void begin_drawing_pictures() {
    static std::once_flag begun;
    std::call_once(begun, [] { drawing() = std::async(std::launch::async, build_pictures).share(); });
}

const PictureSet& pictures() {
    static const PictureSet& set = [] () -> const PictureSet& {
        begin_drawing_pictures();
        return drawing().get();
    }();
    return set;
}

QCursor lab_cursor(LabCursor which) {
    const CursorPicture& c = pictures().cursors[static_cast<int>(which)];
    return QCursor(QPixmap::fromImage(c.image), c.hot_spot.x(), c.hot_spot.y());
}

QCursor apparatus_tool_cursor(Tool tool) {
    switch (tool.id) {
        case ToolId::Select: return lab_cursor(LabCursor::Select);
        case ToolId::Wire: return lab_cursor(LabCursor::Wire);
        case ToolId::Delete: return lab_cursor(LabCursor::Delete);
        case ToolId::Colour: return lab_cursor(LabCursor::ColourBrush);
        case ToolId::Eyedropper: return lab_cursor(LabCursor::Eyedropper);
        case ToolId::Annotation: return QCursor(Qt::IBeamCursor);
        case ToolId::Arrow:
        case ToolId::Pen: return QCursor(Qt::CrossCursor);
        case ToolId::Place:
        case ToolId::TestPen: break;  // the test pen lives on the household board only
    }
    return lab_cursor(LabCursor::Place);
}

int meter_dial_index(KindId kind) {
    static constexpr KindId kinds[5] = {KindId::Galvanometer, KindId::SingleAmmeter, KindId::SingleVoltmeter,
                                        KindId::DualAmmeter, KindId::DualVoltmeter};
    for (int k = 0; k < 5; ++k)
        if (kind == kinds[k]) return k;
    return -1;
}

}  // namespace vt
