#include "apparatus/art/pictures.h"

#include <QPixmap>

#include "apparatus/art/builders.h"
#include "apparatus/art/cursors.h"

namespace vt {

using namespace art;

PictureSet build_pictures() {
    PictureSet s;
    std::vector<QImage>& a = s.apparatus_pictures;
    a.resize(71);
    a[0] = battery_block(true);
    a[1] = battery_block(false);
    a[2] = knife_switch(false);
    a[3] = knife_switch(true);
    for (int level = 0; level <= 7; ++level) {
        a[4 + level] = lamp(false, level);
        a[58 + level] = lamp(true, level);
    }
    a[12] = resistor();
    a[13] = rheostat_body();
    a[14] = rheostat_slider();
    for (int phase = 0; phase < 4; ++phase) a[15 + phase] = motor(phase);
    for (int kind = 0; kind < 5; ++kind) a[19 + kind] = meter_body(kind);
    for (int n = 1; n <= 4; ++n) {
        a[23 + n] = dry_cells(n, true);
        a[27 + n] = dry_cells(n, false);
    }
    a[32] = resistance_box();
    a[33] = multimeter_body();
    for (int pos = 0; pos < 4; ++pos) a[34 + pos] = changeover_switch(pos);
    a[38] = electric_bell();
    for (int colour = 0; colour < 3; ++colour)
        for (int orientation = 0; orientation < 2; ++orientation)
            for (int lit = 0; lit < 2; ++lit)
                a[39 + 4 * colour + 2 * orientation + lit] = led(colour, orientation, lit != 0);
    for (int type = 5; type <= 7; ++type) {
        a[51 + type - 5] = accumulator(type, 0);
        a[54 + type - 5] = accumulator(type, 1);
    }
    a[57] = terminal_post();
    a[66] = test_stand_rail();
    a[67] = test_stand_clip(1);
    a[68] = test_stand_clip(2);
    a[69] = heating_flask();
    a[70] = flask_liquid();

    s.flame_picture = flame();
    s.zeroing_marker_picture = zeroing_marker();
    for (int base = 20; base <= 70; base += 10) s.thermometer_pictures.push_back(thermometer_scale(base));
    s.thermometer_pictures.push_back(thermometer_slice());
    for (int turn = 0; turn < 10; ++turn) {
        s.meter_screw_pictures.push_back(meter_screw(turn));
        s.multimeter_screw_pictures.push_back(multimeter_screw(turn));
        s.dial_screw_pictures.push_back(dial_screw(turn));
        s.panel_screw_pictures.push_back(panel_screw(turn));
    }
    for (int code = 1; code <= 20; ++code) {
        s.multimeter_switch_pictures.push_back(multimeter_switch(code));
        s.panel_switch_pictures.push_back(panel_switch(code));
    }
    s.screw_turn_left_picture = screw_turn_arrow(true);
    s.screw_turn_right_picture = screw_turn_arrow(false);
    s.red_probe_picture = probe(true);
    s.black_probe_picture = probe(false);
    for (int kind = 0; kind < 5; ++kind) s.meter_dial_pictures.push_back(meter_dial(kind));
    s.red_probe_lead_curve = probe_lead_curve(true);
    s.black_probe_lead_curve = probe_lead_curve(false);
    s.colour_bar_bitmap = colour_strip();
    for (int digit = 0; digit < 10; ++digit) s.resistance_box_digit_pictures.push_back(resistance_knob(digit));
    s.resistance_box_panel_picture = resistance_box_panel();
    s.multimeter_panel_picture = multimeter_panel();
    s.cursors = lab_cursor_pictures();
    return s;
}

const PictureSet& pictures() {
    static const PictureSet set = build_pictures();
    return set;
}

QCursor lab_cursor(LabCursor which) {
    const CursorPicture& c = pictures().cursors[static_cast<int>(which)];
    return QCursor(QPixmap::fromImage(c.image), c.hot_spot.x(), c.hot_spot.y());
}

QCursor apparatus_tool_cursor(Tool tool) {
    switch (tool.id) {
        case ToolId::Select: return lab_cursor(LabCursor::Select);
        case ToolId::Wire: return lab_cursor(LabCursor::Wire);
        case ToolId::Delete: return lab_cursor(LabCursor::Delete);
        case ToolId::Colour: return lab_cursor(LabCursor::ColourBrush);
        case ToolId::Eyedropper: return lab_cursor(LabCursor::Eyedropper);
        case ToolId::Annotation: return QCursor(Qt::IBeamCursor);
        case ToolId::Arrow:
        case ToolId::Pen: return QCursor(Qt::CrossCursor);
        case ToolId::Place:
        case ToolId::TestPen: break;  // the test pen lives on the household board only
    }
    return lab_cursor(LabCursor::Place);
}

int meter_dial_index(KindId kind) {
    static constexpr KindId kinds[5] = {KindId::Galvanometer, KindId::SingleAmmeter, KindId::SingleVoltmeter,
                                        KindId::DualAmmeter, KindId::DualVoltmeter};
    for (int k = 0; k < 5; ++k)
        if (kind == kinds[k]) return k;
    return -1;
}

}  // namespace vt
