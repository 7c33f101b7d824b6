// Random gestures over a busy lab: presses, drags and releases of the select
// tool on everything that can be held, probes carried and put down, wires
// drawn (from a meter's free range terminal too) and deleted, switches
// thrown, sliders turned, arrows and strokes drawn, the pointer leaving the
// work area, and undo. A wire being drawn is sometimes left so while other
// tools act. After every gesture that is over, the lab is what the top of
// its history says (but for a flask's close-up, shown and hidden without an
// undo step, and the range that a wire still being drawn took at its start);
// after every undo, it is exactly the lab text that snapshot saved.
//
// The seed comes from VELTRANE_GESTURE_SEED when it is set, else from the
// clock; a failure names it. The suite runs 3,000 gestures, a few seconds
// under the sanitizers; VELTRANE_GESTURE_COUNT=10000 (or more) runs a longer
// sequence.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <optional>
#include <random>
#include <vector>

#include "apparatus/render/apparatus_redraw.h"
#include "apparatus/select_lab.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "catalogue/panel_content.h"
#include "render_test_pictures.h"
#include "core/experiment_file.h"
#include "platform/qt_app.h"
#include "workbench/file_commands.h"

namespace vt::testing_support {
namespace {

std::uint64_t seed_from_environment() {
    if (const char* s = std::getenv("VELTRANE_GESTURE_SEED")) return std::strtoull(s, nullptr, 10);
    return static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
}

int count_from_environment() {
    if (const char* s = std::getenv("VELTRANE_GESTURE_COUNT")) return std::atoi(s);
    return 3000;
}

class RandomGestures : public SelectLab {
protected:
    void SetUp() override {
        SelectLab::SetUp();
        add_more();
    }

    // A motor, a bell, a switch, a second lamp, a voltmeter, a flask and a
    // second ammeter, wired in part, so drags and drops meet every kind of
    // terminal; the second ammeter's range terminals are free.
    void add_more() {
        const int motor = place(KindId::Motor, 650, 300);
        const int bell = place(KindId::Bell, 300, 560);
        const int sw = place(KindId::Switch, 980, 620);
        place(KindId::Lamp, 600, 650);
        const int volts = place(KindId::DualVoltmeter, 760, 120);
        place(KindId::Flask, 1000, 400);
        place(KindId::DualAmmeter, 330, 250);
        wire(terminal(motor, "∧"), terminal(bell, "∨"), {{500, 420}});
        wire(terminal(sw, "∧"), terminal(volts, "∧", 2), {{900, 500}});
        wire(terminal(volts, "∨", 0), terminal(lamp, "∨"), {{500, 300}});
        lab.current_tool = TOOL_SELECT;
        lab.undo.clear();
        ui.commit(Change{.circuit = true, .snapshot = true});
    }

    // The undo of the toolbar: the lab emptied and every gesture let go, the
    // snapshot below read, then solved again.
    void undo_as_the_toolbar_does() {
        empty_apparatus_lab(canvas);
        if (undo_step(lab)) ui.commit({.circuit = true, .panel = PanelUpdate::ShowSelected});
    }

    int pick(int n) { return n <= 0 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(rng); }
    int between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng); }
    bool chance(int percent) { return pick(100) < percent; }

    // A point where something is: a component's body, one of its terminals,
    // a point of a wire, a probe, a slider or clip, a note, an arrow, a
    // stroke, or anywhere.
    Point somewhere() { return reachable(anywhere_of_interest()); }

    // A far-reaching run leaves the lab where its drags take it, and the
    // pointer stays on the work area: what lies beyond is out of reach.
    Point reachable(Point p) const {
        if (!far_reaching) return p;
        return {std::clamp(p.x, -20, ui.width + 20), std::clamp(p.y, -20, ui.height + 20)};
    }

