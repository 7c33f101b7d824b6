// UTF-8 std::string <-> QString at the boundary to Qt.
#pragma once

#include <QString>
#include <string>

namespace vt {

inline QString to_qstring(const std::string& s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline std::string to_std_string(const QString& s) {
    const QByteArray bytes = s.toUtf8();
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace vt
