// The help file: an HTML page in Chinese held inside the program. It is
// written out to the user's data folder when it is missing there or has been
// altered (its checksum differs), then opened with the program the desktop
// associates with HTML pages.
#pragma once

#include <QByteArray>
#include <string>

namespace vt {

// The help page as the program holds it.
QByteArray embedded_help_page();

// File name of the written-out help page.
inline constexpr const char* HELP_FILE_NAME = "veltrane_help.html";

// The folder the help page is written to: "veltrane" in the user's data folder.
std::string help_folder();

// Makes sure `folder`/HELP_FILE_NAME holds exactly the embedded page, writing
// it when it is missing or altered. Returns the file's path, or "" with a
// description in `error` when it could not be written.
std::string ensure_help_file(const std::string& folder, std::string* error = nullptr);

}  // namespace vt
