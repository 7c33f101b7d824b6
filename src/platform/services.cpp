/*
 * Puts the program's contact with Qt and the desktop behind plain C++ calls. These cover message
 * boxes with fixed Chinese button texts, file dialogs built from "description|patterns" filter
 * strings, timers, random numbers, opening documents, standard folders and font names. Boxes,
 * dialogs, random numbers and document opening each ask a hook first, and once a hook is set Qt is
 * not asked for that service at all. Message boxes also raise a flag supplied by the caller while
 * they are open. The sound module is looked for at most once, by the first call to `sound_module`,
 * which `LoopingSound::play` makes on its first sound; the result, found or not, is kept.
 */
#include "platform/services.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>
#include <QUrl>

#include <chrono>

#include "platform/qt_text.h"
#include "platform/sound_loader.h"

namespace vt {

namespace {

// Null until set_modal_box_flag supplies a flag. With no flag, boxes are shown without marking
// anything.
bool* g_modal_flag = nullptr;
MessageBoxHook g_box_hook;
FileDialogHook g_dialog_hook;
std::function<int(int, int)> g_random_hook;
std::function<bool(const std::string&)> g_open_hook;

// Sets the flag while a box is shown and puts back what it was, so a box
// opened from inside another leaves the flag set for the outer one.
class ModalFlagGuard {
public:
    // The flag pointer is captured here, so changing it with set_modal_box_flag while a box is
    // open does not redirect the restore. Traced: an outer box saves false and sets true, and an
    // inner box saves true; closing the inner box restores true, and closing the outer box
    // restores false.
    ModalFlagGuard() : flag_(g_modal_flag), previous_(flag_ && *flag_) {
        if (flag_) *flag_ = true;
    }
    ~ModalFlagGuard() {
        if (flag_) *flag_ = previous_;
    }
    ModalFlagGuard(const ModalFlagGuard&) = delete;
    ModalFlagGuard& operator=(const ModalFlagGuard&) = delete;

private:
    bool* flag_;
    bool previous_;
};

std::string trimmed(const std::string& s) {
    // Only spaces and tabs are trimmed. A string made of nothing else gives an empty result.
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

std::vector<std::string> split(const std::string& s, char sep) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    // The result always has at least one part: "" gives one empty part, and "a|b|" gives "a", "b",
    // "".
    while (true) {
        const auto pos = s.find(sep, start);
        parts.push_back(s.substr(start, pos == std::string::npos ? std::string::npos : pos - start));
        if (pos == std::string::npos) break;
        start = pos + 1;
    }
    return parts;
}

// The non-empty patterns of a ";"-separated list, as Qt texts.
QStringList patterns_of(const std::string& list) {
    QStringList patterns;
    for (const std::string& p : split(list, ';')) {
        const std::string t = trimmed(p);
        if (!t.empty()) patterns << to_qstring(t);
    }
    return patterns;
}

// The extension of the first pattern of the filter ("*.aij" -> "aij").
QString first_extension(const std::string& filter) {
    const std::vector<std::string> parts = split(filter, '|');
    if (parts.size() < 2) return {};
    // split always yields at least one part, so front() exists even for an empty pattern list.
    // "Circuit|*.aip;*.bak" gives "aip". "*.*" leaves "*", which is refused as a wildcard, so no
    // default suffix is set.
    const std::string first = trimmed(split(parts[1], ';').front());
    const auto dot = first.rfind('.');
    if (dot == std::string::npos) return {};
    const std::string ext = first.substr(dot + 1);
    if (ext.empty() || ext.find_first_of("*?") != std::string::npos) return {};
    return to_qstring(ext);
}

std::optional<std::string> run_file_dialog(QWidget* parent, const FileDialogRequest& request) {
    // A hook takes the whole request, and no Qt dialog is made.
    if (g_dialog_hook) return g_dialog_hook(request);
    QFileDialog dialog(parent, to_qstring(request.title), to_qstring(request.folder),
                       qt_file_filter(request.filter));
    if (request.save) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        // QFileDialog adds this suffix to a typed name that has none. An empty suffix adds
        // nothing.
        dialog.setDefaultSuffix(first_extension(request.filter));
        if (!request.file_name.empty()) dialog.selectFile(to_qstring(request.file_name));
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    // A cancelled dialog, or one accepted with no file, gives no path.
    if (files.isEmpty() || files.front().isEmpty()) return std::nullopt;
    return to_std_string(files.front());
}

}  // namespace

// ---- message boxes ----------------------------------------------------------

void set_modal_box_flag(bool* flag) { g_modal_flag = flag; }

void set_message_box_hook(MessageBoxHook hook) { g_box_hook = std::move(hook); }

BoxAnswer message_box(QWidget* parent, const std::string& title, const std::string& text,
                      BoxIcon icon, BoxButtons buttons) {
    // The flag is raised before the hook is asked, so a hooked box marks it too.
    ModalFlagGuard guard;
    if (g_box_hook) return g_box_hook(MessageBoxRequest{title, text, icon, buttons, parent});

    QMessageBox box(parent);
    box.setWindowTitle(to_qstring(title));
    box.setText(to_qstring(text));
    switch (icon) {
    case BoxIcon::None: box.setIcon(QMessageBox::NoIcon); break;
    case BoxIcon::Information: box.setIcon(QMessageBox::Information); break;
    case BoxIcon::Warning: box.setIcon(QMessageBox::Warning); break;
    case BoxIcon::Error: box.setIcon(QMessageBox::Critical); break;
    case BoxIcon::Question: box.setIcon(QMessageBox::Question); break;
    }
    QMessageBox::StandardButtons set;
    QMessageBox::StandardButton first = QMessageBox::Ok;
    switch (buttons) {
    case BoxButtons::Ok: set = QMessageBox::Ok; break;
    case BoxButtons::OkCancel: set = QMessageBox::Ok | QMessageBox::Cancel; break;
    case BoxButtons::YesNo: set = QMessageBox::Yes | QMessageBox::No; first = QMessageBox::Yes; break;
    case BoxButtons::YesNoCancel:
    // Both sets show Yes, No and Cancel with Yes as the default. For SaveDiscardCancel the labels
    // change below, so Save answers Yes and Discard answers No.
    case BoxButtons::SaveDiscardCancel:
        set = QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        first = QMessageBox::Yes;
        break;
    }
    box.setStandardButtons(set);
    box.setDefaultButton(first);
    // The program's own button texts, whatever language Qt runs in.
    if (auto* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("确定"));
    if (auto* b = box.button(QMessageBox::Cancel)) b->setText(QStringLiteral("取消"));
    if (auto* b = box.button(QMessageBox::Yes)) b->setText(QStringLiteral("是"));
    if (auto* b = box.button(QMessageBox::No)) b->setText(QStringLiteral("否"));
    if (buttons == BoxButtons::SaveDiscardCancel) {
        box.button(QMessageBox::Yes)->setText(QStringLiteral("保存"));
        box.button(QMessageBox::No)->setText(QStringLiteral("不保存"));
    }
    if (buttons == BoxButtons::YesNo) box.setEscapeButton(QMessageBox::No);
    box.exec();
    QAbstractButton* clicked = box.clickedButton();
    // A box closed without any button clicked gets the refusing answer: No for YesNo and Cancel
    // for every other set, Ok-only included. A click on Cancel reaches the same return at the end.
    if (!clicked) return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
    switch (box.standardButton(clicked)) {
    case QMessageBox::Ok: return BoxAnswer::Ok;
    case QMessageBox::Yes: return BoxAnswer::Yes;
    case QMessageBox::No: return BoxAnswer::No;
    default: break;
    }
    return buttons == BoxButtons::YesNo ? BoxAnswer::No : BoxAnswer::Cancel;
}

// ---- file dialogs -----------------------------------------------------------

QString qt_file_filter(const std::string& filter) {
    const std::vector<std::string> parts = split(filter, '|');
    QStringList filters;
    // Parts come in description, patterns pairs, and an unpaired last description is ignored.
    // "Text|*.txt" gives "Text (*.txt)", an empty pattern list gives "*", and entries are joined
    // with ";;", the separator Qt reads.
    for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = patterns_of(parts[i + 1]);
        if (patterns.isEmpty()) patterns << QStringLiteral("*");
        QString description = to_qstring(trimmed(parts[i]));
        // A description that already ends with its patterns in brackets
        // ("电路图文件(*.aip)") shows them once: Qt reads them from there.
        const qsizetype open = description.lastIndexOf(u'(');
        // With "Circuit(*.aip)" and the patterns "*.aip", the bracketed text splits into the same
        // list, so the entry stays "Circuit(*.aip)" rather than becoming "Circuit(*.aip) (*.aip)".
        // The lists must match in the same order.
        if (open >= 0 && description.endsWith(u')') &&
            description.mid(open + 1, description.size() - open - 2)
                    .split(QRegularExpression(QStringLiteral("[; ]")), Qt::SkipEmptyParts) == patterns) {
            filters << description.left(open) + QStringLiteral("(") + patterns.join(u' ') + QStringLiteral(")");
            continue;
        }
        filters << description + QStringLiteral(" (") + patterns.join(u' ') + QStringLiteral(")");
    }
    // This runs only when no pair was found: "*.aip;*.bak" gives "*.aip *.bak". An empty or blank
    // filter gives an empty string.
    if (filters.isEmpty() && !trimmed(filter).empty()) {
        // A bare pattern list without a description.
        return patterns_of(filter).join(u' ');
    }
    return filters.join(QStringLiteral(";;"));
}