    Point anywhere_of_interest() {
        const int n = static_cast<int>(lab.components.size());
        switch (pick(9)) {
            case 0:
            case 1:
                if (n > 0) {
                    const Component& c = lab.components[static_cast<std::size_t>(pick(n))];
                    return {c.x + between(0, 150), c.y + between(0, 110)};
                }
                break;
            case 2:
                if (n > 0) {
                    const Component& c = lab.components[static_cast<std::size_t>(pick(n))];
                    const auto areas = terminal_areas(c);
                    if (!areas.empty()) {
                        const TerminalArea& a = areas[static_cast<std::size_t>(pick(static_cast<int>(areas.size())))];
                        return {c.x + a.tx + between(-3, 3), c.y + a.ty + between(-3, 3)};
                    }
                }
                break;
            case 3:
            case 4:
                if (!lab.wires.empty()) {
                    const Wire& w = lab.wires[static_cast<std::size_t>(pick(static_cast<int>(lab.wires.size())))];
                    if (!w.points.empty()) {
                        const Point p = chance(50) ? (chance(50) ? w.points.front() : w.points.back())
                                                   : w.points[static_cast<std::size_t>(pick(static_cast<int>(w.points.size())))];
                        return {p.x + between(-8, 8), p.y + between(-8, 8)};
                    }
                }
                break;
            case 5:
                if (const int m = multimeter_index(lab); m >= 1 && m <= n) {
                    const auto& t = lab.components[static_cast<std::size_t>(m - 1)].ints;
                    return chance(50) ? Point{t[0] + 60, t[1] - 60} : Point{t[2] - 60, t[3] - 60};
                }
                break;
            case 6:
                for (const Component& c : lab.components) {
                    if (c.kind == KindId::Rheostat && chance(50)) return {c.x + c.state_a + 55, c.y + 10};
                    if (c.kind == KindId::TestStand && chance(50))
                        return {c.x + (chance(50) ? c.state_a + 15 : c.state_b + 20), c.y + 10};
                }
                break;
            case 7:
                if (!lab.pen_drawings.empty() && chance(50)) {
                    const PenDrawing& d = lab.pen_drawings[static_cast<std::size_t>(pick(static_cast<int>(lab.pen_drawings.size())))];
                    if (!d.strokes.empty() && !d.strokes[0].points.empty()) return d.strokes[0].points[0];
                }
                if (!lab.arrows.empty()) {
                    const Arrow& a = lab.arrows[0];
                    return {a.start_x + a.dx / 2, a.start_y + a.dy / 2};
                }
                break;
            default:
                break;
        }
        return {between(-20, 1120), between(-20, 820)};
    }

    Point near(Point p, int reach) { return {p.x + between(-reach, reach), p.y + between(-reach, reach)}; }

    // One select drag with up to four moves, sometimes back to where it began.
    void random_drag() {
        lab.current_tool = TOOL_SELECT;
        const Point from = somewhere();
        press(from.x, from.y);
        Point at = from;
        const int moves = pick(5);
        for (int k = 0; k < moves; ++k) {
            at = chance(15) ? from : chance(40) ? somewhere() : near(from, 120);
            move(at.x, at.y);
        }
        if (chance(3)) {
            // The pointer leaves for another control before the release.
            cancel_pending_apparatus_canvas_operation(canvas);
        }
        release(at.x, at.y);
    }

    // A wire taken by an end or an inner point: a click marks it, the next
    // press takes it, and it is let go often on a terminal.
    void random_wire_drag() {
        if (lab.wires.empty()) return;
        lab.current_tool = TOOL_SELECT;
        const Wire& w = lab.wires[static_cast<std::size_t>(pick(static_cast<int>(lab.wires.size())))];
        if (w.points.empty()) return;
        const Point mark = w.points[w.points.size() / 2];
        const Point grip = chance(60) ? (chance(50) ? w.points.front() : w.points.back())
                                      : w.points[static_cast<std::size_t>(pick(static_cast<int>(w.points.size())))];
        click(mark.x, mark.y);
        press(grip.x, grip.y);
        Point at = grip;
        for (int k = pick(4); k >= 0; --k) {
            at = k == 0 ? somewhere() : near(grip, 150);
            move(at.x, at.y);
        }
        release(at.x, at.y);
    }

