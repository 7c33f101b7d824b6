/*
 * Reads the help page from the Qt resource compiled into the program and keeps a copy in a folder
 * under the user's data location. The copy is rewritten only when it is missing or its SHA-256
 * differs from the embedded page. `embedded_help_page` registers the resources before opening
 * them, and `ensure_help_file` relies on it for the bytes it compares and writes.
 */
#include "app/help_file.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QStandardPaths>

#include "platform/qt_text.h"

// The resource file is compiled into a static library: make sure its
// registration is linked in and has run.
static void init_veltrane_resources() { Q_INIT_RESOURCE(veltrane); }

namespace vt {

QByteArray embedded_help_page() {
    // The registration has to run before the ":/" path is opened; otherwise the open fails and an
    // empty array is returned.
    init_veltrane_resources();
    QFile f(QStringLiteral(":/help/veltrane_help.html"));
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll();
}

std::string help_folder() {
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When Qt reports no writable data location, the folder falls back to .local/share in the home
    // directory.
    if (base.isEmpty()) base = QDir::home().filePath(QStringLiteral(".local/share"));
    return to_std_string(QDir(base).filePath(QStringLiteral("veltrane")));
}

std::string ensure_help_file(const std::string& folder, std::string* error) {
    const QByteArray page = embedded_help_page();
    // An unreadable resource gives an empty page, so the function reports an error instead of
    // writing an empty file.
    if (page.isEmpty()) {
        if (error) *error = "程序中的帮助内容缺失。";
        return {};
    }
    const QDir dir(to_qstring(folder));
    const QString path = dir.filePath(QString::fromLatin1(HELP_FILE_NAME));

    // An unchanged copy is left alone; a missing or altered one is rewritten.
    QFile existing(path);
    // A copy that is missing or cannot be opened skips the comparison and is written afresh.
    if (existing.open(QIODevice::ReadOnly)) {
        const QByteArray on_disk = existing.readAll();
        existing.close();
        if (QCryptographicHash::hash(on_disk, QCryptographicHash::Sha256) ==
            QCryptographicHash::hash(page, QCryptographicHash::Sha256))
            return to_std_string(path);
    }
    if (!QDir().mkpath(dir.absolutePath())) {
        if (error) *error = "无法创建文件夹：" + folder;
        return {};
    }
    QSaveFile out(path);
    // QSaveFile replaces the file only on commit, so a failed or short write leaves any earlier
    // copy as it was.
    if (!out.open(QIODevice::WriteOnly) || out.write(page) != page.size() || !out.commit()) {
        if (error) *error = "无法写入帮助文件：" + to_std_string(path);
        return {};
    }
    return to_std_string(path);
}

}  // namespace vt
