// Random gestures on the household board, event by event: wires begun on
// terminals, on wire ends, inside wires and on nothing, drawn with bends and
// moves and ended on a terminal or a wire, by a right press, a double click,
// the loss of focus, another tool, an undo or the opening of the saved file;
// parts placed (onto wires too), dragged, turned, switched and deleted; the
// board dragged, wires recoloured and cleared, arrows and strokes drawn; undo.
// After every event the history is held to what the user saw and the board
// is saved and opened again (workbench/board_history.h).
//
// VELTRANE_GESTURE_SEED repeats a run; VELTRANE_GESTURE_COUNT=20000 (or more)
// runs a longer one than the suite's 1,000 gestures (about 3,500 events).
#include <gtest/gtest.h>

#include "canvas_rig.h"
#include "core/undo.h"
#include "workbench/board_history.h"
#include "workbench/gesture_dice.h"

namespace vt {
namespace {

using test::BoardHistory;
using test::HouseholdRig;

class HouseholdRandomGestures : public ::testing::Test, protected test::GestureDice {
protected:
    HouseholdRig rig;
    BoardHistory history{rig.lab()};
    int events = 0;

    HouseholdLab& lab() { return rig.lab(); }
    HouseholdInteraction& ui() { return rig.ui(); }

    // A service entry, a switch feeding a lamp, a socket and a breaker, wired
    // in part; the history starts with it.
    void build() {
        rig.wb.new_board();
        rig.place(KindId::TwoWireEntry, 2, 3);
        rig.place(KindId::Switch, 7, 3);
        rig.place(KindId::Lamp, 13, 3);
        rig.place(KindId::TwoPinSocket, 9, 10);
        rig.place(KindId::Breaker, 3, 9);
        rig.wire({{4, 2}, {5, 2}, {5, 3}, {6, 3}});
        rig.wire({{8, 3}, {12, 3}});
        rig.wire({{14, 3}, {14, 6}, {4, 6}, {4, 3}});
        rig.wire({{4, 6}, {4, 11}, {8, 11}});  // from inside the last wire
        rig.select_tool();
        history.restart();
    }

    // ---- where to press ---------------------------------------------------------------

    GridPoint any_node() { return {between(0, rig.grid().columns), between(0, rig.grid().rows)}; }

    // A terminal, a point of a wire or a node inside one of its segments, or any node.
    GridPoint node_of_interest() {
        const int parts = static_cast<int>(lab().components.size());
        const int wires = static_cast<int>(lab().wires.size());
        switch (pick(5)) {
            case 0:
            case 1:
                if (parts > 0) {
                    const auto terminals = list_household_terminals(lab().components[static_cast<std::size_t>(pick(parts))]);
                    const HouseholdSlot& s = terminals[static_cast<std::size_t>(pick(4))];
                    if (!s.name.empty()) return s.point;
                }
                break;
            case 2:
            case 3:
                if (wires > 0) {
                    const std::vector<Point>& pts = lab().wires[static_cast<std::size_t>(pick(wires))].points;
                    if (pts.size() >= 2) {
                        const std::size_t k = static_cast<std::size_t>(between(1, static_cast<int>(pts.size()) - 1));
                        const Point a = pts[k - 1], b = pts[k];
                        if (chance(50)) return chance(50) ? GridPoint{a.x, a.y} : GridPoint{b.x, b.y};
                        // A node inside the segment, where there is one.
                        const int t = between(0, std::max(std::abs(b.x - a.x), std::abs(b.y - a.y)));
                        const int sx = b.x > a.x ? 1 : b.x < a.x ? -1 : 0, sy = b.y > a.y ? 1 : b.y < a.y ? -1 : 0;
                        return {a.x + sx * t, a.y + sy * t};
                    }
                }
                break;
            default: break;
        }
        return any_node();
    }

    // A pixel near a node, on a part's body, or anywhere (off the grid too).
    Point somewhere() {
        const int parts = static_cast<int>(lab().components.size());
        if (parts > 0 && chance(20)) {
            const Component& c = lab().components[static_cast<std::size_t>(pick(parts))];
            const Point corner = household_component_pixel(rig.grid(), c);
            return {corner.x + between(5, std::max(5, c.ints[0] - 5)), corner.y + between(5, std::max(5, c.ints[1] - 5))};
        }
        if (chance(5)) return {between(-10, 630), between(-10, 510)};
        const GridPoint n = node_of_interest();
        const Point p = rig.node(n.col, n.row);
        return {p.x + between(-12, 12), p.y + between(-12, 12)};
    }

    // ---- one event, checked ---------------------------------------------------------------

    template <class Event>
    void event(const char* what, Event&& e) {
        SCOPED_TRACE(what);
        history.before();
        e();
        if (HasFatalFailure()) return;
        history.after_event(ui().button_down == 1);
        if (HasFatalFailure()) return;
        saved_and_read_back();
    }

    void undo() {
        SCOPED_TRACE("undo");
        history.before();
        rig.wb.undo();
        history.after_undo();
        if (HasFatalFailure()) return;
        saved_and_read_back();
    }

    // Every event's board is saved and read back; every 50th goes through a file.
    void saved_and_read_back() {
        if (++events % 50 == 0) history.save_and_read_back();
        else history.save_and_read_back_in_memory();
    }

    // The file just saved is opened: the board is what was saved, with a new history.
    void open_saved() {
        SCOPED_TRACE("open the saved file");
        const std::string saved = rig.lab_text();
        history.save_and_read_back();
        rig.wb.load_board(saved);
        ASSERT_TRUE(test::same_board(rig.lab_text(), saved)) << "the board opened is not the board saved";
        history.restart();
    }

    // ---- gestures ---------------------------------------------------------------------------