    // A range terminal of a dual-range meter with no range in use, when there is one.
    std::optional<Point> free_range_terminal() {
        std::vector<Point> free;
        for (const Component& c : lab.components) {
            if ((c.kind != KindId::DualAmmeter && c.kind != KindId::DualVoltmeter) ||
                meter_range(c) != MeterRange::Unwired)
                continue;
            for (const TerminalArea& a : terminal_areas(c))
                if (a.part == 1 || a.part == 2) free.push_back({c.x + a.tx, c.y + a.ty});
        }
        if (free.empty()) return std::nullopt;
        return free[static_cast<std::size_t>(pick(static_cast<int>(free.size())))];
    }

    // A wire from anywhere, often from a free range terminal, which takes its
    // meter's range at the press. It is sometimes left unfinished: the next
    // gestures then choose their own tools while it is drawn.
    void random_wire() {
        lab.current_tool = TOOL_WIRE;
        const std::optional<Point> range = chance(30) ? free_range_terminal() : std::nullopt;
        const Point a = range ? reachable(*range) : somewhere();
        click(a.x, a.y);
        for (int k = pick(4); k > 0; --k) {
            const Point p = near(a, 200);
            move(p.x, p.y);
        }
        const int end = pick(100);
        if (end < 10) {
            on_apparatus_front_canvas_right_mouse_pressed(canvas, a.x, a.y);
            on_apparatus_front_canvas_right_mouse_released(canvas, a.x, a.y);
        } else if (end < 30) {
            // Left unfinished; now and then the pointer leaves the work area.
            if (chance(30)) cancel_pending_apparatus_canvas_operation(canvas);
        } else {
            const Point b = somewhere();
            click(b.x, b.y);
        }
        lab.current_tool = TOOL_SELECT;
    }

    // A run of drags of the whole lab from the work area's bottom-right
    // corner to its top-left (or the other way, or along one edge).
    void drag_lab_far() {
        lab.current_tool = TOOL_SELECT;
        const Point corners[2] = {{ui.width - 1, ui.height - 1}, {0, 0}};
        const int towards = pick(2), across = pick(3);
        const Point from = corners[1 - towards];
        Point to = corners[towards];
        if (across == 1) to.y = from.y;
        if (across == 2) to.x = from.x;
        for (int k = between(1, 200); k > 0; --k) {
            press(from.x, from.y);
            move(to.x, to.y);
            release(to.x, to.y);
        }
    }

    // An arrow or a pen stroke from the work area to a point far beyond it.
    void draw_far() {
        lab.current_tool = chance(50) ? TOOL_ARROW : TOOL_PEN;
        const Point a = somewhere();
        const Point far{between(-400'000, 400'000), between(-400'000, 400'000)};
        press(a.x, a.y);
        move(a.x + 5, a.y + 5);
        release(far.x, far.y);
        lab.current_tool = TOOL_SELECT;
    }

    // What a save writes opens again, as 打开 opens it, to the same text.
    void expect_saved_lab_opens_again() {
        std::string refusal;
        const std::optional<Bytes> bytes = saved_file_bytes(lab, std::string(DEFAULT_CIPHER_KEY), refusal);
        ASSERT_TRUE(bytes.has_value()) << refusal;
        const std::optional<std::string> text = decipher_experiment(*bytes, DEFAULT_CIPHER_KEY);
        ASSERT_TRUE(text.has_value());
        ExperimentFiles files(lab, [] { return std::string(DEFAULT_CIPHER_KEY); });
        const std::optional<std::string> refused = files.refusal_of_text(*text);
        ASSERT_FALSE(refused.has_value()) << *refused;
        ApparatusLab read;
        ASSERT_TRUE(parse_lab_text(*text, read));
        ASSERT_EQ(write_lab_text(read), *text);
    }

