// The settings file: ini-style key=value lines in sections, GBK on disk.
// Veltrane keeps its keys in the section "qorvantis"; values are texts
// (flags are short texts such as "Z" or empty).
//
// Every read goes to the file, so a change made by another window is seen at
// once. The file is read line by line: a line that is not GBK text (a note
// typed in another encoding, stray binary bytes) is not understood and is
// skipped, and every other line still counts. A missing file, or one that
// cannot be read at all (not a regular file, larger than any settings file,
// no permission), reads as empty: every key gets its default.
//
// A write changes the one line of its key (or adds it) and keeps every other
// line byte for byte, understood or not; the file is replaced atomically
// (temporary file + rename). A file that exists but could not be read is
// never overwritten. A write that fails is reported through the failure
// report, when one is set, besides returning false.
#pragma once

#include <functional>
#include <string>

#include "core/settings.h"  // SETTINGS_SECTION

namespace vt {

class SettingsFile {
public:
    SettingsFile() = default;
    explicit SettingsFile(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    void set_path(std::string path) { path_ = std::move(path); }

    // The value of the key in the section "qorvantis", or the default text.
    std::string read(const std::string& key, const std::string& default_text) const;
    // Writes the key in the section "qorvantis"; false when the file could not be written.
    bool write(const std::string& key, const std::string& value);

    // The same for any section. Section and key names compare without regard to ASCII case.
    std::string read(const std::string& section, const std::string& key,
                     const std::string& default_text) const;
    bool write(const std::string& section, const std::string& key, const std::string& value);

    // Called with a message for the user (in Chinese: what was not saved and
    // why) whenever a write fails.
    using FailureReport = std::function<void(const std::string& message)>;
    void set_failure_report(FailureReport report) { report_ = std::move(report); }

private:
    bool fail(const std::string& reason) const;

    std::string path_;
    FailureReport report_;
};

// Largest settings file read; the program's own stays below a kilobyte.
inline constexpr std::size_t MAX_SETTINGS_FILE_SIZE = 1u << 20;

// The settings file of the program: "设置信息.ifo" in the program's folder when
// that file exists there (a portable install), otherwise "sysconfig.data" in
// the application-data folder. Paths are UTF-8.
std::string settings_file_path(const std::string& program_folder,
                               const std::string& application_data_folder);
std::string settings_file_path();

}  // namespace vt
