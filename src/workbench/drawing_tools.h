// The note, arrow and pen tools of every workbench, and what the select tool
// does with the notes, arrows and pen drawings it holds: one implementation
// that the apparatus lab, the schematic board and the household lab call with
// their own records, their own commit and their own numbers.
//
// Notes, arrows and pen strokes are kept in pixels relative to a workbench's
// drawing origin (the grid origin on the grid boards, (0, 0) on the
// apparatus lab), so they move with the grid when a window is resized. The
// routines take pointer positions in pixels of the work area and the
// origin of the last repaint.
//
// Each gesture is a plain struct with one drop(). The routines change the
// gesture and the workbench's records and say what changed through the
// workbench's EditCommit: the workbench's redraw reads the arrow or stroke in
// progress and the held item's drag position from the gestures it keeps.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/file_limits.h"
#include "core/model.h"
#include "core/workbench.h"
#include "workbench/edit_commit.h"

namespace vt {

// Where a workbench's notes, arrows and strokes are counted from.
struct DrawingOrigin {
    int x = 0;
    int y = 0;
};

// The numbers a workbench gives its drawing tools.
struct DrawingToolParams {
    // An arrow shows once the pointer has left the press point by this many
    // pixels in x or in y; a click without that adds no arrow.
    int arrow_start_distance = 2;
    // An arrow whose end comes this close to an edge of the work area is
    // stored there at once, before it runs out of sight.
    int arrow_edge_margin = 15;
    // A stroke begun at most this long after the last one ended joins its drawing.
    long long stroke_grouping_ms = 1500;
};

// ---- the arrow tool -------------------------------------------------------------------

struct ArrowGesture {
    bool armed = false;   // the arrow tool was pressed and the arrow is not stored yet
    bool in_progress = false;  // the arrow is shown from `start` to `end`
    Point start;          // the press point (drawing-area pixels)
    Point end;            // where the pointer is
    void drop() { *this = {}; }
};

// The arrow tool pressed at (x, y): the arrow will start there.
void begin_arrow(ArrowGesture& arrow, int x, int y);

enum class ArrowMove {
    Nothing,    // not armed, or the pointer has not left the press point far enough
    Preview,    // the arrow follows the pointer (the work area was repainted)
    Committed,  // it reached the margin and was stored there; the gesture is dropped
};
// A pointer move while the arrow tool's button is down.
ArrowMove follow_arrow(ArrowGesture& arrow, EditCommit& commit, int x, int y, int area_width, int area_height,
                       DrawingOrigin origin, const DrawingToolParams& params = {});

// The release at (x, y): stores the arrow being shown, ending there; true
// when one was stored. The gesture is dropped either way.
bool finish_arrow(ArrowGesture& arrow, EditCommit& commit, int x, int y, DrawingOrigin origin);

// The arrow the gesture stores when it ends at (x, y): the workbench's arrow
// settings and current colour, its start relative to the origin.
Arrow arrow_from_gesture(const ArrowGesture& arrow, const WorkbenchRecords& records, int x, int y,
                         DrawingOrigin origin);

// ---- the pen tool -----------------------------------------------------------------------

// The four ways the pen draws.
inline constexpr std::string_view PEN_FREE_CURVE = "自由曲线";
inline constexpr std::string_view PEN_FREE_LINE = "自由直线";
inline constexpr std::string_view PEN_VERTICAL_LINE = "垂直线";
inline constexpr std::string_view PEN_HORIZONTAL_LINE = "水平线";

struct PenGesture {
    bool stroke_in_progress = false;
    PenStroke stroke;             // points relative to the drawing origin
    long long press_time = 0;     // monotonic ms at the press that began the stroke
    long long last_stroke_end = 0;  // monotonic ms when the last stroke was stored, 0 none
    int current_drawing = 0;      // 1-based pen drawing the next stroke may join, 0 none