    void one_gesture() {
        if (far_reaching && chance(10)) {
            if (chance(50)) drag_lab_far();
            else draw_far();
            return;
        }
        const int r = pick(100);
        if (r < 40) {
            random_drag();
        } else if (r < 55) {
            random_wire_drag();
        } else if (r < 62) {
            random_wire();
        } else if (r < 66) {
            lab.current_tool = TOOL_DELETE;
            const Point p = somewhere();
            click(p.x, p.y);
        } else if (r < 70) {
            lab.current_tool = TOOL_SELECT;
            const Point p = somewhere();
            double_click(p.x, p.y);
        } else if (r < 75) {
            lab.current_tool = TOOL_SELECT;
            const Point p = chance(70) ? somewhere() : Point{0, 0};
            move(p.x, p.y);
            on_apparatus_front_canvas_wheel_scrolled(canvas, between(-4, 4));
        } else if (r < 79) {
            lab.current_tool = chance(50) ? TOOL_ARROW : TOOL_PEN;
            lab.pen_line_style = std::vector<std::string>{"自由曲线", "自由直线", "垂直线", "水平线"}[static_cast<std::size_t>(pick(4))];
            ui.clock_ms += between(0, 3000);
            const Point a = somewhere();
            press(a.x, a.y);
            for (int k = pick(4); k > 0; --k) {
                const Point p = near(a, 300);
                move(p.x, p.y);
            }
            release(a.x + between(-50, 50), a.y + between(-50, 50));
        } else if (r < 81) {
            const std::vector<KindId> kinds = {KindId::Resistor, KindId::Lamp, KindId::Rheostat, KindId::Post,
                                               KindId::Multimeter, KindId::Switch};
            place(kinds[static_cast<std::size_t>(pick(static_cast<int>(kinds.size())))], between(50, 1050),
                  between(50, 750));
            if (lab.current_tool != TOOL_SELECT) lab.current_tool = TOOL_SELECT;
        } else if (r < 83) {
            cancel_pending_apparatus_canvas_operation(canvas);
        } else {
            undo_as_the_toolbar_does();
            if (!lab.undo.empty()) {
                ASSERT_EQ(write_lab_text(lab), lab.undo.back().get(UNDO_LAB_TEXT)) << "after an undo";
            }
        }
    }

    // The lab text as its history keeps it. A right release on a flask shows
    // or hides its thermometer close-up without an undo step, yet the lab
    // text carries the close-up: that one field is taken from the snapshot.
    std::string lab_text_as_history_keeps_it(const std::string& snapshot) {
        std::string text = write_lab_text(lab);
        if (text == snapshot) return text;
        ApparatusLab saved;
        if (!parse_lab_text(snapshot, saved)) return text;
        std::vector<std::pair<Component*, bool>> shown;
        for (Component& c : lab.components) {
            if (c.kind != KindId::Flask) continue;
            for (const Component& s : saved.components) {
                if (s.name != c.name) continue;
                shown.emplace_back(&c, flask_close_up_shown(c));
                set_flask_close_up_shown(c, flask_close_up_shown(s));
            }
        }
        text = write_lab_text(lab);
        for (auto [c, was] : shown) set_flask_close_up_shown(*c, was);
        return text;
    }

    // What must hold between gestures.
    void check() {
        for (const Wire& w : lab.wires) {
            ASSERT_FALSE(w.points.empty() && !is_probe_contact(w)) << "a wire without points that is no probe contact";
        }
        const int held = gesture.held.wire;
        ASSERT_TRUE(held >= 0 && held <= static_cast<int>(lab.wires.size()));
        ASSERT_FALSE(gesture.button_down);
        // Between gestures the lab is what its history's top says; a carried
        // probe has let go of its contacts for the put-down to record.
        if (gesture.probe.probe == 0 && !lab.undo.empty()) {
            const std::string& top = lab.undo.back().get(UNDO_LAB_TEXT);
            // A wire still being drawn may have taken a range, which giving it up puts back.
            const std::vector<Component> components = lab.components;
            if (gesture.wire.active) reset_unwired_dual_meters(lab.components, lab.wires);
            const std::string kept = lab_text_as_history_keeps_it(top);
            lab.components = components;
            ASSERT_EQ(kept, top) << "a change without its snapshot";
        }
    }

