// Circuits built in code and their simplified diagrams rendered on one of our
// canvases, for the golden pictures, the screenshots and the benchmark.
#pragma once

#include <QImage>
#include <functional>
#include <string>
#include <vector>

#include "builder_fixtures.h"
#include "diagram/draw/diagram_canvas.h"
#include "diagram/draw/diagram_drawing.h"
#include "platform/canvas.h"

namespace vt::testing {

// A surface that draws everything but the texts (labels and tag numbers),
// whose glyphs depend on the fonts of the machine; where a label would go it
// notes the box to leave out of a comparison.
class MaskedSurface : public CanvasDiagramSurface {
public:
    explicit MaskedSurface(Canvas& canvas) : CanvasDiagramSurface(canvas) {}
    void text(int x, int y, const std::string&) override { masked.push_back({x - 2, y - 2, 40, 20}); }
    void label(int x, int y, const std::string&, int, bool) override { masked.push_back({x - 2, y - 2, 60, 20}); }
    struct Rect {
        int x, y, w, h;
    };
    std::vector<Rect> masked;
};

struct PictureCircuit {
    const char* name;
    std::function<void(DiagramLab&)> build;
    int power_direction = 0;
};

// Two rheostats across the source, their sliders joined through a galvanometer.
inline void rheostat_pair(DiagramLab& lab) {
    lab.source("a", "d");
    lab.rheostat("变阻器1", "a", "b", "d");
    lab.rheostat("变阻器2", "a", "c", "d");
    lab.two(KindId::Galvanometer, "电流计1", "b", "c");
}

// The circuits of the pictures, as a pupil would wire them on the apparatus lab.
inline const std::vector<PictureCircuit>& picture_circuits() {
    static const std::vector<PictureCircuit> circuits = {
        {"battery_and_lamp",
         [](DiagramLab& lab) {
             lab.source("a", "b");
             lab.switch_("开关1", "a", "c");
             lab.lamp("电灯1", "c", "b");
         }},
        {"series_parallel",
         [](DiagramLab& lab) {
             lab.source("a", "d");
             lab.switch_("开关1", "a", "b");
             lab.lamp("电灯1", "b", "c");
             lab.lamp("电灯2", "c", "d");
             lab.resistor("电阻1", "c", "d");
         }},
        {"bridge",
         [](DiagramLab& lab) {
             lab.source("a", "d");
             lab.resistor("电阻1", "a", "b");
             lab.resistor("电阻2", "b", "d");
             lab.resistor("电阻3", "a", "c");
             lab.resistor("电阻4", "c", "d");
             lab.two(KindId::Galvanometer, "电流计1", "b", "c");
         }},
        // A pair composite with both rheostats in it.
        {"rheostat_pair", rheostat_pair},
        // The same drawn from the source's other terminal: every composite
        // by its "∨" token.
        {"rheostat_pair_other_direction", rheostat_pair, 1},
        // A rheostat as a potentiometer: the lamp between the slider and one end.
        {"potentiometer",
         [](DiagramLab& lab) {
             lab.source("a", "d");
             lab.switch_("开关1", "a", "b");
             lab.rheostat("变阻器1", "b", "c", "d");
             lab.lamp("电灯1", "c", "d");
             lab.two(KindId::DualVoltmeter, "电压表1", "c", "d");
         }},
        // Staircase lights: either change-over switch turns the lamp on and off.
        {"staircase_lights",
         [](DiagramLab& lab) {
             lab.source("a", "d");
             lab.change_over("双掷开关1", "b", "a", "c");
             lab.change_over("双掷开关2", "b", "e", "c");
             lab.lamp("电灯1", "e", "d");
         }},
        // Staircase lights and a dimmer made of a rheostat: the picture of the README.
        {"staircase_and_dimmer",
         [](DiagramLab& lab) {
             lab.source("a", "f");
             lab.switch_("开关1", "a", "b");
             lab.change_over("双掷开关1", "c", "b", "d");
             lab.change_over("双掷开关2", "c", "e", "d");
             lab.rheostat("变阻器1", "e", "g", "f");
             lab.lamp("电灯1", "g", "f");
             lab.two(KindId::DualAmmeter, "电流表1", "e", "h");
             lab.lamp("电灯2", "h", "f");
         }},
        // Two blocks of the diagram benchmark's chain: a lamp beside a resistor,
        // a potentiometer with its lamp, staircase switches, a bell.
        {"benchmark_blocks",
         [](DiagramLab& lab) {
             lab.source("n0", "end");
             for (int b = 0; b < 2; ++b) {
                 const std::string in = "n" + std::to_string(b), s = std::to_string(b + 1);
                 const std::string out = b == 1 ? std::string("end") : "n" + std::to_string(b + 1);
                 lab.lamp("电灯" + s + "1", in, in + "p");
                 lab.resistor("电阻" + s, in, in + "p");
                 lab.rheostat("变阻器" + s, in + "p", in + "m", in + "q");
                 lab.lamp("电灯" + s + "2", in + "m", in + "q");
                 lab.change_over("双掷开关" + s + "1", in + "u", in + "q", in + "v");
                 lab.change_over("双掷开关" + s + "2", in + "u", in + "w", in + "v");
                 lab.two(KindId::Bell, "电铃" + s, in + "w", out);
             }
         }},
    };
    return circuits;
}

inline DiagramResult build_picture_circuit(const PictureCircuit& c) {
    DiagramLab lab;
    c.build(lab);
    return lab.build(c.power_direction);
}

// The diagram of a build on a canvas of the size the build asks for.
inline QImage render_result(const DiagramResult& r, bool mask_texts, std::vector<MaskedSurface::Rect>* masked = nullptr) {
    Canvas canvas(std::max(r.canvas_width, 1), std::max(r.canvas_height, 1));
    if (mask_texts) {
        MaskedSurface surface(canvas);
        draw_diagram_result(surface, r, 0);
        if (masked) *masked = surface.masked;
    } else {
        CanvasDiagramSurface surface(canvas);
        draw_diagram_result(surface, r, 0);
    }
    return canvas.image().convertToFormat(QImage::Format_RGB32);
}

}  // namespace vt::testing