    void random_wire() {
        event("wire tool", [&] { rig.wb.choose_tool(TOOL_WIRE); });
        for (int k = between(1, 6); k > 0 && !HasFatalFailure(); --k) {
            if (chance(50)) event("rubber band", [&] { rig.move(somewhere()); });
            event("wire press", [&] { rig.click(somewhere()); });
            if (ui().wire_drawing == 0 && chance(70)) break;
        }
        if (HasFatalFailure()) return;
        if (ui().wire_drawing == 1) {
            const int r = pick(100);
            if (r < 40) {
                event("right press", [&] { rig.wb.right_pressed(); });
            } else if (r < 55) {
                event("double click", [&] { rig.double_click(somewhere()); });
            } else if (r < 65) {
                event("focus lost", [&] { rig.wb.lost_focus(); });
            } else if (r < 75) {
                undo();
            } else if (r < 80) {
                open_saved();
            } else if (r < 85) {
                history.save_and_read_back();  // and draw on
            }
        } else if (chance(30)) {
            event("right press", [&] { rig.wb.right_pressed(); });
        }
    }

    void random_drag() {
        event("select tool", [&] { rig.select_tool(); });
        const Point from = somewhere();
        event("press", [&] { rig.press(from); });
        Point at = from;
        for (int k = pick(5); k > 0; --k) {
            at = chance(15) ? from : chance(50) ? somewhere() : Point{from.x + between(-90, 90), from.y + between(-90, 90)};
            event("drag", [&] { rig.move(at); });
        }
        event("release", [&] { rig.release(at); });
    }

    void random_place() {
        static const std::vector<KindId> kinds = {KindId::Lamp,         KindId::Switch,         KindId::ChangeOver,
                                                  KindId::TwoPinSocket, KindId::ThreePinSocket, KindId::Breaker,
                                                  KindId::ResidualCurrentSwitch, KindId::Earth, KindId::EnergyMeter,
                                                  KindId::TwoWireEntry, KindId::ThreeWireEntry};
        const KindId kind = one_of(kinds);
        event("place tool", [&] { rig.wb.choose_tool(Tool::place(kind)); });
        event("place", [&] { rig.click(somewhere()); });
        if (chance(50)) event("right press", [&] { rig.wb.right_pressed(); });
    }

    void random_delete() {
        event("delete tool", [&] { rig.wb.choose_tool(TOOL_DELETE); });
        if (chance(10)) event("double click", [&] { rig.double_click(somewhere()); });
        else event("delete", [&] { rig.click(somewhere()); });
    }

    void random_turn_or_switch() {
        if (lab().components.empty()) return;
        event("select tool", [&] { rig.select_tool(); });
        const Component& c = lab().components[static_cast<std::size_t>(pick(static_cast<int>(lab().components.size())))];
        const Point corner = household_component_pixel(rig.grid(), c);
        const Point on{corner.x + between(5, 55), corner.y + between(5, 55)};
        if (chance(50)) {
            event("double click", [&] { rig.double_click(on); });
        } else {
            event("select", [&] { rig.click(on); });
            const HouseholdTurn turns[] = {HouseholdTurn::Clockwise, HouseholdTurn::CounterClockwise,
                                           HouseholdTurn::FlipVertical, HouseholdTurn::FlipHorizontal};
            event("turn", [&] { rig.wb.turn(turns[pick(4)]); });
        }
    }

    void random_drawing() {
        const int r = pick(3);
        if (r == 0) {
            event("colour", [&] { rig.wb.pick_colour(one_of(std::vector<Colour>{0x000000, 0xFF0000, 0x0000FF, 0x008000})); });
            event("recolour", [&] { rig.click(somewhere()); });
            return;
        }
        event("drawing tool", [&] { rig.wb.choose_tool(r == 1 ? TOOL_ARROW : TOOL_PEN); });
        rig.view.clock += between(0, 3000);
        const Point a = somewhere();
        event("press", [&] { rig.press(a); });
        for (int k = pick(4); k > 0; --k) event("move", [&] { rig.move({a.x + between(-80, 80), a.y + between(-80, 80)}); });
        event("release", [&] { rig.release({a.x + between(-40, 40), a.y + between(-40, 40)}); });
    }

    void one_gesture() {
        const int r = pick(100);
        if (r < 40) random_wire();
        else if (r < 58) random_drag();
        else if (r < 66) random_place();
        else if (r < 73) random_delete();
        else if (r < 80) random_turn_or_switch();
        else if (r < 84) random_drawing();
        else if (r < 98) undo();
        else open_saved();
    }

    void run(int count) {
        const std::uint64_t seed = test::gesture_seed_from_environment();
        SCOPED_TRACE(::testing::Message() << "VELTRANE_GESTURE_SEED=" << seed);
        rng.seed(seed);
        build();
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(::testing::Message() << "gesture " << k);
            one_gesture();
            if (HasFatalFailure()) return;
            history.shorten();
            // A board thinned out by deletes and undos, or crowded, is built anew.
            if (lab().components.size() < 3 || lab().components.size() > 14) build();
        }
    }
};

// The board is painted once, for its grid: the drawing reads the records and
// never writes them.
TEST_F(HouseholdRandomGestures, EveryEditIsOneSnapshotAndEverySaveReadsBack) {
    rig.wb.painting = false;
    run(test::gesture_count_from_environment(1000));
}

// The same with the board painted after every event, the wire being drawn
// and the dot of its start with it: fewer gestures.
TEST_F(HouseholdRandomGestures, WithTheBoardPaintedAfterEveryEvent) {
    run(std::max(1, test::gesture_count_from_environment(1000) / 10));
}

}  // namespace
}  // namespace vt
