// A lab built with the mouse for the select tool's tests: a supply, a
// dual-range ammeter on its 0.6 A range, a rheostat used between its coil end
// and its slider bar, and a lamp, all in one loop; beside them a resistor, a
// test stand with a wire hanging from each clip, the multimeter, a note, an
// arrow and a pen drawing of two strokes. Solved by the real analysis.
#pragma once

#include <string>

#include "analysis/apparatus_analysis.h"
#include "apparatus/canvas_fixture.h"
#include "core/lab_text.h"

namespace vt::testing_support {

class SelectLab : public CanvasFixture {
protected:
    int supply = 0, ammeter = 0, rheostat = 0, lamp = 0, resistor = 0, stand = 0, meter = 0;

    void SetUp() override {
        ui.width = 1100;
        ui.height = 800;
        ui.analysis = [this] { analyse_apparatus_circuit(lab); };
        build();
    }

    void build() {
        supply = place(KindId::Supply, 120, 80);
        ammeter = place(KindId::DualAmmeter, 520, 150);
        rheostat = place(KindId::Rheostat, 520, 470);
        lamp = place(KindId::Lamp, 150, 420);
        resistor = place(KindId::Resistor, 150, 650);
        stand = place(KindId::TestStand, 420, 720);
        meter = place(KindId::Multimeter, 900, 150);
        wire(terminal(supply, "∧"), terminal(ammeter, "∧", 1), {{200, 40}, {300, 30}, {420, 100}, {500, 220}});
        wire(terminal(ammeter, "∨", 0), terminal(rheostat, "左∧"), {{400, 260}, {380, 400}, {420, 500}});
        wire(terminal(rheostat, "左∨"), terminal(lamp, "∧"), {{420, 420}, {300, 380}, {160, 480}});
        wire(terminal(lamp, "∨"), terminal(supply, "∨"), {{330, 420}, {330, 250}, {300, 150}});
        // A wire hanging loose from each clip of the stand.
        wire(terminal(stand, "∧"), {160, 760}, {{250, 770}, {200, 780}});
        wire(terminal(stand, "∨"), {1000, 700}, {{900, 760}, {950, 720}});

        Annotation note;
        note.x = 700;
        note.y = 520;
        note.width = 120;
        note.height = 40;
        note.line_height = 15;
        note.text = "串联电路";
        lab.annotations.push_back(note);
        Arrow arrow;
        arrow.start_x = 700;
        arrow.start_y = 620;
        arrow.dx = 150;
        arrow.dy = 0;
        arrow.head_length = 15;
        arrow.shaft_width = 3;
        lab.arrows.push_back(arrow);
        PenDrawing drawing;
        drawing.strokes.push_back(PenStroke{{{700, 400}, {800, 400}}, 0, 3});
        drawing.strokes.push_back(PenStroke{{{700, 440}, {800, 460}}, 0, 3});
        lab.pen_drawings.push_back(drawing);
        lab.current_tool = TOOL_SELECT;
        // Solved and drawn, the lab's history starts here.
        lab.undo.clear();
        ui.commit(Change{.circuit = true, .snapshot = true});
    }

    std::string text() const { return write_lab_text(lab); }

    // A point on the body of component `index`, `dx`, `dy` from its corner.
    Point on_body(int index, int dx, int dy) {
        const Component& c = comp(index);
        return {c.x + dx, c.y + dy};
    }
};

}  // namespace vt::testing_support
