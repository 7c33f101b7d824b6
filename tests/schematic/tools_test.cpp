// The schematic board's select tool (drag, drop, scroll), delete tool,
// colour brush, note, arrow and pen tools and the double click, driven
// through the canvas handlers as the mouse drives them.
#include <gtest/gtest.h>

#include <functional>

#include "board_fixture.h"
#include "catalogue/defaults.h"
#include "core/lab_text.h"
#include "schematic/hints.h"

namespace vt {
namespace {

using testing_support::BoardFixture;
using testing_support::expect_board_invariants;
using S = CommitStep;

class SchematicTools : public BoardFixture {
protected:
    void release(Point p) { on_schematic_front_canvas_left_mouse_released(ctx, p.x, p.y); }
    void double_click(Point p) { on_schematic_front_canvas_double_clicked(ctx, p.x, p.y); }
    // A press, moves by the offset in two steps, and the release.
    void drag(Point from, int dx, int dy) {
        press(from);
        move({from.x + dx / 2, from.y + dy / 2});
        move({from.x + dx, from.y + dy});
        release({from.x + dx, from.y + dy});
    }
    // The body of the symbol whose box starts at node (c, r).
    Point body(int c, int r) const { return {node(c, r).x + 30, node(c, r).y + 40}; }
    int snapshots() const { return static_cast<int>(board.undo.size()); }
    std::string text() const { return write_lab_text(board); }
};

// ---- the select tool ---------------------------------------------------------------------

TEST_F(SchematicTools, ADroppedSymbolLandsOnTheNodeNearestItsCorner) {
    place(KindId::Lamp, 5, 5);  // box (4, 4)
    board.current_tool = TOOL_SELECT;
    struct Case {
        int dx, dy;
        GridPoint cell;
    };
    const Case cases[] = {
        {14, 0, {4, 4}},      // snaps back to its cell
        {16, 0, {5, 4}},      // one column on
        {-14, 44, {4, 5}},
        {900, 900, {16, 12}},  // beyond the grid: held on it
        {-900, -900, {0, 0}},
    };
    for (const Case& c : cases) {
        comp(1).x = 4;
        comp(1).y = 4;
        const int before = snapshots();
        drag(body(4, 4), c.dx, c.dy);
        EXPECT_EQ((GridPoint{comp(1).x, comp(1).y}), c.cell) << c.dx << "," << c.dy;
        // The drag position moved, so the drop is an edit even where it snapped back.
        EXPECT_EQ(snapshots(), before + 1);
        EXPECT_FALSE(gesture.held.holds_something());
        EXPECT_FALSE(gesture.held.moved);
    }
    // A press and release without a move changes nothing.
    commit.steps.clear();
    const int before = snapshots();
    press(body(0, 0));
    release(body(0, 0));
    EXPECT_EQ(snapshots(), before);
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Panel}));
}

TEST_F(SchematicTools, ASymbolDroppedOnAnothersCellReplacesIt) {
    const int supply = place(KindId::Supply, 5, 5);  // box (4, 4)
    place(KindId::Resistor, 10, 5);                    // box (9, 4)
    place(KindId::Bell, 10, 9);                        // box (9, 8)
    ASSERT_EQ(schematic_supply_count(board), 1);
    (void)supply;
    board.current_tool = TOOL_SELECT;

    // Half a cell off: the symbols overlap and both stay.
    drag(body(9, 4), -105, 0);
    EXPECT_EQ(board.components.size(), 3u);
    EXPECT_EQ(comp(2).x, 5);

    // Exactly on the cell: the source goes, the resistor takes its place.
    drag(body(5, 4), -30, 0);
    ASSERT_EQ(board.components.size(), 2u);
    EXPECT_EQ(comp(1).name, "电阻1");
    EXPECT_EQ((GridPoint{comp(1).x, comp(1).y}), (GridPoint{4, 4}));
    EXPECT_EQ(schematic_supply_count(board), 0);
    EXPECT_EQ(board.selected, 1);  // its index moved down with the source gone
    EXPECT_EQ(gesture.held.component, 0);
    // The help text of the board says the replaced symbol is deleted; the
    // counters keep their numbers.
    EXPECT_EQ(board.counters[1], 1);
    expect_board_invariants(board);
}