    std::mt19937_64 rng;
    // Long runs of whole-lab drags and arrows and strokes to far points as
    // well, the lab left wherever they take it, and every lab saved and opened again.
    bool far_reaching = false;

    void run(int count) {
        const std::uint64_t seed = seed_from_environment();
        SCOPED_TRACE(::testing::Message() << "VELTRANE_GESTURE_SEED=" << seed);
        rng.seed(seed);
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(::testing::Message() << "gesture " << k);
            one_gesture();
            if (::testing::Test::HasFatalFailure()) return;
            check();
            if (far_reaching) expect_saved_lab_opens_again();
            if (::testing::Test::HasFatalFailure()) return;
            // A long history is not what is tested; its top is.
            if (lab.undo.size() > 400) lab.undo.erase(lab.undo.begin(), lab.undo.begin() + 200);
            // A lab thinned out by deletes and undos, or dragged far off the
            // work area by many drags of the whole lab, is built anew.
            const bool far_off = std::any_of(lab.components.begin(), lab.components.end(), [](const Component& c) {
                return c.x < -1500 || c.x > 2500 || c.y < -1500 || c.y > 2500;
            });
            if (lab.components.size() < 5 || (far_off && !far_reaching)) {
                empty_apparatus_lab(canvas);
                build();
                add_more();
            }
        }
    }
};

TEST_F(RandomGestures, NeverBreakAndUndoAlwaysRestoresTheSavedLab) { run(count_from_environment()); }

// The same with the real drawing, which writes what it decides (needle
// angles, lamp levels, flask columns) into the components: fewer gestures,
// as every move paints the whole lab.
TEST_F(RandomGestures, WithTheLabPaintedOnEveryMove) {
    ensure_test_app();
    static const PictureSet pictures = testpics::make();
    Canvas back(1100, 800);
    NoApparatusRenderView nowhere;
    ui.painter = [&](bool rebuild) { redraw_apparatus_lab(back, lab, display, gesture, pictures, nowhere, rebuild); };
    lab.undo.clear();
    ui.commit(Change{.circuit = true, .snapshot = true});
    run(std::max(1, count_from_environment() / 10));
}

// The same with the lab dragged as far as it goes and arrows and strokes
// drawn to far points: every save opens again to the text it wrote.
TEST_F(RandomGestures, FarDragsAndLongArrowsAlwaysSaveWhatOpensAgain) {
    far_reaching = true;
    run(std::max(1, count_from_environment() / 6));
}

// The lab dragged from the work area's bottom-right corner to its top-left
// stops where the first of its records reaches the edge of what a file holds,
// and stays there: further drags change nothing and take no snapshot. An
// arrow released far beyond the work area is kept within it too.
TEST_F(RandomGestures, ThePannedLabStopsWhereItsFileHoldsIt) {
    lab.current_tool = TOOL_SELECT;
    const auto lowest = [this] {
        int low = 0;
        for (const Component& c : lab.components) low = std::min({low, c.x, c.y});
        for (const Wire& w : lab.wires)
            for (const Point& p : w.points) low = std::min({low, p.x, p.y});
        return low;
    };
    for (int k = 0; k < 160; ++k) {
        press(ui.width - 1, ui.height - 1);
        move(0, 0);
        release(0, 0);
    }
    EXPECT_EQ(lowest(), -100'000);
    expect_saved_lab_opens_again();
    const std::string stopped = write_lab_text(lab);
    const std::size_t snapshots = lab.undo.size();
    press(ui.width - 1, ui.height - 1);
    move(0, 0);
    release(0, 0);
    EXPECT_EQ(write_lab_text(lab), stopped);
    EXPECT_EQ(lab.undo.size(), snapshots);

    lab.current_tool = TOOL_ARROW;
    press(500, 400);
    move(505, 405);
    release(-300'000, 400);
    ASSERT_FALSE(lab.arrows.empty());
    EXPECT_EQ(lab.arrows.back().dx, -200'000);
    expect_saved_lab_opens_again();
}

}  // namespace
}  // namespace vt::testing_support
