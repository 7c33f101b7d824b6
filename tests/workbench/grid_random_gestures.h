// Random gestures on a grid board (the schematic board or the household lab),
// event by event: wires begun on terminals, on wire ends, inside wires and on
// nothing, drawn with bends and moves and ended on a terminal or a wire, by a
// right press, a double click, the loss of focus, an undo or the opening of
// the saved file, or saved in the middle; parts placed (onto wires too),
// dragged, turned, switched and deleted; the board dragged, wires recoloured
// and cleared, arrows and strokes drawn; undo. After every event the history
// is held to what the user saw and the board is saved and read back
// (workbench/board_history.h).
//
// Each board's test says how to drive it (GridBoardUnderTest) and runs
// GridRandomGestures over it. VELTRANE_GESTURE_SEED repeats a run;
// VELTRANE_GESTURE_COUNT sets the number of gestures, about 3.5 events each.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/lab_text.h"
#include "workbench/board_history.h"
#include "workbench/gesture_dice.h"

namespace vt::test {

// One grid board as the gestures drive it: through its controller, as its window does.
class GridBoardUnderTest {
public:
    virtual ~GridBoardUnderTest() = default;

    virtual WorkbenchRecords& records() = 0;
    // A new board with parts and wires on it and its history begun.
    virtual void build() = 0;

    // ---- geometry ----
    virtual GridPoint last_node() = 0;  // the grid's columns and rows
    virtual Point pixel(GridPoint node) = 0;
    virtual std::vector<GridPoint> terminal_nodes(const Component& c) = 0;
    virtual Point corner(const Component& c) = 0;  // the part's top-left pixel
    virtual Point body_size(const Component& c) = 0;
    virtual std::vector<KindId> kinds() = 0;  // the kinds the board places

    // ---- the window's events ----
    virtual void press(Point p) = 0;
    virtual void move(Point p) = 0;
    virtual void release(Point p) = 0;
    virtual void double_clicked(Point p) = 0;  // the double-click event alone
    virtual void right_press() = 0;
    virtual void lose_focus() = 0;
    virtual void choose_tool(Tool tool) = 0;
    virtual void take_colour(Colour colour) = 0;  // a colour bar clicked: the brush
    virtual void turn(int which) = 0;             // one of the four turn and flip labels, 0 .. 3
    virtual void undo() = 0;
    virtual void open(const std::string& text) = 0;
    virtual void let_time_pass(int ms) = 0;