TEST_F(SchematicTools, ADraggedSymbolLetsGoOfItsWiresAndIsConnectedWhereItIsDropped) {
    place(KindId::Lamp, 4, 5);      // terminals (3, 5) and (5, 5)
    place(KindId::Resistor, 10, 5);  // terminals (9, 5) and (11, 5)
    wire({{5, 5}, {9, 5}});
    on_schematic_front_canvas_lost_focus(ctx);
    ASSERT_NE(junction_at(9, 5), nullptr);
    board.current_tool = TOOL_SELECT;
    // The resistor goes down three rows: its west end leaves the wire's end.
    press(body(9, 4));
    move({body(9, 4).x, body(9, 4).y + 50});
    EXPECT_EQ(junction_at(9, 5), nullptr);  // detached on the first move
    EXPECT_TRUE(gesture.held.component_detached);
    move({body(9, 4).x, body(9, 4).y + 90});
    release({body(9, 4).x, body(9, 4).y + 90});
    EXPECT_EQ(comp(2).y, 7);
    EXPECT_EQ(junction_at(9, 5), nullptr);
    // Dragged back, its terminal meets the wire's end again.
    drag(body(9, 7), 0, -90);
    const Junction* j = junction_at(9, 5);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->terminals, (std::vector<TerminalName>{"电阻1∧"}));
    expect_board_invariants(board);
}

TEST_F(SchematicTools, ARheostatShowsAllItsEndsOnceDragged) {
    const int r = place(KindId::Rheostat, 5, 5);
    set_code(r, 38);
    board.current_tool = TOOL_SELECT;
    drag(body(4, 4), 5, 0);  // dropped back on its own cell
    EXPECT_EQ(comp(r).orientation, 29);
    EXPECT_EQ(comp(r).state_a, 0);
}

// Brought back to the very pixel it was taken from, a symbol still changes
// when it lets go and joins again; that change is a step undo can take back.
TEST_F(SchematicTools, ASymbolDraggedBackToItsPixelIsAStepWhenItChanged) {
    const int r = place(KindId::Rheostat, 5, 5);
    set_code(r, 38);
    commit.commit(Change::drawing());
    const std::string shown_with_one_end = text();
    board.current_tool = TOOL_SELECT;
    const auto there_and_back = [&] {
        press(body(4, 4));
        move({body(4, 4).x + 40, body(4, 4).y});
        move(body(4, 4));
        release(body(4, 4));
    };
    const int before = snapshots();
    there_and_back();
    EXPECT_EQ(comp(r).orientation, 29);
    EXPECT_EQ(snapshots(), before + 1);
    EXPECT_EQ(board.undo.back().get(UNDO_LAB_TEXT), text());
    there_and_back();  // nothing changes now: no snapshot
    EXPECT_EQ(snapshots(), before + 1);
    ASSERT_TRUE(undo_step(board).has_value());
    EXPECT_EQ(text(), shown_with_one_end);
}

