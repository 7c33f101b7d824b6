#include "app/qt_setup.h"

#include <QApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace vt {

void configure_qt_application(QApplication& app) {
    QApplication::setApplicationName(QStringLiteral("veltrane"));
    // Each translation that is installed is used; without the package the
    // dialogs simply stay in English.
    const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const char* name : {"qtbase_zh_CN", "qt_zh_CN"}) {
        auto* translator = new QTranslator(&app);
        if (translator->load(QString::fromLatin1(name), folder))
            QApplication::installTranslator(translator);
        else
            delete translator;
    }
}

}  // namespace vt
