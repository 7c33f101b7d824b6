#include "diagram/window/diagram_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollBar>

#include <limits>

#include "catalogue/kind_fields.h"
#include "diagram/builder.h"
#include "diagram/draw/diagram_drawing.h"
#include "platform/canvas_widget.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/windows.h"

namespace vt {

// ---- the view -----------------------------------------------------------------------

DiagramWindow::DiagramWindow(DiagramController& controller, QWidget* parent)
    : QWidget(parent, side_window_flags(Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)),
      controller_(controller) {
    setObjectName(QStringLiteral("简化电路图"));
    setWindowTitle(QStringLiteral("简化电路图"));
    canvas_ = new CanvasWidget(this, "电路图画板");
    refresh_ = make_control<QPushButton>(this, "刷新电路图按钮", QStringLiteral("刷 新"));
    save_ = make_control<QPushButton>(this, "保存电路图按钮", QStringLiteral("保 存"));
    direction_label_ = make_control<QLabel>(this, "电源方向标签", QStringLiteral("电源正极指向："));
    direction_box_ = make_control<QComboBox>(this, "电源方向组合框");
    direction_box_->addItem(QStringLiteral("左侧"));
    direction_box_->addItem(QStringLiteral("右侧"));
    // Only a choice by the user raises the event: the program's own
    // selection is followed by a build of its own.
    connect(direction_box_, &QComboBox::activated, this,
            [this](int index) { controller_.on_power_direction_selected(index); });
    connect(refresh_, &QPushButton::clicked, this, [this] { controller_.on_refresh_clicked(); });
    connect(save_, &QPushButton::clicked, this, [this] { controller_.on_save_clicked(); });
    h_bar_ = new QScrollBar(Qt::Horizontal, this);
    v_bar_ = new QScrollBar(Qt::Vertical, this);
    h_bar_->hide();
    v_bar_->hide();
    for (QScrollBar* bar : {h_bar_, v_bar_}) {
        bar->setSingleStep(20);
        connect(bar, &QScrollBar::valueChanged, this, [this] { controller_.draw_view(); });
    }
    canvas_->on_resize = [this](int, int) { controller_.draw_view(); };
    // The wheel scrolls the drawing: up and down, or across with Shift held.
    canvas_->on_wheel = [this](int notches, int, int) {
        QScrollBar* bar = QApplication::keyboardModifiers() & Qt::ShiftModifier ? h_bar_ : v_bar_;
        bar->setValue(bar->value() - notches * 3 * bar->singleStep());
    };
    set_outer_size(DIAGRAM_WINDOW_WIDTH, DIAGRAM_WINDOW_HEIGHT);
}

DiagramWindow::~DiagramWindow() = default;

void DiagramWindow::set_outer_size(int width, int height) {
    if (const QScreen* s = screen()) {
        const QSize room = s->availableGeometry().size();
        width = std::min(width, room.width());
        height = std::min(height, room.height());
    }
    resize(std::max(1, width - DIAGRAM_FRAME_WIDTH), std::max(1, height - DIAGRAM_FRAME_HEIGHT));
    // A hidden window hears of its new size only when shown; the controls
    // must fit it before the diagram is drawn.
    lay_out(width, height);
}

std::pair<bool, bool> DiagramWindow::bars_for(int W, int H) const {
    const int area_w = std::max(0, W - 15), area_h = std::max(0, H - 77);
    // A bar along one edge takes room from the other direction, which may
    // then need its bar too.
    const int thick = h_bar_->sizeHint().height(), wide = v_bar_->sizeHint().width();
    bool across = false, down = false;
    for (int pass = 0; pass < 2; ++pass) {
        across = drawing_.width() > area_w - (down ? wide : 0);
        down = drawing_.height() > area_h - (across ? thick : 0);
    }
    return {across, down};
}

// A drawing built again (a refresh, the other source terminal) keeps the
// view where the user left it, as far as the new drawing reaches.
void DiagramWindow::fit_drawing(QSize drawing, int width, int height, int max_height) {
    drawing_ = drawing;
    QSize room(std::numeric_limits<int>::max(), max_height);
    if (const QScreen* s = screen()) room = room.boundedTo(s->availableGeometry().size());
    const int thick = h_bar_->sizeHint().height(), wide = v_bar_->sizeHint().width();
    int w = std::min(width, room.width()), h = std::min(height, room.height());
    // Widening for the bar down the right may find no room for the whole
    // width, which then needs the bar along the bottom too; a third look
    // finds nothing new.
    for (int pass = 0; pass < 3; ++pass) {
        const auto [across, down] = bars_for(w, h);
        w = std::min(width + (down ? wide : 0), room.width());
        h = std::min(height + (across ? thick : 0), room.height());
    }
    set_outer_size(w, h);
}

void DiagramWindow::lay_out(int W, int H) {
    // Below the margins the canvas shrinks to nothing rather than turning inside out.
    const int area_w = std::max(0, W - 15), area_h = std::max(0, H - 77);
    const int thick = h_bar_->sizeHint().height(), wide = v_bar_->sizeHint().width();
    const auto [across, down] = bars_for(W, H);
    const int view_w = std::max(0, area_w - (down ? wide : 0)), view_h = std::max(0, area_h - (across ? thick : 0));
    canvas_->setGeometry(4, 4, view_w, view_h);
    h_bar_->setVisible(across);
    v_bar_->setVisible(down);
    h_bar_->setGeometry(4, 4 + view_h, view_w, thick);
    v_bar_->setGeometry(4 + view_w, 4, wide, view_h);
    {
        // The ranges change quietly; the canvas is drawn once, after the layout.
        const QSignalBlocker quiet_h(h_bar_), quiet_v(v_bar_);
        h_bar_->setRange(0, across ? drawing_.width() - view_w : 0);
        h_bar_->setPageStep(std::max(1, view_w));
        v_bar_->setRange(0, down ? drawing_.height() - view_h : 0);
        v_bar_->setPageStep(std::max(1, view_h));
    }
    refresh_->setGeometry(W - 179, H - 65, 64, 27);
    save_->setGeometry(W - 97, H - 65, 64, 27);
    direction_label_->setGeometry(8, H - 63, 80, 24);
    direction_box_->setGeometry(88, H - 61, 56, 20);
}

// A bar without a range (hidden) stands at 0.
QPoint DiagramWindow::view_origin() const { return {h_bar_->value(), v_bar_->value()}; }

void DiagramWindow::select_direction(int index) {
    const QSignalBlocker quiet(direction_box_);
    direction_box_->setCurrentIndex(index);
}

void DiagramWindow::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    lay_out(width() + DIAGRAM_FRAME_WIDTH, height() + DIAGRAM_FRAME_HEIGHT);
}