    // ---- gesture state ----
    virtual bool button_held() = 0;  // a select drag, an arrow or a stroke is under way
    virtual bool wire_drawing() = 0;
};

// Drags the whole board `times` from the work area's bottom-right corner
// (off the grid, where nothing is) to its top-left.
inline void drag_board_to_the_top_left(GridBoardUnderTest& board, int times) {
    board.choose_tool(TOOL_SELECT);
    const Point far = board.pixel(board.last_node()), near = board.pixel({0, 0});
    for (int k = 0; k < times; ++k) {
        board.press({far.x + 10, far.y + 10});
        board.move({near.x - 10, near.y - 10});
        board.release({near.x - 10, near.y - 10});
    }
}

// A note "注" with its corner at `at` (pixels from the drawing origin).
inline void add_note(WorkbenchRecords& r, Point at) {
    Annotation& note = r.annotations.emplace_back();
    note.x = at.x;
    note.y = at.y;
    note.text = "注";
}

// The smallest x or y of every position the board keeps, in the unit of each:
// columns and rows of parts, wires and junctions; pixels of notes, arrows and strokes.
struct LowestPositions {
    int grid = 0;
    int pixels = 0;
};
inline LowestPositions lowest_positions(const WorkbenchRecords& r) {
    LowestPositions low;
    for (const Component& c : r.components) low.grid = std::min({low.grid, c.x, c.y});
    for (const Wire& w : r.wires)
        for (const Point& p : w.points) low.grid = std::min({low.grid, p.x, p.y});
    for (const Junction& j : r.junctions) low.grid = std::min({low.grid, j.point.col, j.point.row});
    for (const Annotation& a : r.annotations) low.pixels = std::min({low.pixels, a.x, a.y});
    for (const Arrow& a : r.arrows) low.pixels = std::min({low.pixels, a.start_x, a.start_y});
    for (const PenDrawing& d : r.pen_drawings)
        for (const PenStroke& s : d.strokes)
            for (const Point& p : s.points) low.pixels = std::min({low.pixels, p.x, p.y});
    return low;
}

// The lab text of a board of `count` parts of `kind` (named as the board
// names them, from 1) all standing at the top-left node.
inline std::string crowded_board_text(LabType lab, KindId kind, const char* name, int count) {
    WorkbenchRecords board(lab);
    Component part;
    part.kind = kind;
    part.orientation = 1;
    if (lab == LabType::Household) part.ints = {60, 60, 0, 0};
    board.components.resize(static_cast<std::size_t>(count), part);
    for (int i = 0; i < count; ++i) {
        Component& c = board.components[static_cast<std::size_t>(i)];
        c.name = c.label = name + std::to_string(i + 1);
    }
    return write_lab_text(board);
}

// A board one part short of what a file holds: the first part placed fills
// it, the second is refused with a hint and changes nothing, and 后退 steps
// back over the first, never to a board its snapshot could not hold.
inline void expect_placing_past_the_limit_refused(GridBoardUnderTest& board, KindId kind, const char* name,
                                                  const std::vector<std::string>& hints) {
    board.open(crowded_board_text(board.records().lab, kind, name, MAX_LAB_LIST_LENGTH - 1));
    const std::string full = std::string(name) + std::to_string(MAX_LAB_LIST_LENGTH);
    const auto place_at = [&](GridPoint node) {
        board.choose_tool(Tool::place(kind));
        board.press(board.pixel(node));
        board.release(board.pixel(node));
    };
    place_at({6, 6});
    ASSERT_EQ(board.records().components.size(), static_cast<std::size_t>(MAX_LAB_LIST_LENGTH));
    EXPECT_EQ(board.records().components.back().name, full);
    EXPECT_TRUE(hints.empty());
    const std::string filled = write_lab_text(board.records());
    const std::size_t snapshots = board.records().undo.size();

    place_at({10, 6});
    EXPECT_EQ(write_lab_text(board.records()), filled);
    EXPECT_EQ(board.records().undo.size(), snapshots);
    ASSERT_EQ(hints.size(), 1u);
    EXPECT_EQ(hints[0], "一个实验最多只能有100000个元件，再多就无法保存，也无法后退了。这一步操作没有执行。");

    board.undo();
    EXPECT_EQ(board.records().components.size(), static_cast<std::size_t>(MAX_LAB_LIST_LENGTH - 1));
}

class GridRandomGestures : protected GestureDice {
public:
    // `far_reaching`: the gestures also include runs of drags of the whole
    // board from one corner of the work area to the other, until it stops at
    // the edge of what a file holds, and arrows and strokes that end far
    // beyond the work area.
    explicit GridRandomGestures(GridBoardUnderTest& board, bool far_reaching = false)
        : board_(board), history_(board.records()), far_reaching_(far_reaching) {}

    void run(int count) {
        const std::uint64_t seed = gesture_seed_from_environment();
        SCOPED_TRACE(::testing::Message() << "VELTRANE_GESTURE_SEED=" << seed);
        rng.seed(seed);
        build();
        for (int k = 0; k < count; ++k) {
            SCOPED_TRACE(::testing::Message() << "gesture " << k);
            one_gesture();
            if (failed()) return;
            history_.shorten();
            // A board thinned out by deletes and undos, or crowded, is built anew.
            const std::size_t parts = records().components.size();
            if (parts < 3 || parts > 14) build();
        }
    }

private:
    static bool failed() { return ::testing::Test::HasFatalFailure(); }
    WorkbenchRecords& records() { return board_.records(); }

    void build() {
        board_.build();
        history_.restart();
    }

    // ---- where to press ---------------------------------------------------------------

