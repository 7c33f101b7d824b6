#include "platform/settings_file.h"

#include <QDir>
#include <QFileInfo>

#include <optional>
#include <vector>

#include "core/experiment_file.h"
#include "core/text.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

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

// Text as GBK decodes it; nothing for bytes that are not GBK text.
std::optional<std::string> decoded(const std::string& gbk) {
    if (gbk.find('\0') != std::string::npos) return std::nullopt;
    return gbk_to_utf8(gbk);
}

// One line of the file as it was read, and what it says.
struct Line {
    std::string raw;     // its bytes, without the line break
    std::string ending;  // "\r\n", "\n", or "" for a last line without one
    enum class Kind { Other, Section, Key } kind = Kind::Other;
    std::string name;                  // the section's or the key's name (UTF-8); "" when not GBK
    std::optional<std::string> value;  // a key's value (UTF-8); nothing when not GBK
};

// Reads a section header or a key line from the raw bytes. A line that is not
// GBK as a whole may still be a header (of a section named in another
// encoding, which then matches none of ours) or a key line whose value cannot
// be read.
void classify(Line& line) {
    const std::string t = trim(line.raw);
    if (t.size() >= 2 && t.front() == '[') {
        const auto close = t.find(']');
        if (close != std::string::npos) {
            line.kind = Line::Kind::Section;
            line.name = decoded(trim(t.substr(1, close - 1))).value_or(std::string());
            return;
        }
    }
    if (t.empty() || t.front() == ';' || t.front() == '#') return;
    const auto eq = t.find('=');
    if (eq == std::string::npos) return;
    const auto key = decoded(trim(t.substr(0, eq)));
    if (!key || key->empty()) return;
    line.kind = Line::Kind::Key;
    line.name = *key;
    line.value = decoded(trim(t.substr(eq + 1)));
}

struct LoadedFile {
    bool readable = false;  // false: the file exists (or may) but could not be read
    std::vector<Line> lines;
};

LoadedFile load(const std::string& path) {
    LoadedFile f;
    if (path.empty()) return f;
    ReadError error = ReadError::None;
    const std::optional<Bytes> bytes = read_file(path, MAX_SETTINGS_FILE_SIZE, &error);
    if (!bytes) {
        // A file that is not there yet is an empty one.
        f.readable = error == ReadError::Missing;
        return f;
    }
    f.readable = true;
    const std::string text(bytes->begin(), bytes->end());
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        Line line;
        if (end == std::string::npos) {
            line.raw = text.substr(start);
            end = text.size();
        } else {
            line.raw = text.substr(start, end - start);
            line.ending = "\n";
        }
        if (!line.raw.empty() && line.raw.back() == '\r') {
            line.raw.pop_back();
            line.ending = "\r" + line.ending;
        }
        classify(line);
        f.lines.push_back(std::move(line));
        start = end + 1;
    }
    return f;
}

std::string one_line(const std::string& s) {
    std::string out = s;
    for (char& c : out) {
        if (c == '\r' || c == '\n') c = ' ';
    }
    return trim(out);
}

Line new_line(const std::string& utf8) {
    Line l;
    l.raw = utf8_to_gbk_lossy(utf8);
    l.ending = "\r\n";
    return l;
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
    const LoadedFile f = load(path_);
    bool inside = false;
    for (const Line& line : f.lines) {
        if (line.kind == Line::Kind::Section) {
            inside = same_name(line.name, section);
            continue;
        }
        if (inside && line.kind == Line::Kind::Key && line.value && same_name(line.name, key)) return *line.value;
    }
    return default_text;
}

bool SettingsFile::fail(const std::string& reason) const {
    if (report_) report_("设置没有保存：" + reason + "\n设置文件：" + path_);
    return false;
}

bool SettingsFile::write(const std::string& section, const std::string& key,
                         const std::string& value) {
    const std::string k = one_line(key);
    if (k.empty() || k.find('=') != std::string::npos) return false;
    if (path_.empty()) return fail("没有设置文件。");
    const std::string entry = k + "=" + one_line(value);

    LoadedFile f = load(path_);
    if (!f.readable) return fail("设置文件无法读取，为了不丢失其中的内容，没有改写它。");
    std::vector<Line>& lines = f.lines;
    bool inside = false;
    bool found_section = false;
    std::size_t insert_at = 0;  // after the last key line of the section
    bool replaced = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].kind == Line::Kind::Section) {
            if (inside) break;
            inside = same_name(lines[i].name, section);
            if (inside) {
                found_section = true;
                insert_at = i + 1;
            }
            continue;
        }
        if (!inside || lines[i].kind != Line::Kind::Key) continue;
        if (same_name(lines[i].name, k)) {
            lines[i].raw = new_line(entry).raw;  // keeps the line's own break
            replaced = true;
            break;
        }
        insert_at = i + 1;
    }
    if (!replaced) {
        std::vector<Line> added;
        if (!found_section) {
            if (!lines.empty() && !trim(lines.back().raw).empty()) added.push_back(new_line(""));
            added.push_back(new_line("[" + section + "]"));
            insert_at = lines.size();
        }
        added.push_back(new_line(entry));
        // A last line without a break gets one before anything follows it.
        if (insert_at > 0 && lines[insert_at - 1].ending.empty()) lines[insert_at - 1].ending = "\r\n";
        lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(insert_at), added.begin(), added.end());
    }

    Bytes bytes;
    for (const Line& line : lines) {
        bytes.insert(bytes.end(), line.raw.begin(), line.raw.end());
        bytes.insert(bytes.end(), line.ending.begin(), line.ending.end());
    }
    QDir().mkpath(QFileInfo(to_qstring(path_)).absolutePath());
    SaveError error = SaveError::None;
    if (!save_file_atomically(path_, bytes, &error)) return fail(std::string(save_error_text(error)));
    return true;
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
