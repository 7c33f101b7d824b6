// The window 简化电路图: the simplified circuit diagram of the apparatus lab
// or of the schematic board, with its refresh and save buttons and the box
// that chooses from which source terminal the drawing starts.
//
// DiagramController holds the diagram's part of the program's state (which
// workbench is shown, whether the window holds a diagram, the power
// direction, the AC flag, the last build) and runs the window's handlers:
// opening and re-fronting from a toolbar, the build and its refusals, the
// rebuild triggers, saving the picture, and closing. DiagramWindow is the
// view: its controls, their layout and the window's state changes. The window
// is never larger than the screen's available area and keeps no picture of
// the whole drawing: its canvas shows the part in view, drawn from the build
// whenever the view moves, so its memory does not grow with the drawing.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include <memory>
#include <string>
#include <utility>

#include "core/image_export.h"
#include "core/workbench.h"
#include "diagram/diagram_types.h"

class QComboBox;
class QLabel;
class QPushButton;
class QScrollBar;

namespace vt {

class CanvasWidget;
class DiagramController;

// The window's designed size (outer, frame included) and the frame allowance
// that turns it into the client area the controls are laid out in.
inline constexpr int DIAGRAM_WINDOW_WIDTH = 447;
inline constexpr int DIAGRAM_WINDOW_HEIGHT = 381;
inline constexpr int DIAGRAM_FRAME_WIDTH = 8;
inline constexpr int DIAGRAM_FRAME_HEIGHT = 30;

inline constexpr const char* DIAGRAM_CAPTION_APPARATUS = "实物图生成简化电路图";
inline constexpr const char* DIAGRAM_CAPTION_SCHEMATIC = "手绘图生成简化电路图";

class DiagramWindow : public QWidget {
    Q_OBJECT
public:
    DiagramWindow(DiagramController& controller, QWidget* parent);
    ~DiagramWindow() override;

    CanvasWidget* canvas() { return canvas_; }                 // 电路图画板
    QPushButton* refresh_button() { return refresh_; }         // 刷新电路图按钮
    QPushButton* save_button() { return save_; }               // 保存电路图按钮
    QLabel* direction_label() { return direction_label_; }     // 电源方向标签
    QComboBox* direction_box() { return direction_box_; }      // 电源方向组合框

    // Sets the outer size (frame included), made no larger than the screen's
    // available area: a larger drawing scrolls.
    void set_outer_size(int width, int height);
    // Lays the controls out for an outer size. The canvas takes the place
    // the layout gives it; when the drawing is larger than that place, scroll
    // bars take the right and bottom edges of it and the canvas the rest.
    void lay_out(int outer_width, int outer_height);
    // Sizes the window to a drawing (the whole drawing, of which the canvas
    // shows a part): the outer size the builder gives (`width` × `height`),
    // no taller than `max_height` and no larger than the screen's available
    // area. Where the drawing then needs a scroll bar
    // along one edge, the window grows by the bar's thickness the other way,
    // as far as that room allows, so that the bar does not cover the drawing
    // and call for the other bar.
    void fit_drawing(QSize drawing, int width, int height, int max_height);
    // The drawing's point at the canvas's top-left corner.
    QPoint view_origin() const;
    QScrollBar* horizontal_bar() { return h_bar_; }
    QScrollBar* vertical_bar() { return v_bar_; }
    // Selects an item of the direction box without raising its event.
    void select_direction(int index);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Which scroll bars the drawing needs in a window of this outer size:
    // (along the bottom, down the right).
    std::pair<bool, bool> bars_for(int outer_width, int outer_height) const;

