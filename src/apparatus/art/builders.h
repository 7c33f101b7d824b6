// The picture builders, one per kind of apparatus; pictures.cpp puts their
// results into the slots of the picture set. Each returns a finished picture
// at its exact size (keyed on white unless its comment says otherwise).
#pragma once

#include <QImage>
#include <vector>

#include "core/model.h"

namespace vt::art {

// Power supplies.
QImage battery_block(bool plus_left);                 // 75×110, posts at (21,5), (54,5)
QImage dry_cells(int count, bool plus_left);          // 72n×34, ends at (0,17), (72n,17)
QImage accumulator(int supply_type, int polarity);    // 200×200, types 5 .. 7
QImage flame();                                       // 35×57

// Switches and posts.
QImage knife_switch(bool closed);                     // 153×80
QImage changeover_switch(int position);               // 206×80, positions 0 .. 3
QImage terminal_post();                               // 99×44

// Loads.
// level: 0 unlit, 1 .. 6 lit, 7 burnt out. 153×113.
QImage lamp(bool variable_resistance, int level);
QImage resistor();                                    // 150×45
QImage rheostat_body();                               // 210×74
QImage rheostat_slider();                             // 28×33
QImage motor(int phase);                              // 165×118, phases 0 .. 3
QImage electric_bell();                               // 154×121
QImage led(int colour, int orientation, bool lit);    // 100×158
QImage resistance_box();                              // 175×112

// Meters (kind index: 0 流计单, 1 流表单, 2 压表单, 3 流表双, 4 压表双).
QColor meter_plate_colour();
QImage meter_body(int kind_index);                    // 149×180
QImage meter_screw(int turn);                         // 13×13 opaque, turn 0 .. 9
QImage meter_dial(int kind_index);                    // 441×232 opaque
QImage dial_screw(int turn);                          // 47×47 opaque on white
QImage screw_turn_arrow(bool left);                   // 87×77

// Multimeter.
QImage multimeter_body();                             // 140×251
QImage multimeter_switch(int code);                   // 65×64 opaque, codes 1 .. 20
QImage multimeter_screw(int turn);                    // 17×16 opaque
QImage probe(bool red);                               // 81×81
std::vector<Point> probe_lead_curve(bool red);        // 285 / 295 pairs
QImage multimeter_panel();                            // 420×612 opaque
QImage panel_switch(int code);                        // 186×186 opaque
QImage panel_screw(int turn);                         // 50×50 opaque

// Heat and wire experiments.
QImage test_stand_rail();                             // 578×48
QImage test_stand_clip(int which);                    // 36×48 (1), 40×48 (2)
QImage heating_flask();                               // 120×416
QImage flask_liquid();                                // 4×2 opaque
QImage thermometer_scale(int band_base);              // 65×150 opaque
QImage thermometer_slice();                           // 15×1 opaque

// Odds and ends.
QImage zeroing_marker();                              // 5×5
QImage colour_strip();                                // 130×24
QImage resistance_knob(int digit);                    // 100×100, key RGB(4,0,0)
QImage resistance_box_panel();                        // 500×330 opaque, the knobs' panel

// Shared by the lamp pictures and their tests: the glass of the bulb.
struct Circle { double cx, cy, r; };
Circle lamp_glass(bool variable_resistance);

}  // namespace vt::art