    // Forgets the stroke being drawn.
    void drop_stroke() {
        stroke_in_progress = false;
        stroke = {};
    }
    // Forgets the stroke and the drawing the next stroke would have joined
    // (the drawings were emptied, replaced or stepped back).
    void drop() { *this = {}; }
};

// The pen pressed at (x, y) at monotonic time `now`: a stroke of one point in
// the current colour and pen width.
void begin_stroke(PenGesture& pen, const WorkbenchRecords& records, int x, int y, DrawingOrigin origin,
                  long long now);

enum class StrokeMove {
    Nothing,     // no stroke, or a line style the pen does not know
    StrokeOnly,  // a free curve grew: draw the stroke over the picture shown, no repaint
    Redrawn,     // a straight stroke changed: the work area was repainted
};
// A pointer move while a stroke is drawn, in the workbench's line style: the
// free curve keeps every position; the free line runs from the first point
// to the pointer; the vertical and horizontal lines keep the first point's x
// or y.
StrokeMove follow_stroke(PenGesture& pen, EditCommit& commit, const std::string& line_style, int x, int y,
                         DrawingOrigin origin);

// The release at monotonic time `now`: the stroke joins the current drawing
// when it was begun within the grouping time after the last stroke ended,
// otherwise it starts a new drawing; one snapshot. Nothing without a stroke.
void finish_stroke(PenGesture& pen, EditCommit& commit, long long now, const DrawingToolParams& params = {});

// Removes stroke `stroke` (1-based) of drawing `drawing` (1-based); a drawing
// left without strokes goes, and `current_drawing` keeps naming the same
// drawing (0 when that one went).
void remove_pen_stroke(std::vector<PenDrawing>& drawings, int drawing, int stroke, int& current_drawing);

// ---- notes, arrows and strokes under the pointer -------------------------------------------

struct DrawingHit {
    enum class Kind { None, Stroke, Arrow, Annotation };
    Kind kind = Kind::None;
    int index = 0;   // 1-based drawing, arrow or note
    int stroke = 0;  // 1-based stroke within the drawing
    explicit operator bool() const { return kind != Kind::None; }
};

// The first of a pen stroke, an arrow and a note under the pointer, in that
// order (the order of the delete tool, the colour brush and the select tool).
DrawingHit hit_drawing_item(const WorkbenchRecords& records, int x, int y, DrawingOrigin origin);
// Removes what was hit (a stroke alone, its drawing with its last stroke).
void remove_drawing_item(WorkbenchRecords& records, const DrawingHit& hit, int& current_pen_drawing);
// The delete tool's press: the first pen stroke, arrow or note under the
// pointer is removed as one step of the history. False when there is none.
bool delete_drawing_item_at(WorkbenchRecords& records, EditCommit& commit, int x, int y, DrawingOrigin origin,
                            int& current_pen_drawing);
// Gives what was hit the colour (a stroke alone, never its whole drawing).
void recolour_drawing_item(WorkbenchRecords& records, const DrawingHit& hit, Colour colour);

// ---- what the select tool holds ---------------------------------------------------------

// From a select press to its release: the item picked, where it was and where
// it is dragged. Components are held here too on the grid boards.
struct SelectGrab {
    int pen_drawing = 0;  // 1-based indices; at most one of the four is above 0
    int arrow = 0;
    int annotation = 0;
    int component = 0;
    PenDrawing pen_copy;  // the held drawing as it was at the press
    Point origin;         // the held arrow's start, note's corner or component's corner at the press (px)
    Point drag;           // where that point is drawn now
    bool moved = false;   // the held item has moved since the press
    bool component_detached = false;  // grid boards: the held component let go of its junctions on its first move
    ShiftBounds bounds;   // how far the held note, arrow or drawing may go and still be saved

