// The main window as the view of the apparatus lab's workbench: the widget
// operations the canvas handlers and the workbench ask for beyond the work
// area (instrument windows, the lamp state field, the select radio, the
// screen's colour, chance).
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

// ---- the panels and the work area's focus --------------------------------------------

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

Colour ApparatusWindow::screen_colour_under_pointer() {
    // The pointer is on the work area at the press point: what the screen
    // shows there is the work area's picture.
    const ApparatusGesture& g = workbench_->gesture();
    const Colour c = shell_.work_area()->front().pixel(g.press_x, g.press_y);
    return c < 0 ? rgb(255, 255, 255) : c;
}

// ---- the note editor 实物注释编辑框 ------------------------------------------------

void ApparatusWindow::lay_out_editor_events() {
    connect(shell_.note_editor_box(), &QPlainTextEdit::textChanged, this, [this] { workbench_->note_text_changed(); });
    // A right press in the editor ends the note.
    connect(shell_.note_editor_box(), &NoteEditorBox::right_pressed, this,
            [this] { workbench_->note_right_pressed(); });
}

// ---- services ------------------------------------------------------------------------------

int ApparatusWindow::random_int(int low, int high) { return vt::random_int(low, high); }

}  // namespace vt