void DiagramWindow::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange)
        controller_.on_state_changed(isMinimized());
}

void DiagramWindow::closeEvent(QCloseEvent* event) {
    event->accept();
    controller_.on_will_be_destroyed();
}

// ---- the controller -------------------------------------------------------------------

DiagramController::DiagramController(AppState& state, DiagramHost& host) : state_(state), host_(host) {}

DiagramController::~DiagramController() {
    if (window_) delete window_.data();
}

void DiagramController::open_from(LabType lab) {
    DiagramState& d = state_.diagram;
    if (lab == LabType::Schematic && schematic_supply_count(state_.schematic) > 1) {
        message_box(owner_for(lab), std::string(SEVERAL_SOURCES_TITLE), std::string(SEVERAL_SOURCES_MESSAGE),
                    BoxIcon::None);
        if (d.window_open) destroy_window();
        return;
    }
    if (!d.window_open || !window_) {
        d.source_lab = lab;
        create_window();
        return;
    }
    set_side_window_owner(window_, owner_for(lab));
    if (window_->isMinimized()) window_->showNormal();
    bring_to_front(window_);
    if (d.source_lab != lab) prepare(lab);
    d.source_lab = lab;
    on_refresh_clicked();
}

void DiagramController::create_window() {
    // A window still going away from an earlier refusal is left to finish.
    window_ = new DiagramWindow(*this, owner_for(source_lab()));
    DiagramState& d = state_.diagram;
    d.grid_unit_width = GRID_UNIT_WIDTH;
    d.grid_unit_height = GRID_UNIT_HEIGHT;
    if (d.source_lab) prepare(*d.source_lab);
    rebuild();
}