    DiagramController& controller_;
    CanvasWidget* canvas_ = nullptr;
    QPushButton* refresh_ = nullptr;
    QPushButton* save_ = nullptr;
    QLabel* direction_label_ = nullptr;
    QComboBox* direction_box_ = nullptr;
    QScrollBar* h_bar_ = nullptr;
    QScrollBar* v_bar_ = nullptr;
    QSize drawing_;
};

// What the diagram needs from the rest of the program (the application).
class DiagramHost {
public:
    virtual ~DiagramHost() = default;
    // The main window, or null: the window's owner when `owner_of` names none.
    virtual QWidget* main_window() = 0;
    // The window of a workbench, or null: the diagram window and its
    // messages belong to the window of the workbench whose circuit it shows.
    virtual QWidget* owner_of(LabType lab) = 0;
    // That workbench's work area on the screen, empty when unknown: the
    // diagram window opens at its top-right corner, clear of the
    // workbench's menus and toolbar.
    virtual QRect work_area_of(LabType lab) = 0;
    // Saves a picture, made a band of rows at a time, through the program's
    // save dialog; LabType 4 chooses the diagram's JPEG quality.
    virtual void save_picture(QWidget* parent, const BandedImage& picture, LabType lab) = 0;
    // Gives the keyboard focus back to the work area of a workbench.
    virtual void focus_workbench(LabType lab) = 0;
};

// A diagram with no program around it: no owner and no work area (the
// window stays where the window system puts it), nothing saved, no focus
// handed back.
class NoDiagramHost : public DiagramHost {
public:
    QWidget* main_window() override { return nullptr; }
    QWidget* owner_of(LabType) override { return nullptr; }
    QRect work_area_of(LabType) override { return {}; }
    void save_picture(QWidget*, const BandedImage&, LabType) override {}
    void focus_workbench(LabType) override {}
};

class DiagramController {
public:
    // The host outlives the controller.
    DiagramController(AppState& state, DiagramHost& host);
    ~DiagramController();
    DiagramController(const DiagramController&) = delete;
    DiagramController& operator=(const DiagramController&) = delete;

    // Button 7 of a workbench's toolbar: opens the window for that workbench,
    // or brings the open one to the front and builds it again.
    void open_from(LabType lab);
    // The slant of the letter R changed: an open diagram is built again.
    void rebuild_open_diagram();

    // The window's handlers.
    void on_refresh_clicked();
    void on_power_direction_selected(int index);
    void on_save_clicked();
    void on_state_changed(bool minimised);
    // The window is going away (closed by the user or by the program).
    void on_will_be_destroyed();
    // A workbench window is going: a diagram window it owns stays open and
    // passes to the main window.
    void owner_closing(QWidget* owner);

    // Caption, power direction and (for the schematic board) the AC flag from
    // the workbench's sources, and the direction box to match.
    void prepare(LabType source);

    DiagramWindow* window() { return window_; }
    // The whole drawing, made now from the last build (the window keeps no
    // picture of it: the canvas shows the part in view); null when there is none.
    QImage whole_picture() const;
    // The whole drawing a band of rows at a time, as the save writes it;
    // each band takes about `band_bytes` (one row at least).
    BandedImage banded_picture(long long band_bytes = 16LL * 1024 * 1024) const;
    // The last build's result (refused or drawn).
    const DiagramResult* last_result() const { return result_.get(); }
    // Draws the part of the drawing in view onto the canvas.
    void draw_view();

private:
    void create_window();
    // Builds and draws; false when the build was refused (the window is then closing).
    bool rebuild();
    // The closed schematic board, when it is the source: says so and closes.
    bool refuse_closed_board();
    // Runs the closing handler now and lets the window itself go once the
    // event that caused it has finished.
    void destroy_window();
    int multimeter_position() const;
    // The workbench the diagram is drawn from (the apparatus lab before any).
    LabType source_lab() const;
    QWidget* owner_for(LabType lab) const;
    // Where messages go: the diagram window while it is shown, else the workbench's window.
    QWidget* box_parent(LabType lab) const;
    // Opens the window clear of its workbench's menus and toolbar, and keeps
    // a window resized by a build wholly on the screen.
    void place_window();
    // The greatest outer height the window may take where it opens.
    int opening_height() const;

    AppState& state_;
    DiagramHost& host_;
    QPointer<DiagramWindow> window_;
    std::shared_ptr<const DiagramResult> result_;
    // Read when the diagram was built, so that every part of the drawing
    // shown later, and its save, is the same picture.
    int multimeter_position_ = 0;
    bool r_letter_slant_ = false;
};

}  // namespace vt
