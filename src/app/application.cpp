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
#include "workbench/file_commands.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

}  // namespace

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
    files_ = std::make_unique<ExperimentFiles>(state_.apparatus, [this] { return cipher_key(); });
    window_ = std::make_unique<ApparatusWindow>(state_, settings_);
    workbench_ = std::make_unique<ApparatusWorkbench>(state_, *window_, settings_, pictures());
    window_->attach(*workbench_, *this);
    // The board window opened from the command line comes to the front on
    // the timer's second tick. The board windows are not part of the
    // program yet, so there is nothing to bring forward.
    workbench_->set_board_hand_over([](LabType) {});
}

Application::~Application() {
    diagram_.reset();
    // The window stops calling the workbench before the workbench goes.
    window_->detach();
    workbench_.reset();
    window_.reset();
    set_modal_box_flag(nullptr);
}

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
    w.set_component_box_pictures(component_box_pictures(pics));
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
    if (choice == CommandLineChoice::Other) {
        w.showMinimized();
        return;
    }
    const std::string& path = arguments.front();
    std::string message;
    const std::optional<std::string> text = read_experiment_text(path, message);
    if (choice == CommandLineChoice::Apparatus) {
        w.showMaximized();
        if (!text) {
            message_box(&w, "提示：", "无法打开实验文件“" + path + "”：" + message, BoxIcon::Warning);
            return;
        }
        ApparatusLab probe;
        if (!parse_lab_text(*text, probe)) {
            message_box(&w, "提示：", "无法打开实验文件“" + path + "”：文件内容不是实物实验。", BoxIcon::Warning);
            return;
        }
        load_lab(path, *text);
        return;
    }
    if (!text) {
        w.showMaximized();
        message_box(&w, "提示：", "无法打开实验文件“" + path + "”：" + message, BoxIcon::Warning);
        return;
    }
    open_board_from_command_line(choice == CommandLineChoice::Schematic ? LabType::Schematic : LabType::Household,
                                 *text);
}

void Application::open_board_from_command_line(LabType lab, const std::string&) {
    // The board windows are not part of the program yet: say so plainly and
    // leave the apparatus lab ready to use.
    ApparatusWindow& w = *window_;
    w.showMaximized();
    const char* name = lab == LabType::Schematic ? "电路图手绘板" : "家庭电路实验室";
    message_box(&w, "提示：", std::string("这个文件要在") + name + "中打开，" + name + "窗口尚未提供。",
                BoxIcon::Information);
    // The timer hands the focus to the board's window on its second tick.
    (lab == LabType::Schematic ? state_.schematic_front_pending : state_.household_front_pending) = 1;
}

std::optional<std::string> Application::read_experiment_text(const std::string& path, std::string& message) const {
    return files_->read_text(path, message);
}

void Application::load_lab(const std::string& path, const std::string& text) {
    workbench_->reset_lab();
    state_.apparatus.undo.clear();
    parse_lab_text(text, state_.apparatus);
    files_->remember(path);
    workbench_->settle_loaded_lab();
}

// ---- file commands -----------------------------------------------------------------

void Application::new_lab() {
    ApparatusWindow& w = *window_;
    workbench_->reset_lab();
    state_.apparatus.undo.clear();
    state_.apparatus.file_name.clear();
    w.reset_apparatus_tool_state();
}

bool Application::open_lab_file() {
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

void Application::undo() {
    workbench_->reset_lab();  // also empties the panel and shows the empty lab
    const std::optional<UndoRecord> record = undo_step(state_.apparatus);
    if (!record) return;  // the history is used up: the lab stays empty
    workbench_->restore_after_undo(*record);
}

void Application::exit() { window_->close(); }

// The simplified diagram of the apparatus lab: toolbar button 7 opens its
// window, or brings the open one to the front and builds it again.
void Application::open_diagram() {
    if (!diagram_) {
        DiagramHost host;
        host.parent = window_.get();
        host.export_picture = export_workbench_picture;
        host.focus_workbench = [this](LabType lab) {
            if (lab == LabType::Apparatus) window_->focus_work_area();
        };
        diagram_ = std::make_unique<DiagramController>(state_, std::move(host));
    }
    diagram_->open_from(LabType::Apparatus);
}

void Application::rebuild_open_diagram() {
    if (diagram_) diagram_->rebuild_open_diagram();
}

// The other windows join the program in later versions; until then each
// button says so plainly.
void Application::open_schematic_board() {
    message_box(window_.get(), "提示：", "电路图手绘板窗口尚未提供。", BoxIcon::Information);
}

void Application::open_household_lab() {
    message_box(window_.get(), "提示：", "家庭电路实验室窗口尚未提供。", BoxIcon::Information);
}

void Application::export_picture() {
    export_workbench_picture(window_.get(), window_->front_image(), LabType::Apparatus);
}

void Application::open_help() {
    std::string error;
    const std::string path = ensure_help_file(help_folder(), &error);
    if (path.empty()) {
        message_box(window_.get(), "提示：", error, BoxIcon::Warning);
        return;
    }
    if (!open_document(path))
        message_box(window_.get(), "提示：", "没有找到能打开帮助文件的程序。帮助文件在：\n" + path, BoxIcon::Warning);
}

void Application::show_about() {
    message_box(window_.get(), "关于 Veltrane 电学实验室",
                "Veltrane 电学实验室  版本 " + std::string(VELTRANE_VERSION) +
                    "\n\n供物理课使用的虚拟电学实验室：\n"
                    "实物实验室、电路图手绘板、家庭电路实验室，\n以及由电路自动生成的简化电路图。",
                BoxIcon::Information);
}

}  // namespace vt
