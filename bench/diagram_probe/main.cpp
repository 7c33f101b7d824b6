// The simplified diagram of a large generated lab, in a process of its own,
// for the diagram benchmark: the program starts with the lab opened from a
// file as a user opens it, then the workbench's diagram button is pressed.
// It prints one line: the milliseconds from the press until the diagram
// window (or the refusal's message box) has been painted, the program's
// peak memory before the press and at the end (kB), whether the diagram was
// drawn, and the drawing's size.
//
//   veltrane_diagram_probe star|chain|ladder <size> apparatus|board [--keep]
//   veltrane_diagram_probe star|chain|ladder <size> apparatus|board --write <file>
//
// On the board the chain's last free contact stands on a junction of its own.
// --keep leaves the program running (to look at it); --write only writes the
// lab's experiment file.
#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "../../tests/diagram/large_labs.h"
#include "app/program.h"
#include "catalogue/defaults.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "diagram/window/diagram_window.h"

namespace {

long peak_kb() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return u.ru_maxrss;
}

// The lab as a pupil's file holds it: components laid out in rows, with their
// labels, and on the schematic board their symbols' orientation codes.
vt::WorkbenchRecords generated_lab(const std::string& kind, int size, vt::LabType lab) {
    const bool board = lab == vt::LabType::Schematic;
    vt::testing::DiagramLab generated = kind == "star"    ? vt::testing::star_lab(size, lab)
                                        : kind == "chain" ? vt::testing::change_over_chain_lab(size, lab, board)
                                                          : vt::testing::ladder_lab(size, lab);
    vt::WorkbenchRecords records = generated.records();
    for (std::size_t i = 0; i < records.components.size(); ++i) {
        vt::Component& c = records.components[i];
        const int column = static_cast<int>(i % 20), row = static_cast<int>(i / 20);
        c.x = board ? 2 + column * 3 : 40 + column * 90;
        c.y = board ? 2 + row * 3 : 40 + row * 90;
        if (c.kind != vt::KindId::Supply) vt::set_component_label(c, c.name);
        if (board) {
            switch (c.kind) {
                case vt::KindId::Supply: c.orientation = 1; break;
                case vt::KindId::Lamp: c.orientation = 21; break;
                case vt::KindId::Resistor: c.orientation = 25; break;
                case vt::KindId::ChangeOver: c.orientation = c.state_a == 1 ? 10 : c.state_a == 3 ? 11 : 9; break;
                default: break;
            }
        }
    }
    for (vt::Wire& w : records.wires) w.points = {{100, 100}, {200, 200}};
    return records;
}

bool write_lab_file(const vt::WorkbenchRecords& records, const std::string& path) {
    const auto bytes = vt::encipher_experiment(vt::write_lab_text(records), vt::DEFAULT_CIPHER_KEY);
    return bytes && vt::save_file_atomically(path, *bytes);
}

// Notes the end of the first paint of the diagram window or of a message box.
class PaintWatch : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (armed && !seen && event->type() == QEvent::Paint && watched->isWidgetType()) {
            const QString name = static_cast<QWidget*>(watched)->window()->objectName();
            const bool box = static_cast<QWidget*>(watched)->window()->inherits("QMessageBox");
            if (name == QStringLiteral("简化电路图") || box) {
                seen = true;
                QTimer::singleShot(0, qApp, [this] { done(); });
            }
        }
        return false;
    }
    bool armed = false;
    bool seen = false;
    std::function<void()> done;
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s star|chain|ladder <size> apparatus|board [--keep | --write <file>]\n", argv[0]);
        return 2;
    }
    const std::string kind = argv[1];
    const int size = std::atoi(argv[2]);
    const bool board = std::strcmp(argv[3], "board") == 0;
    const bool keep = argc > 4 && std::strcmp(argv[4], "--keep") == 0;
    const vt::LabType lab = board ? vt::LabType::Schematic : vt::LabType::Apparatus;
    const vt::WorkbenchRecords records = generated_lab(kind, size, lab);
    if (argc > 5 && std::strcmp(argv[4], "--write") == 0) return write_lab_file(records, argv[5]) ? 0 : 1;

    QApplication qt(argc, argv);
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + (board ? "/lab.aip" : "/lab.aie");
    if (!write_lab_file(records, path)) return 1;
    const auto app = vt::start_program(qt, {path});

    PaintWatch watch;
    qt.installEventFilter(&watch);
    QElapsedTimer clock;
    long before = 0;
    watch.done = [&] {
        const qint64 ms = clock.elapsed();
        const vt::DiagramResult* r = nullptr;
        // The result stays with the controller while its window is open.
        (void)r;
        const int drawn = app->state().diagram.window_open;
        std::printf("%lld %ld %ld %d\n", static_cast<long long>(ms), before, peak_kb(), drawn);
        std::fflush(stdout);
        if (!keep) QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    };
    // Once the start-up has settled (the lab drawn, a board's window up),
    // the workbench's diagram button.
    QTimer::singleShot(1500, qApp, [&] {
        before = peak_kb();
        watch.armed = true;
        clock.start();
        if (board)
            app->open_schematic_diagram();
        else
            app->open_diagram();
    });
    return QApplication::exec();
}
