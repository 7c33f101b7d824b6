// One full repaint of a busy apparatus lab: 50 components of every kind (a
// multimeter with its leads among them) and 100 wires of 20 points each.
#include <benchmark/benchmark.h>

#include "bench_app.h"
#include <cstdlib>

#include "apparatus/art/pictures.h"
#include "apparatus/render/apparatus_redraw.h"
#include "catalogue/kinds.h"

namespace {

void ensure_gui() { vt::bench::bench_app(); }

vt::ApparatusLab busy_lab() {
    using vt::Component;
    using vt::KindId;
    // The 19 kinds repeat over the 49 components by i % 19, so the first 11 kinds (indices 0 to
    // 10) appear three times and the other 8 twice.
    static const vt::KindId kinds[] = {KindId::Supply, KindId::Switch, KindId::ChangeOver, KindId::Lamp, KindId::Bell, KindId::Resistor, KindId::ResistanceBox, KindId::Rheostat,
                                  KindId::Motor, KindId::Galvanometer, KindId::DualAmmeter, KindId::DualVoltmeter, KindId::Diode, KindId::Post,
                                  KindId::VariableLamp, KindId::TestStand, KindId::Flask, KindId::SingleAmmeter, KindId::SingleVoltmeter};
    vt::ApparatusLab lab;
    for (int i = 0; i < 49; ++i) {
        Component c;
        c.kind = kinds[i % 19];
        c.name = std::string(vt::kind_text(c.kind)) + std::to_string(i + 1);
        c.label = "X" + std::to_string(i + 1);
        // Seven columns 150 apart and seven rows 100 apart, filled row by row: the last one, i =
        // 48, sits at x 920, y 660.
        c.x = 20 + (i % 7) * 150;
        c.y = 60 + (i / 7) * 100;
        c.state_a = c.kind == KindId::Lamp || c.kind == KindId::VariableLamp ? 4 : 0;
        c.state_b = 1;
        c.energised = true;
        c.value_a = vt::is_apparatus_meter_kind(c.kind) ? 230.8 : 1;
        c.rated_current = 3;
        c.rated_voltage = 15;
        c.current = 1.2;
        c.voltage = 6;
        c.rated_power = 40;
        c.resistance = 5;
        c.orientation = 16;
        // TestStand overrides the state_b of 1 set above for every kind.
        if (c.kind == KindId::TestStand) c.state_b = 400;
        lab.components.push_back(c);
    }
    // The multimeter is added last, at index 49, outside the cycle of kinds.
    Component m;
    m.kind = KindId::Multimeter;
    m.name = "多用表1";
    m.label = "M";
    m.x = 900;
    m.y = 100;
    m.state_a = 15;
    m.state_b = 1;
    m.value_a = 225;
    m.resistance = 90;
    m.ints = {700, 600, 950, 650};
    m.voltage = 4;
    m.energised = true;
    lab.components.push_back(m);
    for (int w = 0; w < 100; ++w) {
        vt::Wire wire;
        // Each wire steps 3 right and 2 down per point from a start spread by (w × 11) % 1000 and
        // (w × 7) % 700; wire 99 starts at (119, 773).
        for (int k = 0; k < 20; ++k) wire.points.push_back({30 + (w * 11) % 1000 + k * 3, 80 + (w * 7) % 700 + k * 2});
        wire.colour = vt::rgb(200, 30 + w, 30);
        // Wires start only at the first 49 components, never at the multimeter.
        wire.start = lab.components[static_cast<std::size_t>(w % 49)].name + "∧";
        lab.wires.push_back(wire);
    }
    lab.general_hint = "提示：电路畅通。";
    return lab;
}

void BM_RedrawApparatusLab(benchmark::State& state) {
    ensure_gui();
    const vt::PictureSet& pictures = vt::pictures();
    vt::ApparatusLab lab = busy_lab();
    vt::DisplaySettings display;
    display.rheostat_marks = 2;
    vt::ApparatusGesture gesture;
    vt::Canvas back(1100, 800);
    vt::Canvas front(1100, 800);
    // The work area's copy of the finished picture, as the window makes it.
    struct FrontCopy : vt::NoApparatusRenderView {
        // Holds a reference, so `front` must outlive this view.
        explicit FrontCopy(vt::Canvas& f) : front(f) {}
        void present(const vt::Canvas& b) override { front.copy_from(b); }
        vt::Canvas& front;
    } shown_on(front);
    for (auto _ : state) {
        // The final true is the value BenchLab's redraw passes on as rebuild_hint, asked for on
        // every iteration here.
        vt::redraw_apparatus_lab(back, lab, display, gesture, pictures, shown_on, true);
        // Reading `front` ties the result to present's copy.
        benchmark::DoNotOptimize(front.pixel(10, 10));
    }
}
BENCHMARK(BM_RedrawApparatusLab)->Unit(benchmark::kMillisecond);

}  // namespace
