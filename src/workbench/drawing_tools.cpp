/*
 * Runs the arrow, pen, delete, colour-brush, select and note gestures on a workbench's records,
 * with positions kept relative to a drawing origin. Each gesture struct is changed by its begin,
 * follow and finish routines. Any change to the records or the view is reported through
 * EditCommit, either as a drawing change or as view-only. Stored items are addressed by 1-based
 * indices where 0 means none; valid_index guards every access. Positions are held within the
 * limits a file can keep, and moved_by bounds sums so damaged values cannot overflow. The arrow
 * settings routines clamp spinner values and write only the keys that changed.
 */
#include "workbench/drawing_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "catalogue/file_limits.h"
#include "core/settings.h"
#include "workbench/hit_tests.h"

namespace vt {

namespace {

// 1-based check: 0 and negative indices always fail, which lets 0 stand for "none" in gestures and
// grabs.
template <class T>
bool valid_index(const std::vector<T>& v, int index) {
    return index >= 1 && index <= static_cast<int>(v.size());
}

// No range check here; callers test valid_index first.
template <class T>
T& at(std::vector<T>& v, int index) {
    return v[static_cast<std::size_t>(index - 1)];
}

// v + d held within +-2^28: positions read from a damaged file never overflow.
int moved_by(int v, int d) {
    constexpr long long kFar = 1LL << 28;
    // The sum is taken in long long and clamped to ±268435456 before narrowing, e.g. 2147483000 +
    // 1000 gives 268435456 instead of wrapping.
    return static_cast<int>(std::clamp(static_cast<long long>(v) + d, -kFar, kFar));
}

// A pen point where a file can keep it.
Point stroke_point(LabType lab, int x, int y, DrawingOrigin origin) {
    // The origin is subtracted in long long, then held within the positions a pen record may keep
    // for this lab.
    return position_limits(lab, FileRecord::Pen)
        .held(static_cast<long long>(x) - origin.x, static_cast<long long>(y) - origin.y);
}

void store_arrow(ArrowGesture& arrow, EditCommit& commit, int x, int y, DrawingOrigin origin) {
    WorkbenchRecords& r = commit.records();
    // The arrow is built before drop() because arrow_from_gesture reads the gesture's start, which
    // drop() resets.
    r.arrows.push_back(arrow_from_gesture(arrow, r, x, y, origin));
    arrow.drop();
    commit.commit(Change::drawing());
}

}  // namespace

// ---- the arrow tool -------------------------------------------------------------------

void begin_arrow(ArrowGesture& arrow, int x, int y) {
    // The whole gesture is reset first, so an in_progress flag left from an earlier press cannot
    // skip the start threshold.
    arrow = {};
    arrow.armed = true;
    arrow.start = {x, y};
    arrow.end = {x, y};
}

ArrowMove follow_arrow(ArrowGesture& arrow, EditCommit& commit, int x, int y, int area_width, int area_height,
                       DrawingOrigin origin, const DrawingToolParams& params) {
    if (!arrow.armed) return ArrowMove::Nothing;
    const int d = params.arrow_start_distance;
    // With the default distance of 2, a press at (100,100) followed by a move to (101,101) shows
    // nothing, while (102,100) starts the arrow; after that no threshold applies.
    if (!arrow.in_progress && (std::abs(x - arrow.start.x) >= d || std::abs(y - arrow.start.y) >= d))
        arrow.in_progress = true;
    if (!arrow.in_progress) return ArrowMove::Nothing;
    arrow.end = {x, y};
    const int m = params.arrow_edge_margin;
    // With a margin of 15 and a work area 800 wide, x = 786 exceeds 785 and stores the arrow at
    // once.
    if (x < m || y < m || x > area_width - m || y > area_height - m) {
        // Beyond this the pointer could leave the work area with the
        // button down and the release would never come: the arrow ends here.
        store_arrow(arrow, commit, x, y, origin);
        return ArrowMove::Committed;
    }
    // A view-only change repaints the preview without recording an edit.
    commit.commit(Change::view_only());
    return ArrowMove::Preview;
}

bool finish_arrow(ArrowGesture& arrow, EditCommit& commit, int x, int y, DrawingOrigin origin) {
    // A release before the start threshold was passed stores nothing, so a plain click adds no
    // arrow.
    if (!arrow.in_progress) {
        arrow.drop();
        return false;
    }
    store_arrow(arrow, commit, x, y, origin);
    return true;
}

Arrow arrow_from_gesture(const ArrowGesture& arrow, const WorkbenchRecords& records, int x, int y,
                         DrawingOrigin origin) {
    Arrow a;
    // Type, colour, head and shaft are taken from the settings at release, not at press.
    a.type = records.arrow.type;
    a.colour = records.current_colour;
    a.head_length = records.arrow.head_length;
    a.shaft_width = records.arrow.shaft_width;
    // Held within what a file keeps: a release far beyond the work area
    // shortens the arrow rather than make a file that cannot be opened.
    const Point start = position_limits(records.lab, FileRecord::Arrow)
                            .held(static_cast<long long>(arrow.start.x) - origin.x,
                                  static_cast<long long>(arrow.start.y) - origin.y);
    // The extent is end minus start in raw pointer pixels: the origin cancels out in the
    // difference, so only the start is made relative to it.
    const Point extent = arrow_extent_limits(records.lab)
                             .held(static_cast<long long>(x) - arrow.start.x, static_cast<long long>(y) - arrow.start.y);
    a.start_x = start.x;
    a.start_y = start.y;
    a.dx = extent.x;
    a.dy = extent.y;
    return a;
}

// ---- the pen tool -----------------------------------------------------------------------

void begin_stroke(PenGesture& pen, const WorkbenchRecords& records, int x, int y, DrawingOrigin origin,
                  long long now) {
    pen.stroke_in_progress = true;
    pen.press_time = now;
    pen.stroke = {};
    // The stroke starts as a single point; its colour and width are fixed at the press.
    pen.stroke.points = {stroke_point(records.lab, x, y, origin)};
    pen.stroke.colour = records.current_colour;
    pen.stroke.width = records.pen_width;
}

StrokeMove follow_stroke(PenGesture& pen, EditCommit& commit, const std::string& line_style, int x, int y,
                         DrawingOrigin origin) {
    // The empty check keeps front() valid for a stroke that was dropped or never begun.
    if (!pen.stroke_in_progress || pen.stroke.points.empty()) return StrokeMove::Nothing;
    const Point q = stroke_point(commit.records().lab, x, y, origin);
    const Point first = pen.stroke.points.front();
    std::vector<Point>& pts = pen.stroke.points;
    // A free curve only grows, so nothing is committed and the caller draws the new segment over
    // what is shown.
    if (line_style == PEN_FREE_CURVE) {
        pts.push_back(q);
        return StrokeMove::StrokeOnly;
    }
    if (line_style == PEN_FREE_LINE) {
        // Straight styles replace every point with two: from first (10,20) and pointer (50,90), a
        // free line is (10,20)-(50,90), a vertical line (10,20)-(10,90) and a horizontal line
        // (10,20)-(50,20).
        pts = {first, q};
    } else if (line_style == PEN_VERTICAL_LINE) {
        pts = {first, {first.x, q.y}};
    } else if (line_style == PEN_HORIZONTAL_LINE) {
        pts = {first, {q.x, first.y}};
    } else {
        return StrokeMove::Nothing;
    }
    commit.commit(Change::view_only());
    return StrokeMove::Redrawn;
}

void finish_stroke(PenGesture& pen, EditCommit& commit, long long now, const DrawingToolParams& params) {
    if (!pen.stroke_in_progress) return;
    pen.stroke_in_progress = false;
    std::vector<PenDrawing>& drawings = commit.records().pen_drawings;
    // A last_stroke_end of 0 means no stroke yet. With the default grouping of 1500, a stroke
    // ended at 10000 and a press at 11200 (gap 1200) joins the drawing, while a press at 11600
    // (gap 1600) starts a new one.
    const bool joins = pen.last_stroke_end != 0 && valid_index(drawings, pen.current_drawing) &&
                       pen.press_time - pen.last_stroke_end <= params.stroke_grouping_ms;
    if (joins) {
        at(drawings, pen.current_drawing).strokes.push_back(pen.stroke);
    } else {
        drawings.push_back(PenDrawing{{pen.stroke}});
        // The new drawing is last, so its 1-based index is the new size.
        pen.current_drawing = static_cast<int>(drawings.size());
    }
    pen.stroke = {};
    // The end time is taken at release; a `now` of 0 would read as "no last stroke" and stop the
    // next stroke from joining.
    pen.last_stroke_end = now;
    commit.commit(Change::drawing());
}

void remove_pen_stroke(std::vector<PenDrawing>& drawings, int drawing, int stroke, int& current_drawing) {
    if (!valid_index(drawings, drawing)) return;
    std::vector<PenStroke>& strokes = at(drawings, drawing).strokes;
    if (!valid_index(strokes, stroke)) return;
    strokes.erase(strokes.begin() + (stroke - 1));
    if (!strokes.empty()) return;
    // A drawing left empty is erased; later drawings shift down by one.
    drawings.erase(drawings.begin() + (drawing - 1));
    // The current drawing follows the shift: with current 3, removing drawing 2 makes it 2, and
    // removing drawing 3 makes it 0.
    if (current_drawing == drawing)
        current_drawing = 0;
    else if (current_drawing > drawing)
        --current_drawing;
}

// ---- notes, arrows and strokes under the pointer -------------------------------------------

DrawingHit hit_drawing_item(const WorkbenchRecords& r, int x, int y, DrawingOrigin o) {
    // The first test that hits wins, so a stroke over an arrow is the one picked. Strokes and
    // arrows get the origin separately, while notes get the pointer shifted instead.
    if (const PenStrokeHit h = hit_test_pen_strokes(x, y, r.pen_drawings, o.x, o.y); h.hit)
        return {DrawingHit::Kind::Stroke, h.drawing, h.stroke};
    if (const int a = hit_test_arrows(r.arrows, x, y, o.x, o.y); a > 0) return {DrawingHit::Kind::Arrow, a, 0};
    // Notes are boxes: moving the pointer by the origin is moving the boxes.
    if (const int n = hit_test_annotations(r.annotations, x - o.x, y - o.y); n > 0)
        return {DrawingHit::Kind::Annotation, n, 0};
    return {};
}

void remove_drawing_item(WorkbenchRecords& r, const DrawingHit& hit, int& current_pen_drawing) {
    switch (hit.kind) {
        // Stroke removal goes through remove_pen_stroke so the pen gesture's current drawing keeps
        // naming the right drawing.
        case DrawingHit::Kind::Stroke: remove_pen_stroke(r.pen_drawings, hit.index, hit.stroke, current_pen_drawing); break;
        case DrawingHit::Kind::Arrow:
            // Indices that no longer name an item are ignored instead of erasing out of range.
            if (valid_index(r.arrows, hit.index)) r.arrows.erase(r.arrows.begin() + (hit.index - 1));
            break;
        case DrawingHit::Kind::Annotation:
            if (valid_index(r.annotations, hit.index)) r.annotations.erase(r.annotations.begin() + (hit.index - 1));
            break;
        case DrawingHit::Kind::None: break;
    }
}

bool delete_drawing_item_at(WorkbenchRecords& r, EditCommit& commit, int x, int y, DrawingOrigin o,
                            int& current_pen_drawing) {
    const DrawingHit hit = hit_drawing_item(r, x, y, o);
    if (!hit) return false;
    remove_drawing_item(r, hit, current_pen_drawing);
    // Each removal is committed alone, so one press is one step of the history.
    commit.commit(Change::drawing());
    return true;
}

void recolour_drawing_item(WorkbenchRecords& r, const DrawingHit& hit, Colour colour) {
    switch (hit.kind) {
        case DrawingHit::Kind::Stroke:
            // Only the one stroke is recoloured; the other strokes of its drawing keep their
            // colours.
            if (valid_index(r.pen_drawings, hit.index) && valid_index(at(r.pen_drawings, hit.index).strokes, hit.stroke))
                at(at(r.pen_drawings, hit.index).strokes, hit.stroke).colour = colour;
            break;
        case DrawingHit::Kind::Arrow:
            if (valid_index(r.arrows, hit.index)) at(r.arrows, hit.index).colour = colour;
            break;
        case DrawingHit::Kind::Annotation:
            if (valid_index(r.annotations, hit.index)) at(r.annotations, hit.index).colour = colour;
            break;
        case DrawingHit::Kind::None: break;
    }
}

// ---- what the select tool holds ---------------------------------------------------------

bool grab_drawing_item(SelectGrab& grab, const WorkbenchRecords& r, int x, int y, DrawingOrigin o) {
    const DrawingHit hit = hit_drawing_item(r, x, y, o);
    // An arrow is held by its start, a note by its corner: drawn there until dropped.
    const auto hold_at = [&](int& held, int item_x, int item_y) {
        held = hit.index;
        grab.origin = {moved_by(o.x, item_x), moved_by(o.y, item_y)};
        grab.drag = grab.origin;
        return true;
    };
    switch (hit.kind) {
        case DrawingHit::Kind::Stroke:
            grab.pen_drawing = hit.index;
            // The index comes straight from the hit test, which picked it from these same records.
            // The copy is the base for every drag, so offsets never accumulate.
            grab.pen_copy = r.pen_drawings[static_cast<std::size_t>(hit.index - 1)];
            grab.bounds = pen_drawing_shift_bounds(r.lab, grab.pen_copy);
            return true;
        case DrawingHit::Kind::Arrow: {
            const Arrow& a = r.arrows[static_cast<std::size_t>(hit.index - 1)];
            grab.bounds = arrow_shift_bounds(r.lab, a);
            return hold_at(grab.arrow, a.start_x, a.start_y);
        }
        case DrawingHit::Kind::Annotation: {
            const Annotation& n = r.annotations[static_cast<std::size_t>(hit.index - 1)];
            grab.bounds = note_shift_bounds(r.lab, n);
            return hold_at(grab.annotation, n.x, n.y);
        }
        case DrawingHit::Kind::None: break;
    }
    // With nothing hit, the grab is left exactly as it was.
    return false;
}

GrabDrag drag_grabbed(SelectGrab& grab, WorkbenchRecords& r, int dx, int dy) {
    // What is held stops where its file could no longer keep it.
    const Point d = grab.bounds.held(dx, dy);
    dx = d.x;
    dy = d.y;
    if (grab.pen_drawing > 0) {
        if (!valid_index(r.pen_drawings, grab.pen_drawing)) return GrabDrag::Nothing;
        grab.moved = true;
        PenDrawing moved = grab.pen_copy;
        for (PenStroke& s : moved.strokes)
            for (Point& p : s.points) p = {moved_by(p.x, dx), moved_by(p.y, dy)};
        at(r.pen_drawings, grab.pen_drawing) = std::move(moved);
        return GrabDrag::PenDrawing;
    }
    GrabDrag what = GrabDrag::Nothing;
    // Only one of these indices is expected above 0; arrow is checked first, then note, then
    // component.
    if (grab.arrow > 0) what = GrabDrag::Arrow;
    else if (grab.annotation > 0) what = GrabDrag::Annotation;
    else if (grab.component > 0) what = GrabDrag::Component;
    if (what == GrabDrag::Nothing) return what;
    grab.moved = true;
    // Arrows, notes and components change nothing in the records while dragged; only the drawn
    // position moves.
    grab.drag = {moved_by(grab.origin.x, dx), moved_by(grab.origin.y, dy)};
    return what;
}

bool drop_grabbed_drawing(SelectGrab& grab, EditCommit& commit, DrawingOrigin o) {
    if (!grab.moved) return false;
    WorkbenchRecords& r = commit.records();
    const bool moved_away = grab.drag != grab.origin;
    if (grab.pen_drawing > 0) {
        // The drawing already stands where it was dragged; it is one edit
        // like any other once it left its place.
        const bool changed = valid_index(r.pen_drawings, grab.pen_drawing) &&
                             at(r.pen_drawings, grab.pen_drawing) != grab.pen_copy;
        grab.moved = false;
        commit.commit(changed ? Change::drawing() : Change::view_only());
        return true;
    }
    if (grab.arrow > 0) {
        if (valid_index(r.arrows, grab.arrow)) {
            Arrow& a = at(r.arrows, grab.arrow);
            // The drag position is made relative to the origin passed at the drop.
            a.start_x = grab.drag.x - o.x;
            a.start_y = grab.drag.y - o.y;
        }
    } else if (grab.annotation > 0) {
        if (valid_index(r.annotations, grab.annotation)) {
            Annotation& n = at(r.annotations, grab.annotation);
            n.x = grab.drag.x - o.x;
            n.y = grab.drag.y - o.y;
        }
    } else {
        // A held component, or nothing, is left to the workbench, and grab.moved stays set for it.
        return false;
    }
    grab.moved = false;
    // A note or arrow dropped where it was picked up commits only a view change, so no edit enters
    // the history.
    commit.commit(moved_away ? Change::drawing() : Change::view_only());
    return true;
}

// ---- the note editor ----------------------------------------------------------------------

NotePlacement open_note_editor(NoteEditorState& note, int x, int y) {
    note.editing = true;
    // The editor opens one margin wide and one line plus 8 pixels high; commit_note_editor takes
    // the same 8 back off the note's height.
    note.width = note.margin;
    note.height = note.line_height + 8;
    // The first line is centred vertically on the press point.
    const int top = static_cast<int>(std::trunc(y - note.line_height / 2.0));
    return {x, top, note.width, note.height};
}

bool is_blank_note(const std::string& text) {
    // In UTF-8 the full-width space is three bytes, matched as a unit; an empty text counts as
    // blank.
    static const std::string kFullWidthSpace = "\u3000";
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ') {
            ++i;
        } else if (text.compare(i, kFullWidthSpace.size(), kFullWidthSpace) == 0) {
            i += kFullWidthSpace.size();
        } else {
            return false;
        }
    }
    return true;
}

