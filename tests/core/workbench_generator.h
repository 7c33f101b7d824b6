// Random workbenches for the round-trip tests: every saved field set, texts
// full of the characters a lab text must escape.
#pragma once

#include <random>
#include <string>
#include <vector>

#include "core/model.h"
#include "core/workbench.h"

namespace vt::testing {

class WorkbenchGenerator {
public:
    // One seed fixes every value that follows, because each generator method draws in turn from
    // the one shared engine; adding, removing or reordering a draw changes everything generated
    // after it.
    explicit WorkbenchGenerator(unsigned seed) : rng_(seed) {}

    // Both bounds are inclusive, so integer(0, 1) acts as a fair coin, and lo must not exceed hi.
    int integer(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }

    // Reals with at most 13 significant digits, so "%.13g" keeps them exactly.
    double real() {
        // Three of the six outcomes fall through to the default, so half the reals are ordinary
        // values and the other half are split equally among zero and the two infinite readings.
        switch (integer(0, 5)) {
            case 0: return 0.0;
            case 1: return INFINITE_READING;
            case 2: return -INFINITE_READING;
            // Thousandths within ±100000, for example 123456789 / 1000.0 gives 123456.789, which
            // has nine significant digits.
            default: return integer(-100000000, 100000000) / 1000.0;
        }
    }

    // Joins between zero and max_pieces fragments, drawn with repeats, so the result can be the
    // empty string.
    std::string text(int max_pieces = 6) {
        static const std::vector<std::string> pieces = {
            "电源", "∧", "左∨", "‖", "|", "\r\n", "\n", "\r", "\"", "'", "\\", "\\e", "\\s",
            "\\u{41}", "a", "Z9", " ", "\t", "😀", "\x01", "\x7f", "宋体", "€", "\xFF", "}", "{",
            "真", "假", "结束", "VLT", "‖\r\n‖",
        };
        std::string s;
        int n = integer(0, max_pieces);
        // Each draw picks an index from 0 to size - 1, so every piece, including the raw control
        // bytes and the lone 0xFF byte, has the same chance.
        for (int i = 0; i < n; ++i) s += pieces[static_cast<std::size_t>(integer(0, static_cast<int>(pieces.size()) - 1))];
        return s;
    }

    std::vector<Point> points(int max) {
        // The vector is sized first and then every element is overwritten, so the list may be
        // empty.
        std::vector<Point> pts(static_cast<std::size_t>(integer(0, max)));
        for (auto& p : pts) p = {integer(-5000, 5000), integer(-5000, 5000)};
        return pts;
    }

    Component component(KindId kind, int number) {
        Component c;
        // The number is drawn by the caller, so two components of the same kind can share a name.
        c.name = std::string(kind_text(kind)) + std::to_string(number);
        // On the coin's other side the label is plain ASCII, so both escaped and unescaped labels
        // get tested.
        c.label = integer(0, 1) ? text() : "R" + std::to_string(number);
        c.kind = kind;
        c.state_a = integer(-1, 20);
        c.state_b = integer(0, 10);
        c.x = integer(-100, 3000);
        c.y = integer(-100, 3000);
        c.value_a = real();
        c.resistance = real();
        c.rated_current = real();
        c.rated_voltage = real();
        c.rated_power = real();
        c.params_hidden = integer(0, 1);
        c.orientation = integer(0, 48);
        for (int& v : c.ints) v = integer(-2000, 2000);
        // Results: never saved, so anything here must not matter.
        c.current = real();
        c.voltage = real();
        c.reading = real();
        c.energised = integer(0, 1);
        return c;
    }

    Wire wire(int number, int max_points) {
        Wire w;
        w.number = number;
        w.points = points(max_points);
        w.colour = integer(0, 0xFFFFFF);
        // An empty end stands for an unconnected wire end, and it comes up half the time.
        w.start = integer(0, 1) ? text(3) : "";
        w.end = integer(0, 1) ? text(3) : "";
        return w;
    }

    Junction junction() {
        Junction j;
        j.point = {integer(0, 60), integer(0, 40)};
        j.dot = integer(0, 1);
        // Each list gets zero to three entries; the wire numbers are not checked against any wire
        // on the board.
        for (int i = integer(0, 3); i > 0; --i) j.starting_wires.push_back(integer(1, 99));
        for (int i = integer(0, 3); i > 0; --i) j.ending_wires.push_back(integer(1, 99));
        for (int i = integer(0, 3); i > 0; --i) j.terminals.push_back(text(3));
        return j;
    }

