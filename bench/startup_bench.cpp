// The start-up path: the application object with its main window and
// workbench, then start() up to the first drawing of the empty lab, as the
// program does before its window appears. The pictures are drawn once per
// process (they are kept for the run), so the first iteration pays for them:
// the benchmark runs the start-up in fresh processes of its own.
#include <benchmark/benchmark.h>

#include <QTemporaryDir>

#include "app/application.h"
#include "app/qt_setup.h"
#include "bench_app.h"

namespace {

void BM_StartUp(benchmark::State& state) {
    QApplication& app = vt::bench::bench_app();
    vt::configure_qt_application(app);
    QTemporaryDir dir;
    for (auto _ : state) {
        vt::Application veltrane(dir.filePath(QStringLiteral("sysconfig.data")).toStdString());
        veltrane.start({});
        QApplication::processEvents();
        benchmark::DoNotOptimize(&veltrane);
    }
}
BENCHMARK(BM_StartUp)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(3);

}  // namespace