bool commit_note_editor(NoteEditorControl& editor, NoteEditorState& note, EditCommit& commit, DrawingOrigin o) {
    if (!editor.note_editor_visible()) return false;
    // The editor is hidden before its text is read, and its text is emptied at the end whether or
    // not a note was made.
    editor.hide_note_editor();
    const std::string text = editor.note_editor_text();
    bool added = false;
    if (!is_blank_note(text)) {
        Annotation a;
        // Where the text stood: the editor's corner plus the caret's inner offset.
        a.x = editor.note_editor_left() - o.x + note.caret.x;
        a.y = editor.note_editor_top() - o.y + note.caret.y;
        // The width drops the editor's margin but adds back the caret's inner x offset, and the
        // height drops the 8 pixels added when the editor opened.
        a.width = editor.note_editor_width() - note.margin + note.caret.x;
        a.height = editor.note_editor_height() - 8;
        a.margin = note.margin;
        a.line_height = note.line_height;
        a.font = editor.note_editor_font();
        a.colour = commit.records().current_colour;
        a.text = text;
        commit.records().annotations.push_back(std::move(a));
        commit.commit(Change::drawing());
        added = true;
    }
    editor.set_note_editor_text("");
    return added;
}

// ---- the arrow settings ----------------------------------------------------------------

