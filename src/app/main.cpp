#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QMainWindow w;
    w.setWindowTitle(QStringLiteral("Veltrane 电学实验室"));
    w.resize(842, 621);
    w.showMaximized();
    return app.exec();
}
