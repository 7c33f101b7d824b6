/*
 * Connects the apparatus canvas routines to the Qt window. The constructor builds canvas_ over the
 * window's apparatus and display state, the binding's own gesture_ and the binding itself as host.
 * install then sends each mouse event and window hook to the matching free routine, always passing
 * canvas_. The remaining members carry those routines' requests back to the window, its annotation
 * editor and the services. Note text goes through a line-ending conversion in both directions, and
 * the editor's font is read back as a canvas font for measuring.
 */
#include "apparatus/canvas/window_binding.h"

#include <QEvent>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QRadioButton>

#include "apparatus/window/main_window.h"
#include "core/undo.h"
#include "platform/canvas_widget.h"
#include "platform/draw_helpers.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

// The editor holds "\n" between lines; notes keep "\r\n".
std::string to_note_text(const QString& editor_text) {
    // Each "\n" becomes "\r\n", so "a\nb" is stored as "a\r\nb".
    std::string out;
    for (char ch : to_std_string(editor_text)) {
        if (ch == '\n') out += '\r';
        out += ch;
    }
    return out;
}

// Drops only a "\r" that is directly followed by "\n": "a\r\nb" becomes "a\nb", while a lone or
// trailing "\r" is kept.
QString to_editor_text(const std::string& note_text) {
    std::string out;
    for (std::size_t i = 0; i < note_text.size(); ++i)
        if (!(note_text[i] == '\r' && i + 1 < note_text.size() && note_text[i + 1] == '\n'))
            out += note_text[i];
    return to_qstring(out);
}

CanvasFont canvas_font_of(const QPlainTextEdit* editor) {
    const QFont f = editor->font();
    CanvasFont c;
    // A "canvasFontFace" property, when set, names the face in place of the Qt family.
    const QVariant face = editor->property("canvasFontFace");
    c.face = face.isValid() ? to_std_string(face.toString()) : to_std_string(f.family());
    // Qt reports a point size of -1 for a font sized in pixels; that case and zero fall back to 9.
    c.size = f.pointSize() > 0 ? f.pointSize() : 9;
    c.bold = f.bold();
    c.italic = f.italic();
    c.underline = f.underline();
    c.strike_out = f.strikeOut();
    return c;
}

}  // namespace

// The window is the QObject parent, so Qt deletes the binding along with the window.
ApparatusCanvasBinding::ApparatusCanvasBinding(ApparatusWindow& window, ApparatusCanvasServices services)
    : QObject(&window),
      window_(window),
      services_(std::move(services)),
      canvas_{window.state().apparatus, gesture_, window.state().display, *this} {
    // Runs last because the handlers and hooks it installs all capture this and use canvas_.
    install();
}

ApparatusCanvasBinding::~ApparatusCanvasBinding() = default;

void ApparatusCanvasBinding::install() {
    ApparatusCanvasHandlers h;
    h.left_pressed = [this](int x, int y) { on_apparatus_front_canvas_left_mouse_pressed(canvas_, x, y); };
    h.mouse_moved = [this](int x, int y) { on_apparatus_front_canvas_mouse_moved(canvas_, x, y); };
    h.left_released = [this](int x, int y) { on_apparatus_front_canvas_left_mouse_released(canvas_, x, y); };
    h.double_clicked = [this](int x, int y) { on_apparatus_front_canvas_double_clicked(canvas_, x, y); };
    h.right_pressed = [this](int x, int y) { on_apparatus_front_canvas_right_mouse_pressed(canvas_, x, y); };
    h.right_released = [this](int x, int y) { on_apparatus_front_canvas_right_mouse_released(canvas_, x, y); };
    h.wheel_scrolled = [this](int notches) { on_apparatus_front_canvas_wheel_scrolled(canvas_, notches); };
    window_.set_canvas_handlers(std::move(h));

    window_.hooks.cancel_pending_canvas_operation = [this] { cancel_pending_apparatus_canvas_operation(canvas_); };
    // The editing flag is cleared before the commit, so the commit already sees editing as ended.
    window_.hooks.commit_annotation_edit_box = [this](bool stop_editing) {
        if (stop_editing) gesture_.annotation_editing = 0;
        commit_apparatus_annotation_edit_box(canvas_);
    };
    window_.hooks.refit_annotation_editor = [this] { refit_apparatus_annotation_editor(canvas_); };
    // A new test-stand wire length moved its clips: the wires on them follow
    // as in a clip drag (the window analyses the lab afterwards).
    window_.hooks.follow_moved_clips = [this](int index, int clip1_shift, int clip2_shift) {
        follow_moved_test_stand_clips(canvas_, index, clip1_shift, clip2_shift);
    };
    // The lab was emptied (a new lab, a file opened or an undo step, which the
    // keyboard reaches while a wire is being drawn): nothing may stay carried
    // or held, and a wire in progress, which starts at a terminal of the old
    // lab, is dropped.
    window_.hooks.lab_was_reset = [this] {
        // Zeroes every carried or held reference and empties the wire-in-progress path and start
        // terminal, leaving no gesture state tied to the old lab.
        gesture_.wire_in_progress = 0;
        gesture_.wire_in_progress_points.clear();
        gesture_.wire_start_terminal.clear();
        gesture_.carried_probe = 0;
        gesture_.held_wire = 0;
        gesture_.held_wire_end = 0;
        gesture_.current_pen_drawing = 0;
    };

    QPlainTextEdit* editor = window_.annotation_editor();
    // Kept so eventFilter can recognise the editor by pointer comparison alone.
    editor_ = editor;
    editor_viewport_ = editor->viewport();
    // With the context menu off, a right click opens no menu; the filter below handles the right
    // press instead.
    editor->setContextMenuPolicy(Qt::NoContextMenu);
    // Both are filtered because mouse presses on the text land on the viewport, while presses on
    // the frame land on the editor itself.
    editor->installEventFilter(this);
    editor->viewport()->installEventFilter(this);
    connect(editor, &QPlainTextEdit::textChanged, this,
            [this] { on_apparatus_annotation_edit_box_text_changed(canvas_); });

    // The editor's margin and line height for its starting font.
    refit_apparatus_annotation_editor(canvas_);
}

