// Random gestures on the schematic board, event by event: wires begun on
// terminals, on wire ends, inside wires and on nothing, drawn with bends and
// moves and ended on a terminal or a wire, by a right press, a double click,
// the loss of focus, another tool, an undo or the opening of the saved file;
// symbols placed (onto wires too), dragged, turned, switched and deleted; the
// drawing scrolled, wires recoloured and cleared, arrows and strokes drawn;
// undo. After every event the history is held to what the user saw and the
// board is saved and opened again (workbench/board_history.h).
//
// VELTRANE_GESTURE_SEED repeats a run; VELTRANE_GESTURE_COUNT=20000 (or more)
// runs a longer one than the suite's 1,000 gestures (about 3,500 events).
#include <gtest/gtest.h>

#include "board_fixture.h"
#include "core/lab_text.h"
#include "schematic/schematic_workbench.h"
#include "workbench/board_history.h"
#include "workbench/fake_note_editor.h"
#include "workbench/gesture_dice.h"

namespace vt::testing_support {
namespace {

using test::BoardHistory;

// The window as the controller sees it: the drawing area's size, a back
// canvas of the design size and a note editor that holds what it is given.
class BoardView : public SchematicBoardView {
public:
    Canvas back{621, 502};
    test::FakeNoteEditor editor;
    long long clock = 10'000;

    void show_settings_page(int) override {}
    void commit_annotation() override {}
    void show_select_tool() override {}
    Point open_note_editor(const NotePlacement&, Colour) override {
        editor.visible = true;
        return {1, 1};
    }
    void draw_stroke_over_picture(const PenStroke&, DrawingOrigin) override {}
    void show_hint(const std::string&) override {}
    int drawing_area_width() const override { return back.width(); }
    int drawing_area_height() const override { return back.height(); }
    long long now_ms() override { return clock; }
    Canvas& back_canvas() override { return back; }
    void present_back_canvas() override {}
    void show_component_in_settings_panel(int) override {}
    void clear_settings_panel() override {}
    NoteEditorControl& note_editor() override { return editor; }
};

// The controller, painting the board only while asked to; the grid stays as
// the last painting left it (the drawing reads the records, never writes them).
class Workbench : public SchematicWorkbench {
public:
    using SchematicWorkbench::SchematicWorkbench;
    bool painting = true;

protected:
    void redraw(bool rebuild_hint) override {
        if (painting) SchematicWorkbench::redraw(rebuild_hint);
    }
};

class SchematicRandomGestures : public ::testing::Test, protected test::GestureDice {
protected:
    SchematicRandomGestures() { wb.commit(Change::view_only()); }  // the first repaint works the grid out

    bool app_ready = (ensure_test_app(), true);  // the symbols are pictures
    AppState state;
    BoardView view;
    Workbench wb{state, view, schematic_pictures()};
    BoardHistory history{state.schematic};
    int events = 0;

    SchematicBoard& board() { return state.schematic; }
    SchematicGesture& gesture() { return wb.gesture(); }
    Point node(GridPoint n) { return schematic_node_pixel(wb.grid(), n); }

    void press(Point p) { wb.left_pressed(p.x, p.y); }
    void release(Point p) { wb.left_released(p.x, p.y); }
    void click(Point p) {
        press(p);
        release(p);
    }
    void double_click(Point p) {
        click(p);
        wb.double_clicked(p.x, p.y);
        release(p);
    }
    void place(KindId kind, int c, int r) {
        wb.choose_tool(Tool::place(kind));
        click(node({c, r}));
    }
    void wire(std::initializer_list<GridPoint> nodes) {
        wb.choose_tool(TOOL_WIRE);
        for (GridPoint n : nodes) click(node(n));
    }