void set_file_dialog_hook(FileDialogHook hook) { g_dialog_hook = std::move(hook); }

std::optional<std::string> open_file_dialog(QWidget* parent, const std::string& title,
                                            const std::string& filter, const std::string& folder) {
    return run_file_dialog(parent, FileDialogRequest{false, title, filter, folder, {}});
}

std::optional<std::string> save_file_dialog(QWidget* parent, const std::string& title,
                                            const std::string& filter, const std::string& folder,
                                            const std::string& file_name) {
    return run_file_dialog(parent, FileDialogRequest{true, title, filter, folder, file_name});
}

// ---- timers -----------------------------------------------------------------

Timer::Timer() : timer_(std::make_unique<QTimer>()) {
    // The lambda holds `this`. The connection ends with the QTimer, which `timer_` destroys along
    // with the Timer, so no tick reaches a destroyed Timer. A tick with no callback set does
    // nothing.
    QObject::connect(timer_.get(), &QTimer::timeout, [this] {
        if (on_tick_) on_tick_();
    });
}

Timer::Timer(std::function<void()> on_tick) : Timer() { on_tick_ = std::move(on_tick); }

Timer::~Timer() = default;

void Timer::set_callback(std::function<void()> on_tick) { on_tick_ = std::move(on_tick); }

