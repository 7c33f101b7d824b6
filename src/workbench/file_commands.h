// The files of a workbench: its experiment files (the lab text, enciphered)
// and pictures of its work area. Every workbench opens, saves and exports
// the same way; only the dialog texts and what it does with a text it read
// differ.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "core/experiment_file.h"
#include "core/image_export.h"
#include "core/workbench.h"

class QImage;
class QWidget;

namespace vt {

// The file dialogs of a workbench.
struct LabFileTexts {
    const char* open_title;
    const char* save_title;
    const char* open_filter;
    const char* save_filter;
    // Completes "文件内容不是…" when a file holds another workbench's text.
    const char* content;
};
const LabFileTexts& lab_file_texts(LabType lab);

inline constexpr const char* EXPORT_PICTURE_TITLE = "保存当前图片：";
inline constexpr const char* PICTURE_FILE_FILTER = "图片文件(JPG、BMP、GIF)|*.jpg;*.bmp;*.gif";

// The folder part and the name part of a path.
std::string folder_of(const std::string& path);
std::string file_name_of(const std::string& path);

class ExperimentFiles {
public:
    // `cipher_key` gives the key to use now (it is a setting).
    ExperimentFiles(WorkbenchRecords& records, std::function<std::string()> cipher_key);

    // Reads and deciphers an experiment file; nullopt with the message for
    // the user in `message` when it cannot.
    std::optional<std::string> read_text(const std::string& path, std::string& message) const;
    // The text of the file at `path` when it is a lab text of this workbench
    // within every limit of the lab text and of the catalogue
    // (catalogue/file_limits.h); otherwise nullopt with the reason in
    // `message`. The workbench is not touched.
    std::optional<std::string> load_lab_text(const std::string& path, std::string& message) const;
    // Why a text read from a file cannot be opened on this workbench (another
    // workbench's, damaged, a number out of range, a board the workbench
    // cannot hold), for the user; nothing when it can. The workbench is not touched.
    std::optional<std::string> refusal_of_text(const std::string& text) const;
    // The same, telling the user why a file cannot be opened (parent of the message box).
    std::optional<std::string> read_lab_text(QWidget* parent, const std::string& path) const;
    // Asks for a file in the workbench's folder: its path, nullopt when cancelled.
    std::optional<std::string> ask_open_path(QWidget* parent) const;

    // Asks for a file name and saves; true when saved.
    bool save(QWidget* parent);
    // Saves the workbench's lab text there and remembers the folder and the
    // name; a failure is reported, with its reason, and false returned. A lab
    // whose file could not be opened again is not saved (saved_file_bytes),
    // and the file already there stays as it was.
    bool save_at(QWidget* parent, const std::string& path);
    // Remembers where the workbench's text came from.
    void remember(const std::string& path);

    // Before the workbench's records are thrown away (new, open, closing):
    // with unsaved changes the user is asked to save them, to discard them
    // or to cancel. True when the records may go.
    bool may_discard(QWidget* parent);

private:
    WorkbenchRecords& records_;
    std::function<std::string()> cipher_key_;
};

// The bytes a save writes for the records: their lab text, enciphered with
// `key`. The text is checked as an opening checks a file first: a lab beyond
// the limits of the lab text or of the catalogue (a number outside its
// field's range), a board the workbench cannot hold, a file larger than an
// opening reads, or a text that cannot be enciphered gives nullopt with the
// reason for the user in `refusal`, and nothing is written.
std::optional<Bytes> saved_file_bytes(const WorkbenchRecords& records, const std::string& key, std::string& refusal);

// Why an edit that left the workbench's records like this cannot be kept,
// for the user: its undo snapshot could not be read back (too many records of
// a kind, one record too large). Nothing when it can be kept.
std::optional<std::string> refusal_of_edited_records(const WorkbenchRecords& records);
// The same for the lab text the edit's snapshot holds: saved, it would make a
// file larger than an opening reads.
std::optional<std::string> refusal_of_edited_text(const std::string& text);

// Asks for a picture file and writes the image there (JPG, BMP or GIF by the
// ending), then offers to open it. Reports a wrong ending or a failed write.
void export_workbench_picture(QWidget* parent, const QImage& image, LabType lab);

// The same for a picture made a band of rows at a time (a large simplified
// diagram): before anything is written, a picture larger than the chosen
// format can hold is refused with its size and the format's limit.
void export_banded_workbench_picture(QWidget* parent, const BandedImage& picture, LabType lab);

// The words for a picture too large for its format, "" when it fits.
std::string picture_too_large_text(ImageFormat format, int width, int height);

}  // namespace vt