TEST_F(SchematicTools, ADragOnEmptyBoardScrollsTheWholeDrawingByWholeCells) {
    place(KindId::Lamp, 4, 5);
    place(KindId::Resistor, 10, 5);
    wire({{5, 5}, {9, 5}});
    board.annotations.push_back(Annotation{100, 100, 30, 20, 5, 12, {}, 0, "a"});
    board.arrows.push_back(Arrow{0, 0, 15, 3, 200, 300, 30, 0});
    board.pen_drawings.push_back(PenDrawing{{PenStroke{{{10, 10}, {20, 20}}, 0, 3}}});
    board.current_tool = TOOL_SELECT;
    const Point empty = node(14, 11);
    struct Case {
        int dx, dy, cells_x, cells_y;
    };
    const Case cases[] = {{44, 0, 1, 0}, {45, 0, 2, 0}, {-45, 0, -2, 0}, {14, -14, 0, 0}, {0, -46, 0, -2}};
    for (const Case& c : cases) {
        const SchematicBoard before = board;
        const int snaps = snapshots();
        press(empty);
        move({empty.x + c.dx, empty.y + c.dy});
        EXPECT_TRUE(gesture.scrolling);
        EXPECT_EQ(gesture.scroll_dx, c.dx);
        EXPECT_EQ(text(), write_lab_text(before));  // nothing moves before the release
        release({empty.x + c.dx, empty.y + c.dy});
        EXPECT_FALSE(gesture.scrolling);
        EXPECT_EQ(gesture.scroll_dx, 0);
        const int px = 30 * c.cells_x, py = 30 * c.cells_y;
        EXPECT_EQ(board.components[0].x, before.components[0].x + c.cells_x) << c.dx;
        EXPECT_EQ(board.components[1].y, before.components[1].y + c.cells_y);
        EXPECT_EQ(board.wires[0].points[1].x, before.wires[0].points[1].x + c.cells_x);
        EXPECT_EQ(board.junctions[0].point.row, before.junctions[0].point.row + c.cells_y);
        EXPECT_EQ(board.annotations[0].x, before.annotations[0].x + px);
        EXPECT_EQ(board.arrows[0].start_y, before.arrows[0].start_y + py);
        EXPECT_EQ(board.pen_drawings[0].strokes[0].points[1].x, before.pen_drawings[0].strokes[0].points[1].x + px);
        EXPECT_EQ(snapshots(), snaps + (c.cells_x != 0 || c.cells_y != 0 ? 1 : 0)) << c.dx;
    }
}

TEST_F(SchematicTools, NotesArrowsAndPenDrawingsAreHeldBeforeSymbolsAndMoveOnTheirDrop) {
    place(KindId::Lamp, 5, 5);
    const Point o = node(0, 0);
    board.pen_drawings.push_back(PenDrawing{{PenStroke{{{100, 150}, {160, 150}}, 0, 3}}});
    board.arrows.push_back(Arrow{0, 0, 15, 3, 300, 100, 60, 0});
    board.annotations.push_back(Annotation{300, 300, 40, 20, 5, 12, {}, 0, "R"});
    board.current_tool = TOOL_SELECT;

    // The pen drawing lies over the lamp's body: the drawing is taken.
    drag({o.x + 130, o.y + 150}, 20, 10);
    EXPECT_EQ(board.pen_drawings[0].strokes[0].points[0], (Point{120, 160}));
    EXPECT_EQ((GridPoint{comp(1).x, comp(1).y}), (GridPoint{4, 4}));
    const int after_pen = snapshots();
    EXPECT_EQ(after_pen, 2);  // placing, and the drawing's move

    // The arrow stays at its place while dragged and takes the drag at the drop.
    press({o.x + 330, o.y + 100});
    move({o.x + 345, o.y + 90});
    EXPECT_EQ(board.arrows[0].start_x, 300);
    EXPECT_EQ(gesture.held.drag, (Point{o.x + 315, o.y + 90}));
    release({o.x + 345, o.y + 90});
    EXPECT_EQ(board.arrows[0].start_x, 315);
    EXPECT_EQ(board.arrows[0].start_y, 90);

    drag({o.x + 310, o.y + 310}, -100, 0);
    EXPECT_EQ(board.annotations[0].x, 200);
    EXPECT_EQ(snapshots(), after_pen + 2);
}

TEST_F(SchematicTools, APressWhileSomethingIsStillHeldPicksNothing) {
    place(KindId::Lamp, 5, 5);
    place(KindId::Lamp, 10, 5);
    board.current_tool = TOOL_SELECT;
    press(body(4, 4));
    move({body(4, 4).x + 60, body(4, 4).y});
    // The release was lost outside the work area; the next press picks nothing.
    press(body(9, 4));
    EXPECT_EQ(gesture.held.component, 1);
    release({body(4, 4).x + 60, body(4, 4).y});
    EXPECT_EQ(comp(1).x, 6);
    EXPECT_FALSE(gesture.held.holds_something());
}

