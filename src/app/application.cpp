#include "app/application.h"

#include <QApplication>
#include <QImage>

#include "analysis/apparatus_analysis.h"
#include "app/help_file.h"
#include "apparatus/art/pictures.h"
#include "apparatus/canvas/window_binding.h"
#include "apparatus/render/apparatus_rendering.h"
#include "apparatus/window/box_pictures.h"
#include "apparatus/window/main_window.h"
#include "core/records.h"
#include "core/experiment_file.h"
#include "core/image_export.h"
#include "app/startup_settings.h"
#include "core/lab_text.h"
#include "core/text.h"
#include "core/undo.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string file_name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string decipher_message(DecipherError e) {
    switch (e) {
        case DecipherError::NotExperimentFile: return "这不是电路实验文件。";
        case DecipherError::Truncated: return "文件不完整，可能在复制或下载时被截断。";
        case DecipherError::WrongKeyOrDamaged: return "文件已损坏，或是用另一个密钥保存的。";
        case DecipherError::NotText: return "文件内容无法识别。";
        case DecipherError::BadKey: return "设置中的文件密钥无效。";
        case DecipherError::None: break;
    }
    return "文件无法读取。";
}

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
    window_ = std::make_unique<ApparatusWindow>(state_);
    wire_window();
    compose_apparatus_lab();
}

Application::~Application() {
    rendering_.reset();
    set_modal_box_flag(nullptr);
}

void Application::compose_apparatus_lab() {
    ApparatusWindow& w = *window_;
    ApparatusCanvasServices services;
    services.destroy_instrument_window = [this](InstrumentWindow which) {
        if (which == InstrumentWindow::Dial1) rendering_->dials().close(1);
        if (which == InstrumentWindow::Dial2) rendering_->dials().close(2);
    };
    canvas_ = new ApparatusCanvasBinding(w, services);
    rendering_ = std::make_unique<ApparatusRendering>(w, canvas_->gesture(), pictures());
    w.hooks.analyse = [this] { analyse_apparatus_circuit(state_.apparatus); };
    w.hooks.set_meter_zeroing_mode = [this](int mode) { rendering_->dials().set_meter_zeroing_mode(mode); };
    w.hooks.cursor_for_tool = [](Tool tool) {
        switch (tool.id) {
            case ToolId::Select: return lab_cursor(LabCursor::Select);
            case ToolId::Wire: return lab_cursor(LabCursor::Wire);
            case ToolId::Delete: return lab_cursor(LabCursor::Delete);
            case ToolId::Colour: return lab_cursor(LabCursor::ColourBrush);
            case ToolId::Eyedropper: return lab_cursor(LabCursor::Eyedropper);
            case ToolId::Annotation: return QCursor(Qt::IBeamCursor);
            case ToolId::Arrow:
            case ToolId::Pen: return QCursor(Qt::CrossCursor);
            case ToolId::Place: break;
        }
        return lab_cursor(LabCursor::Place);
    };
}

void Application::reopen_instrument_windows(const UndoRecord& record) {
    ApparatusLab& lab = state_.apparatus;
    DialWindows& dials = rendering_->dials();
    const char* keys[2] = {UNDO_DIAL_METER_1, UNDO_DIAL_METER_2};
    for (int k = 1; k <= 2; ++k) {
        const std::string name = record.get(keys[k - 1]);
        // A window whose meter is no longer on the lab stays closed.
        if (name.empty() || find_record_by_name(lab.components, name) == 0) continue;
        lab.dial_windows[static_cast<std::size_t>(k - 1)].meter_name = name;
        dials.load(k);
        dials.draw_enlarged_meter_dial(k);
    }
    const int last = record.get_int(UNDO_LAST_DIAL_WINDOW);
    if ((last == 1 || last == 2) && lab.dial_windows[static_cast<std::size_t>(last - 1)].open == 1)
        lab.last_dial_window = last;
}

void Application::wire_window() {
    ApparatusWindow& w = *window_;
    w.hooks.write_setting = [this](const std::string& key, const std::string& value) {
        settings_.write(key, value);
    };
    w.hooks.push_undo_snapshot = [this] { push_undo_snapshot(); };
    w.commands.new_lab = [this] { new_lab(); };
    w.commands.open_file = [this] { open_lab_file(); };
    w.commands.save_file = [this] { save_lab_file(); };
    w.commands.undo = [this] { undo(); };
    w.commands.export_picture = [this] { export_picture(); };
    w.commands.help = [this] { open_help(); };
    w.commands.about = [this] { show_about(); };
    w.commands.exit = [this] { window_->close(); };
}

void Application::push_undo_snapshot() { push_apparatus_undo_snapshot(state_.apparatus, state_.display); }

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
    w.reset_apparatus_tool_state();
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
}