void DiagramController::prepare(LabType source) {
    DiagramState& d = state_.diagram;
    d.power_direction = 0;
    std::string caption;
    if (source == LabType::Apparatus) {
        caption = DIAGRAM_CAPTION_APPARATUS;
        for (const Component& c : state_.apparatus.components) {
            if (c.kind != KindId::Supply) continue;
            // Dry cells and the high-energy battery have their + terminal on
            // the right when turned round; accumulators the other way.
            const int type = supply_type(c);
            const bool turned = supply_polarity(c) != Polarity::PositiveLeft;
            if (type < 5)
                d.power_direction = turned ? 1 : 0;
            else if (type <= 7)
                d.power_direction = turned ? 0 : 1;
            break;
        }
    } else if (source == LabType::Schematic) {
        caption = DIAGRAM_CAPTION_SCHEMATIC;
        d.ac_source = 0;
        for (const Component& c : state_.schematic.components) {
            if (c.kind == KindId::Supply) {
                d.power_direction = c.orientation == 1 || c.orientation == 3 ? 0 : 1;
                d.ac_source = 0;
            } else if (c.kind == KindId::AcSupply) {
                d.ac_source = 1;
            }
        }
    }
    if (!window_) return;
    if (!caption.empty()) window_->setWindowTitle(to_qstring(caption));
    window_->select_direction(d.power_direction);
}

void DiagramController::rebuild_open_diagram() {
    // Every build of a schematic board's diagram first checks that the board
    // is still open, this one too.
    if (!state_.diagram.window_open || !window_) return;
    on_refresh_clicked();
}

bool DiagramController::refuse_closed_board() {
    if (state_.diagram.source_lab != LabType::Schematic || state_.schematic.window_open) return false;
    message_box(box_parent(LabType::Schematic), std::string(CLOSED_BOARD_TITLE), std::string(CLOSED_BOARD_MESSAGE),
                BoxIcon::None);
    state_.diagram.window_open = false;
    destroy_window();
    return true;
}

void DiagramController::on_refresh_clicked() {
    if (refuse_closed_board()) return;
    rebuild();
}

void DiagramController::on_power_direction_selected(int index) {
    if (refuse_closed_board()) return;
    if (index == 0 || index == 1) state_.diagram.power_direction = index;
    rebuild();
}

void DiagramController::on_save_clicked() {
    if (!window_ || !result_ || result_->status != DiagramStatus::Drawn) return;
    host_.save_picture(window_, banded_picture(), LabType::Diagram);
}

void DiagramController::draw_view() {
    if (!window_ || !result_ || result_->status != DiagramStatus::Drawn) return;
    CanvasWidget* canvas = window_->canvas();
    const QPoint origin = window_->view_origin();
    draw_diagram_region(canvas->front(), *result_, origin.x(), origin.y(), multimeter_position_, r_letter_slant_);
    canvas->refresh();
}

QImage DiagramController::whole_picture() const {
    if (!result_ || result_->status != DiagramStatus::Drawn) return {};
    Canvas picture(std::max(1, result_->canvas_width), std::max(1, result_->canvas_height));
    draw_diagram_region(picture, *result_, 0, 0, multimeter_position_, r_letter_slant_);
    return picture.image();
}

BandedImage DiagramController::banded_picture(long long band_bytes) const {
    BandedImage out;
    if (!result_ || result_->status != DiagramStatus::Drawn) return out;
    out.width = std::max(1, result_->canvas_width);
    out.height = std::max(1, result_->canvas_height);
    out.band_rows = static_cast<int>(std::clamp(band_bytes / (4LL * out.width), 1LL, static_cast<long long>(out.height)));
    auto band = std::make_shared<Canvas>();
    const std::shared_ptr<const DiagramResult> result = result_;
    const int multimeter = multimeter_position_;
    const bool slant = r_letter_slant_;
    const int width = out.width;
    out.band = [band, result, multimeter, slant, width](int first, int count) {
        if (band->width() != width || band->height() != count) band->resize(width, count);
        draw_diagram_region(*band, *result, 0, first, multimeter, slant);
        const QImage& image = band->image();
        return RgbImage{image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
    };
    return out;
}

void DiagramController::on_state_changed(bool minimised) {
    DiagramState& d = state_.diagram;
    if (!window_) return;
    const bool normal = window_->windowState() == Qt::WindowNoState;
    if (d.window_minimised && normal) {
        draw_view();
        d.window_minimised = false;
    } else if (minimised) {
        d.window_minimised = true;
    }
}

LabType DiagramController::source_lab() const { return state_.diagram.source_lab.value_or(LabType::Apparatus); }

QWidget* DiagramController::owner_for(LabType lab) const {
    QWidget* owner = host_.owner_of(lab);
    return owner ? owner : host_.main_window();
}

QWidget* DiagramController::box_parent(LabType lab) const {
    if (window_ && window_->isVisible()) return window_;
    return owner_for(lab);
}

void DiagramController::place_window() {
    // A maximised or minimised window is where the user wants it.
    if (!window_ || (window_->windowState() & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)))
        return;
    const LabType lab = source_lab();
    const QRect screen = available_screen_area(owner_for(lab));
    const QRect area = window_->isVisible() ? QRect() : host_.work_area_of(lab);
    if (area.isEmpty()) {
        place_side_window(window_, window_->frameGeometry().topLeft(), screen);
        return;
    }
    place_side_window(window_, {area.x() + area.width() - side_window_frame_size(window_).width(), area.y()}, screen);
}