    bool holds_something() const { return pen_drawing > 0 || arrow > 0 || annotation > 0 || component > 0; }
    void drop() { *this = {}; }
};

// Picks the pen drawing, arrow or note under the pointer, in that order;
// false when there is none (the grab is left alone then).
bool grab_drawing_item(SelectGrab& grab, const WorkbenchRecords& records, int x, int y, DrawingOrigin origin);

enum class GrabDrag { Nothing, PenDrawing, Arrow, Annotation, Component };
// A drag by (dx, dy) from the press point: a pen drawing moves in the records
// (from its copy, nothing accumulates); an arrow, note or component is only
// shown at its drag position until it is dropped. The caller repaints.
GrabDrag drag_grabbed(SelectGrab& grab, WorkbenchRecords& records, int dx, int dy);

// The release of a held pen drawing, arrow or note that has moved: the arrow
// or note takes its drag position, and a move that changed a position takes
// one snapshot (a pen drawing's too). True when one of them was held and
// moved; component drops are the workbench's own.
bool drop_grabbed_drawing(SelectGrab& grab, EditCommit& commit, DrawingOrigin origin);

// ---- the note editor ----------------------------------------------------------------------

struct NoteEditorState {
    bool editing = false; // the note tool opened the editor and it is not closed yet
    int width = 0;        // the size given to the editor
    int height = 0;
    int margin = 0;       // width of "aaa" in the editor's font
    int line_height = 0;  // height of "f" in the editor's font
    Point caret;          // the caret inside the editor, read when it took the focus
};

// Where the note tool opens the editor for a press at (x, y): the first line
// centred on the press point, one line high and a margin wide.
struct NotePlacement {
    int left = 0, top = 0, width = 0, height = 0;
};
NotePlacement open_note_editor(NoteEditorState& note, int x, int y);

// True when the text holds nothing but half-width and full-width spaces.
bool is_blank_note(const std::string& text);

// Size of the note editor for a text in its font, with the font's margin
// (width of "aaa") and line height (height of "f").
struct NoteEditorMetrics {
    int width = 0;
    int height = 0;
    int margin = 0;
    int line_height = 0;
};

// The editor a workbench's window shows for notes (a widget implements it).
class NoteEditorControl {
public:
    virtual ~NoteEditorControl() = default;
    virtual bool note_editor_visible() const = 0;
    virtual void hide_note_editor() = 0;
    virtual int note_editor_left() const = 0;
    virtual int note_editor_top() const = 0;
    virtual int note_editor_width() const = 0;
    virtual int note_editor_height() const = 0;
    // The text with its lines separated by "\r\n".
    virtual std::string note_editor_text() const = 0;
    virtual void set_note_editor_text(const std::string& text) = 0;
    virtual FontSpec note_editor_font() const = 0;
};

// Turns the editor's text into a note where the text stood, in the editor's
// font and the current colour (one redraw and one snapshot); a blank text
// makes none. The editor is hidden and emptied. Does nothing while it is
// hidden. True when a note was added.
bool commit_note_editor(NoteEditorControl& editor, NoteEditorState& note, EditCommit& commit, DrawingOrigin origin);

// ---- the arrow settings ----------------------------------------------------------------

enum class ArrowSetting { Type, Head, Shaft };
struct ArrowSettingChange {
    int shaft_limit = 0;         // the widest shaft the head allows now
    bool shaft_lowered = false;  // a shorter head narrowed the shaft
};
// A spinner of the arrow page set `value`: the type wraps between 0 and 1,
// the head is held within 10 .. 30 and narrows a shaft it no longer allows,
// the shaft is held within 1 .. floor(head / 2) - 3.
ArrowSettingChange set_arrow_setting(ArrowSettings& arrow, ArrowSetting which, int value);

// The settings-file keys of a workbench's arrow page.
struct ArrowSettingKeys {
    std::string_view type;
    std::string_view head;
    std::string_view shaft;
};
// set_arrow_setting, then `write` stores the value that spinner changed, and
// the shaft too when a shorter head narrowed it: the next start of the program
// must find the shaft that is drawn.
ArrowSettingChange set_and_write_arrow_setting(
    ArrowSettings& arrow, ArrowSetting which, int value, const ArrowSettingKeys& keys,
    const std::function<void(std::string_view key, const std::string& text)>& write);

}  // namespace vt
