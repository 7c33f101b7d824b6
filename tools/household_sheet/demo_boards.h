// Boards drawn by the household board drawing, for the contact sheet: a
// house's wiring, a short circuit at the service entry, and the meter faces
// at several disc positions and readings.
#pragma once

#include <QImage>
#include <QString>
#include <utility>
#include <vector>

#include "catalogue/defaults.h"
#include "household/art/household_pictures.h"
#include "household/board_drawing.h"
#include "household/wiring.h"
#include "workbench/grid_junctions.h"

namespace household_sheet {

// Builds one unattached component. The state is derived from the orientation code, so the two
// always agree. col and row are grid cells, not pixels.
inline vt::Component part(vt::KindId kind, const char* name, const char* label, int code, int col, int row) {
    vt::Component c;
    c.kind = kind;
    c.name = name;
    vt::set_component_label(c, label);
    c.orientation = code;
    c.state_a = vt::orientation_code_state(code);
    c.x = col;
    c.y = row;
    return c;
}

// Adds a wire by its grid points; a wire that starts or ends on another wire
// is joined to it there, the way the wire tool does.
inline void wire(vt::HouseholdLab& lab, std::vector<vt::Point> points, vt::Colour colour = 0) {
    vt::Wire w;
    // Wire numbers come from lab.next_wire_id after it is incremented, so the first wire of a
    // fresh lab gets the next number after the initial value.
    w.number = ++lab.next_wire_id;
    w.points = std::move(points);
    w.colour = colour;
    // points must not be empty, since front() and back() are read.
    const vt::GridPoint first{w.points.front().x, w.points.front().y};
    const vt::GridPoint last{w.points.back().x, w.points.back().y};
    // Both ends are looked up and split before the new wire is pushed, so the search only sees
    // wires already on the board. For example, the wire starting at (16,6) lands on the earlier
    // wire (15,6)-(18,6) and splits it there.
    const auto on_first = vt::find_grid_wire_at(lab.wires, first);
    // The new wire's number is passed in the first slot for its first end and in the third slot
    // for its last end, and the same split is used for both.
    if (on_first.wire > 0) vt::split_grid_wire(lab, w.number, 0, "", on_first, first);
    const auto on_last = vt::find_grid_wire_at(lab.wires, last);
    if (on_last.wire > 0) vt::split_grid_wire(lab, 0, w.number, "", on_last, last);
    // The number is saved because w is moved into lab.wires on the next line.
    const int number = w.number;
    lab.wires.push_back(std::move(w));
    // An end on a terminal joins the terminal.
    if (on_first.wire == 0) {
        // A terminal is looked up only where the end did not join a wire. An empty name means
        // nothing is there and no junction is added.
        const vt::TerminalName t = vt::household_terminal_at_grid_point(lab, first);
        if (!t.empty()) vt::upsert_junction(lab.junctions, first, number, 0, 0, 0, t, "");
    }
    if (on_last.wire == 0) {
        const vt::TerminalName t = vt::household_terminal_at_grid_point(lab, last);
        if (!t.empty()) vt::upsert_junction(lab.junctions, last, 0, 0, number, 0, t, "");
    }
}

// Draws the lab on a fresh w by h canvas with no gesture in progress. grid_shown sets whether the
// grid is shown, and the image is copied out before the local canvas goes away.
inline QImage render(const vt::HouseholdLab& lab, int w, int h, const vt::HouseholdBoardView& view,
                     const vt::HouseholdPictureSet& s, int grid_shown = 1) {
    vt::Canvas back(w, h);
    vt::HouseholdGrid grid;
    grid.shown = grid_shown;
    vt::redraw_household_board(back, lab, grid, vt::HouseholdGesture{}, view, s);
    return back.image().copy();
}

// Returns the boards in the order board_house, board_short, board_short_no_grid_no_names,
// meter_faces, each paired with its name.
inline std::vector<std::pair<QString, QImage>> demo_boards(const vt::HouseholdPictureSet& s) {
    using vt::KindId;
    std::vector<std::pair<QString, QImage>> out;
    {
        vt::HouseholdLab lab;
        lab.components = {
            part(KindId::ThreeWireEntry, "电源1", "电源1", 2, 0, 9),
            part(KindId::EnergyMeter, "电能表1", "电能表1", 3, 5, 1),
            part(KindId::Earth, "接地1", "接地1", 4, 3, 15),
            part(KindId::ResidualCurrentSwitch, "漏保开关1", "漏保开关1", 29, 12, 5),
            part(KindId::Breaker, "空气开关1", "空气开关1", 25, 18, 5),
            part(KindId::Breaker, "空气开关2", "空气开关2", 25, 18, 10),
            part(KindId::Switch, "开关1", "S1", 6, 22, 5),
            part(KindId::Lamp, "电灯1", "L1", 22, 25, 5),
            part(KindId::TwoPinSocket, "二孔插座1", "插座1", 33, 23, 10),
        };
        // Index 1 is the energy meter, the second entry in the list.
        lab.components[1].value_a = 3;          // reading
        lab.components[1].rated_current = 60;   // disc position
        lab.components[1].rated_power = 100;    // load
        // Components are attached by their 1-based position before any wire is added.
        for (int i = 1; i <= static_cast<int>(lab.components.size()); ++i) vt::attach_household_component(lab, i);
        wire(lab, {{3, 10}, {6, 10}, {6, 7}}, vt::rgb(200, 0, 0));
        wire(lab, {{3, 11}, {8, 11}, {8, 7}}, vt::rgb(0, 0, 220));
        wire(lab, {{3, 12}, {4, 12}, {4, 15}}, vt::rgb(0, 150, 0));
        wire(lab, {{7, 7}, {7, 8}, {10, 8}, {10, 6}, {12, 6}}, vt::rgb(200, 0, 0));
        wire(lab, {{9, 7}, {9, 9}, {11, 9}, {11, 7}, {12, 7}}, vt::rgb(0, 0, 220));
        wire(lab, {{15, 6}, {18, 6}}, vt::rgb(200, 0, 0));
        wire(lab, {{15, 7}, {18, 7}}, vt::rgb(0, 0, 220));
        wire(lab, {{16, 6}, {16, 11}, {18, 11}}, vt::rgb(200, 0, 0));
        wire(lab, {{17, 7}, {17, 12}, {18, 12}}, vt::rgb(0, 0, 220));
        wire(lab, {{21, 6}, {22, 6}}, vt::rgb(200, 0, 0));
        wire(lab, {{24, 6}, {25, 6}}, vt::rgb(200, 0, 0));
        wire(lab, {{27, 6}, {28, 6}, {28, 8}, {22, 8}, {22, 7}, {21, 7}}, vt::rgb(0, 0, 220));
        wire(lab, {{21, 12}, {23, 12}, {23, 11}}, vt::rgb(0, 0, 220));
        wire(lab, {{21, 11}, {22, 11}, {22, 9}, {26, 9}, {26, 11}, {25, 11}}, vt::rgb(200, 0, 0));
        // Annotation, arrow and pen coordinates are in pixels, unlike the grid cells used by the
        // parts and wires.
        vt::Annotation note;
        note.text = "照明电路";
        note.x = 700, note.y = 70, note.width = 80, note.height = 20;
        note.colour = vt::rgb(0, 0, 160);
        note.font.size = 12;
        lab.annotations.push_back(note);
        lab.arrows.push_back(vt::Arrow{0, vt::rgb(200, 0, 0), 15, 3, 735, 95, 0, 30});
        lab.pen_drawings.push_back(vt::PenDrawing{{vt::PenStroke{{{560, 470}, {590, 480}, {630, 476}, {670, 486}}, vt::rgb(0, 120, 0), 3}}});
        out.push_back({"board_house", render(lab, 960, 640, {1, 0}, s)});
    }
    {
        vt::HouseholdLab lab;
        lab.components = {part(KindId::TwoWireEntry, "电源1", "电源1", 38, 1, 3),
                          part(KindId::Switch, "开关1", "S1", 8, 5, 4)};
        for (int i = 1; i <= 2; ++i) vt::attach_household_component(lab, i);
        wire(lab, {{4, 4}, {6, 4}});
        wire(lab, {{4, 5}, {4, 7}, {6, 7}, {6, 6}});
        // The same lab is drawn twice. The second drawing uses view {0,1} and passes 0 to hide the
        // grid.
        out.push_back({"board_short", render(lab, 621, 502, {1, 1}, s)});
        out.push_back({"board_short_no_grid_no_names", render(lab, 621, 502, {0, 1}, s, 0)});
    }
    {
        // Disc meters at positions 25 (no mark), 30, 60 and 90 with readings 0, 1, 3, 5;
        // electronic meters loaded at 24 (dark), 25 and 90 (lit), and unloaded at 60 (dark).
        vt::HouseholdLab lab;
        // The meters stand six columns apart, at columns 1, 7, 13 and 19. The disc meters are on
        // row 0 with orientation code 3, and the second set is on row 7 with code 37.
        const double disc[4] = {25.4, 30, 60, 90};
        const double reading[4] = {0, 1, 3, 5};
        for (int k = 0; k < 4; ++k) {
            lab.components.push_back(part(KindId::EnergyMeter, "电能表", "电能表", 3, 1 + 6 * k, 0));
            lab.components.back().rated_current = disc[k];
            lab.components.back().value_a = reading[k];
            lab.components.back().rated_power = 100;
        }
        const double lamp_disc[4] = {24, 25, 90, 60};
        const double load[4] = {100, 100, 100, 0};
        for (int k = 0; k < 4; ++k) {
            lab.components.push_back(part(KindId::EnergyMeter, "电能表", "电能表", 37, 1 + 6 * k, 7));
            lab.components.back().rated_current = lamp_disc[k];
            lab.components.back().value_a = 2;
            lab.components.back().rated_power = load[k];
        }
        // This lab has no attach calls and no wires, so only the meters are drawn.
        out.push_back({"meter_faces", render(lab, 800, 480, {1, 0}, s, 0)});
    }
    return out;
}

}  // namespace household_sheet
