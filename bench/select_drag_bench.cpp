// One pointer move of a rheostat slider drag on a lab of 200 components:
// the handler moves the slider, the circuit is solved again and the whole lab
// is painted and shown. A drag keeps 60 frames a second while this stays
// under 4 ms.
#include <benchmark/benchmark.h>

#include <QGuiApplication>
#include <cstdlib>

#include "analysis/apparatus_analysis.h"
#include "apparatus/art/pictures.h"
#include "apparatus/canvas/apparatus_canvas.h"
#include "apparatus/canvas/terminals.h"
#include "apparatus/render/apparatus_redraw.h"
#include "core/undo.h"

namespace {

void ensure_gui() {
    if (QCoreApplication::instance()) return;
    if (!std::getenv("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "select_drag_bench";
    static char* argv[] = {name, nullptr};
    new QGuiApplication(argc, argv);
}

// The work area around the handlers: nothing but the drawing and the solve.
class BenchLab : public vt::ApparatusUi, public vt::EditCommit {
public:
    BenchLab() : EditCommit(lab) {}
    vt::ApparatusLab lab;
    vt::DisplaySettings display;
    vt::ApparatusGesture gesture;
    vt::Canvas back{1024, 768};
    vt::Canvas front{1024, 768};
    vt::NoApparatusRenderView nowhere;
    vt::NoWorkArea area{1024, 768};
    vt::ApparatusContext canvas{lab, gesture, *this, area, *this, display};

    void analyse() override { vt::analyse_apparatus_circuit(lab); }
    void redraw(bool rebuild_hint) override {
        vt::redraw_apparatus_lab(back, lab, display, gesture, vt::pictures(), nowhere, rebuild_hint);
    }
    void update_panel(vt::PanelUpdate) override {}
    void take_snapshot() override { vt::push_apparatus_undo_snapshot(lab, display); }
    void tell_edit_refused(const std::string&) override {}

    void reset_tool_state() override {}
    void reset_tool_to_select() override { lab.current_tool = vt::TOOL_SELECT; }
    void set_flask_clock_display(int) override {}
    void open_parameter_dialog(vt::ParameterCommand) override {}
    void destroy_instrument_window(vt::InstrumentWindow) override {}
    void show_meter_in_dial_window(const std::string&) override {}
    void open_multimeter_window() override {}
    void show_resistance_box_window(const std::string&) override {}
    void disable_panel_fields(bool, bool) override {}
    bool select_radio_checked() const override { return true; }
    void show_notice_and_reset_tool(const std::string&) override {}
    vt::Colour screen_colour_under_pointer() override { return 0; }
    int random_int(int low, int) override { return low; }

    int place(vt::KindId kind, int x, int y) {
        lab.current_tool = vt::Tool::place(kind);
        vt::on_apparatus_front_canvas_left_mouse_pressed(canvas, x, y);
        vt::on_apparatus_front_canvas_left_mouse_released(canvas, x, y);
        return static_cast<int>(lab.components.size());
    }
    vt::Point terminal(int index, std::string_view mark, int part = -1) {
        const vt::Component& c = lab.components[static_cast<std::size_t>(index - 1)];
        for (const vt::TerminalArea& a : vt::terminal_areas(c))
            if (a.mark == mark && (part < 0 || a.part == part)) return {c.x + a.tx, c.y + a.ty};
        return {};
    }
    // A wire drawn with the wire tool through a bend half-way.
    void wire(vt::Point a, vt::Point b) {
        lab.current_tool = vt::TOOL_WIRE;
        vt::on_apparatus_front_canvas_left_mouse_pressed(canvas, a.x, a.y);
        vt::on_apparatus_front_canvas_mouse_moved(canvas, (a.x + b.x) / 2 + 15, (a.y + b.y) / 2 - 20);
        vt::on_apparatus_front_canvas_left_mouse_pressed(canvas, b.x, b.y);
    }
};

// A supply, an ammeter and a rheostat in a loop with 197 lamps and resistors:
// a chain of pairs in parallel, each pair a lamp beside a resistor.
void build_lab(BenchLab& b) {
    const int supply = b.place(vt::KindId::Supply, 60, 30);
    const int ammeter = b.place(vt::KindId::DualAmmeter, 300, 90);
    const int rheostat = b.place(vt::KindId::Rheostat, 560, 60);
    b.wire(b.terminal(supply, "∧"), b.terminal(ammeter, "∧", 1));
    b.wire(b.terminal(ammeter, "∨", 0), b.terminal(rheostat, "左∧"));
    vt::Point from = b.terminal(rheostat, "左∨");
    for (int k = 0; k < 197; k += 2) {
        const int col = (k / 2) % 7, row = (k / 2) / 7;
        const int lamp = b.place(vt::KindId::Lamp, 80 + col * 140, 220 + row * 40);
        b.wire(from, b.terminal(lamp, "∧"));
        vt::Point to = b.terminal(lamp, "∨");
        if (k + 1 < 197) {
            const int r = b.place(vt::KindId::Resistor, 100 + col * 140, 240 + row * 40);
            b.wire(b.terminal(lamp, "∧"), b.terminal(r, "∧"));
            b.wire(b.terminal(lamp, "∨"), b.terminal(r, "∨"));
        }
        from = to;
    }
    b.wire(from, b.terminal(supply, "∨"));
    b.lab.current_tool = vt::TOOL_SELECT;
}

void BM_RheostatSliderDragMove(benchmark::State& state) {
    ensure_gui();
    BenchLab b;
    build_lab(b);
    const vt::Component& r = b.lab.components[2];
    const vt::Point slider{r.x + r.state_a + 55, r.y + 10};
    vt::on_apparatus_front_canvas_left_mouse_pressed(b.canvas, slider.x, slider.y);
    int step = 0;
    for (auto _ : state) {
        // Back and forth, so every move changes the slider and the solution.
        step = (step + 1) % 40;
        vt::on_apparatus_front_canvas_mouse_moved(b.canvas, slider.x + (step < 20 ? step : 40 - step), slider.y);
        benchmark::DoNotOptimize(b.lab.components[1].current);
    }
    vt::on_apparatus_front_canvas_left_mouse_released(b.canvas, slider.x, slider.y);
    state.counters["components"] = static_cast<double>(b.lab.components.size());
    state.counters["wires"] = static_cast<double>(b.lab.wires.size());
}
BENCHMARK(BM_RheostatSliderDragMove)->Unit(benchmark::kMillisecond);

}  // namespace
