// One full repaint of a busy household board, as every mouse move of a drag
// costs: every picture code twice over on a large canvas, 120 wires and their
// junctions, labels shown and the flames of a short.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include <cstdlib>

#include "household/board_drawing.h"

namespace {

void ensure_gui() { vt::bench::bench_app(); }

vt::HouseholdLab busy_board() {
    vt::HouseholdLab lab;
    int col = 0, row = 0;
    for (int k = 0; k < 78; ++k) {
        const vt::HouseholdCode* h = vt::household_code(k % vt::HOUSEHOLD_CODE_COUNT + 1);
        vt::Component c;
        c.kind = h->kind;
        c.name = "件" + std::to_string(k + 1);
        c.label = "L" + std::to_string(k + 1);
        c.label_single_byte = true;
        c.orientation = h->code;
        if (col + h->columns > 44) col = 0, row += 7;
        c.x = col;
        c.y = row;
        c.value_a = 3;
        c.rated_current = 60;
        c.rated_power = 100;
        col += h->columns + 1;
        lab.components.push_back(c);
    }
    for (int w = 0; w < 120; ++w) {
        vt::Wire wire;
        wire.number = w + 1;
        const int r = w % 40, c = w / 40;
        wire.points = {{c * 3, r}, {c * 3 + 10, r}, {c * 3 + 10, r + 5}, {c * 3 + 20, r + 5}};
        lab.wires.push_back(wire);
        vt::Junction j;
        j.point = {c * 3 + 10, r};
        j.starting_wires = {w + 1};
        j.ending_wires = {w + 2};
        j.terminals = {"件1∧"};
        j.dot = 1;
        lab.junctions.push_back(j);
    }
    return lab;
}

void BM_HouseholdRedraw(benchmark::State& state) {
    ensure_gui();
    const vt::HouseholdPictureSet& pictures = vt::household_pictures();
    const vt::HouseholdLab lab = busy_board();
    vt::Canvas back(1400, 1000);
    vt::HouseholdGrid grid;
    const vt::HouseholdGesture ui;
    for (auto _ : state) {
        vt::redraw_household_board(back, lab, grid, ui, {1, 1}, pictures);
        benchmark::DoNotOptimize(back.image().constBits());
    }
}
BENCHMARK(BM_HouseholdRedraw)->Unit(benchmark::kMillisecond);

}  // namespace