    Annotation annotation() {
        Annotation a;
        a.x = integer(-50, 2000);
        a.y = integer(-50, 2000);
        a.width = integer(0, 500);
        a.height = integer(0, 500);
        a.margin = integer(0, 30);
        a.line_height = integer(0, 30);
        a.font.angle = integer(-900, 900);
        a.font.bold = integer(0, 1);
        a.font.italic = integer(0, 1);
        a.font.strike_out = integer(0, 1);
        a.font.underline = integer(0, 1);
        a.font.size = integer(5, 72);
        a.font.face = integer(0, 1) ? "宋体" : text(3);
        a.colour = integer(0, 0xFFFFFF);
        a.text = text(12);
        return a;
    }

    Arrow arrow() {
        Arrow a;
        a.type = integer(0, 1);
        a.colour = integer(0, 0xFFFFFF);
        a.head_length = integer(10, 30);
        a.shaft_width = integer(1, 12);
        a.start_x = integer(-100, 2000);
        a.start_y = integer(-100, 2000);
        a.dx = integer(-500, 500);
        a.dy = integer(-500, 500);
        return a;
    }

    PenDrawing pen_drawing() {
        PenDrawing d;
        // There is always at least one stroke, but a stroke may have no points.
        d.strokes.resize(static_cast<std::size_t>(integer(1, 3)));
        for (auto& s : d.strokes) {
            s.points = points(6);
            s.colour = integer(0, 0xFFFFFF);
            s.width = integer(1, 4);
        }
        return d;
    }

    // Any lab type with annotations, arrows and pen_drawings containers can use this.
    template <class Lab>
    void fill_drawings(Lab& lab) {
        for (int i = integer(0, 3); i > 0; --i) lab.annotations.push_back(annotation());
        for (int i = integer(0, 3); i > 0; --i) lab.arrows.push_back(arrow());
        for (int i = integer(0, 3); i > 0; --i) lab.pen_drawings.push_back(pen_drawing());
    }

    ApparatusLab apparatus() {
        static const std::vector<KindId> kinds = {KindId::Supply, KindId::Switch, KindId::Lamp, KindId::Resistor, KindId::Rheostat,
                                                       KindId::DualAmmeter, KindId::SingleVoltmeter, KindId::ResistanceBox, KindId::Flask};
        ApparatusLab lab;
        // The index range 0 to 8 has to match the nine entries in kinds; adding a kind means
        // widening this range.
        for (int i = integer(0, 8); i > 0; --i)
            lab.components.push_back(component(kinds[static_cast<std::size_t>(integer(0, 8))], integer(1, 30)));
        // Apparatus wires are all given number 0, unlike the numbered wires on the other two
        // workbenches.
        for (int i = integer(0, 5); i > 0; --i) lab.wires.push_back(wire(0, 8));
        // A multimeter probe touching a terminal: a wire without points.
        Wire probe;
        probe.start = "多用表1∧";
        probe.end = "电阻2左∧";
        // This wire is appended on every call, so an apparatus lab always has at least one wire,
        // and this one keeps its default points and colour.
        lab.wires.push_back(probe);
        fill_drawings(lab);
        return lab;
    }

    SchematicBoard schematic() {
        static const std::vector<KindId> kinds = {KindId::Supply, KindId::AcSupply, KindId::Switch, KindId::Lamp,
                                                       KindId::Resistor, KindId::ChangeOver, KindId::Diode};
        SchematicBoard board;
        for (int i = integer(0, 8); i > 0; --i)
            board.components.push_back(component(kinds[static_cast<std::size_t>(integer(0, 6))], integer(1, 30)));
        // Wire numbers are drawn from 1 to 99 independently, so duplicates can occur.
        for (int i = integer(0, 6); i > 0; --i) board.wires.push_back(wire(integer(1, 99), 6));
        for (int i = integer(0, 4); i > 0; --i) board.junctions.push_back(junction());
        fill_drawings(board);
        return board;
    }

    HouseholdLab household() {
        static const std::vector<KindId> kinds = {KindId::TwoWireEntry, KindId::EnergyMeter, KindId::Switch, KindId::Lamp,
                                                       KindId::Breaker, KindId::ResidualCurrentSwitch, KindId::ThreePinSocket};
        HouseholdLab lab;
        for (int i = integer(0, 8); i > 0; --i)
            lab.components.push_back(component(kinds[static_cast<std::size_t>(integer(0, 6))], integer(1, 30)));
        for (int i = integer(0, 6); i > 0; --i) lab.wires.push_back(wire(integer(1, 99), 6));
        for (int i = integer(0, 4); i > 0; --i) lab.junctions.push_back(junction());
        fill_drawings(lab);
        return lab;
    }

private:
    // Advanced by every call to integer, the only place any randomness comes from.
    std::mt19937 rng_;
};

}  // namespace vt::testing
