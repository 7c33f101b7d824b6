// The main window as the view of the apparatus lab's workbench: the widget
// operations the canvas handlers and the workbench ask for (the annotation
// editor, messages, pointer, instrument windows, hint box, drawing surface).
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "apparatus/apparatus_workbench.h"
#include "apparatus/window/main_window.h"
#include "platform/canvas_widget.h"
#include "platform/draw_helpers.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/windows.h"
#include "workbench/note_editor_box.h"
#include "workbench/window_frame.h"

namespace vt {

// ---- drawing -----------------------------------------------------------------------

void ApparatusWindow::draw_path_on_back_canvas(const std::vector<Point>& points, int width, Colour colour) {
    draw_polyline(shell_.back_canvas(), points, width, colour);
    present_back_canvas();
}

void ApparatusWindow::raise_note_editor() {
    if (shell_.note_editor()->isVisible()) {
        shell_.note_editor()->raise();
        shell_.note_editor()->update();
    }
}

void ApparatusWindow::show_lamp_state_text(const std::string& text) {
    for (const char* name : {"触点位编辑框小", "触点位编辑框大"})
        if (auto* edit = find_control<QLineEdit>(this, name)) edit->setText(to_qstring(text));
}

void ApparatusWindow::focus_work_area() { shell_.work_area()->setFocus(); }

// ---- instrument windows, messages and pointer ------------------------------------------

void ApparatusWindow::destroy_instrument_window(InstrumentWindow which) {
    if (which == InstrumentWindow::Dial1) workbench_->dials().close(1);
    if (which == InstrumentWindow::Dial2) workbench_->dials().close(2);
    if (which == InstrumentWindow::ResistanceBox) workbench_->resistance_box_window().close();
    if (which == InstrumentWindow::Multimeter) workbench_->multimeter_window().close();
}

void ApparatusWindow::show_meter_in_dial_window(const std::string& meter_name) {
    workbench_->dials().show_meter(meter_name);
}

void ApparatusWindow::open_multimeter_window() {
    workbench_->multimeter_window().open();
}

void ApparatusWindow::show_resistance_box_window(const std::string& box_name) {
    workbench_->resistance_box_window().show_box(box_name);
}

QRect ApparatusWindow::work_area_on_screen() {
    return QRect(shell_.work_area()->mapToGlobal(QPoint(0, 0)), shell_.work_area()->size());
}

int ApparatusWindow::main_window_top() { return frameGeometry().top(); }

bool ApparatusWindow::select_radio_checked() const { return shell_.tool_box().select->isChecked(); }

void ApparatusWindow::message_box(const std::string& title, const std::string& text) {
    vt::message_box(this, title, text, BoxIcon::Information, BoxButtons::Ok);
}

void ApparatusWindow::set_canvas_cursor(CanvasCursor) {
    // The window picks the pointer of the current tool (the colour pointer for "染色").
    set_tool(state_.apparatus.current_tool);
}

Colour ApparatusWindow::screen_colour_under_pointer() {
    // The pointer is on the work area at the press point: what the screen
    // shows there is the work area's picture.
    const ApparatusGesture& g = workbench_->gesture();
    const Colour c = shell_.work_area()->front().pixel(g.press_x, g.press_y);
    return c < 0 ? rgb(255, 255, 255) : c;
}

// ---- the note editor 实物注释编辑框 ------------------------------------------------

void ApparatusWindow::lay_out_editor_events() {
    connect(shell_.note_editor(), &QPlainTextEdit::textChanged, this, [this] { workbench_->note_text_changed(); });
    // A right press in the editor ends the note.
    connect(shell_.note_editor(), &NoteEditorBox::right_pressed, this, [this] { workbench_->note_right_pressed(); });
}

bool ApparatusWindow::annotation_editor_visible() const {
    // The editor's own flag, whether or not the window is on the screen.
    return shell_.note_editor()->note_editor_visible();
}

void ApparatusWindow::annotation_editor_show(int left, int top, int width, int height, Colour text_colour) {
    shell_.note_editor()->show_at(left, top, width, height, text_colour);
}

void ApparatusWindow::annotation_editor_hide() { shell_.note_editor()->hide_note_editor(); }

std::string ApparatusWindow::annotation_editor_text() const { return shell_.note_editor()->note_editor_text(); }

void ApparatusWindow::annotation_editor_set_text(const std::string& text) {
    shell_.note_editor()->set_note_editor_text(text);
}

void ApparatusWindow::annotation_editor_resize(int width, int height) { shell_.note_editor()->resize(width, height); }
int ApparatusWindow::annotation_editor_left() const { return shell_.note_editor()->x(); }
int ApparatusWindow::annotation_editor_top() const { return shell_.note_editor()->y(); }
int ApparatusWindow::annotation_editor_width() const { return shell_.note_editor()->width(); }
int ApparatusWindow::annotation_editor_height() const { return shell_.note_editor()->height(); }

FontSpec ApparatusWindow::annotation_editor_font() const { return shell_.note_editor()->note_editor_font(); }

Point ApparatusWindow::annotation_editor_focus() { return shell_.note_editor()->focus_and_caret(); }

NoteEditorMetrics ApparatusWindow::measure_annotation_editor(const std::string& text) {
    const AnnotationMetrics m = shell_.note_editor()->measure(text);
    return {m.width, m.height, m.margin, m.line_height};
}

// ---- services ------------------------------------------------------------------------------

long long ApparatusWindow::now_ms() { return static_cast<long long>(uptime_ms()); }
int ApparatusWindow::random_int(int low, int high) { return vt::random_int(low, high); }

}  // namespace vt