    // A supply, a switch, a lamp, a resistor and a rheostat, wired in part;
    // the history starts with it.
    void build() {
        wb.new_board();
        place(KindId::Supply, 3, 3);
        place(KindId::Switch, 8, 3);
        place(KindId::Lamp, 13, 3);
        place(KindId::Resistor, 8, 9);
        place(KindId::Rheostat, 13, 9);
        wire({{4, 3}, {7, 3}});
        wire({{9, 3}, {12, 3}});
        wire({{14, 3}, {16, 3}, {16, 11}, {2, 11}, {2, 3}});
        wire({{8, 11}, {8, 10}});  // from inside the last wire
        wb.choose_tool(TOOL_SELECT);
        history.restart();
    }

    // ---- where to press ---------------------------------------------------------------

    GridPoint any_node() { return {between(0, wb.grid().columns), between(0, wb.grid().rows)}; }

    // A terminal, a point of a wire or a node inside one of its segments, or any node.
    GridPoint node_of_interest() {
        const int parts = static_cast<int>(board().components.size());
        const int wires = static_cast<int>(board().wires.size());
        switch (pick(5)) {
            case 0:
            case 1:
                if (parts > 0) {
                    const auto terms = list_schematic_terminals(board().components[static_cast<std::size_t>(pick(parts))]);
                    const SchematicTerminal& t = terms[static_cast<std::size_t>(pick(4))];
                    if (!t.name.empty()) return t.point;
                }
                break;
            case 2:
            case 3:
                if (wires > 0) {
                    const std::vector<Point>& pts = board().wires[static_cast<std::size_t>(pick(wires))].points;
                    if (pts.size() >= 2) {
                        const std::size_t k = static_cast<std::size_t>(between(1, static_cast<int>(pts.size()) - 1));
                        const Point a = pts[k - 1], b = pts[k];
                        if (chance(50)) return chance(50) ? GridPoint{a.x, a.y} : GridPoint{b.x, b.y};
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

    // A pixel near a node, on a symbol's body, or anywhere (off the grid too).
    Point somewhere() {
        const int parts = static_cast<int>(board().components.size());
        if (parts > 0 && chance(20)) {
            const Component& c = board().components[static_cast<std::size_t>(pick(parts))];
            const Point corner = node({c.x, c.y});
            return {corner.x + between(3, 56), corner.y + between(3, 56)};
        }
        if (chance(5)) return {between(-10, 630), between(-10, 510)};
        const Point p = node(node_of_interest());
        return {p.x + between(-12, 12), p.y + between(-12, 12)};
    }

    // ---- one event, checked ---------------------------------------------------------------

    template <class Event>
    void event(const char* what, Event&& e) {
        SCOPED_TRACE(what);
        history.before();
        e();
        if (HasFatalFailure()) return;
        history.after_event(gesture().button_down == 1);
        if (HasFatalFailure()) return;
        saved_and_read_back();
    }

    void undo() {
        SCOPED_TRACE("undo");
        history.before();
        wb.undo();
        history.after_undo();
        if (HasFatalFailure()) return;
        saved_and_read_back();
    }

    // Every event's board is saved and read back; every 50th goes through a file.
    void saved_and_read_back() {
        if (++events % 50 == 0) history.save_and_read_back();
        else history.save_and_read_back_in_memory();
    }

    void open_saved() {
        SCOPED_TRACE("open the saved file");
        const std::string saved = write_lab_text(board());
        history.save_and_read_back();
        wb.load_text(saved);
        ASSERT_TRUE(test::same_board(write_lab_text(board()), saved)) << "the board opened is not the board saved";
        history.restart();
    }

    // ---- gestures ---------------------------------------------------------------------------

    void random_wire() {
        event("wire tool", [&] { wb.choose_tool(TOOL_WIRE); });
        for (int k = between(1, 6); k > 0 && !HasFatalFailure(); --k) {
            if (chance(50)) event("rubber band", [&] {
                    const Point p = somewhere();
                    wb.mouse_moved(p.x, p.y);
                });
            event("wire press", [&] { click(somewhere()); });
            if (gesture().wire_drawing == 0 && chance(70)) break;
        }
        if (HasFatalFailure()) return;
        if (gesture().wire_drawing == 1) {
            const int r = pick(100);
            if (r < 40) {
                event("right press", [&] { wb.right_pressed(0, 0); });
            } else if (r < 55) {
                event("double click", [&] { double_click(somewhere()); });
            } else if (r < 65) {
                event("focus lost", [&] { wb.lost_focus(); });
            } else if (r < 75) {
                undo();
            } else if (r < 80) {
                open_saved();
            } else if (r < 85) {
                history.save_and_read_back();  // and draw on
            }
        } else if (chance(30)) {
            event("right press", [&] { wb.right_pressed(0, 0); });
        }
    }

    void random_drag() {
        event("select tool", [&] { wb.choose_tool(TOOL_SELECT); });
        const Point from = somewhere();
        event("press", [&] { press(from); });
        Point at = from;
        for (int k = pick(5); k > 0; --k) {
            at = chance(15) ? from : chance(50) ? somewhere() : Point{from.x + between(-90, 90), from.y + between(-90, 90)};
            event("drag", [&] { wb.mouse_moved(at.x, at.y); });
        }
        event("release", [&] { release(at); });
    }

    void random_place() {
        static const std::vector<KindId> kinds = {KindId::Supply,   KindId::Switch,   KindId::Lamp,
                                                  KindId::Resistor, KindId::Rheostat, KindId::ChangeOver,
                                                  KindId::DualAmmeter, KindId::Bell,   KindId::Diode};
        const KindId kind = one_of(kinds);
        event("place tool", [&] { wb.choose_tool(Tool::place(kind)); });
        event("place", [&] { click(somewhere()); });
        if (chance(50)) event("right press", [&] { wb.right_pressed(0, 0); });
    }

    void random_delete() {
        event("delete tool", [&] { wb.choose_tool(TOOL_DELETE); });
        if (chance(10)) event("double click", [&] { double_click(somewhere()); });
        else event("delete", [&] { click(somewhere()); });
    }

    void random_turn_or_switch() {
        if (board().components.empty()) return;
        event("select tool", [&] { wb.choose_tool(TOOL_SELECT); });
        const Component& c = board().components[static_cast<std::size_t>(pick(static_cast<int>(board().components.size())))];
        const Point corner = node({c.x, c.y});
        const Point on{corner.x + between(5, 55), corner.y + between(5, 55)};
        if (chance(50)) {
            event("double click", [&] { double_click(on); });
        } else {
            event("select", [&] { click(on); });
            switch (pick(4)) {
                case 0: event("turn", [&] { wb.rotate_cw(); }); break;
                case 1: event("turn", [&] { wb.rotate_ccw(); }); break;
                case 2: event("flip", [&] { wb.flip_vertically(); }); break;
                default: event("flip", [&] { wb.flip_horizontally(); }); break;
            }
        }
    }

    void random_drawing() {
        const int r = pick(3);
        if (r == 0) {
            board().current_colour = one_of(std::vector<Colour>{0x000000, 0xFF0000, 0x0000FF, 0x008000});
            event("recolour tool", [&] { wb.choose_tool(TOOL_COLOUR); });
            event("recolour", [&] { click(somewhere()); });
            return;
        }
        event("drawing tool", [&] { wb.choose_tool(r == 1 ? TOOL_ARROW : TOOL_PEN); });
        view.clock += between(0, 3000);
        const Point a = somewhere();
        event("press", [&] { press(a); });
        for (int k = pick(4); k > 0; --k)
            event("move", [&] { wb.mouse_moved(a.x + between(-80, 80), a.y + between(-80, 80)); });
        event("release", [&] { release({a.x + between(-40, 40), a.y + between(-40, 40)}); });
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
            if (board().components.size() < 3 || board().components.size() > 14) build();
        }
    }
};

TEST_F(SchematicRandomGestures, EveryEditIsOneSnapshotAndEverySaveReadsBack) {
    wb.painting = false;
    run(test::gesture_count_from_environment(1000));
}

// The same with the board painted after every event, the wire being drawn
// and the dot of its start with it: fewer gestures.
TEST_F(SchematicRandomGestures, WithTheBoardPaintedAfterEveryEvent) {
    run(std::max(1, test::gesture_count_from_environment(1000) / 10));
}

}  // namespace
}  // namespace vt::testing_support