std::optional<std::string> Application::read_experiment_text(const std::string& path, std::string& message) const {
    std::string error;
    const std::optional<Bytes> bytes = read_file(path, &error);
    if (!bytes) {
        message = "文件无法读取。";
        return std::nullopt;
    }
    DecipherError reason = DecipherError::None;
    std::optional<std::string> text = decipher_experiment(*bytes, cipher_key(), &reason);
    if (!text) message = decipher_message(reason);
    return text;
}

void Application::load_lab(const std::string& path, const std::string& text) {
    ApparatusWindow& w = *window_;
    w.reset_apparatus_lab();
    state_.apparatus.undo.clear();
    parse_lab_text(text, state_.apparatus);
    state_.apparatus.current_folder = folder_of(path);
    state_.apparatus.file_name = file_name_of(path);
    w.analyse();
    w.reset_apparatus_tool_to_select();
    if (state_.apparatus.selected > 0)
        w.show_component_in_settings_panel(state_.apparatus.selected);
    push_undo_snapshot();
}

// ---- file commands -----------------------------------------------------------------

void Application::new_lab() {
    ApparatusWindow& w = *window_;
    w.reset_apparatus_lab();
    state_.apparatus.undo.clear();
    state_.apparatus.file_name.clear();
    w.reset_apparatus_tool_state();
}

bool Application::open_lab_file() {
    const std::optional<std::string> path =
        open_file_dialog(window_.get(), OPEN_LAB_TITLE, LAB_FILE_FILTER, state_.apparatus.current_folder);
    if (!path) return false;
    return open_lab_file_at(*path);
}

bool Application::open_lab_file_at(const std::string& path) {
    ApparatusWindow& w = *window_;
    std::string message;
    const std::optional<std::string> text = read_experiment_text(path, message);
    ApparatusLab probe;
    if (text && !parse_lab_text(*text, probe)) message = "文件内容不是实物实验。";
    if (!text || !message.empty()) {
        message_box(&w, "提示：", "无法打开实验文件“" + file_name_of(path) + "”：" + message, BoxIcon::Warning);
        return false;
    }
    load_lab(path, *text);
    return true;
}

bool Application::save_lab_file() {
    std::string suggested = state_.apparatus.file_name;
    const std::optional<std::string> path = save_file_dialog(window_.get(), SAVE_LAB_TITLE, LAB_FILE_FILTER,
                                                             state_.apparatus.current_folder, suggested);
    if (!path) return false;
    return save_lab_file_at(*path);
}

bool Application::save_lab_file_at(const std::string& path) {
    ApparatusWindow& w = *window_;
    const std::optional<Bytes> bytes = encipher_experiment(write_lab_text(state_.apparatus), cipher_key());
    std::string error;
    if (!bytes || !save_file_atomically(path, *bytes, &error)) {
        message_box(&w, "提示：",
                    "保存失败，实验没有保存到“" + path + "”。" + (error.empty() ? "" : "\n" + error),
                    BoxIcon::Error);
        return false;
    }
    state_.apparatus.current_folder = folder_of(path);
    state_.apparatus.file_name = file_name_of(path);
    return true;
}

void Application::undo() {
    ApparatusWindow& w = *window_;
    w.reset_apparatus_lab();  // also empties the panel and shows the empty lab
    const std::optional<UndoRecord> record = undo_step(state_.apparatus);
    if (!record) return;  // the history is used up: the lab stays empty
    state_.display.burnt_lamp_unchanged = record->get_int(UNDO_BURNT_LAMP_UNCHANGED) != 0 ? 1 : 0;
    w.set_meter_zeroing_mode(record->get_int(UNDO_MANUAL_ZEROING) != 0 ? 1 : 0);
    w.sync_controls_with_state();
    reopen_instrument_windows(*record);
    w.analyse();
    if (state_.apparatus.selected > 0)
        w.show_component_in_settings_panel(state_.apparatus.selected);
    else
        w.clear_settings_panel();
}

void Application::export_picture() {
    ApparatusWindow& w = *window_;
    const std::optional<std::string> path =
        save_file_dialog(&w, EXPORT_PICTURE_TITLE, PICTURE_FILE_FILTER, desktop_folder());
    if (!path) return;
    const QImage image = w.front_image().convertToFormat(QImage::Format_RGB32);
    RgbImage rgb{image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
    std::string error;
    if (choose_export_format(*path) == ImageFormat::Unknown) {
        message_box(&w, "提示：", "图片文件名的扩展名应是 jpg、bmp 或 gif，图片没有保存。", BoxIcon::Warning);
        return;
    }
    if (!export_image_file(*path, rgb, LabType::Apparatus, &error)) {
        message_box(&w, "提示：", "图片保存失败：" + error, BoxIcon::Error);
        return;
    }
    if (message_box(&w, "提示：", "图片已保存为“" + *path + "”。\n现在打开这张图片吗？", BoxIcon::Question,
                    BoxButtons::YesNo) == BoxAnswer::Yes) {
        if (!open_document(*path))
            message_box(&w, "提示：", "没有找到能打开这张图片的程序。", BoxIcon::Warning);
    }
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
