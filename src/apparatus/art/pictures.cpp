/*
 * Builds the table of every apparatus picture, pointer and probe-lead curve as makers rather than
 * images: each entry holds a lambda that calls a builder and runs once, on the first read.
 * pictures() keeps one such set for the whole program, built on its first call. lab_cursor reads a
 * pointer picture from that set and turns it into a QCursor, and apparatus_pointer chooses between
 * those pointers and Qt's standard shapes. meter_dial_index maps a meter kind to its dial face.
 * Callers index pictures by the slot numbers assigned here.
 */
#include "apparatus/art/pictures.h"

#include <QPixmap>
#include <functional>
#include <vector>

#include "apparatus/art/builders.h"
#include "apparatus/art/cursors.h"

namespace vt {

using namespace art;

PictureSet build_pictures() {
    PictureSet s;
    // lazy wraps a draw function in a Picture through its maker constructor; nothing is drawn at
    // this point.
    auto lazy = [](std::function<QImage()> draw) { return Picture(std::move(draw)); };
    PictureList& a = s.apparatus_pictures;
    // Each of the 71 slots is filled below. A slot left at its default would read as a null image,
    // because a default Picture has no maker.
    a.resize(71);
    a.slot(0) = lazy([] { return battery_block(true); });
    a.slot(1) = lazy([] { return battery_block(false); });
    a.slot(2) = lazy([] { return knife_switch(false); });
    a.slot(3) = lazy([] { return knife_switch(true); });
    // Eight brightness levels, 0 .. 7: unlit lamps fill slots 4 .. 11 and lit lamps fill 58 .. 65.
    for (int level = 0; level <= 7; ++level) {
        a.slot(4 + level) = lazy([level] { return lamp(false, level); });
        a.slot(58 + level) = lazy([level] { return lamp(true, level); });
    }
    a.slot(12) = lazy([] { return resistor(); });
    a.slot(13) = lazy([] { return rheostat_body(); });
    a.slot(14) = lazy([] { return rheostat_slider(); });
    for (int phase = 0; phase < 4; ++phase) a.slot(15 + phase) = lazy([phase] { return motor(phase); });
    for (int kind = 0; kind < 5; ++kind) a.slot(19 + kind) = lazy([kind] { return meter_body(kind); });
    // Counts 1 .. 4 put plus-left cells at slots 24 .. 27 and plus-right cells at 28 .. 31.
    for (int n = 1; n <= 4; ++n) {
        a.slot(23 + n) = lazy([n] { return dry_cells(n, true); });
        a.slot(27 + n) = lazy([n] { return dry_cells(n, false); });
    }
    a.slot(32) = lazy([] { return resistance_box(); });
    a.slot(33) = lazy([] { return multimeter_body(); });
    for (int pos = 0; pos < 4; ++pos) a.slot(34 + pos) = lazy([pos] { return changeover_switch(pos); });
    a.slot(38) = lazy([] { return electric_bell(); });
    // Twelve LED slots, 39 .. 50, at index 39 + 4·colour + 2·orientation + lit. For example,
    // colour 2, orientation 1, lit gives 39 + 8 + 2 + 1 = 50, the last slot.
    for (int colour = 0; colour < 3; ++colour)
        for (int orientation = 0; orientation < 2; ++orientation)
            for (int lit = 0; lit < 2; ++lit)
                a.slot(39 + 4 * colour + 2 * orientation + lit) =
                    lazy([=] { return led(colour, orientation, lit != 0); });
    // Supply types 5 .. 7 map to slots 51 .. 53 with polarity 0 and to slots 54 .. 56 with
    // polarity 1.
    for (int type = 5; type <= 7; ++type) {
        a.slot(51 + type - 5) = lazy([type] { return accumulator(type, 0); });
        a.slot(54 + type - 5) = lazy([type] { return accumulator(type, 1); });
    }
    a.slot(57) = lazy([] { return terminal_post(); });
    a.slot(66) = lazy([] { return test_stand_rail(); });
    a.slot(67) = lazy([] { return test_stand_clip(1); });
    a.slot(68) = lazy([] { return test_stand_clip(2); });
    a.slot(69) = lazy([] { return heating_flask(); });
    a.slot(70) = lazy([] { return flask_liquid(); });

    s.flame_picture = lazy([] { return flame(); });
    s.zeroing_marker_picture = lazy([] { return zeroing_marker(); });
    s.thermometer_pictures.resize(7);
    // Band k draws the scale starting at 20 + 10·k °C, so band 5 is the 70 °C scale; slot 6 holds
    // the liquid slice.
    for (int band = 0; band < 6; ++band)
        s.thermometer_pictures.slot(band) = lazy([band] { return thermometer_scale(20 + 10 * band); });
    s.thermometer_pictures.slot(6) = lazy([] { return thermometer_slice(); });
    s.meter_screw_pictures.resize(10);
    s.multimeter_screw_pictures.resize(10);
    s.dial_screw_pictures.resize(10);
    s.panel_screw_pictures.resize(10);
    // All four screw tables share the turn index 0 .. 9.
    for (int turn = 0; turn < 10; ++turn) {
        s.meter_screw_pictures.slot(turn) = lazy([turn] { return meter_screw(turn); });
        s.multimeter_screw_pictures.slot(turn) = lazy([turn] { return multimeter_screw(turn); });
        s.dial_screw_pictures.slot(turn) = lazy([turn] { return dial_screw(turn); });
        s.panel_screw_pictures.slot(turn) = lazy([turn] { return panel_screw(turn); });
    }
    s.multimeter_switch_pictures.resize(20);
    s.panel_switch_pictures.resize(20);
    // Range codes run 1 .. 20 but are stored at code − 1, so code 1 is slot 0.
    for (int code = 1; code <= 20; ++code) {
        s.multimeter_switch_pictures.slot(code - 1) = lazy([code] { return multimeter_switch(code); });
        s.panel_switch_pictures.slot(code - 1) = lazy([code] { return panel_switch(code); });
    }
    s.screw_turn_left_picture = lazy([] { return screw_turn_arrow(true); });
    s.screw_turn_right_picture = lazy([] { return screw_turn_arrow(false); });
    s.red_probe_picture = lazy([] { return probe(true); });
    s.black_probe_picture = lazy([] { return probe(false); });
    s.meter_dial_pictures.resize(5);
    for (int kind = 0; kind < 5; ++kind) s.meter_dial_pictures.slot(kind) = lazy([kind] { return meter_dial(kind); });
    s.colour_bar_bitmap = lazy([] { return colour_strip(); });
    s.resistance_box_digit_pictures.resize(10);
    for (int digit = 0; digit < 10; ++digit)
        s.resistance_box_digit_pictures.slot(digit) = lazy([digit] { return resistance_knob(digit); });
    s.resistance_box_panel_picture = lazy([] { return resistance_box_panel(); });
    s.multimeter_panel_picture = lazy([] { return multimeter_panel(); });
    using Curve = std::vector<Point>;
    // The explicit std::function selects the maker constructor, so the curve is computed on its
    // first read rather than here.
    s.red_probe_lead_curve = OnFirstUse<Curve>(std::function<Curve()>([] { return probe_lead_curve(true); }));
    s.black_probe_lead_curve = OnFirstUse<Curve>(std::function<Curve()>([] { return probe_lead_curve(false); }));
    // Index k is cast straight to LabCursor. This relies on the enum's values running 0 .. 5 in
    // the same order as the array.
    for (std::size_t k = 0; k < s.cursors.size(); ++k) {
        const auto which = static_cast<LabCursor>(k);
        s.cursors[k] = OnFirstUse<CursorPicture>(std::function<CursorPicture()>([which] { return lab_cursor_picture(which); }));
    }
    return s;
}

const PictureSet& pictures() {
    // A function-local static is initialised once, even when several threads call at the same
    // time. Building it only stores makers, so this first call draws nothing.
    static const PictureSet set = build_pictures();
    return set;
}

QCursor lab_cursor(LabCursor which) {
    // get() draws this pointer's picture on its first read. The reference stays valid because the
    // static set lives until the program ends.
    const CursorPicture& c = pictures().cursors[static_cast<std::size_t>(which)].get();
    return QCursor(QPixmap::fromImage(c.image), c.hot_spot.x(), c.hot_spot.y());
}

QCursor apparatus_pointer(ToolPointer pointer) {
    switch (pointer) {
        case ToolPointer::Hand: return lab_cursor(LabCursor::Select);
        case ToolPointer::WireCross: return lab_cursor(LabCursor::Wire);
        case ToolPointer::Eraser: return lab_cursor(LabCursor::Delete);
        case ToolPointer::Brush: return lab_cursor(LabCursor::ColourBrush);
        case ToolPointer::Pipette: return lab_cursor(LabCursor::Eyedropper);
        case ToolPointer::PlaceArrow: return lab_cursor(LabCursor::Place);
        case ToolPointer::IBeam: return QCursor(Qt::IBeamCursor);
        case ToolPointer::Cross: return QCursor(Qt::CrossCursor);
        // Arrow falls out of the switch to the Qt arrow returned below.
        case ToolPointer::Arrow: break;
    }
    return QCursor(Qt::ArrowCursor);
}

int meter_dial_index(KindId kind) {
    // The order matches meter_dial_pictures, so the position found here indexes that table
    // directly.
    static constexpr KindId kinds[5] = {KindId::Galvanometer, KindId::SingleAmmeter, KindId::SingleVoltmeter,
                                        KindId::DualAmmeter, KindId::DualVoltmeter};
    for (int k = 0; k < 5; ++k)
        if (kind == kinds[k]) return k;
    // Any kind not in the table gives −1, so callers must check the result before indexing a dial.
    return -1;
}

}  // namespace vt
