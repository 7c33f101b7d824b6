// Binds the apparatus canvas to the main window: the mouse events of the work
// area 实物前画板, the annotation editor 实物注释编辑框 and the window's hooks
// for cancelling a gesture, committing a note and refitting the editor go to
// the canvas handlers, and the canvas reaches the panels, the redraw, the
// analysis and undo through the window's public routines.
#pragma once

#include <QObject>
#include <functional>

#include "apparatus/canvas/apparatus_canvas.h"

namespace vt {

class ApparatusWindow;

// What the canvas needs that lives outside the main window.
struct ApparatusCanvasServices {
    // Destroys an instrument window whose binding the canvas has cleared (the
    // dial windows, the resistance-box and multimeter panels); empty: the
    // window is left to notice that its component is gone.
    std::function<void(InstrumentWindow which)> destroy_instrument_window;
};

class ApparatusCanvasBinding : public QObject, public ApparatusUi {
public:
    // Installs the canvas handlers and hooks on the window at once. The
    // binding is a child of the window and lives as long as it.
    explicit ApparatusCanvasBinding(ApparatusWindow& window, ApparatusCanvasServices services = {});
    ~ApparatusCanvasBinding() override;

    // The gesture state of the work area; the redraw draws the shape in progress from it.
    ApparatusGesture& gesture() { return gesture_; }
    ApparatusCanvas& canvas() { return canvas_; }
    void set_services(ApparatusCanvasServices services) { services_ = std::move(services); }

    // --- ApparatusUi ---
    void redraw(bool rebuild_hint) override;
    void draw_wire_path_on_back_canvas(const std::vector<Point>& points, int width,
                                       Colour colour) override;
    int canvas_width() const override;
    void analyse() override;
    void push_undo_snapshot() override;
    void reset_lab() override;
    void reset_tool_state() override;
    void reset_tool_to_select() override;
    void set_flask_clock_display(int show) override;
    void open_parameter_dialog(const std::string& command) override;
    void destroy_instrument_window(InstrumentWindow which) override;
    void show_component_in_settings_panel(int index) override;
    void clear_settings_panel() override;
    void refresh_panel_locks() override;
    void disable_panel_fields(bool category, bool contact_position) override;
    void set_settings_page(int page) override;
    void show_current_colour() override;
    bool select_radio_checked() const override;
    void show_notice_and_reset_tool(const std::string& text) override;
    void message_box(const std::string& title, const std::string& text) override;
    void set_canvas_cursor(CanvasCursor cursor) override;
    Colour screen_colour_under_pointer() override;
    bool annotation_editor_visible() const override;
    void annotation_editor_show(int left, int top, int width, int height, Colour text_colour) override;
    void annotation_editor_hide() override;
    std::string annotation_editor_text() const override;
    void annotation_editor_set_text(const std::string& text) override;
    void annotation_editor_resize(int width, int height) override;
    int annotation_editor_left() const override;
    int annotation_editor_top() const override;
    int annotation_editor_width() const override;
    int annotation_editor_height() const override;
    FontSpec annotation_editor_font() const override;
    Point annotation_editor_focus() override;
    AnnotationEditorMetrics measure_annotation_editor(const std::string& text) override;
    long long now_ms() override;
    int random_int(int low, int high) override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void install();

    ApparatusWindow& window_;
    ApparatusGesture gesture_;
    ApparatusCanvasServices services_;
    ApparatusCanvas canvas_;
    const QObject* editor_ = nullptr;
    const QObject* editor_viewport_ = nullptr;
};

}  // namespace vt
