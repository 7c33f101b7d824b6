#include "platform/settings_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <vector>

#include "core/text.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

// Larger files are not ours.
constexpr qint64 MAX_SETTINGS_BYTES = 1 << 20;

std::string trim(const std::string& s) {
    const char* ws = " \t\r\n";
    const auto first = s.find_first_not_of(ws);
    if (first == std::string::npos) return {};
    const auto last = s.find_last_not_of(ws);
    return s.substr(first, last - first + 1);
}

bool same_name(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The file's lines as UTF-8, or nullopt when the file is missing or damaged.
std::optional<std::vector<std::string>> load_lines(const std::string& path) {
    if (path.empty()) return std::nullopt;
    QFile file(to_qstring(path));
    if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
    if (file.size() > MAX_SETTINGS_BYTES) return std::nullopt;
    const QByteArray bytes = file.readAll();
    if (bytes.contains('\0')) return std::nullopt;
    const std::optional<std::string> text =
        gbk_to_utf8(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    if (!text) return std::nullopt;
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start <= text->size()) {
        std::size_t end = text->find('\n', start);
        if (end == std::string::npos) end = text->size();
        std::string line = text->substr(start, end - start);
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(std::move(line));
        start = end + 1;
    }
    if (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

// The section named by the line, or nullopt when it is no section header.
std::optional<std::string> section_of(const std::string& line) {
    const std::string t = trim(line);
    if (t.size() < 2 || t.front() != '[') return std::nullopt;
    const auto close = t.find(']');
    if (close == std::string::npos) return std::nullopt;
    return trim(t.substr(1, close - 1));
}

// Splits a key line; false for comments and lines without "=".
bool key_of(const std::string& line, std::string& key, std::string& value) {
    const std::string t = trim(line);
    if (t.empty() || t.front() == ';' || t.front() == '#') return false;
    const auto eq = t.find('=');
    if (eq == std::string::npos) return false;
    key = trim(t.substr(0, eq));
    value = trim(t.substr(eq + 1));
    return !key.empty();
}

std::string one_line(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return trim(out);
}

}  // namespace

std::string SettingsFile::read(const std::string& key, const std::string& default_text) const {
    return read(std::string(SETTINGS_SECTION), key, default_text);
}

bool SettingsFile::write(const std::string& key, const std::string& value) {
    return write(std::string(SETTINGS_SECTION), key, value);
}

std::string SettingsFile::read(const std::string& section, const std::string& key,
                               const std::string& default_text) const {
    const auto lines = load_lines(path_);
    if (!lines) return default_text;
    bool inside = false;
    for (const std::string& line : *lines) {
        if (const auto s = section_of(line)) {
            inside = same_name(*s, section);
            continue;
        }
        std::string k, v;
        if (inside && key_of(line, k, v) && same_name(k, key)) return v;
    }
    return default_text;
}

bool SettingsFile::write(const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::string k = one_line(key);
    if (path_.empty() || k.empty() || k.find('=') != std::string::npos) return false;
    const std::string entry = k + "=" + one_line(value);

    std::vector<std::string> lines = load_lines(path_).value_or(std::vector<std::string>{});
    bool inside = false;
    bool found_section = false;
    std::size_t insert_at = 0;  // after the last key line of the section
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (const auto s = section_of(lines[i])) {
            if (inside) break;
            inside = same_name(*s, section);
            if (inside) {
                found_section = true;
                insert_at = i + 1;
            }
            continue;
        }
        if (!inside) continue;
        std::string lk, lv;
        if (key_of(lines[i], lk, lv)) {
            if (same_name(lk, k)) {
                lines[i] = entry;
                replaced = true;
                break;
            }
            insert_at = i + 1;
        }
    }
    if (!replaced) {
        if (found_section) {
            lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), entry);
        } else {
            if (!lines.empty() && !trim(lines.back()).empty()) lines.emplace_back();
            lines.push_back("[" + section + "]");
            lines.push_back(entry);
        }
    }

    std::string text;
    for (const std::string& line : lines) {
        text += line;
        text += "\r\n";
    }
    const std::string bytes = utf8_to_gbk_lossy(text);

    const QString qp = to_qstring(path_);
    QDir().mkpath(QFileInfo(qp).absolutePath());
    QSaveFile file(qp);
    if (!file.open(QIODevice::WriteOnly)) return false;
    if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

std::string settings_file_path(const std::string& program_folder,
                               const std::string& application_data_folder) {
    const QString portable = QDir(to_qstring(program_folder)).filePath(QStringLiteral("设置信息.ifo"));
    if (!program_folder.empty() && QFileInfo(portable).isFile()) return to_std_string(portable);
    return to_std_string(
        QDir(to_qstring(application_data_folder)).filePath(QStringLiteral("sysconfig.data")));
}

std::string settings_file_path() {
    return settings_file_path(program_folder(), application_data_folder());
}

}  // namespace vt
