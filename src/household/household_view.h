// What the household board's controller and its canvas handlers ask of the
// window around them: the drawing surface, the hint box, the settings tab
// with its component page, the tool controls and pointers, the note editor,
// the test pen's pictures, message boxes and the clock. The household window
// implements it; the tests bind it to a recorder. No handler includes a
// window header.
#pragma once

#include <string>

#include "core/model.h"
#include "core/workbench.h"
#include "household/gesture_state.h"
#include "platform/canvas.h"
#include "workbench/drawing_tools.h"
#include "workbench/edit_commit.h"

namespace vt {

// Pointers of the work area 家电前画板 for the tools. The test pen's three
// pointers are set apart (HouseholdView::set_pen_pointer); the handlers
// decide by the tool and by HouseholdGesture::pen_cursor, never by the
// pointer shown.
enum class HouseholdPointer : int {
    Arrow,   // the standard arrow: wire, placing, arrow tools
    IBeam,   // the annotation tool
    Cross,   // the pen tool
    Hand,    // the select tool
    Brush,   // the recolour tool
    Eraser,  // the delete tool
};

class HouseholdView : public ComponentPanelView {
public:
    virtual ~HouseholdView() = default;

    // --- drawing ------------------------------------------------------------------
    // The back canvas 家电后画板 the board is painted on, and its copy onto
    // the visible 家电前画板.
    virtual Canvas& back_canvas() = 0;
    virtual void present_back_canvas() = 0;
    // A straight line drawn onto 家电前画板 only (the wire's rubber band); the
    // next present covers it.
    virtual void draw_on_front(Point from, Point to, int width, Colour colour) = 0;
    // Keeps the note editor above a freshly shown picture.
    virtual void raise_note_editor() = 0;
    // Width and height of 家电前画板.
    virtual int work_area_width() const = 0;
    virtual int work_area_height() const = 0;

    // --- hint box 家电提示超级编辑框 ----------------------------------------------------
    // Shows the text ("\r\n" line breaks); a text equal to the one shown is not written again.
    virtual void show_hint(const std::string& text) = 0;
    virtual std::string hint() const = 0;

    // --- settings tab 家电选择夹 and its component page ------------------------------------
    virtual void show_settings_page(SettingsPage page) = 0;
    virtual SettingsPage settings_page() const = 0;
    // (Its component page shows a component through ComponentPanelView.)

    // --- tools --------------------------------------------------------------------
    // The tool box and component box show the current tool: the radio of the
    // select, delete or wire tool checked, or the box button of the kind or
    // drawing tool; with `none` every radio and button is released (the
    // recolour and test-pen tools).
    virtual void show_tool_controls(Tool tool, bool none) = 0;
    virtual void set_canvas_pointer(HouseholdPointer pointer) = 0;
    // The test pen's pointer over 家电前画板, with its big picture in
    // 大电笔图片框 (PenCursor::None is never asked for).
    virtual void set_pen_pointer(PenCursor pen) = 0;
    // The pointer of the colour bar of the component page 家电元件彩条框 and of
    // the tool's own page: the brush, or the arrow (wire, annotation, arrow
    // tools) or the cross (pen tool).
    virtual void set_colour_bar_pointer(HouseholdPointer pointer) = 0;
    // The current colour shown: the wire swatch 家电导线标签, the note editor's
    // text and the arrow preview.
    virtual void show_current_colour() = 0;
    // The test pen's page: the big picture of the pen in use shown over the
    // two grip pictures (true), or the two grips shown (false).
    virtual void show_big_pen_picture(bool big) = 0;
    virtual bool big_pen_picture_shown() const = 0;

    // --- note editor 家电注释编辑框 ------------------------------------------------------
    // The editor itself (the shared note commit reads and hides it).
    virtual NoteEditorControl& note_editor() = 0;
    // Shows the editor empty at the place in the text colour, gives it the
    // focus and returns where its caret stands inside it.
    virtual Point open_note_editor(const NotePlacement& at, Colour text_colour) = 0;
    virtual void resize_note_editor(int width, int height) = 0;
    // Gives the shown editor the focus again and returns its caret's place.
    virtual Point focus_note_editor() = 0;
    // The editor's size for a text in its font, with the font's margin and line height.
    virtual NoteEditorMetrics measure_note_editor(const std::string& text) = 0;

    // --- settings -------------------------------------------------------------------
    // Undo brought back another naming of the supply conductors
    // (DisplaySettings::phase_naming already holds it): the menus and the
    // settings file follow.
    virtual void phase_naming_restored() = 0;

    // --- messages and clock ---------------------------------------------------------
    // An information box with one OK button.
    virtual void message_box(const std::string& title, const std::string& text) = 0;
    // Milliseconds of a monotonic clock.
    virtual long long now_ms() = 0;
};

}  // namespace vt
