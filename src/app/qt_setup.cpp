#include "app/qt_setup.h"

#include <QApplication>
#include <QFont>
#include <QFontInfo>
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
    // The interface's Chinese comes from the simplified Chinese face. Left to
    // the system, a character missing from the interface face is looked up
    // face by face in an order that depends on the locale: without a Chinese
    // locale the first face to have it is often the Japanese one, whose forms
    // of some characters differ, and the search through the faces before it,
    // repeated for every new character, is a good part of the start's time.
    // The interface face is named as the face it resolves to: a generic name
    // such as "Sans Serif" is no face of its own, and would leave the named
    // Chinese face to write the Latin text too. Where the Chinese face is not
    // installed, the system's search goes on as before.
    QFont font = QApplication::font();
    const QString face = QFontInfo(font).family();
    if (face != UI_CHINESE_FACE && !font.families().contains(UI_CHINESE_FACE)) {
        font.setFamilies({face, UI_CHINESE_FACE});
        QApplication::setFont(font);
    }
}

}  // namespace vt
