// The settings file: ini-style key=value lines in sections, GBK on disk.
// Veltrane keeps its keys in the section "qorvantis"; values are texts
// (flags are short texts such as "Z" or empty).
//
// Every read goes to the file, so a change made by another window is seen at
// once. A missing, unreadable or damaged file (not GBK text, binary, or
// absurdly large) reads as empty: every key gets its default. Writes replace
// the file atomically (temporary file + rename); a damaged file is replaced by
// a fresh one holding just what is written.
#pragma once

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

private:
    std::string path_;
};

// The settings file of the program: "设置信息.ifo" in the program's folder when
// that file exists there (a portable install), otherwise "sysconfig.data" in
// the application-data folder. Paths are UTF-8.
std::string settings_file_path(const std::string& program_folder,
                               const std::string& application_data_folder);
std::string settings_file_path();

}  // namespace vt