int DiagramController::opening_height() const {
    // A window about to open at the top of its workbench's work area is no
    // taller than the room from there to the screen's foot, so that a tall
    // drawing scrolls inside it instead of the window climbing over the
    // menus and toolbar. An open window keeps its place and is only held
    // within the screen.
    constexpr int any = std::numeric_limits<int>::max();
    if (!window_ || window_->isVisible()) return any;
    const LabType lab = source_lab();
    const QRect area = host_.work_area_of(lab);
    if (area.isEmpty()) return any;
    const QRect screen = available_screen_area(owner_for(lab));
    const int room = screen.y() + screen.height() - area.y();
    // Where hardly anything fits below the toolbar the screen decides, as before.
    return room < DIAGRAM_WINDOW_HEIGHT ? any : room;
}

void DiagramController::owner_closing(QWidget* owner) {
    if (window_ && owner && window_->parentWidget() == owner) set_side_window_owner(window_, host_.main_window());
}

int DiagramController::multimeter_position() const {
    const int index = multimeter_index(state_.apparatus);
    if (index <= 0 || index > static_cast<int>(state_.apparatus.components.size())) return 0;
    return multimeter_range(state_.apparatus.components[static_cast<std::size_t>(index - 1)]);
}

bool DiagramController::rebuild() {
    DiagramState& d = state_.diagram;
    const LabType source = source_lab();
    DiagramOptions options;
    options.power_direction = d.power_direction;
    options.grid_unit_width = d.grid_unit_width > 0 ? d.grid_unit_width : GRID_UNIT_WIDTH;
    options.grid_unit_height = d.grid_unit_height > 0 ? d.grid_unit_height : GRID_UNIT_HEIGHT;
    options.board_closed = source == LabType::Schematic && !state_.schematic.window_open;
    const WorkbenchRecords* lab = source == LabType::Schematic ? static_cast<const WorkbenchRecords*>(&state_.schematic)
                                                               : static_cast<const WorkbenchRecords*>(&state_.apparatus);
    auto built = std::make_shared<DiagramResult>(build_simplified_circuit_diagram(*lab, options));
    const DiagramResult& r = *built;
    result_ = built;

    if (r.status != DiagramStatus::Drawn) {
        // Each refusal carries its own icon: the several-sources and closed-board
        // notices show none, whichever way the build was asked for.
        message_box(box_parent(source), r.message_title, r.message,
                    r.message_icon ? BoxIcon::Information : BoxIcon::None);
        d.window_open = false;
        destroy_window();
        return false;
    }

    // The build reads the source kinds afresh, so a source exchanged for one
    // of the other kind is drawn as it now is.
    if (source == LabType::Schematic) d.ac_source = r.ac_source;
    if (!window_) return false;
    multimeter_position_ = multimeter_position();
    // The schematic board writes its labels upright whatever the setting.
    r_letter_slant_ = source == LabType::Apparatus && state_.display.r_letter_slant;
    window_->fit_drawing({std::max(1, r.canvas_width), std::max(1, r.canvas_height)}, r.window_width, r.window_height,
                         opening_height());
    draw_view();
    window_->direction_label()->setText(to_qstring(r.direction_caption));
    place_window();
    window_->show();
    d.window_open = true;
    return true;
}

void DiagramController::destroy_window() { on_will_be_destroyed(); }

void DiagramController::on_will_be_destroyed() {
    if (!window_) return;
    DiagramWindow* window = window_;
    window_ = nullptr;
    DiagramState& d = state_.diagram;
    d.window_open = false;
    result_.reset();
    // The window itself goes once the event that closed it has finished: a
    // handler of the window may still be running.
    window->hide();
    window->deleteLater();
    if (d.source_lab == LabType::Apparatus) {
        host_.focus_workbench(LabType::Apparatus);
    } else if (d.source_lab == LabType::Schematic && state_.schematic.window_open) {
        host_.focus_workbench(LabType::Schematic);
    }
}

}  // namespace vt
