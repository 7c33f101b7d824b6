// A full redraw of a busy apparatus lab: about sixty keyed pictures and a
// hundred twenty-point wires on a 1024 x 768 back canvas, then the copy to
// the visible canvas. Every pointer move of a drag does this once.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include <QImage>

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "platform/canvas.h"
#include "platform/draw_helpers.h"

namespace {

QApplication& gui_app() { return vt::bench::bench_app(); }

// A 150 x 180 picture on white: a coloured body with a darker frame, the
// way the apparatus pictures are made.
QImage make_picture(int seed) {
    QImage p(150, 180, QImage::Format_RGB32);
    p.fill(Qt::white);
    const QRgb body = qRgb(40 + seed * 7 % 200, 80 + seed * 13 % 160, 120 + seed * 29 % 120);
    for (int y = 20; y < 160; ++y) {
        for (int x = 15 + (y % 7); x < 135 - (y % 5); ++x) {
            p.setPixel(x, y, (x < 20 || x > 128 || y < 24 || y > 155) ? qRgb(20, 20, 20) : body);
        }
    }
    return p;
}

struct Lab {
    std::vector<QImage> pictures;
    std::vector<vt::Point> positions;
    std::vector<std::vector<vt::Point>> wires;
};

Lab make_lab() {
    Lab lab;
    for (int i = 0; i < 60; ++i) {
        lab.pictures.push_back(make_picture(i));
        lab.positions.push_back({(i % 10) * 95 - 20, (i / 10) * 120 - 10});
    }
    unsigned state = 12345;
    auto next = [&state] {
        state = state * 1103515245u + 12345u;
        return static_cast<int>((state >> 16) & 0x7FFF);
    };
    for (int w = 0; w < 100; ++w) {
        std::vector<vt::Point> wire;
        int x = next() % 1024, y = next() % 768;
        for (int k = 0; k < 20; ++k) {
            wire.push_back({x, y});
            x = std::clamp(x + next() % 81 - 40, 0, 1023);
            y = std::clamp(y + next() % 81 - 40, 0, 767);
        }
        lab.wires.push_back(std::move(wire));
    }
    return lab;
}

void BM_FullRedrawAndCopy(benchmark::State& state) {
    gui_app();
    const Lab lab = make_lab();
    vt::Canvas back(1024, 768);
    vt::Canvas front(1024, 768);
    for (auto _ : state) {
        back.fill(vt::rgb(255, 255, 255));
        for (std::size_t i = 0; i < lab.pictures.size(); ++i) {
            back.draw_picture_keyed(lab.positions[i].x, lab.positions[i].y, lab.pictures[i]);
        }
        for (std::size_t w = 0; w < lab.wires.size(); ++w) {
            vt::draw_polyline(back, lab.wires[w], 4, vt::rgb(static_cast<int>(w * 37 % 256), 0, 128));
        }
        front.copy_from(back, 0, 0);
        benchmark::DoNotOptimize(front.pixel(512, 384));
    }
}
BENCHMARK(BM_FullRedrawAndCopy)->Unit(benchmark::kMillisecond);

}  // namespace