ArrowSettingChange set_arrow_setting(ArrowSettings& arrow, ArrowSetting which, int value) {
    ArrowSettingChange change;
    switch (which) {
        // Values above 1 become 0 and values below 0 become 1, so stepping past either end wraps;
        // 0 and 1 are kept.
        case ArrowSetting::Type: arrow.type = value > 1 ? 0 : value < 0 ? 1 : value; break;
        case ArrowSetting::Head: {
            arrow.head_length = std::clamp(value, ARROW_HEAD_MIN, ARROW_HEAD_MAX);
            const int limit = arrow_shaft_limit(arrow.head_length);
            // The shaft is only ever lowered here, and the flag lets the caller write the narrowed
            // shaft too.
            if (arrow.shaft_width > limit) {
                arrow.shaft_width = limit;
                change.shaft_lowered = true;
            }
            break;
        }
        case ArrowSetting::Shaft: {
            const int limit = arrow_shaft_limit(std::clamp(arrow.head_length, ARROW_HEAD_MIN, ARROW_HEAD_MAX));
            // Anything below 1 becomes 1, and anything above the head's limit becomes the limit.
            arrow.shaft_width = value < 1 ? 1 : std::min(value, limit);
            break;
        }
    }
    // The limit is reported for every setting, including the type, from the head as it now stands.
    change.shaft_limit = arrow_shaft_limit(std::clamp(arrow.head_length, ARROW_HEAD_MIN, ARROW_HEAD_MAX));
    return change;
}

ArrowSettingChange set_and_write_arrow_setting(
    ArrowSettings& arrow, ArrowSetting which, int value, const ArrowSettingKeys& keys,
    const std::function<void(std::string_view key, const std::string& text)>& write) {
    const ArrowSettingChange change = set_arrow_setting(arrow, which, value);
    // Only the key of the changed value is written, plus the shaft key when a shorter head
    // narrowed it, so the file matches what is drawn.
    switch (which) {
        case ArrowSetting::Type: write(keys.type, number_setting_text(arrow.type)); break;
        case ArrowSetting::Head:
            write(keys.head, number_setting_text(arrow.head_length));
            if (change.shaft_lowered) write(keys.shaft, number_setting_text(arrow.shaft_width));
            break;
        case ArrowSetting::Shaft: write(keys.shaft, number_setting_text(arrow.shaft_width)); break;
    }
    return change;
}

}  // namespace vt
