// The note, arrow and pen tools every workbench shares, driven as the
// canvases drive them, on a board whose drawing origin is not (0, 0).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fake_note_editor.h"
#include "workbench/drawing_tools.h"

namespace vt {
namespace {

using S = CommitStep;

class RecordingCommit : public EditCommit {
public:
    using EditCommit::EditCommit;
    std::vector<CommitStep> steps;
    int snapshots() const { return static_cast<int>(std::count(steps.begin(), steps.end(), S::Snapshot)); }

protected:
    void redraw(bool) override { steps.push_back(S::Redraw); }
    void update_panel(PanelUpdate) override { steps.push_back(S::Panel); }
    void take_snapshot() override {
        steps.push_back(S::Snapshot);
        EditCommit::take_snapshot();
    }
    void tell_edit_refused(const std::string&) override {}
};

class DrawingTools : public ::testing::Test {
protected:
    DrawingTools() {
        board.current_colour = rgb(200, 0, 0);
        board.arrow = {1, 20, 5};
        board.pen_width = 7;
    }
    SchematicBoard board;
    RecordingCommit commit{board};
    const DrawingOrigin origin{40, 41};
    static constexpr int W = 621, H = 502;  // the work area
};

// ---- arrows --------------------------------------------------------------------------------

TEST_F(DrawingTools, AnArrowShowsAfterTwoPixelsAndIsStoredAtTheRelease) {
    ArrowGesture a;
    begin_arrow(a, 200, 100);
    EXPECT_EQ(follow_arrow(a, commit, 201, 101, W, H, origin), ArrowMove::Nothing);
    EXPECT_TRUE(commit.steps.empty());
    EXPECT_FALSE(finish_arrow(a, commit, 201, 101, origin));  // a click adds nothing
    EXPECT_TRUE(board.arrows.empty());
    EXPECT_FALSE(a.armed);

    begin_arrow(a, 200, 100);
    EXPECT_EQ(follow_arrow(a, commit, 200, 102, W, H, origin), ArrowMove::Preview);
    EXPECT_EQ(commit.steps, (std::vector<S>{S::Redraw}));
    EXPECT_EQ(a.end, (Point{200, 102}));
    EXPECT_EQ(follow_arrow(a, commit, 260, 130, W, H, origin), ArrowMove::Preview);
    EXPECT_TRUE(finish_arrow(a, commit, 262, 131, origin));
    ASSERT_EQ(board.arrows.size(), 1u);
    // Settings and colour of the workbench, start relative to the origin, extent to the release.
    EXPECT_EQ(board.arrows[0], (Arrow{1, rgb(200, 0, 0), 20, 5, 160, 59, 62, 31}));
    EXPECT_EQ(commit.snapshots(), 1);
    EXPECT_FALSE(a.in_progress);
    EXPECT_FALSE(a.armed);
}

TEST_F(DrawingTools, AnArrowReachingTheMarginIsStoredThereAndTheReleaseAddsNothing) {
    struct Case {
        Point press, move;
        bool stored_at_move;
    };
    const Case cases[] = {
        {{10, 100}, {12, 100}, true},         // pressed 10 px from the left edge: a 2-px arrow at once
        {{100, 100}, {14, 100}, true},
        {{100, 100}, {15, 100}, false},       // 15 px in still goes on
        {{100, 100}, {100, 14}, true},
        {{100, 100}, {W - 14, 100}, true},
        {{100, 100}, {W - 15, 100}, false},
        {{100, 100}, {100, H - 14}, true},
    };
    for (const Case& c : cases) {
        board.arrows.clear();
        ArrowGesture a;
        begin_arrow(a, c.press.x, c.press.y);
        const ArrowMove m = follow_arrow(a, commit, c.move.x, c.move.y, W, H, origin);
        EXPECT_EQ(m, c.stored_at_move ? ArrowMove::Committed : ArrowMove::Preview) << c.move.x << "," << c.move.y;
        EXPECT_EQ(board.arrows.size(), c.stored_at_move ? 1u : 0u);
        if (c.stored_at_move) {
            EXPECT_EQ(board.arrows[0].dx, c.move.x - c.press.x);
            // Further moves draw nothing; the release stores nothing more.
            EXPECT_EQ(follow_arrow(a, commit, 300, 300, W, H, origin), ArrowMove::Nothing);
            EXPECT_FALSE(finish_arrow(a, commit, 300, 300, origin));
            EXPECT_EQ(board.arrows.size(), 1u);
        }
    }
}

// ---- the pen -----------------------------------------------------------------------------

TEST_F(DrawingTools, EachLineStyleShapesTheStroke) {
    struct Case {
        std::string style;
        StrokeMove move;
        std::vector<Point> points;  // relative to the origin
    };
    const Case cases[] = {
        {std::string(PEN_FREE_CURVE), StrokeMove::StrokeOnly, {{60, 59}, {70, 64}, {90, 99}}},
        {std::string(PEN_FREE_LINE), StrokeMove::Redrawn, {{60, 59}, {90, 99}}},
        {std::string(PEN_VERTICAL_LINE), StrokeMove::Redrawn, {{60, 59}, {60, 99}}},
        {std::string(PEN_HORIZONTAL_LINE), StrokeMove::Redrawn, {{60, 59}, {90, 59}}},
        {"点划线", StrokeMove::Nothing, {{60, 59}}},
    };
    for (const Case& c : cases) {
        PenGesture pen;
        commit.steps.clear();
        begin_stroke(pen, board, 100, 100, origin, 1000);
        EXPECT_EQ(pen.stroke.colour, rgb(200, 0, 0));
        EXPECT_EQ(pen.stroke.width, 7);
        follow_stroke(pen, commit, c.style, 110, 105, origin);
        EXPECT_EQ(follow_stroke(pen, commit, c.style, 130, 140, origin), c.move) << c.style;
        EXPECT_EQ(pen.stroke.points, c.points) << c.style;
        // The free curve is drawn over the picture without a repaint.
        if (c.move == StrokeMove::StrokeOnly) {
            EXPECT_TRUE(commit.steps.empty());
        }
    }
}

TEST_F(DrawingTools, StrokesBegunWithinTheGroupingTimeFormOneDrawing) {
    PenGesture pen;
    const auto stroke = [&](long long press, long long release, int y) {
        begin_stroke(pen, board, 100, y, origin, press);
        follow_stroke(pen, commit, std::string(PEN_FREE_LINE), 150, y, origin);
        finish_stroke(pen, commit, release);
    };
    stroke(10'000, 10'300, 100);
    stroke(11'800, 12'000, 110);  // pressed 1,500 ms after the first ended: joins it
    ASSERT_EQ(board.pen_drawings.size(), 1u);
    EXPECT_EQ(board.pen_drawings[0].strokes.size(), 2u);
    stroke(13'501, 13'600, 120);  // 1,501 ms: a drawing of its own
    ASSERT_EQ(board.pen_drawings.size(), 2u);
    EXPECT_EQ(pen.current_drawing, 2);
    EXPECT_EQ(commit.snapshots(), 3);  // one per stroke

    // Once the drawing a stroke would join has gone, the next one starts anew.
    remove_pen_stroke(board.pen_drawings, 2, 1, pen.current_drawing);
    EXPECT_EQ(pen.current_drawing, 0);
    stroke(13'700, 13'800, 130);
    EXPECT_EQ(board.pen_drawings.size(), 2u);
    EXPECT_EQ(pen.current_drawing, 2);

    // A click without a move is a stroke of one point.
    begin_stroke(pen, board, 300, 300, origin, 20'000);
    finish_stroke(pen, commit, 20'001);
    EXPECT_EQ(board.pen_drawings.back().strokes.back().points, (std::vector<Point>{{260, 259}}));
}

TEST_F(DrawingTools, RemovingAStrokeKeepsTheCurrentDrawingNamed) {
    const PenStroke s{{{0, 0}, {10, 0}}, 0, 3};
    struct Case {
        int remove_drawing, current_before, current_after;
        std::size_t drawings_left;
    };
    // Drawing 1 has one stroke, drawing 2 two strokes, drawing 3 one stroke.
    const Case cases[] = {
        {1, 3, 2, 2},  // an earlier drawing went: the current one moves down
        {3, 3, 0, 2},  // the current drawing went
        {3, 2, 2, 2},  // a later one went
        {2, 2, 2, 3},  // a stroke of a drawing that keeps another
    };
    for (const Case& c : cases) {
        std::vector<PenDrawing> drawings{{{s}}, {{s, s}}, {{s}}};
        int current = c.current_before;
        remove_pen_stroke(drawings, c.remove_drawing, 1, current);
        EXPECT_EQ(current, c.current_after);
        EXPECT_EQ(drawings.size(), c.drawings_left);
    }
}

// ---- under the pointer -----------------------------------------------------------------

TEST_F(DrawingTools, AStrokeIsFoundBeforeAnArrowAndAnArrowBeforeANote) {
    // All three pass through pixel (140, 141), i.e. (100, 100) from the origin.
    board.annotations.push_back(Annotation{90, 90, 40, 20, 5, 12, {}, 0, "note"});
    board.arrows.push_back(Arrow{0, 0, 15, 3, 100, 60, 0, 80});
    board.pen_drawings.push_back(PenDrawing{{PenStroke{{{60, 100}, {140, 100}}, 0, 3}}});
    const Point p{140, 141};
    DrawingHit hit = hit_drawing_item(board, p.x, p.y, origin);
    EXPECT_EQ(hit.kind, DrawingHit::Kind::Stroke);
    int current = 1;
    remove_drawing_item(board, hit, current);
    EXPECT_TRUE(board.pen_drawings.empty());
    EXPECT_EQ(current, 0);
    hit = hit_drawing_item(board, p.x, p.y, origin);
    EXPECT_EQ(hit.kind, DrawingHit::Kind::Arrow);
    recolour_drawing_item(board, hit, rgb(0, 0, 255));
    EXPECT_EQ(board.arrows[0].colour, rgb(0, 0, 255));
    remove_drawing_item(board, hit, current);
    hit = hit_drawing_item(board, p.x, p.y, origin);
    EXPECT_EQ(hit.kind, DrawingHit::Kind::Annotation);
    // The note's box is counted from the origin, edges excluded.
    EXPECT_FALSE(hit_drawing_item(board, origin.x + 90, origin.y + 95, origin));
    EXPECT_TRUE(hit_drawing_item(board, origin.x + 91, origin.y + 95, origin));
}

// ---- held and dragged --------------------------------------------------------------------

TEST_F(DrawingTools, AHeldPenDrawingMovesWithThePointerAndItsDropIsOneEdit) {
    board.pen_drawings.push_back(
        PenDrawing{{PenStroke{{{10, 10}, {50, 10}}, 0, 3}, PenStroke{{{10, 30}, {50, 30}}, 0, 3}}});
    SelectGrab grab;
    ASSERT_TRUE(grab_drawing_item(grab, board, origin.x + 30, origin.y + 10, origin));
    EXPECT_EQ(grab.pen_drawing, 1);
    EXPECT_EQ(drag_grabbed(grab, board, 5, 5), GrabDrag::PenDrawing);
    EXPECT_EQ(drag_grabbed(grab, board, 20, -3), GrabDrag::PenDrawing);  // from the copy, not accumulated
    EXPECT_EQ(board.pen_drawings[0].strokes[1].points, (std::vector<Point>{{30, 27}, {70, 27}}));
    EXPECT_TRUE(drop_grabbed_drawing(grab, commit, origin));
    EXPECT_EQ(commit.snapshots(), 1);

    // Dragged away and back to its place: nothing to remember.
    grab.drop();
    ASSERT_TRUE(grab_drawing_item(grab, board, origin.x + 50, origin.y + 27, origin));
    drag_grabbed(grab, board, 9, 9);
    drag_grabbed(grab, board, 0, 0);
    EXPECT_TRUE(drop_grabbed_drawing(grab, commit, origin));
    EXPECT_EQ(commit.snapshots(), 1);
}

TEST_F(DrawingTools, AHeldArrowOrNoteIsDrawnAtItsDragPositionAndPlacedThereAtTheDrop) {
    board.arrows.push_back(Arrow{0, 0, 15, 3, 100, 100, 60, 0});
    board.annotations.push_back(Annotation{200, 200, 40, 20, 5, 12, {}, 0, "note"});
    SelectGrab grab;
    ASSERT_TRUE(grab_drawing_item(grab, board, origin.x + 130, origin.y + 100, origin));
    EXPECT_EQ(grab.arrow, 1);
    EXPECT_EQ(grab.origin, (Point{140, 141}));
    EXPECT_EQ(drag_grabbed(grab, board, 25, -10), GrabDrag::Arrow);
    EXPECT_EQ(grab.drag, (Point{165, 131}));
    EXPECT_EQ(board.arrows[0].start_x, 100);  // unchanged until the drop
    EXPECT_TRUE(drop_grabbed_drawing(grab, commit, origin));
    EXPECT_EQ(board.arrows[0].start_x, 125);
    EXPECT_EQ(board.arrows[0].start_y, 90);
    EXPECT_EQ(commit.snapshots(), 1);

    grab.drop();
    ASSERT_TRUE(grab_drawing_item(grab, board, origin.x + 210, origin.y + 210, origin));
    EXPECT_EQ(grab.annotation, 1);
    drag_grabbed(grab, board, 3, 3);
    drag_grabbed(grab, board, 0, 0);  // back where it was: no edit
    EXPECT_TRUE(drop_grabbed_drawing(grab, commit, origin));
    EXPECT_EQ(board.annotations[0].x, 200);
    EXPECT_EQ(commit.snapshots(), 1);

    // A press and release without a move drops nothing.
    grab.drop();
    ASSERT_TRUE(grab_drawing_item(grab, board, origin.x + 210, origin.y + 210, origin));
    EXPECT_FALSE(drop_grabbed_drawing(grab, commit, origin));
}

// ---- notes -------------------------------------------------------------------------------

TEST_F(DrawingTools, TheEditorOpensCentredOnThePress) {
    NoteEditorState note;
    note.margin = 18;
    note.line_height = 15;
    EXPECT_EQ(open_note_editor(note, 50, 100).top, 92);
    const NotePlacement at_top = open_note_editor(note, 50, 5);
    EXPECT_EQ(at_top.top, -2);
    EXPECT_EQ(at_top.width, 18);
    EXPECT_EQ(at_top.height, 23);
    EXPECT_TRUE(note.editing);
}

TEST_F(DrawingTools, TheEditorsTextBecomesANoteWhereItStood) {
    NoteEditorState note;
    note.margin = 18;
    note.line_height = 15;
    note.caret = {2, 1};
    test::FakeNoteEditor editor;
    editor.font.face = "黑体";
    editor.font.bold = 1;
    struct Case {
        std::string text;
        bool note;
    };
    const Case cases[] = {
        {"", false}, {"   ", false}, {"\u3000 \u3000", false},  // half- and full-width spaces
        {"\r\n", true},                                         // line breaks are content
        {"电流\r\n方向", true},
    };
    for (const Case& c : cases) {
        board.annotations.clear();
        commit.steps.clear();
        editor.visible = true;
        editor.left = 140;
        editor.top = 133;
        editor.width = 60;
        editor.height = 38;
        editor.text = c.text;
        EXPECT_EQ(commit_note_editor(editor, note, commit, origin), c.note);
        EXPECT_FALSE(editor.visible);
        EXPECT_EQ(editor.text, "");  // emptied either way
        EXPECT_EQ(commit.snapshots(), c.note ? 1 : 0);
        if (c.note) {
            ASSERT_EQ(board.annotations.size(), 1u);
            const Annotation& a = board.annotations[0];
            EXPECT_EQ(a.x, 102);
            EXPECT_EQ(a.y, 93);
            EXPECT_EQ(a.width, 44);
            EXPECT_EQ(a.height, 30);
            EXPECT_EQ(a.font, editor.font);
            EXPECT_EQ(a.colour, rgb(200, 0, 0));  // the colour at the commit
            EXPECT_EQ(a.text, c.text);
        }
    }
    // A hidden editor commits nothing and keeps its text.
    editor.text = "abc";
    EXPECT_FALSE(commit_note_editor(editor, note, commit, origin));
    EXPECT_EQ(editor.text, "abc");
}

// ---- arrow settings ---------------------------------------------------------------------

TEST(ArrowSettings, SpinnersKeepTheArrowWithinItsLimits) {
    struct Case {
        ArrowSettings before;
        ArrowSetting which;
        int value;
        ArrowSettings after;
        int limit;
        bool lowered;
    };
    const Case cases[] = {
        {{0, 15, 3}, ArrowSetting::Type, 1, {1, 15, 3}, 4, false},
        {{1, 15, 3}, ArrowSetting::Type, 2, {0, 15, 3}, 4, false},   // the type wraps
        {{0, 15, 3}, ArrowSetting::Type, -1, {1, 15, 3}, 4, false},
        {{0, 30, 3}, ArrowSetting::Head, 31, {0, 30, 3}, 12, false},  // stays at 30
        {{0, 20, 6}, ArrowSetting::Head, 12, {0, 12, 3}, 3, true},    // a shorter head narrows the shaft
        {{0, 10, 2}, ArrowSetting::Head, 9, {0, 10, 2}, 2, false},
        {{0, 10, 2}, ArrowSetting::Shaft, 3, {0, 10, 2}, 2, false},   // head 10 allows 1 and 2
        {{0, 10, 1}, ArrowSetting::Shaft, 0, {0, 10, 1}, 2, false},
        {{0, 30, 3}, ArrowSetting::Shaft, 12, {0, 30, 12}, 12, false},
    };
    for (const Case& c : cases) {
        ArrowSettings a = c.before;
        const ArrowSettingChange ch = set_arrow_setting(a, c.which, c.value);
        EXPECT_EQ(a.type, c.after.type);
        EXPECT_EQ(a.head_length, c.after.head_length);
        EXPECT_EQ(a.shaft_width, c.after.shaft_width);
        EXPECT_EQ(ch.shaft_limit, c.limit);
        EXPECT_EQ(ch.shaft_lowered, c.lowered);
    }
}

TEST(ArrowSettings, EachSpinnerWritesWhatItChanged) {
    // Only the value the spinner changed is written, and the shaft with it
    // when a shorter head narrowed it.
    struct Case {
        ArrowSettings before;
        ArrowSetting which;
        int value;
        std::vector<std::pair<std::string, std::string>> written;
    };
    const Case cases[] = {
        {{0, 15, 3}, ArrowSetting::Type, 1, {{"T", "1"}}},
        {{0, 20, 2}, ArrowSetting::Head, 12, {{"H", "12"}}},
        {{0, 20, 6}, ArrowSetting::Head, 12, {{"H", "12"}, {"S", "3"}}},
        {{0, 30, 3}, ArrowSetting::Shaft, 40, {{"S", "12"}}},
    };
    for (const Case& c : cases) {
        ArrowSettings a = c.before;
        std::vector<std::pair<std::string, std::string>> written;
        set_and_write_arrow_setting(a, c.which, c.value, {"T", "H", "S"},
                                    [&written](std::string_view key, const std::string& text) {
                                        written.emplace_back(std::string(key), text);
                                    });
        EXPECT_EQ(written, c.written);
    }
}

}  // namespace
}  // namespace vt