// A negative interval becomes 0, which Qt fires whenever the event loop has no other events
// waiting. Starting a running timer restarts it with the new interval.
void Timer::start(int interval_ms) { timer_->start(std::max(0, interval_ms)); }

void Timer::stop() { timer_->stop(); }

bool Timer::active() const { return timer_->isActive(); }

int Timer::interval() const { return timer_->interval(); }

void Timer::single_shot(int delay_ms, std::function<void()> fn) {
    QTimer::singleShot(std::max(0, delay_ms), std::move(fn));
}

void Timer::single_shot(int delay_ms, QObject* context, std::function<void()> fn) {
    // If `context` is destroyed before the delay ends, Qt drops the call. Otherwise the call runs
    // in that object's thread.
    QTimer::singleShot(std::max(0, delay_ms), context, std::move(fn));
}

std::int64_t uptime_ms() {
    using namespace std::chrono;
    // The steady clock's epoch is arbitrary, so only differences between two readings mean
    // anything.
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

int random_int(int low, int high) {
    // random_int(5, 1) is read as random_int(1, 5), and a hook receives the ordered pair.
    if (low > high) std::swap(low, high);
    if (g_random_hook) return g_random_hook(low, high);
    // The upper bound of `bounded` is exclusive, hence high + 1. Widening to 64 bits keeps high =
    // INT_MAX from overflowing, so both ends can be returned.
    return static_cast<int>(
        QRandomGenerator::global()->bounded(static_cast<qint64>(low), static_cast<qint64>(high) + 1));
}

void set_random_hook(std::function<int(int, int)> hook) { g_random_hook = std::move(hook); }

// ---- sound ------------------------------------------------------------------

namespace {

// Set once the lookup has run, whether or not a module was found, so a missing module is not
// searched for again.
bool g_sound_module_looked_for = false;
const VeltraneSoundApi* g_sound_module = nullptr;

}  // namespace

QStringList sound_module_files() {
    const QString name = QFileInfo(QStringLiteral(VELTRANE_SOUND_MODULE)).fileName();
    QStringList files;
    // The module is looked for first beside the executable, under the configured file's own name,
    // and then at the configured path itself. Without a QCoreApplication the program folder is
    // unknown, so only the configured path is tried.
    if (QCoreApplication::instance()) files << QDir(QCoreApplication::applicationDirPath()).filePath(name);
    files << QStringLiteral(VELTRANE_SOUND_MODULE);
    files.removeDuplicates();
    return files;
}

const VeltraneSoundApi* load_sound_module(const QStringList& files) {
    for (const QString& file : files) {
        // Only a file named in full: a bare name would send the loader
        // searching its own paths.
        if (!QFileInfo(file).isAbsolute() || !QFileInfo::exists(file)) continue;
        QLibrary library(file);
        // Audio libraries keep threads and callbacks of their own: once
        // loaded, the module stays for the life of the process.
        library.setLoadHints(QLibrary::PreventUnloadHint);
        using Entry = const VeltraneSoundApi* (*)();
        const auto entry = reinterpret_cast<Entry>(library.resolve(VELTRANE_SOUND_API_ENTRY));
        if (!entry) continue;
        const VeltraneSoundApi* api = entry();
        // A module whose version differs, or which lacks any of the four functions, is passed over
        // for the next file. The first complete module wins.
        if (api && api->version == VELTRANE_SOUND_API_VERSION && api->open && api->play && api->stop && api->close)
            return api;
    }
    return nullptr;
}

const VeltraneSoundApi* sound_module() {
    if (!g_sound_module_looked_for) {
        g_sound_module_looked_for = true;
        g_sound_module = load_sound_module(sound_module_files());
    }
    return g_sound_module;
}

bool sound_module_looked_for() { return g_sound_module_looked_for; }

void set_sound_module_for_tests(const VeltraneSoundApi* api) {
    // Marking the lookup as done keeps `sound_module` from ever loading a real module in place of
    // the one given, null included.
    g_sound_module_looked_for = true;
    g_sound_module = api;
}

// A sound of the module, closed with the module's own function.
struct LoopingSound::Device {
    const VeltraneSoundApi* api = nullptr;
    void* sound = nullptr;
    // The handle is closed through the same module that opened it. A Device is made only after
    // `open` has succeeded.
    ~Device() {
        if (sound) api->close(sound);
    }
};

LoopingSound::LoopingSound() = default;

LoopingSound::LoopingSound(QByteArray wav_bytes) : bytes_(std::move(wav_bytes)) {}

LoopingSound::~LoopingSound() = default;

void LoopingSound::set_sound(QByteArray wav_bytes) {
    // Switching sounds keeps the playing state. The old sound is stopped and closed, and the
    // earlier failure is forgotten so the new bytes get their own open. Playback resumes with the
    // new sound if it was on.
    const bool was_playing = playing_;
    stop();
    device_.reset();
    unavailable_ = false;
    bytes_ = std::move(wav_bytes);
    if (was_playing) play();
}

void LoopingSound::play() {
    // playing_ records the request even when nothing can sound (no bytes, no module, or a failed
    // open), so a later set_sound with usable bytes starts it.
    playing_ = true;
    if (unavailable_ || bytes_.isEmpty()) return;
    if (!device_) {
        // The module is loaded here, on the first sound, not at start.
        const VeltraneSoundApi* api = sound_module();
        void* sound = api ? api->open(bytes_.constData(), bytes_.size()) : nullptr;
        if (!sound) {
            // A failed open is remembered, and play does not try again until set_sound supplies
            // new bytes.
            unavailable_ = true;
            return;
        }
        device_ = std::make_unique<Device>();
        device_->api = api;
        device_->sound = sound;
    }
    // A sound that is still loading starts when it has loaded.
    device_->api->play(device_->sound);
}

void LoopingSound::stop() {
    playing_ = false;
    // Without a device, only the recorded state changes.
    if (device_) device_->api->stop(device_->sound);
}

// ---- documents, folders, fonts ----------------------------------------------

bool open_document(const std::string& path) {
    if (g_open_hook) return g_open_hook(path);
    return QDesktopServices::openUrl(QUrl::fromLocalFile(to_qstring(path)));
}

void set_open_document_hook(std::function<bool(const std::string&)> hook) {
    g_open_hook = std::move(hook);
}

std::string desktop_folder() {
    // The desktop folder where there is one, else the pictures folder, else
    // home: a folder that does not exist would become the file's name.
    for (const auto where : {QStandardPaths::DesktopLocation, QStandardPaths::PicturesLocation}) {
        const QString dir = QStandardPaths::writableLocation(where);
        // Qt reports the home folder as the desktop on systems that have none, so a location equal
        // to home is passed over in favour of the next one.
        if (!dir.isEmpty() && QDir(dir).exists() && dir != QDir::homePath()) return to_std_string(dir);
    }
    return to_std_string(QDir::homePath());
}

std::string application_data_folder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
    // An empty config location falls back to ~/.config. Only a path is built, and the folder is
    // not created here.
    if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".config"));
    return to_std_string(QDir(base).filePath(QStringLiteral("veltrane")));
}

std::string program_folder() {
    // Without a QCoreApplication there is no program path to ask for, so the result is empty.
    if (!QCoreApplication::instance()) return {};
    return to_std_string(QCoreApplication::applicationDirPath());
}

void install_font_substitutions() {
    const QString serif = QStringLiteral("Noto Serif CJK SC");
    // Fonts requested by these names resolve to installed faces: the 宋体 that component labels ask
    // for comes out as Noto Serif CJK SC.
    QFont::insertSubstitution(QStringLiteral("宋体"), serif);
    QFont::insertSubstitution(QStringLiteral("SimSun"), serif);
    QFont::insertSubstitution(QStringLiteral("华文中宋"), serif);
    QFont::insertSubstitution(QStringLiteral("Arial"), QStringLiteral("Liberation Sans"));
}

std::vector<std::string> installed_font_families() {
    QStringList families = QFontDatabase::families();
    // QStringList::sort is case-sensitive by default, so capitalised names sort before lower-case
    // ones.
    families.sort();
    std::vector<std::string> out;
    out.reserve(static_cast<std::size_t>(families.size()));
    for (const QString& f : families) out.push_back(to_std_string(f));
    return out;
}

}  // namespace vt
