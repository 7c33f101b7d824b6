#include "app/application.h"

#include <QApplication>
#include <QImage>

#include "analysis/apparatus_analysis.h"
#include "app/help_file.h"
#include "apparatus/render/hint_lines.h"
#include "apparatus/art/pictures.h"
#include "apparatus/apparatus_workbench.h"
#include "apparatus/window/box_pictures.h"
#include "apparatus/window/main_window.h"
#include "core/records.h"
#include "core/experiment_file.h"
#include "core/image_export.h"
#include "app/startup_settings.h"
#include "core/lab_text.h"
#include "core/text.h"
#include "core/undo.h"
#include "diagram/window/diagram_window.h"
#include "household/household_workbench.h"
#include "workbench/file_commands.h"
#include "platform/qt_text.h"
#include "platform/services.h"
#include "platform/canvas_widget.h"
#include "platform/windows.h"
#include "schematic/window/schematic_window.h"

namespace vt {

CommandLineChoice command_line_choice(const std::vector<std::string>& arguments) {
    if (arguments.empty()) return CommandLineChoice::None;
    const std::string ending = last_chars(arguments.front(), 3);
    if (ending == "aie") return CommandLineChoice::Apparatus;
    if (ending == "aip") return CommandLineChoice::Schematic;
    if (ending == "aij") return CommandLineChoice::Household;
    return CommandLineChoice::Other;
}

Application::Application(std::string settings_path)
    : settings_(settings_path.empty() ? settings_file_path() : std::move(settings_path)) {
    set_modal_box_flag(&state_.modal_box_open);
    // A setting that could not be written is never lost silently.
    settings_.set_failure_report(
        [this](const std::string& message) { message_box(message_owner(), "提示：", message, BoxIcon::Warning); });
    files_ = std::make_unique<ExperimentFiles>(state_.apparatus, [this] { return cipher_key(); });
    window_ = std::make_unique<ApparatusWindow>(state_, settings_, *this, pictures());
}

Application::~Application() {
    diagram_.reset();
    // An open board window goes before the state it works on.
    delete schematic_window_.data();
    delete household_window_.data();
    // The window takes its workbench with it.
    window_.reset();
    set_modal_box_flag(nullptr);
}

ApparatusWorkbench& Application::workbench() { return window_->workbench(); }

std::string Application::cipher_key() const {
    const std::string key = settings_.read(std::string(CIPHER_KEY_SETTING), std::string(DEFAULT_CIPHER_KEY));
    return cipher_key_is_valid(key) ? key : std::string(DEFAULT_CIPHER_KEY);
}

// ---- start-up -------------------------------------------------------------------

void Application::start(const std::vector<std::string>& arguments) {
    ApparatusWindow& w = *window_;
    w.setWindowState(Qt::WindowMinimized);
    install_font_substitutions();
    apply_settings();
    w.sync_controls_with_state();
    w.set_hint_text(DEFAULT_HINT_TEXT);
    const PictureSet& pics = pictures();
    w.set_colour_bar_bitmap(pics.colour_bar_bitmap);
    w.set_colour_bar_cursor(lab_cursor(LabCursor::ColourBrush));
    w.set_component_box_pictures(component_box_pictures());
    // The lab opens with the select tool: nothing is placed until a kind is chosen.
    w.reset_apparatus_tool_to_select();
    w.redraw_apparatus_lab(false);
    open_from_command_line(arguments);
}

void Application::apply_settings() {
    apply_program_settings(state_, [this](const std::string& key, const std::string& fallback) {
        return settings_.read(key, fallback);
    });
}

void Application::open_from_command_line(const std::vector<std::string>& arguments) {
    ApparatusWindow& w = *window_;
    const CommandLineChoice choice = command_line_choice(arguments);
    if (choice == CommandLineChoice::None) {
        w.showMaximized();
        return;
    }
    const std::string& path = arguments.front();
    if (choice == CommandLineChoice::Other) {
        // The program shows itself and says why nothing opened, instead of
        // waiting minimised with nothing on the screen.
        w.showMaximized();
        message_box(&w, "提示：",
                    "无法打开“" + path + "”：这不是电路实验文件。实验文件的扩展名是 aie、aip 或 aij。",
                    BoxIcon::Warning);
        return;
    }
    if (choice == CommandLineChoice::Apparatus) {
        w.showMaximized();
        if (const std::optional<std::string> text = files_->read_lab_text(&w, path)) load_lab(path, *text);
        return;
    }
    if (choice == CommandLineChoice::Schematic) {
        // Read and checked as the board's own Open reads a file.
        w.showMaximized();
        const ExperimentFiles board_files(state_.schematic, [this] { return cipher_key(); });
        if (const std::optional<std::string> text = board_files.read_lab_text(&w, path))
            open_board_from_command_line(LabType::Schematic, path, *text);
        return;
    }
    std::string message;
    const std::optional<std::string> text = read_experiment_text(path, message);
    if (!text) {
        w.showMaximized();
        message_box(&w, "提示：", "无法打开实验文件“" + path + "”：" + message, BoxIcon::Warning);
        return;
    }
    open_board_from_command_line(LabType::Household, path, *text);
}

void Application::open_board_from_command_line(LabType lab, const std::string& path, const std::string& text) {
    if (lab == LabType::Household) {
        open_household_from_command_line(path, text);
        return;
    }
    ApparatusWindow& w = *window_;
    w.showMaximized();
    if (lab == LabType::Schematic) {
        // The board opens over the main window; the timer brings it to the
        // front once the window system has settled.
        if (open_schematic_window()->open_text(path, text)) {
            state_.schematic_front_pending = true;
            state_.front_tick_count = 0;
        }
        return;
    }
}

void Application::main_timer_ticked() {
    if (!state_.schematic_front_pending && !state_.household_front_pending) return;
    // The second tick after the board was opened from the command line.
    if (++state_.front_tick_count < 2) return;
    if (state_.schematic_front_pending) {
        state_.schematic_front_pending = false;
        if (schematic_window_) bring_to_front(schematic_window_.data());
    } else {
        state_.household_front_pending = false;
        if (household_window_) bring_to_front(household_window_.data());
    }
}

std::optional<std::string> Application::read_experiment_text(const std::string& path, std::string& message) const {
    return files_->read_text(path, message);
}

void Application::load_lab(const std::string& path, const std::string& text) {
    workbench().reset_lab();
    state_.apparatus.undo.clear();
    parse_lab_text(text, state_.apparatus);
    files_->remember(path);
    workbench().settle_loaded_lab();
    state_.apparatus.modified = false;  // as saved
}

// ---- file commands -----------------------------------------------------------------

bool Application::may_discard_lab() { return files_->may_discard(window_.get()); }

bool Application::may_end_program() {
    if (schematic_window_ && !schematic_window_->may_discard_board()) return false;
    if (household_window_ && !household_window_->may_discard_board()) return false;
    return may_discard_lab();
}

void Application::program_ending() {
    // Each workbench with unsaved work was asked once, by may_end_program.
    // The boards close now without asking again: the quit that follows
    // closes every window still open, and a question it asked could only be
    // answered by keeping a board while the main window was already gone.
    if (schematic_window_) schematic_window_->shell().close_unasked();
    if (household_window_) household_window_->shell().close_unasked();
}

void Application::new_lab() {
    if (!may_discard_lab()) return;
    ApparatusWindow& w = *window_;
    workbench().reset_lab();
    state_.apparatus.undo.clear();
    state_.apparatus.file_name.clear();
    w.reset_apparatus_tool_state();
}

bool Application::open_lab_file() {
    if (!may_discard_lab()) return false;
    const std::optional<std::string> path = files_->ask_open_path(window_.get());
    return path && open_lab_file_at(*path);
}

bool Application::open_lab_file_at(const std::string& path) {
    const std::optional<std::string> text = files_->read_lab_text(window_.get(), path);
    if (!text) return false;
    load_lab(path, *text);
    return true;
}

bool Application::save_lab_file() { return files_->save(window_.get()); }

bool Application::save_lab_file_at(const std::string& path) { return files_->save_at(window_.get(), path); }

void Application::undo() { workbench().undo(); }

void Application::exit() { window_->close(); }

QWidget* Application::message_owner() const {
    // Help and settings are asked for from every workbench window: their
    // messages belong to the window the user is working in.
    if (QWidget* active = QApplication::activeWindow()) return active;
    return window_.get();
}

// The simplified diagram of the apparatus lab: toolbar button 7 opens its
// window, or brings the open one to the front and builds it again.
void Application::open_diagram() { diagram().open_from(LabType::Apparatus); }

DiagramController& Application::diagram() {
    if (!diagram_) {
        DiagramHost& host = *this;
        diagram_ = std::make_unique<DiagramController>(state_, host);
    }
    return *diagram_;
}

QWidget* Application::main_window() { return window_.get(); }

QWidget* Application::owner_of(LabType lab) {
    if (lab == LabType::Schematic && schematic_window_) return schematic_window_.data();
    return window_.get();
}

QRect Application::work_area_of(LabType lab) {
    if (lab == LabType::Schematic && schematic_window_) {
        const QWidget* area = schematic_window_->work_area();
        return QRect(area->mapToGlobal(QPoint(0, 0)), area->size());
    }
    return window_->work_area_on_screen();
}

void Application::save_picture(QWidget* parent, const BandedImage& picture, LabType lab) {
    export_banded_workbench_picture(parent, picture, lab);
}

void Application::focus_workbench(LabType lab) {
    if (lab == LabType::Apparatus) window_->focus_work_area();
    if (lab == LabType::Schematic && schematic_window_) schematic_window_->work_area()->setFocus();
}

void Application::rebuild_open_diagram() {
    if (diagram_) diagram_->rebuild_open_diagram();
}

// The main window's button 8: the board's window opens, or comes to the
// front with its board as it was left.
void Application::open_schematic_board() { bring_to_front(open_schematic_window()); }

SchematicWindow* Application::open_schematic_window() {
    if (!schematic_window_) {
        SchematicWindowPictures pics;
        pics.colour_bar = pictures().colour_bar_bitmap;
        pics.select_hand = lab_cursor(LabCursor::Select);
        pics.colour_brush = lab_cursor(LabCursor::ColourBrush);
        pics.eraser = lab_cursor(LabCursor::Delete);
        schematic_window_ = new SchematicWindow(state_, settings_, *this, pics);
        schematic_window_->show();
    } else if (schematic_window_->isMinimized()) {
        schematic_window_->showNormal();
    }
    return schematic_window_.data();
}

SchematicWindow* Application::schematic_window() { return schematic_window_.data(); }

void Application::schematic_window_closing() {
    // A diagram of the board stays open after it: it says the board has gone
    // at its next build.
    if (diagram_ && schematic_window_) diagram_->owner_closing(schematic_window_.data());
}

void Application::show_main_window() { window_->bring_to_front(); }

// The board's button 7: the simplified diagram of the board (refused, and an
// open diagram closed, while the board holds more than one source).
void Application::open_schematic_diagram() { diagram().open_from(LabType::Schematic); }

void Application::open_household_lab() { bring_to_front(open_household_window()); }

// ---- the household window ---------------------------------------------------------------

HouseholdWindow* Application::open_household_window() {
    if (household_window_ && !household_window_->closing()) {
        // A minimised window comes back as it was before.
        if (household_window_->isMinimized())
            household_window_->setWindowState(household_window_->windowState() & ~Qt::WindowMinimized);
        return household_window_;
    }
    auto* w = new HouseholdWindow(state_, settings_, this);
    w->set_colour_bar_bitmap(pictures().colour_bar_bitmap);
    household_window_ = w;
    w->showMaximized();
    return w;
}

void Application::open_household_from_command_line(const std::string& path, const std::string& text) {
    const ExperimentFiles files(state_.household, [this] { return cipher_key(); });
    if (files.refusal_of_text(text)) {
        // Refused as the household lab's Open refuses it, saying what the file holds.
        window_->showMaximized();
        files.read_lab_text(window_.get(), path);
        return;
    }
    // The main window stays minimised; the household window opens with the
    // board analysed, the select tool and one snapshot, and the timer brings
    // it to the front.
    window_->showMinimized();
    HouseholdWindow* w = open_household_window();
    w->workbench().load_board(text);
    state_.household.current_folder = folder_of(path);
    state_.household.file_name = file_name_of(path);
    state_.household_front_pending = true;
    state_.front_tick_count = 0;
}

void Application::household_window_closing() { household_window_ = nullptr; }

void Application::export_picture() {
    export_workbench_picture(window_.get(), window_->front_image(), LabType::Apparatus);
}

void Application::open_help() {
    std::string error;
    const std::string path = ensure_help_file(help_folder(), &error);
    if (path.empty()) {
        message_box(message_owner(), "提示：", error, BoxIcon::Warning);
        return;
    }
    if (!open_document(path))
        message_box(message_owner(), "提示：", "没有找到能打开帮助文件的程序。帮助文件在：\n" + path, BoxIcon::Warning);
}

void Application::show_about() {
    message_box(message_owner(), "关于 Veltrane 电学实验室",
                "Veltrane 电学实验室  版本 " + std::string(VELTRANE_VERSION) +
                    "\n\n供物理课使用的虚拟电学实验室：\n"
                    "实物实验室、电路图手绘板、家庭电路实验室，\n以及由电路自动生成的简化电路图。",
                BoxIcon::Information);
}

}  // namespace vt
