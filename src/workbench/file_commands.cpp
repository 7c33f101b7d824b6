/*
 * Opens, saves and exports a workbench's files, and checks edits against the same limits an
 * opening applies. An opening reads the bytes, deciphers them with the current key, then checks
 * the text in order: which workbench it belongs to, whether it parses, value ranges, then part
 * counts. A save runs the same checks on the text it is about to write, before enciphering, so
 * nothing lands on disk that an opening would refuse. The picture exports share one
 * dialog-and-report routine, and each export supplies only its own write step.
 */
#include "workbench/file_commands.h"

#include <QImage>

#include "core/experiment_file.h"
#include "core/image_export.h"
#include "catalogue/file_limits.h"
#include "core/lab_text.h"
#include "platform/services.h"

namespace vt {

namespace {

// Turns each decipher failure into the user's reason. None and any value outside the switch end at
// the generic "cannot be read" text below.
std::string decipher_message(DecipherError e) {
    switch (e) {
        case DecipherError::NotExperimentFile: return "这不是电路实验文件。";
        case DecipherError::Truncated: return "文件不完整，可能在复制或下载时被截断。";
        case DecipherError::TrailingBytes: return "文件末尾多出了不属于它的数据，可能在复制或下载时出错。";
        case DecipherError::WrongKeyOrDamaged: return "文件已损坏，或是用另一个密钥保存的。";
        case DecipherError::NotText: return "文件解密后不是文字，文件已损坏。";
        case DecipherError::BadKey: return "设置中的文件密钥无效。";
        case DecipherError::None: break;
    }
    return "文件无法读取。";
}

// Largest text the lab-text limits allow, in words.
constexpr const char* kTooLargeContent = "注释文字过长，或元件、导线、笔画过多";
// The largest file an opening reads, in words.
std::string file_size_limit() { return std::to_string(MAX_EXPERIMENT_FILE_SIZE / (1024 * 1024)) + " MB"; }

// Damaged and None share the fallback text below, which names this workbench's kind of content.
std::string lab_text_message(LabTextError e, LabType lab) {
    switch (e) {
        case LabTextError::OtherWorkbench: return std::string("文件内容不是") + lab_file_texts(lab).content + "。";
        case LabTextError::TooLarge: return std::string("文件内容超出了程序能打开的范围（") + kTooLargeContent + "）。";
        case LabTextError::Damaged:
        case LabTextError::None: break;
    }
    return std::string("文件内容已损坏，不能作为") + lab_file_texts(lab).content + "读取。";
}

}  // namespace

// Diagram has no texts of its own and gets the apparatus lab's, as does any value outside the
// switch. The tables are function statics, so the returned reference stays valid for the whole
// run.
const LabFileTexts& lab_file_texts(LabType lab) {
    static const LabFileTexts apparatus{"打开电路实验文件：", "保存电路实验文件：", "电路实验文件(*.aie)|*.aie",
                                        "电路实验文件(*.aie)|*.aie", "实物实验"};
    static const LabFileTexts schematic{"打开电路图文件：", "保存电路图文件：", "电路图文件(*.aip)|*.aip",
                                        "电路图文件(*.aip)|*.aip", "电路图"};
    static const LabFileTexts household{"打开家庭电路文件：", "保存家庭电路文件：", "电路实验文件(*.aij)|*.aij",
                                        "家庭电路文件(*.aij)|*.aij", "家庭电路"};
    switch (lab) {
        case LabType::Schematic: return schematic;
        case LabType::Household: return household;
        case LabType::Apparatus:
        case LabType::Diagram: break;
    }
    return apparatus;
}

// Splits only at the last '/': "a/b/c.aie" gives "a/b" here and "c.aie" from file_name_of; a path
// with no '/' gives "" here and the whole path there.
std::string folder_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string file_name_of(const std::string& path) {
    const auto slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

ExperimentFiles::ExperimentFiles(WorkbenchRecords& records, std::function<std::string()> cipher_key)
    : records_(records), cipher_key_(std::move(cipher_key)) {}

// The key is asked for on each read, so a changed key setting applies to the next opening.
// `message` is written only when nullopt is returned.
std::optional<std::string> ExperimentFiles::read_text(const std::string& path, std::string& message) const {
    ReadError error = ReadError::None;
    const std::optional<Bytes> bytes = read_file(path, &error);
    if (!bytes) {
        message = std::string(read_error_text(error));
        return std::nullopt;
    }
    DecipherError reason = DecipherError::None;
    std::optional<std::string> text = decipher_experiment(*bytes, cipher_key_(), &reason);
    if (!text) message = decipher_message(reason);
    return text;
}

std::optional<std::string> ExperimentFiles::refusal_of_text(const std::string& text) const {
    const std::optional<LabType> holds = lab_text_type(text);
    // A text whose lab type is known, and is neither this workbench's nor Diagram, is refused by
    // name. A Diagram text, or a text whose type cannot be told, goes on to the parse, which
    // reports its own error.
    if (holds && *holds != records_.lab && *holds != LabType::Diagram) {
        // Renamed files: say what the file really holds.
        return std::string("这个文件保存的是") + lab_file_texts(*holds).content + "，不是" +
               lab_file_texts(records_.lab).content + "，文件的扩展名与内容不符。";
    }
    // The parse fills a scratch WorkbenchRecords of the same lab, so a refused file leaves the
    // live records as they were.
    WorkbenchRecords probe(records_.lab);
    LabTextError error = LabTextError::None;
    if (!parse_lab_text(text, probe, &error)) return lab_text_message(error, records_.lab);
    if (const auto breach = find_value_out_of_limits(probe))
        return "文件中" + breach->record + "的数值超出了允许的范围，文件已损坏。";
    // The last check's result is returned as it is: nullopt when the part counts fit, which means
    // the text can be opened.
    return find_refused_part_count(probe);
}

// Combines the read and the content checks. On success `message` is left as the caller passed it.
std::optional<std::string> ExperimentFiles::load_lab_text(const std::string& path, std::string& message) const {
    std::optional<std::string> text = read_text(path, message);
    if (!text) return std::nullopt;
    if (std::optional<std::string> refusal = refusal_of_text(*text)) {
        message = std::move(*refusal);
        return std::nullopt;
    }
    return text;
}

std::optional<std::string> ExperimentFiles::read_lab_text(QWidget* parent, const std::string& path) const {
    std::string message;
    std::optional<std::string> text = load_lab_text(path, message);
    // The path in the box is cut to the file name, while the save-failure box below shows the full
    // path.
    if (!text)
        message_box(parent, "提示：", "无法打开实验文件“" + file_name_of(path) + "”：" + message, BoxIcon::Warning);
    return text;
}

std::optional<std::string> ExperimentFiles::ask_open_path(QWidget* parent) const {
    const LabFileTexts& t = lab_file_texts(records_.lab);
    return open_file_dialog(parent, t.open_title, t.open_filter, records_.current_folder);
}

// A cancelled dialog returns false without any message box.
bool ExperimentFiles::save(QWidget* parent) {
    const LabFileTexts& t = lab_file_texts(records_.lab);
    const std::optional<std::string> path =
        save_file_dialog(parent, t.save_title, t.save_filter, records_.current_folder, records_.file_name);
    return path && save_at(parent, *path);
}

// The folder, the name and the cleared modified flag are updated only after the atomic write
// succeeds. Every failure before that leaves the records' state unchanged.
bool ExperimentFiles::save_at(QWidget* parent, const std::string& path) {
    auto refuse = [&](const std::string& why) {
        message_box(parent, "提示：", "保存失败，实验没有保存到“" + path + "”：" + why, BoxIcon::Error);
        return false;
    };
    std::string why;
    const std::optional<Bytes> bytes = saved_file_bytes(records_, cipher_key_(), why);
    if (!bytes) return refuse(why);
    SaveError save_error = SaveError::None;
    if (!save_file_atomically(path, *bytes, &save_error)) return refuse(std::string(save_error_text(save_error)));
    remember(path);
    records_.modified = false;
    return true;
}

// Runs the opening checks in the same order as refusal_of_text, without the workbench-type check,
// because the text was written from these records. The size check then applies to the enciphered
// bytes, which are what an opening measures.
std::optional<Bytes> saved_file_bytes(const WorkbenchRecords& records, const std::string& key, std::string& refusal) {
    const std::string text = write_lab_text(records);
    // A lab that could be saved but not opened again is not saved: the text
    // goes through the checks of an opening before a byte is written.
    constexpr const char* kNotOpenedAgain = "保存后将无法再打开。";
    WorkbenchRecords probe(records.lab);
    LabTextError error = LabTextError::None;
    if (!parse_lab_text(text, probe, &error)) {
        // TooLarge gets its own wording with the content limits. Every other parse error is
        // reported as the text not reading back.
        refusal = error == LabTextError::TooLarge
                      ? std::string("实验内容太多（") + kTooLargeContent + "），" + kNotOpenedAgain
                      : std::string("实验内容无法读回，") + kNotOpenedAgain;
        return std::nullopt;
    }
    if (const auto breach = find_value_out_of_limits(probe)) {
        refusal = breach->record + "的数值超出了允许的范围，" + kNotOpenedAgain;
        return std::nullopt;
    }
    if (const auto count = find_refused_part_count(probe)) {
        refusal = *count + kNotOpenedAgain;
        return std::nullopt;
    }
    // The size is compared after enciphering, so any growth from the cipher counts toward the
    // limit.
    std::optional<Bytes> bytes = encipher_experiment(text, key);
    if (!bytes) {
        refusal = "实验内容无法加密。";
    } else if (bytes->size() > MAX_EXPERIMENT_FILE_SIZE) {
        refusal = std::string("实验内容太多，文件将超过") + file_size_limit() + "，" + kNotOpenedAgain;
        return std::nullopt;
    }
    return bytes;
}

namespace {

// How a record of each group is counted in words.
const char* measure_word(std::string_view group) {
    // The Chinese counting word for a group: wires, notes and drawings have their own, and every
    // other group falls back to the general one.
    if (group == "导线") return "根";
    if (group == "注释") return "条";
    if (group == "手绘") return "幅";
    return "个";
}

constexpr const char* kEditNotDone = "这一步操作没有执行。";

}  // namespace

// Used by EditCommit::commit before analysing or drawing. A record index of 0 means the group has
// more records than MAX_LAB_LIST_LENGTH. Any other index names the single record whose content is
// too large.
std::optional<std::string> refusal_of_edited_records(const WorkbenchRecords& records) {
    const std::optional<LabTextExcess> excess = find_lab_text_excess(records);
    if (!excess) return std::nullopt;
    const std::string group(excess->group);
    if (excess->record == 0)
        return "一个实验最多只能有" + std::to_string(MAX_LAB_LIST_LENGTH) + measure_word(excess->group) + group +
               "，再多就无法保存，也无法后退了。" + kEditNotDone;
    return "第" + std::to_string(excess->record) + measure_word(excess->group) + group +
           "的内容太多，再多就无法保存，也无法后退了。" + kEditNotDone;
}

// Checked by commit on the text of the snapshot just taken. A refusal pops that snapshot and takes
// the edit back.
std::optional<std::string> refusal_of_edited_text(const std::string& text) {
    if (fits_experiment_file(text)) return std::nullopt;
    return std::string("实验内容太多，保存的文件将超过") + file_size_limit() + "，无法再打开。" + kEditNotDone;
}

// Asked when there are unsaved changes. Yes saves, so a cancelled or failed save keeps the
// records. No lets them go. Any other answer, such as Cancel, returns false.
bool ExperimentFiles::may_discard(QWidget* parent) {
    if (!records_.modified) return true;
    const std::string name = records_.file_name.empty() ? "当前实验" : "“" + records_.file_name + "”";
    switch (message_box(parent, "提示：", name + "已修改，还没有保存。要保存吗？", BoxIcon::Question,
                        BoxButtons::SaveDiscardCancel)) {
        case BoxAnswer::Yes: return save(parent);
        case BoxAnswer::No: return true;
        default: return false;
    }
}

// Only these two fields change. The modified flag is cleared by save_at itself.
void ExperimentFiles::remember(const std::string& path) {
    records_.current_folder = folder_of(path);
    records_.file_name = file_name_of(path);
}

namespace {

// The picture dialog, the check of the file name's ending, the write and the
// offer to open the picture, around `write` (which reports its failure in
// `error`, or says itself what it refused and answers nullopt).
void export_picture_file(
    QWidget* parent, const std::function<std::optional<bool>(const std::string& path, std::string& error)>& write) {
    // The dialog starts in the desktop folder, not in the workbench's current folder.
    const std::optional<std::string> path =
        save_file_dialog(parent, EXPORT_PICTURE_TITLE, PICTURE_FILE_FILTER, desktop_folder());
    if (!path) return;
    // The format is judged from the file name's ending before `write` runs, so `write` never sees
    // an Unknown format.
    if (choose_export_format(*path) == ImageFormat::Unknown) {
        message_box(parent, "提示：", "图片文件名的扩展名应是 jpg、bmp 或 gif，图片没有保存。", BoxIcon::Warning);
        return;
    }
    std::string error;
    const std::optional<bool> written = write(*path, error);
    // A nullopt result means `write` has already told the user why. Reporting again here would
    // show two boxes.
    if (!written) return;
    if (!*written) {
        message_box(parent, "提示：", "图片保存失败：" + error, BoxIcon::Error);
        return;
    }
    if (message_box(parent, "提示：", "图片已保存为“" + *path + "”。\n现在打开这张图片吗？", BoxIcon::Question,
                    BoxButtons::YesNo) == BoxAnswer::Yes) {
        if (!open_document(*path)) message_box(parent, "提示：", "没有找到能打开这张图片的程序。", BoxIcon::Warning);
    }
}

// Gives "" for Unknown. picture_too_large_text reaches that case only if it is called with Unknown
// directly.
const char* format_name(ImageFormat format) {
    switch (format) {
        case ImageFormat::Jpeg: return "JPG";
        case ImageFormat::Bmp: return "BMP";
        case ImageFormat::Gif: return "GIF";
        case ImageFormat::Unknown: break;
    }
    return "";
}

}  // namespace

void export_workbench_picture(QWidget* parent, const QImage& picture, LabType lab) {
    export_picture_file(parent, [&](const std::string& path, std::string& error) -> std::optional<bool> {
        // The conversion makes every pixel 4 bytes. `rgb` points into `image`, which stays alive
        // until export_image_file returns. The stride comes from bytesPerLine, since rows may be
        // padded.
        const QImage image = picture.convertToFormat(QImage::Format_RGB32);
        const RgbImage rgb{image.constBits(), image.width(), image.height(), static_cast<int>(image.bytesPerLine())};
        return export_image_file(path, rgb, lab, &error);
    });
}

// Returns "" when the picture fits. BMP is limited by total size and the other formats by the
// length of each side. When the picture fits BMP but not the chosen format, the text ends by
// suggesting BMP. Example: a picture wider than the JPG side limit, but within BMP's 4 GB, gets
// the suggestion.
std::string picture_too_large_text(ImageFormat format, int width, int height) {
    if (picture_fits_format(format, width, height)) return {};
    std::string text = "这张图片宽 " + std::to_string(width) + "、高 " + std::to_string(height) + " 像素，";
    if (format == ImageFormat::Bmp)
        text += "存成 BMP 图片将超过 4 GB，";
    else
        text += "超出了 " + std::string(format_name(format)) + " 图片每边最多 " +
                std::to_string(picture_format_max_side(format)) + " 像素的限度，";
    text += "图片没有保存。";
    if (format != ImageFormat::Bmp && picture_fits_format(ImageFormat::Bmp, width, height))
        text += "可以改存为 BMP 图片。";
    return text;
}

void export_banded_workbench_picture(QWidget* parent, const BandedImage& picture, LabType lab) {
    export_picture_file(parent, [&](const std::string& path, std::string& error) -> std::optional<bool> {
        // The size check runs before any band is rendered or written. A refusal shows its own box
        // and returns nullopt, so export_picture_file adds no second message.
        const std::string too_large = picture_too_large_text(choose_export_format(path), picture.width, picture.height);
        if (!too_large.empty()) {
            message_box(parent, "提示：", too_large, BoxIcon::Warning);
            return std::nullopt;
        }
        return export_banded_image_file(path, picture, lab, &error);
    });
}

}  // namespace vt