// ---- the double click -----------------------------------------------------------------------

TEST_F(SchematicTools, TheDoubleClickTable) {
    // What lies under the pointer (made by `setup`, which returns the pixel
    // double-clicked) and what the double click makes of it.
    struct Case {
        const char* what;
        Tool tool;
        std::function<Point()> setup;
        int code;       // the code of component 1 afterwards (0: no component)
        int wires;      // wires left
        int snapshots;  // snapshots the double click took
    };
    const auto symbol = [this](KindId kind, int code) {
        return [this, kind, code] {
            place(kind, 5, 5);
            set_code(1, code);
            return body(4, 4);
        };
    };
    // A change-over switch clicked right of (or below) its centre line, or on it.
    const auto change_over = [this](int code, bool far_side) {
        return [this, code, far_side] {
            place(KindId::ChangeOver, 5, 5);
            set_code(1, code);
            const Point c = node(5, 5);  // the centre of the box
            if (code <= 14) return Point{far_side ? c.x + 1 : c.x, c.y + 10};
            return Point{c.x + 10, far_side ? c.y + 1 : c.y};
        };
    };
    // A rheostat wired at its "左∧" end (west, node (4, 5)), its "右∨" end
    // (east, (6, 5)), both or neither.
    const auto rheostat = [this](int code, bool left, bool right) {
        return [this, code, left, right] {
            place(KindId::Rheostat, 5, 5);
            set_code(1, code);
            place(KindId::Resistor, 5, 10);  // terminals (4, 10) and (6, 10)
            if (left) wire({{4, 10}, {4, 5}});
            if (right) wire({{6, 10}, {6, 8}, {8, 8}, {8, 5}, {6, 5}});
            board.current_tool = TOOL_SELECT;
            return body(4, 4);
        };
    };
    const Case cases[] = {
        {"open switch", TOOL_SELECT, symbol(KindId::Switch, 5), 6, 0, 1},
        {"closed switch", TOOL_SELECT, symbol(KindId::Switch, 6), 5, 0, 1},
        {"vertical switch", TOOL_SELECT, symbol(KindId::Switch, 7), 8, 0, 1},
        {"blade west, right side", TOOL_SELECT, change_over(10, true), 11, 0, 1},
        {"blade west, on the line", TOOL_SELECT, change_over(10, false), 9, 0, 1},
        {"blade middle, right side", TOOL_SELECT, change_over(9, true), 11, 0, 1},
        {"blade middle, left side", TOOL_SELECT, change_over(9, false), 10, 0, 1},
        {"blade east, right side", TOOL_SELECT, change_over(11, true), 9, 0, 1},
        {"pivot west, below", TOOL_SELECT, change_over(15, true), 17, 0, 1},
        {"pivot east, above", TOOL_SELECT, change_over(20, false), 19, 0, 1},
        {"rheostat wired at its left end", TOOL_SELECT, rheostat(29, true, false), 37, 1, 1},
        {"rheostat wired at its right end", TOOL_SELECT, rheostat(29, false, true), 38, 1, 1},
        {"rheostat wired at both ends", TOOL_SELECT, rheostat(29, true, true), 29, 2, 0},
        {"rheostat wired at neither", TOOL_SELECT, rheostat(30, false, false), 30, 0, 0},
        {"rheostat showing one end", TOOL_SELECT, rheostat(39, true, false), 30, 1, 1},
        {"resistor", TOOL_SELECT, symbol(KindId::Resistor, 25), 25, 0, 0},
        {"empty board", TOOL_SELECT, symbol(KindId::Switch, 5), 5, 0, 0},
        {"switch, pen tool", TOOL_PEN, symbol(KindId::Switch, 5), 5, 0, 0},
        {"wires and drawings, delete tool on empty board", TOOL_DELETE, rheostat(29, true, true), 29, 0, 1},
        {"a wire being drawn, wire tool", TOOL_WIRE,
         [this] {
             place(KindId::Lamp, 5, 5);
             wire({{6, 5}, {9, 5}, {9, 8}});
             return node(9, 8);
         },
         21, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        board = SchematicBoard{};
        gesture.reset();
        Point at = c.setup();
        if (std::string(c.what) == "empty board") at = node(14, 11);
        if (c.tool.is(ToolId::Delete)) {
            board.annotations.push_back(Annotation{0, 0, 10, 10, 1, 1, {}, 0, "x"});
            board.pen_drawings.push_back(PenDrawing{{PenStroke{{{0, 0}, {5, 5}}, 0, 3}}});
            at = node(14, 11);  // the press of the double click found nothing there
        }
        board.current_tool = c.tool;
        const int before = snapshots();
        double_click(at);
        ASSERT_FALSE(board.components.empty());
        EXPECT_EQ(comp(1).orientation, c.code);
        EXPECT_EQ(comp(1).state_a, orientation_code_state(c.code));
        EXPECT_EQ(static_cast<int>(board.wires.size()), c.wires);
        EXPECT_EQ(snapshots() - before, c.snapshots);
        if (c.tool.is(ToolId::Delete)) {
            EXPECT_TRUE(board.junctions.empty());
            EXPECT_TRUE(board.annotations.empty());
            EXPECT_TRUE(board.pen_drawings.empty());
            EXPECT_EQ(board.components.size(), 2u);  // the symbols stay
        }
        expect_board_invariants(board);
    }
}

TEST_F(SchematicTools, ARheostatShowingOneEndIsReconnectedWhenItsEndComesBack) {
    place(KindId::Rheostat, 5, 5);
    place(KindId::Resistor, 5, 10);
    wire({{4, 10}, {4, 5}});  // the "左∧" end
    board.current_tool = TOOL_SELECT;
    double_click(body(4, 4));
    ASSERT_EQ(comp(1).orientation, 37);
    // A wire is drawn up to where the "右∨" end was.
    wire({{6, 10}, {6, 8}, {8, 8}, {8, 5}, {6, 5}});
    on_schematic_front_canvas_lost_focus(ctx);
    board.current_tool = TOOL_SELECT;
    double_click(body(4, 4));
    EXPECT_EQ(comp(1).orientation, 29);
    const Junction* j = junction_at(6, 5);
    ASSERT_NE(j, nullptr);
    EXPECT_EQ(j->terminals, (std::vector<TerminalName>{"变阻器1右∨"}));
    expect_board_invariants(board);
}

TEST_F(SchematicTools, ADeletePressThatRemovedSomethingKeepsTheDoubleClickFromClearing) {
    place(KindId::Lamp, 4, 5);
    place(KindId::Resistor, 10, 5);
    wire({{5, 5}, {9, 5}});
    board.annotations.push_back(Annotation{500, 400, 30, 20, 5, 12, {}, 0, "a"});
    board.current_tool = TOOL_DELETE;
    press(node(7, 5));  // the wire
    EXPECT_TRUE(gesture.delete_press_hit);
    double_click(node(7, 5));
    EXPECT_EQ(board.annotations.size(), 1u);
}

// The clear takes everything but the symbols away, a lone pen drawing or a
// junction left without its wire as much as wires and notes; with nothing
// but symbols it has nothing to do and leaves no step in the history.
TEST_F(SchematicTools, TheClearTakesWhateverIsNotASymbolAndOnlyThen) {
    const std::function<void(SchematicBoard&)> leftovers[] = {
        [](SchematicBoard&) {},
        [](SchematicBoard& b) { b.pen_drawings.push_back(PenDrawing{{PenStroke{{{1, 1}, {5, 5}}, 0, 3}}}); },
        [](SchematicBoard& b) { b.junctions.push_back(Junction{{15, 12}, 0, {}, {}, {}}); },
        [](SchematicBoard& b) { b.arrows.push_back(Arrow{0, 0, 15, 3, 400, 300, 60, 0}); },
    };
    for (std::size_t k = 0; k < std::size(leftovers); ++k) {
        SCOPED_TRACE(k);
        board.undo.clear();
        clear_records(board);
        place(KindId::Lamp, 4, 5);
        leftovers[k](board);
        const bool something = !board.nothing_besides_components();
        const int before = snapshots();
        board.current_tool = TOOL_DELETE;
        press(node(16, 1));
        double_click(node(16, 1));
        EXPECT_TRUE(board.nothing_besides_components());
        EXPECT_EQ(board.components.size(), 1u);
        EXPECT_EQ(snapshots(), before + (something ? 1 : 0));
    }
}

// ---- the delete tool and the colour brush ----------------------------------------------------------

TEST_F(SchematicTools, TheDeleteToolRemovesTheFirstThingUnderThePointer) {
    place(KindId::Lamp, 4, 5);      // terminals (3, 5), (5, 5)
    place(KindId::Resistor, 10, 5);  // terminals (9, 5), (11, 5)
    wire({{5, 5}, {9, 5}});
    wire({{7, 5}, {7, 9}, {3, 9}, {3, 5}});  // cuts the first wire at (7, 5)
    const Point o = node(0, 0);
    const Point on_wire = node(7, 7);
    // A pen stroke crossing the second wire.
    board.pen_drawings.push_back(
        PenDrawing{{PenStroke{{{on_wire.x - o.x - 20, on_wire.y - o.y}, {on_wire.x - o.x + 20, on_wire.y - o.y}}, 0, 3}}});
    gesture.pen.current_drawing = 1;
    board.current_tool = TOOL_DELETE;
    const std::size_t wires = board.wires.size();

    press(on_wire);
    EXPECT_TRUE(board.pen_drawings.empty());  // the stroke, not the wire
    EXPECT_EQ(gesture.pen.current_drawing, 0);
    EXPECT_EQ(board.wires.size(), wires);
    press(on_wire);
    EXPECT_EQ(board.wires.size(), wires - 1);
    EXPECT_EQ(board.wires.size(), 2u);  // the cut halves of the first stay
    expect_board_invariants(board);

    // The selected symbol deleted: the panel is emptied.
    board.selected = 2;
    commit.panels.clear();
    press(body(9, 4));
    EXPECT_EQ(board.components.size(), 1u);
    EXPECT_EQ(board.selected, 0);
    EXPECT_EQ(commit.panels, (std::vector<PanelUpdate>{PanelUpdate::Clear}));
    // An earlier symbol deleted: the selection follows its symbol.
    place(KindId::Bell, 14, 9);
    ASSERT_EQ(board.selected, 2);
    board.current_tool = TOOL_DELETE;
    press(body(3, 4));
    EXPECT_EQ(board.selected, 1);
    EXPECT_EQ(comp(1).kind, KindId::Bell);
    // Nothing there: nothing changes.
    const int before = snapshots();
    commit.steps.clear();
    press(node(16, 1));
    EXPECT_FALSE(gesture.delete_press_hit);
    EXPECT_TRUE(commit.steps.empty());
    EXPECT_EQ(snapshots(), before);
}

TEST_F(SchematicTools, DeletingTheLastThingKeepsTheHistory) {
    place(KindId::Lamp, 5, 5);
    board.arrows.push_back(Arrow{0, 0, 15, 3, 400, 300, 60, 0});
    board.current_tool = TOOL_DELETE;
    press(body(4, 4));
    press({node(0, 0).x + 430, node(0, 0).y + 300});
    EXPECT_TRUE(board.components.empty() && board.nothing_besides_components());
    // Two more steps on the history, which undo can go back over.
    EXPECT_EQ(snapshots(), 3);
    ASSERT_TRUE(undo_step(board).has_value());
    EXPECT_EQ(board.arrows.size(), 1u);
    EXPECT_TRUE(board.components.empty());
}

TEST_F(SchematicTools, TheColourBrushColoursOneStrokeAnArrowANoteOrAWire) {
    place(KindId::Lamp, 4, 5);
    place(KindId::Resistor, 10, 5);
    wire({{5, 5}, {9, 5}});
    board.pen_drawings.push_back(
        PenDrawing{{PenStroke{{{10, 10}, {60, 10}}, 0, 3}, PenStroke{{{10, 40}, {60, 40}}, 0, 3}}});
    board.current_colour = rgb(0, 160, 0);
    board.current_tool = TOOL_COLOUR;
    const Point o = node(0, 0);
    const int before = snapshots();
    press({o.x + 30, o.y + 40});
    EXPECT_EQ(board.pen_drawings[0].strokes[1].colour, rgb(0, 160, 0));
    EXPECT_EQ(board.pen_drawings[0].strokes[0].colour, 0);  // only the stroke hit
    press({node(7, 5).x + 4, node(7, 5).y - 6});             // snaps to (7, 5) on the wire
    EXPECT_EQ(board.wires[0].colour, rgb(0, 160, 0));
    press(body(3, 4));  // symbols keep their black
    EXPECT_EQ(snapshots(), before + 2);
}

// ---- notes, arrows and the pen -----------------------------------------------------------------

TEST_F(SchematicTools, TheNoteToolOpensTheEditorAtThePress) {
    gesture.note.margin = 18;
    gesture.note.line_height = 15;
    board.current_tool = TOOL_ANNOTATION;
    press({200, 100});
    ASSERT_EQ(view.note_editors.size(), 1u);
    EXPECT_EQ(view.note_editors[0].left, 200);
    EXPECT_EQ(view.note_editors[0].top, 92);
    EXPECT_EQ(view.note_editors[0].width, 18);
    EXPECT_EQ(view.note_editors[0].height, 23);
    EXPECT_TRUE(gesture.note.editing);
    EXPECT_EQ(gesture.note.caret, (Point{1, 1}));
    EXPECT_EQ(view.pages.back(), SettingsPage::Note);
    EXPECT_EQ(view.annotation_commits, 1);  // the note typed before is committed first
}

TEST_F(SchematicTools, ArrowsAreDrawnFromThePressAndStoredRelativeToTheGrid) {
    board.current_tool = TOOL_ARROW;
    board.arrow = {1, 18, 4};
    board.current_colour = rgb(0, 0, 255);
    press({200, 200});
    EXPECT_EQ(view.pages.back(), SettingsPage::Arrow);
    move({201, 201});
    EXPECT_FALSE(gesture.arrow.in_progress);
    move({260, 180});
    EXPECT_TRUE(gesture.arrow.in_progress);
    release({262, 180});
    ASSERT_EQ(board.arrows.size(), 1u);
    const Point o = node(0, 0);
    EXPECT_EQ(board.arrows[0], (Arrow{1, rgb(0, 0, 255), 18, 4, 200 - o.x, 200 - o.y, 62, -20}));
    EXPECT_EQ(snapshots(), 1);
    // Run out to the margin: stored there, the button counts as released.
    press({100, 100});
    move({100, 14});
    EXPECT_EQ(board.arrows.size(), 2u);
    EXPECT_FALSE(gesture.button_down);
    move({100, 5});
    release({100, 5});
    EXPECT_EQ(board.arrows.size(), 2u);
    EXPECT_EQ(board.arrows[1].dy, -86);
}

TEST_F(SchematicTools, PenStrokesFollowTheLineStyleAndAreGroupedByTheClock) {
    board.current_tool = TOOL_PEN;
    board.pen_width = 5;
    const auto stroke = [&](Point from, Point to) {
        press(from);
        move({(from.x + to.x) / 2, (from.y + to.y) / 2 + 7});
        move(to);
        release(to);
    };
    stroke({100, 100}, {200, 120});
    EXPECT_EQ(view.strokes_drawn, 2);  // the free curve is drawn without a repaint
    ASSERT_EQ(board.pen_drawings.size(), 1u);
    EXPECT_EQ(board.pen_drawings[0].strokes[0].points.size(), 3u);
    EXPECT_EQ(board.pen_drawings[0].strokes[0].width, 5);
    view.clock += 1'400;
    board.pen_line_style = std::string(PEN_VERTICAL_LINE);
    stroke({300, 100}, {340, 200});
    ASSERT_EQ(board.pen_drawings.size(), 1u);  // 1.4 s after: the same drawing
    const Point o = node(0, 0);
    EXPECT_EQ(board.pen_drawings[0].strokes[1].points,
              (std::vector<Point>{{300 - o.x, 100 - o.y}, {300 - o.x, 200 - o.y}}));
    view.clock += 1'600;
    stroke({300, 300}, {340, 300});
    EXPECT_EQ(board.pen_drawings.size(), 2u);  // 1.6 s after: a drawing of its own
    EXPECT_EQ(snapshots(), 3);
    // The select tool moves the first drawing as one.
    board.current_tool = TOOL_SELECT;
    drag({150, 110}, 0, 30);
    EXPECT_EQ(board.pen_drawings[0].strokes[1].points[0].y, 100 - o.y + 30);
}

TEST_F(SchematicTools, TheHintFollowsTheToolUnderThePointer) {
    struct Case {
        Tool tool;
        std::string hint;  // "-" when the hint box is left alone
    };
    const Case cases[] = {
        {TOOL_SELECT, std::string(SCHEMATIC_SELECT_HINT)},
        {TOOL_WIRE, std::string(SCHEMATIC_WIRE_HINT)},
        {TOOL_DELETE, std::string(SCHEMATIC_DELETE_HINT)},
        {TOOL_PEN, ""},
        {TOOL_COLOUR, "-"},
        {Tool::place(KindId::Lamp), "-"},
    };
    for (const Case& c : cases) {
        view.hints = {"before"};
        board.current_tool = c.tool;
        move({300, 300});
        EXPECT_EQ(view.hints.back(), c.hint == "-" ? "before" : c.hint) << c.tool;
    }
}

// ---- one snapshot per edit --------------------------------------------------------------------

TEST_F(SchematicTools, EveryUserEditTakesOneSnapshotInTheCommitsOrder) {
    place(KindId::Lamp, 4, 5);
    place(KindId::Switch, 10, 5);
    wire({{5, 5}, {9, 5}});
    board.current_colour = rgb(255, 0, 0);
    const Point o = node(0, 0);
    struct Edit {
        const char* what;
        std::function<void()> act;
    };
    const Edit edits[] = {
        {"arrow", [&] { board.current_tool = TOOL_ARROW; drag({400, 300}, 50, 0); }},
        {"stroke", [&] { board.current_tool = TOOL_PEN; drag({400, 400}, 50, 10); }},
        {"move the drawing", [&] { board.current_tool = TOOL_SELECT; drag({425, 405}, 0, 20); }},
        {"move the arrow", [&] { board.current_tool = TOOL_SELECT; drag({420, 300}, 0, 30); }},
        {"recolour the wire", [&] { board.current_tool = TOOL_COLOUR; press(node(7, 5)); }},
        {"throw the switch", [&] { board.current_tool = TOOL_SELECT; double_click(body(9, 4)); }},
        {"move the switch", [&] { board.current_tool = TOOL_SELECT; drag(body(9, 4), 0, 60); }},
        {"scroll", [&] { board.current_tool = TOOL_SELECT; drag({o.x + 500, o.y + 20}, 30, 0); }},
        {"delete the arrow", [&] { board.current_tool = TOOL_DELETE; press({445, 330}); }},
        {"clear the drawings", [&] { board.current_tool = TOOL_DELETE; press(node(17, 1)); double_click(node(17, 1)); }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.what);
        const std::string before = text();
        const int snaps = snapshots();
        commit.steps.clear();
        e.act();
        EXPECT_NE(text(), before);
        EXPECT_EQ(snapshots(), snaps + 1);
        // Repaints may come first (the drag shows the item); the snapshot comes last.
        ASSERT_FALSE(commit.steps.empty());
        EXPECT_EQ(commit.steps.back(), S::Snapshot);
    }
}

}  // namespace
}  // namespace vt