bool ApparatusCanvasBinding::eventFilter(QObject* watched, QEvent* event) {
    // Only the stored pointers are compared: events still arrive while the
    // window is being destroyed.
    if ((watched == editor_ || watched == editor_viewport_) && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::RightButton) {
        on_apparatus_annotation_edit_box_right_mouse_pressed(canvas_);
        // Returning true consumes the press, so the editor itself never receives it.
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// ---- drawing ---------------------------------------------------------------------

void ApparatusCanvasBinding::redraw(bool rebuild_hint) { window_.redraw_apparatus_lab(rebuild_hint); }

// Draws the wire on the back canvas, then presents that canvas so the path shows at once.
void ApparatusCanvasBinding::draw_wire_path_on_back_canvas(const std::vector<Point>& points, int width,
                                                           Colour colour) {
    draw_polyline(window_.back_canvas(), points, width, colour);
    window_.present_back_canvas();
}

int ApparatusCanvasBinding::canvas_width() const { return window_.canvas_width(); }

// ---- other subsystems ----------------------------------------------------------------

void ApparatusCanvasBinding::analyse() { window_.analyse(); }

void ApparatusCanvasBinding::push_undo_snapshot() {
    // A hook set by the window takes the snapshot; without one, the apparatus and display state
    // are pushed directly.
    if (window_.hooks.push_undo_snapshot)
        window_.hooks.push_undo_snapshot();
    else
        push_apparatus_undo_snapshot(window_.state().apparatus, window_.state().display);
}

void ApparatusCanvasBinding::reset_lab() { window_.reset_apparatus_lab(); }
void ApparatusCanvasBinding::reset_tool_state() { window_.reset_apparatus_tool_state(); }
void ApparatusCanvasBinding::reset_tool_to_select() { window_.reset_apparatus_tool_to_select(); }
void ApparatusCanvasBinding::set_flask_clock_display(int show) { window_.set_flask_clock_display(show); }

void ApparatusCanvasBinding::open_parameter_dialog(const std::string& command) {
    window_.open_parameter_dialog(command);
}

void ApparatusCanvasBinding::destroy_instrument_window(InstrumentWindow which) {
    // Does nothing when no such service was supplied.
    if (services_.destroy_instrument_window) services_.destroy_instrument_window(which);
}

// ---- settings panel ------------------------------------------------------------------------

void ApparatusCanvasBinding::show_component_in_settings_panel(int index) {
    window_.show_component_in_settings_panel(index);
}
void ApparatusCanvasBinding::clear_settings_panel() { window_.clear_settings_panel(); }
void ApparatusCanvasBinding::refresh_panel_locks() { window_.refresh_apparatus_panel_locks(); }
void ApparatusCanvasBinding::disable_panel_fields(bool category, bool contact_position) {
    window_.disable_panel_fields(category, contact_position);
}
void ApparatusCanvasBinding::set_settings_page(int page) { window_.set_settings_page(page); }
void ApparatusCanvasBinding::show_current_colour() { window_.show_current_colour(); }

bool ApparatusCanvasBinding::select_radio_checked() const {
    // The radio is found by its object name; if it is missing, the result is false.
    const auto* radio = window_.findChild<QRadioButton*>(QStringLiteral("实物_选择"));
    return radio != nullptr && radio->isChecked();
}

// ---- messages and pointer ------------------------------------------------------------------

void ApparatusCanvasBinding::show_notice_and_reset_tool(const std::string& text) {
    window_.show_notice_and_reset_tool(text);
}

void ApparatusCanvasBinding::message_box(const std::string& title, const std::string& text) {
    vt::message_box(&window_, title, text, BoxIcon::Information, BoxButtons::Ok);
}

// The cursor argument is ignored.
void ApparatusCanvasBinding::set_canvas_cursor(CanvasCursor) {
    // The window picks the pointer of the current tool (the colour pointer for "染色").
    window_.set_tool(window_.state().apparatus.current_tool);
}

Colour ApparatusCanvasBinding::screen_colour_under_pointer() {
    // The pointer is on the work area at the press point: what the screen
    // shows there is the work area's picture.
    const Colour c = window_.front_canvas()->front().pixel(gesture_.press_x, gesture_.press_y);
    // A negative pixel value is treated as white.
    return c < 0 ? rgb(255, 255, 255) : c;
}

// ---- annotation editor ---------------------------------------------------------------------

bool ApparatusCanvasBinding::annotation_editor_visible() const {
    // The editor's own flag, whether or not the window is on the screen.
    return !window_.annotation_editor()->isHidden();
}

void ApparatusCanvasBinding::annotation_editor_show(int left, int top, int width, int height,
                                                    Colour text_colour) {
    QPlainTextEdit* e = window_.annotation_editor();
    QPalette pal = e->palette();
    // The text colour is set through the palette's Text role. raise() below keeps the editor above
    // its sibling widgets.
    pal.setColor(QPalette::Text, QColor(colour_red(text_colour), colour_green(text_colour),
                                        colour_blue(text_colour)));
    e->setPalette(pal);
    e->setGeometry(left, top, width, height);
    e->show();
    e->raise();
}

void ApparatusCanvasBinding::annotation_editor_hide() { window_.annotation_editor()->hide(); }

std::string ApparatusCanvasBinding::annotation_editor_text() const {
    return to_note_text(window_.annotation_editor()->toPlainText());
}

void ApparatusCanvasBinding::annotation_editor_set_text(const std::string& text) {
    window_.annotation_editor()->setPlainText(to_editor_text(text));
}

void ApparatusCanvasBinding::annotation_editor_resize(int width, int height) {
    window_.annotation_editor()->resize(width, height);
}

int ApparatusCanvasBinding::annotation_editor_left() const { return window_.annotation_editor()->x(); }
int ApparatusCanvasBinding::annotation_editor_top() const { return window_.annotation_editor()->y(); }
int ApparatusCanvasBinding::annotation_editor_width() const { return window_.annotation_editor()->width(); }
int ApparatusCanvasBinding::annotation_editor_height() const {
    return window_.annotation_editor()->height();
}

FontSpec ApparatusCanvasBinding::annotation_editor_font() const {
    const CanvasFont c = canvas_font_of(window_.annotation_editor());
    FontSpec f;
    f.face = c.face;
    f.size = c.size;
    f.bold = c.bold ? 1 : 0;
    f.italic = c.italic ? 1 : 0;
    f.underline = c.underline ? 1 : 0;
    // Forced to 0 even when the editor's font has strike-out set.
    f.strike_out = 0;  // never set by the program
    return f;
}

Point ApparatusCanvasBinding::annotation_editor_focus() {
    QPlainTextEdit* e = window_.annotation_editor();
    // Focus comes first, then the caret's top-left corner is mapped from viewport to editor
    // coordinates.
    e->setFocus();
    const QPoint caret = e->viewport()->mapTo(e, e->cursorRect().topLeft());
    return {caret.x(), caret.y()};
}

AnnotationEditorMetrics ApparatusCanvasBinding::measure_annotation_editor(const std::string& text) {
    // Measured with the same font that annotation_editor_font reports, so sizes match the editor's
    // look.
    const AnnotationMetrics m = vt::measure_annotation_editor(text, canvas_font_of(window_.annotation_editor()));
    return {m.width, m.height, m.margin, m.line_height};
}

// ---- services --------------------------------------------------------------------------------

long long ApparatusCanvasBinding::now_ms() { return static_cast<long long>(uptime_ms()); }
// Passes low and high on unchanged to the shared random routine.
int ApparatusCanvasBinding::random_int(int low, int high) { return vt::random_int(low, high); }

}  // namespace vt