    GridPoint any_node() {
        const GridPoint last = board_.last_node();
        return {between(0, last.col), between(0, last.row)};
    }

    const Component* any_part() {
        const std::vector<Component>& parts = records().components;
        return parts.empty() ? nullptr : &parts[static_cast<std::size_t>(pick(static_cast<int>(parts.size())))];
    }

    // A terminal, a point of a wire or a node inside one of its segments, or any node.
    GridPoint node_of_interest() {
        const std::vector<Wire>& wires = records().wires;
        switch (pick(5)) {
            case 0:
            case 1:
                if (const Component* c = any_part()) {
                    const std::vector<GridPoint> nodes = board_.terminal_nodes(*c);
                    if (!nodes.empty()) return one_of(nodes);
                }
                break;
            case 2:
            case 3:
                if (!wires.empty()) {
                    const std::vector<Point>& pts = one_of(wires).points;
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

    Point on_body(const Component& c) {
        const Point corner = board_.corner(c), size = board_.body_size(c);
        return {corner.x + between(5, std::max(5, size.x - 5)), corner.y + between(5, std::max(5, size.y - 5))};
    }

    // A pixel near a node, on a part's body, or anywhere (off the grid too).
    Point somewhere() {
        if (const Component* c = any_part(); c && chance(20)) return on_body(*c);
        if (chance(5)) {
            const Point far = board_.pixel(board_.last_node());
            return {between(-10, far.x + 50), between(-10, far.y + 50)};
        }
        const Point p = board_.pixel(node_of_interest());
        return {p.x + between(-12, 12), p.y + between(-12, 12)};
    }

    // ---- one event, checked ---------------------------------------------------------------

    template <class Event>
    void event(const char* what, Event&& e) {
        SCOPED_TRACE(what);
        history_.before();
        e();
        if (failed()) return;
        history_.after_event(board_.button_held());
        if (failed()) return;
        saved_and_read_back();
    }

    void undo() {
        SCOPED_TRACE("undo");
        history_.before();
        board_.undo();
        history_.after_undo();
        if (failed()) return;
        saved_and_read_back();
    }

    // Every event's board is saved and read back; every 50th goes through a file.
    void saved_and_read_back() {
        if (++events_ % 50 == 0) history_.save_and_read_back();
        else history_.save_and_read_back_in_memory();
    }

    // The file just saved is opened: the board is what was saved, with a new history.
    void open_saved() {
        SCOPED_TRACE("open the saved file");
        const std::string saved = write_lab_text(records());
        history_.save_and_read_back();
        board_.open(saved);
        ASSERT_TRUE(same_board(write_lab_text(records()), saved)) << "the board opened is not the board saved";
        history_.restart();
    }

    void click(Point p) {
        board_.press(p);
        board_.release(p);
    }
    void double_click(Point p) {
        click(p);
        board_.double_clicked(p);
        board_.release(p);
    }

    // ---- gestures ---------------------------------------------------------------------------

    void random_wire() {
        event("wire tool", [&] { board_.choose_tool(TOOL_WIRE); });
        for (int k = between(1, 6); k > 0 && !failed(); --k) {
            if (chance(50)) event("rubber band", [&] { board_.move(somewhere()); });
            event("wire press", [&] { click(somewhere()); });
            if (!board_.wire_drawing() && chance(70)) break;
        }
        if (failed()) return;
        if (board_.wire_drawing()) {
            const int r = pick(100);
            if (r < 40) {
                event("right press", [&] { board_.right_press(); });
            } else if (r < 55) {
                event("double click", [&] { double_click(somewhere()); });
            } else if (r < 65) {
                event("focus lost", [&] { board_.lose_focus(); });
            } else if (r < 75) {
                undo();
            } else if (r < 80) {
                open_saved();
            } else if (r < 85) {
                history_.save_and_read_back();  // and draw on with the next gesture's tool
            }
        } else if (chance(30)) {
            event("right press", [&] { board_.right_press(); });
        }
    }

    void random_drag() {
        event("select tool", [&] { board_.choose_tool(TOOL_SELECT); });
        const Point from = somewhere();
        event("press", [&] { board_.press(from); });
        Point at = from;
        for (int k = pick(5); k > 0; --k) {
            at = chance(15)   ? from
                 : chance(50) ? somewhere()
                              : Point{from.x + between(-90, 90), from.y + between(-90, 90)};
            event("drag", [&] { board_.move(at); });
        }
        event("release", [&] { board_.release(at); });
    }

    void random_place() {
        const KindId kind = one_of(board_.kinds());
        event("place tool", [&] { board_.choose_tool(Tool::place(kind)); });
        event("place", [&] { click(somewhere()); });
        if (chance(50)) event("right press", [&] { board_.right_press(); });
    }

    void random_delete() {
        event("delete tool", [&] { board_.choose_tool(TOOL_DELETE); });
        if (chance(10)) event("double click", [&] { double_click(somewhere()); });
        else event("delete", [&] { click(somewhere()); });
    }

    void random_turn_or_switch() {
        const Component* c = any_part();
        if (!c) return;
        const Point on = on_body(*c);
        event("select tool", [&] { board_.choose_tool(TOOL_SELECT); });
        if (chance(50)) {
            event("double click", [&] { double_click(on); });
        } else {
            event("select", [&] { click(on); });
            event("turn", [&] { board_.turn(pick(4)); });
        }
    }

    void random_drawing() {
        const int r = pick(3);
        if (r == 0) {
            const Colour colour = one_of(std::vector<Colour>{0x000000, 0xFF0000, 0x0000FF, 0x008000});
            event("colour", [&] { board_.take_colour(colour); });
            event("recolour", [&] { click(somewhere()); });
            return;
        }
        event("drawing tool", [&] { board_.choose_tool(r == 1 ? TOOL_ARROW : TOOL_PEN); });
        board_.let_time_pass(between(0, 3000));
        const Point a = somewhere();
        event("press", [&] { board_.press(a); });
        for (int k = pick(4); k > 0; --k)
            event("move", [&] { board_.move({a.x + between(-80, 80), a.y + between(-80, 80)}); });
        event("release", [&] { board_.release({a.x + between(-40, 40), a.y + between(-40, 40)}); });
    }

    // A run of drags of the whole board, each from one corner of the work
    // area (off the grid, where nothing is) to the opposite one.
    void drag_board_far() {
        event("select tool", [&] { board_.choose_tool(TOOL_SELECT); });
        const Point far = board_.pixel(board_.last_node());
        const Point corners[2] = {{far.x + 10, far.y + 10}, {board_.pixel({0, 0}).x - 10, board_.pixel({0, 0}).y - 10}};
        const int towards = pick(2), across = pick(3);  // diagonally, or along one axis
        const Point from = corners[1 - towards];
        Point to = corners[towards];
        if (across == 1) to.y = from.y;
        if (across == 2) to.x = from.x;
        for (int k = between(1, 200); k > 0 && !failed(); --k) {
            event("press", [&] { board_.press(from); });
            event("drag", [&] { board_.move(to); });
            event("release", [&] { board_.release(to); });
        }
    }

    // An arrow or a stroke from the work area to a point far beyond it.
    void draw_far() {
        event("drawing tool", [&] { board_.choose_tool(chance(50) ? TOOL_ARROW : TOOL_PEN); });
        const Point a = somewhere();
        const Point far{between(-400'000, 400'000), between(-400'000, 400'000)};
        event("press", [&] { board_.press(a); });
        event("move", [&] { board_.move({a.x + 5, a.y + 5}); });
        if (chance(50)) event("move", [&] { board_.move(far); });
        event("release", [&] { board_.release(far); });
    }

    void one_gesture() {
        if (far_reaching_ && chance(10)) {
            if (chance(50)) drag_board_far();
            else draw_far();
            return;
        }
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

    GridBoardUnderTest& board_;
    BoardHistory history_;
    bool far_reaching_ = false;
    int events_ = 0;
};

}  // namespace vt::test
