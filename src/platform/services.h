// Services the workbenches expect of the window system: message boxes, file
// dialogs, timers, a millisecond clock, random numbers, the looping bell
// sound, opening documents, special folders and fonts.
//
// Message boxes, file dialogs, random numbers and opening documents can be
// answered by a hook instead, so that headless tests drive every path
// without showing anything.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QObject;
class QTimer;
class QWidget;

namespace vt {

// ---- message boxes ----------------------------------------------------------

// None: the box shows its text without an icon.
enum class BoxIcon { None, Information, Warning, Error, Question };
// SaveDiscardCancel: "保存" answers Yes, "不保存" No, "取消" Cancel.
enum class BoxButtons { Ok, OkCancel, YesNo, YesNoCancel, SaveDiscardCancel };
enum class BoxAnswer { Ok, Cancel, Yes, No };

struct MessageBoxRequest {
    std::string title;
    std::string text;
    BoxIcon icon = BoxIcon::Information;
    BoxButtons buttons = BoxButtons::Ok;
    // The window the box belongs to (it stays above it), or null.
    const QWidget* parent = nullptr;
};

// The flag (AppState::modal_box_open) that is set while a message box is
// shown and cleared again when it has been closed. Null: no flag is kept.
void set_modal_box_flag(bool* flag);

// Shows a modal message box and returns the button chosen. Closing the box
// by its frame or Escape answers Cancel, or No when there is no Cancel.
BoxAnswer message_box(QWidget* parent, const std::string& title, const std::string& text,
                      BoxIcon icon = BoxIcon::Information, BoxButtons buttons = BoxButtons::Ok);

// While set, message_box shows nothing and returns what the hook answers
// (the modal flag is still 1 during the call). An empty hook restores real boxes.
using MessageBoxHook = std::function<BoxAnswer(const MessageBoxRequest&)>;
void set_message_box_hook(MessageBoxHook hook);

// ---- file dialogs -----------------------------------------------------------

struct FileDialogRequest {
    bool save = false;
    std::string title;
    std::string filter;     // the program's form: "描述|*.a;*.b|描述2|*.c"
    std::string folder;     // start folder, may be empty
    std::string file_name;  // suggested name (save), may be empty
};

// "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif" -> "图片文件(JPG、BMP、GIF) (*.jpg *.bmp *.gif)";
// a description that already ends with its patterns keeps them alone:
// "电路图文件(*.aip)|*.aip" -> "电路图文件(*.aip)". Several description|patterns
// pairs become ";;"-separated Qt filters.
QString qt_file_filter(const std::string& filter);

// The chosen path (UTF-8), or nullopt when cancelled. The save dialog asks
// before overwriting and adds the filter's first extension to a name typed
// without one.
std::optional<std::string> open_file_dialog(QWidget* parent, const std::string& title,
                                            const std::string& filter,
                                            const std::string& folder = {});
std::optional<std::string> save_file_dialog(QWidget* parent, const std::string& title,
                                            const std::string& filter,
                                            const std::string& folder = {},
                                            const std::string& file_name = {});

using FileDialogHook = std::function<std::optional<std::string>(const FileDialogRequest&)>;
void set_file_dialog_hook(FileDialogHook hook);

// ---- timers -----------------------------------------------------------------

// A repeating timer calling a function on the program's thread.
class Timer {
public:
    Timer();
    explicit Timer(std::function<void()> on_tick);
    ~Timer();
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    void set_callback(std::function<void()> on_tick);
    void start(int interval_ms);
    void stop();
    bool active() const;
    int interval() const;

    // Calls the function once after the delay; with a context object, not
    // after that object is gone.
    static void single_shot(int delay_ms, std::function<void()> fn);
    static void single_shot(int delay_ms, QObject* context, std::function<void()> fn);

private:
    std::unique_ptr<QTimer> timer_;
    std::function<void()> on_tick_;
};

// Milliseconds of a monotonic clock (time since boot); only differences matter.
std::int64_t uptime_ms();

// A whole number in [low, high], every value equally likely (the bounds may
// come in either order).
int random_int(int low, int high);
// While set, random_int returns what the hook gives for (low, high) in order.
void set_random_hook(std::function<int(int, int)> hook);

// ---- sound ------------------------------------------------------------------

// A sound held in memory (WAV bytes) that plays in a loop until stopped.
// Without an audio device, or with bytes that cannot be played, it stays
// silent and reports nothing; playing() still tells what was asked.
class LoopingSound {
public:
    LoopingSound();
    explicit LoopingSound(QByteArray wav_bytes);
    ~LoopingSound();
    LoopingSound(const LoopingSound&) = delete;
    LoopingSound& operator=(const LoopingSound&) = delete;

    void set_sound(QByteArray wav_bytes);
    void play();
    void stop();
    bool playing() const { return playing_; }

private:
    struct Device;
    std::unique_ptr<Device> device_;
    QByteArray bytes_;
    bool playing_ = false;
    bool unavailable_ = false;
};

// ---- documents, folders, fonts ----------------------------------------------

// Opens a file with the program the desktop associates with it; false when
// that failed.
bool open_document(const std::string& path);
// While set, open_document calls the hook instead.
void set_open_document_hook(std::function<bool(const std::string&)> hook);

// The user's desktop folder (the home folder when there is none).
std::string desktop_folder();
// Veltrane's folder for its settings: "veltrane" in the user's configuration
// folder (~/.config/veltrane). Not created here.
std::string application_data_folder();
// The folder of the running program ("" before the application object exists).
std::string program_folder();

// Maps the faces the program asks for ("宋体", "SimSun", "华文中宋", "Arial")
// to installed faces with the metrics its layouts were made with. Call once
// after the application object is created.
void install_font_substitutions();
// The installed font families, sorted.
std::vector<std::string> installed_font_families();

}  // namespace vt
