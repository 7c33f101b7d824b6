#include "apparatus/render/apparatus_redraw.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdio>

#include "analysis/nets.h"
#include "apparatus/render/dial_zeroing.h"
#include "apparatus/render/hint_lines.h"
#include "apparatus/render/render_geometry.h"
#include "apparatus/render/hint_lines.h"
#include "catalogue/kind_fields.h"
#include "catalogue/kinds.h"
#include "core/records.h"
#include "core/text.h"
#include "platform/draw_helpers.h"

namespace vt {

const QImage* picture_at(const PictureList& table, int index) {
    if (index < 0 || index >= static_cast<int>(table.size())) return nullptr;
    const QImage& p = table[static_cast<std::size_t>(index)];
    return p.isNull() ? nullptr : &p;
}

const QImage* meter_dial_picture(const PictureSet& pictures, KindId kind) {
    const int s = meter_body_slot(kind);
    return s < 0 ? nullptr : picture_at(pictures.meter_dial_pictures, s - 19);
}

namespace {

// Pictures of the lab are drawn with their white background left out.
void keyed(Canvas& back, const QImage* p, int x, int y) {
    if (p) back.draw_picture_keyed(x, y, *p);
}
void opaque(Canvas& back, const QImage* p, int x, int y) {
    if (p) back.draw_picture(x, y, *p);
}
void slot_keyed(Canvas& back, const PictureSet& pics, int s, int x, int y) {
    keyed(back, picture_at(pics.apparatus_pictures, s), x, y);
}

bool flames_shown(const ApparatusLab& lab, const DisplaySettings& d) {
    return lab.source_shorted && !d.short_circuit_text_only;
}

void draw_power_supply(Canvas& back, const PictureSet& pics, const Component& c, bool flames) {
    auto s = power_supply_picture(supply_type(c), polarity_code(supply_polarity(c)));
    if (!s) return;
    auto draw_flames = [&] {
        if (!flames) return;
        for (const auto& f : s->flames) keyed(back, picture_or_null(pics.flame_picture), c.x + f.x, c.y + f.y);
    };
    if (s->flames_before_picture) draw_flames();
    slot_keyed(back, pics, s->slot, c.x, c.y);
    if (!s->flames_before_picture) draw_flames();
}

void draw_lamp(Canvas& back, const PictureSet& pics, Component& c, int index,
               const ApparatusLab& lab, const DisplaySettings& d, ApparatusRenderView& view) {
    if (index == lab.selected && !c.params_hidden)
        view.set_lamp_state_text(lamp_open(c) ? "断路" : lamp_shorted(c) ? "短路" : "正常");
    const int base = c.kind == KindId::Lamp ? slot::LAMP_BASE : slot::VARIABLE_LAMP_BASE;
    auto l = lamp_picture(base, lamp_level(c), c.energised, d.burnt_lamp_unchanged);
    if (!l) return;
    set_lamp_level(c, l->state_a);
    slot_keyed(back, pics, l->slot, c.x, c.y);
}

void draw_rheostat_with_marks(Canvas& back, const PictureSet& pics, const Component& c,
                              const DisplaySettings& d) {
    draw_rheostat(back, pics, c.x, c.y, slider_position(c));
    if (d.label_display != LabelDisplay::AllHidden)
        draw_component_label(back, LabType::Apparatus, c.label, is_single_byte(c.label) ? 1 : 0,
                             c.x + RHEOSTAT_LABEL_OFFSET.x, c.y + RHEOSTAT_LABEL_OFFSET.y, d.large_labels,
                             d.r_letter_slant);
    if (d.rheostat_marks > 0) {
        back.set_font_size(d.large_labels ? 12 : 10);
        for (const auto& m : rheostat_marks(slider_position(c), d.rheostat_marks, d.large_labels))
            back.text_out(c.x + m.offset.x, c.y + m.offset.y, m.letter);
    }
}

void draw_test_stand(Canvas& back, const PictureSet& pics, const Component& c) {
    slot_keyed(back, pics, slot::TEST_STAND_RAIL, c.x, c.y);
    slot_keyed(back, pics, slot::TEST_STAND_CLIP_2, c.x + clip2_x(c), c.y);
    const auto w = test_stand_wire(clip1_x(c), clip2_x(c), wire_diameter(c), wire_metal(c));
    // Outlined like every object on the lab, so that even the finest wire of
    // a pale metal reads as a wire stretched between the clips. The outline's
    // round end stops where the wire does, short of clip 2's jaws.
    const int outline_end = w.to.x - 1 - TEST_STAND_WIRE_OUTLINE;
    if (outline_end >= w.from.x) {
        back.set_pen(w.pen_width + 2 * TEST_STAND_WIRE_OUTLINE, TEST_STAND_WIRE_OUTLINE_COLOUR, PenStyle::Solid);
        back.line(c.x + w.from.x, c.y + w.from.y, c.x + outline_end, c.y + w.to.y);
    }
    back.set_pen(w.pen_width, w.colour, PenStyle::Solid);
    back.line(c.x + w.from.x, c.y + w.from.y, c.x + w.to.x, c.y + w.to.y);
    slot_keyed(back, pics, slot::TEST_STAND_CLIP_1, c.x + clip1_x(c), c.y);
}

void draw_flask(Canvas& back, const PictureSet& pics, Component& c) {
    const auto col = flask_column(c.y, flask_temperature(c));
    set_liquid_column_top(c, col.top);
    slot_keyed(back, pics, slot::FLASK, c.x, c.y);
    if (const QImage* liquid = picture_at(pics.apparatus_pictures, slot::FLASK_LIQUID); liquid && col.height > 0)
        back.draw_picture_stretched(c.x + 58, col.top, 4, col.height, *liquid);
    if (c.params_hidden) return;
    back.set_font_bold(true);
    back.set_font_size(15);
    const std::string r = hint_number(c.resistance);
    const int w = back.text_extent(r).x;
    back.text_out(c.x + 62 - (w + 22) / 2, c.y + 385, r);
    back.set_font_size(16);
    back.text_out(c.x + w / 2 + 51, c.y + 386, "Ω");
    back.set_font_bold(false);
}

// The picture step of one component (everything but the multimeter, which is
// drawn over the wires).
void draw_component(Canvas& back, const PictureSet& pics, ApparatusLab& lab, int index,
                    const DisplaySettings& d) {
    Component& c = lab.components[static_cast<std::size_t>(index - 1)];
    const KindId k = c.kind;
    if (k == KindId::Supply) {
        draw_power_supply(back, pics, c, flames_shown(lab, d));
    } else if (k == KindId::Switch || k == KindId::ChangeOver || k == KindId::Bell || k == KindId::Resistor || k == KindId::ResistanceBox ||
               k == KindId::Motor || k == KindId::Diode || k == KindId::Post) {
        slot_keyed(back, pics, apparatus_picture_slot(c, d.burnt_lamp_unchanged), c.x, c.y);
    } else if (k == KindId::Rheostat) {
        draw_rheostat_with_marks(back, pics, c, d);
    } else if (k == KindId::TestStand) {
        draw_test_stand(back, pics, c);
    } else if (k == KindId::Flask) {
        draw_flask(back, pics, c);
    }
}

struct MeterLines {
    std::string voltmeters, galvanometers, ammeters, multimeter;
};

void meter_step(Canvas& back, const PictureSet& pics, ApparatusLab& lab, Component& c,
                ApparatusRenderView& view, bool rebuild_hint, MeterLines& lines) {
    const bool voltmeter = c.kind == KindId::SingleVoltmeter || c.kind == KindId::DualVoltmeter;
    // A meter outside any working circuit reads nothing; its needle rests too.
    if (!c.energised) (voltmeter ? c.voltage : c.current) = 0;
    set_drawn_needle_angle(c, draw_apparatus_meter(back, c, pics));
    if (!rebuild_hint) return;
    const bool wired = !c.energised && is_apparatus_terminal_wired(lab.wires, c.name) == 1;
    std::string line = meter_hint_line(c, wired);
    if (voltmeter)
        lines.voltmeters += line;
    else if (c.kind == KindId::Galvanometer)
        lines.galvanometers += line;
    else
        lines.ammeters += line;
    if (lab.dial_windows[0].open && lab.dial_windows[0].meter_name == c.name)
        view.draw_enlarged_meter_dial(1);
    else if (lab.dial_windows[1].open && lab.dial_windows[1].meter_name == c.name)
        view.draw_enlarged_meter_dial(2);
}

void draw_label(Canvas& back, const Component& c, const ApparatusLab& lab, const DisplaySettings& d) {
    if (d.label_display == LabelDisplay::AllHidden || c.kind == KindId::Rheostat) return;
    if (c.kind == KindId::Supply && d.label_display == LabelDisplay::SourcesHidden) return;
    const Point off = apparatus_label_offset(c, flames_shown(lab, d), d.large_labels);
    draw_component_label(back, LabType::Apparatus, c.label, is_single_byte(c.label) ? 1 : 0, c.x + off.x,
                         c.y + off.y, d.large_labels, d.r_letter_slant);
}

CanvasFont label_font() { return CanvasFont{}; }  // "宋体", 9

}  // namespace

void draw_rheostat(Canvas& back, const PictureSet& pics, int x, int y, int contact) {
    slot_keyed(back, pics, slot::RHEOSTAT_BODY, x, y);
    slot_keyed(back, pics, slot::RHEOSTAT_SLIDER, x + contact + 41, y);
}

double draw_apparatus_meter(Canvas& back, const Component& c, const PictureSet& pics) {
    if (int s = meter_body_slot(c.kind); s >= 0) slot_keyed(back, pics, s, c.x, c.y);
    opaque(back, numbered_picture(pics.meter_screw_pictures, zero_screw_picture(c)), c.x + 65, c.y + 95);
    const double a = meter_needle_degrees(c.kind, needle_rest_angle(c), c.current, c.voltage, c.rated_current,
                                          c.rated_voltage);
    const double r = a * DEG_TO_RAD;
    const auto n = meter_needle_line(c.x, c.y, r);
    back.set_pen(2, rgb(255, 0, 0), PenStyle::Solid);
    back.line(n.start.x, n.start.y, n.tip.x, n.tip.y);
    return r;
}

double draw_apparatus_multimeter(Canvas& back, const Component& m, int wire_width,
                                 const PictureSet& pics) {
    const int x = m.x, y = m.y;
    slot_keyed(back, pics, slot::MULTIMETER_BODY, x, y);
    opaque(back, numbered_picture(pics.multimeter_switch_pictures, multimeter_range(m)), x + 37, y + 126);
    opaque(back, numbered_picture(pics.multimeter_screw_pictures, zero_screw_picture(m)), x + 61, y + 88);
    const double a =
        multimeter_needle_degrees(multimeter_range(m), needle_rest_angle(m), m.voltage, m.current, m.reading, ohm_span(m));
    const double r = a * DEG_TO_RAD;
    const auto n = multimeter_needle_line(x, y, r);
    back.set_pen(1, rgb(255, 0, 0), PenStyle::Solid);
    back.line(n.start.x, n.start.y, n.tip.x, n.tip.y);

    const Point red_tip = red_probe_tip(m);
    const Point black_tip = black_probe_tip(m);
    // A probe picture's corner beside its tip, held within int for a tip at
    // its very end (the canvas clips whatever lies off the lab).
    auto above = [](int v) { return v < INT_MIN + 80 ? INT_MIN : v - 80; };
    back.set_pen(wire_width, rgb(0, 0, 0), PenStyle::Solid);
    back.polyline(probe_lead_points(pics.black_probe_lead_curve, {x + 41, y + 211}, {x + 77, y + 370}, black_tip));
    keyed(back, picture_or_null(pics.black_probe_picture), above(black_tip.x), above(black_tip.y));
    back.set_pen(wire_width, rgb(255, 0, 0), PenStyle::Solid);
    back.polyline(probe_lead_points(pics.red_probe_lead_curve, {x + 98, y + 211}, {x - 1, y + 373}, red_tip));
    keyed(back, picture_or_null(pics.red_probe_picture), red_tip.x, above(red_tip.y));
    return r;
}

void draw_flask_thermometer(Canvas& back, const PictureSet& pics, int px, int py, int step,
                            int box_width, int rise, int pen_width, Colour border, Colour fill,
                            double t) {
    const int old_width = back.pen_width();
    const Colour old_pen = back.pen_colour();
    const PenStyle old_style = back.pen_style();
    const bool old_hollow = back.brush_hollow();
    const Colour old_brush = back.brush_colour();
    const Colour old_text = back.text_colour();

    back.set_pen(pen_width, border, PenStyle::Solid);
    back.set_brush(fill);
    back.polygon({{px, py}, {px + step, py}, {px + step, py - 30}});
    back.rounded_rectangle(px + step, py - rise + 60, px + step + box_width, py + 59, 40, 40);
    // Wipe the box's border where the pointer joins it: pointer and box read as one bubble.
    back.set_pen_colour(fill);
    back.line(px + step, py - 28, px + step, py - 28);
    back.line(px + step, py - 2, px + step, py - 27);

    const auto band = thermometer_band(t);
    if (band.element >= 1) opaque(back, numbered_picture(pics.thermometer_pictures, band.element), px + step + 17, py - rise + 61);
    if (const QImage* slice = numbered_picture(pics.thermometer_pictures, 7); slice && band.column > 0)
        back.draw_picture_stretched(px + step + 42, py - rise + 211 - band.column, 15, band.column, *slice);

    back.set_pen(old_width, old_pen, old_style);
    if (old_hollow)
        back.set_hollow_brush();
    else
        back.set_brush(old_brush);
    back.set_text_colour(old_text);
}

namespace {

// The clock was laid out for 宋体 at 36 pt bold, whose digits and colon are
// half-width cells of 24 x 48 px: minutes and seconds two cells each, the
// colon one. The installed stand-in face has other metrics (wider digits, a
// taller line), so each text is measured and the clock's one size is the
// largest, up to 36 pt, at which every text fits its cell; a cell's top left
// stays where the layout puts it and a narrower text is centred in it. The
// cells end above the freeze button (y 53), so no digit can touch it.
constexpr int CLOCK_CELL_WIDTH = 24;
constexpr int CLOCK_CELL_HEIGHT = 48;
constexpr int CLOCK_FONT_SIZE = 36;
constexpr int CLOCK_SMALLEST_FONT_SIZE = 8;

struct ClockText {
    int x, y;   // top left of the cell, from the right edge of the canvas and its top
    int cells;  // width in half-width cells
    std::string text;
};

void draw_clock_texts(Canvas& back, const std::vector<ClockText>& texts, int canvas_width) {
    auto fits = [&] {
        for (const auto& t : texts) {
            const Point e = back.text_extent(t.text);
            if (e.x > t.cells * CLOCK_CELL_WIDTH || e.y > CLOCK_CELL_HEIGHT) return false;
        }
        return true;
    };
    for (int size = CLOCK_FONT_SIZE; size > CLOCK_SMALLEST_FONT_SIZE && !fits(); --size)
        back.set_font_size(size - 1);
    for (const auto& t : texts) {
        const int room = t.cells * CLOCK_CELL_WIDTH - back.text_extent(t.text).x;
        back.text_out(canvas_width + t.x + std::max(0, room) / 2, t.y, t.text);
    }
}

std::string two_digits(int n) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d", n);
    return buf;
}

}  // namespace

void draw_flask_clock(Canvas& back, const FlaskClock& clock) {
    const int w = back.width();
    const char* button = clock.frozen ? "恢 复" : "冻 结";
    CanvasFont f;
    f.face = "宋体";
    f.size = CLOCK_FONT_SIZE;
    f.bold = true;
    back.set_font(f);
    back.set_text_colour(rgb(96, 96, 96));
    draw_clock_texts(back,
                     {{-60, 5, 2, two_digits(clock.seconds)},
                      {-85, 0, 1, ":"},
                      {-135, 5, 2, two_digits(clock.minutes)}},
                     w);
    back.set_font_size(12);
    back.set_font_bold(false);
    back.set_pen(1, rgb(128, 128, 128), PenStyle::Solid);
    back.set_text_colour(rgb(128, 128, 128));
    back.set_hollow_brush();  // a framed button, whatever brush an arrow left behind
    back.rounded_rectangle(w - 123, 53, w - 22, 77, 5, 5);
    back.text_out(w - 93, 57, button);
}

std::string apparatus_hint_box_text(const ApparatusLab& lab) {
    if (lab.wires.empty()) return DEFAULT_HINT_TEXT;
    return filter_hint_text(lab.circuit_hints_hidden, lab.hint_text);
}

void redraw_apparatus_lab(Canvas& back, ApparatusLab& lab, const DisplaySettings& d,
                          const ApparatusGesture& g, const PictureSet& pics,
                          ApparatusRenderView& view, bool rebuild_hint) {
    // 1. A clean sheet in the label font.
    back.fill(APPARATUS_BACKGROUND);
    back.set_text_colour(0);
    back.set_font(label_font());
    back.set_hollow_brush();

    // A dial window never shows a meter that is not there any more.
    int followed = 0;
    for (int k = 1; k <= 2; ++k) {
        switch (reconcile_dial_binding(lab, k)) {
            case DialBinding::Intact: break;
            case DialBinding::Followed: followed |= k; break;
            case DialBinding::Gone:
                view.close_dial_window(k);
                lab.dial_windows[static_cast<std::size_t>(k - 1)] = DialWindowBinding{};
                break;
        }
    }

    // 2. Components in array order, each with its label: later ones cover earlier ones.
    MeterLines lines;
    const int count = static_cast<int>(lab.components.size());
    for (int i = 1; i <= count; ++i) {
        Component& c = lab.components[static_cast<std::size_t>(i - 1)];
        if (is_apparatus_meter_kind(c.kind))
            meter_step(back, pics, lab, c, view, rebuild_hint, lines);
        else if (c.kind == KindId::Lamp || c.kind == KindId::VariableLamp)
            draw_lamp(back, pics, c, i, lab, d, view);
        else
            draw_component(back, pics, lab, i, d);
        draw_label(back, c, lab, d);
    }

    // A window that followed its renamed meter shows it with the new needle angle.
    if (!rebuild_hint)
        for (int k = 1; k <= 2; ++k)
            if (followed & k) view.draw_enlarged_meter_dial(k);

    // 3. Wires; a probe contact has no points and is not drawn.
    for (const auto& w : lab.wires)
        if (!w.points.empty()) draw_polyline(back, w.points, lab.wire_width, w.colour);

    // 4. The multimeter over the wires, its leads over everything below.
    if (multimeter_index(lab) >= 1 && multimeter_index(lab) <= count) {
        Component& m = lab.components[static_cast<std::size_t>(multimeter_index(lab) - 1)];
        if (m.kind == KindId::Multimeter) {
            if (rebuild_hint)
                lines.multimeter =
                    multimeter_hint_line(m, !m.energised && is_apparatus_terminal_wired(lab.wires, m.name) == 1);
            set_drawn_needle_angle(m, draw_apparatus_multimeter(back, m, lab.wire_width, pics));
            if (rebuild_hint && lab.multimeter_window.open) view.draw_multimeter_window();
        }
    }

    // 5. Thermometer close-ups of the flasks that show them.
    for (const auto& c : lab.components)
        if (c.kind == KindId::Flask && flask_close_up_shown(c))
            draw_flask_thermometer(back, pics, c.x + 75, static_cast<int>(liquid_column_top(c)), 30, 100, 154, 2,
                                   rgb(128, 128, 128), rgb(255, 255, 255), flask_temperature(c));

    // 6 - 8. Notes, arrows, pen drawings.
    for (const auto& a : lab.annotations) draw_annotation(back, a);
    for (const auto& a : lab.arrows)
        draw_arrow(back, a.type, a.colour, a.head_length, a.shaft_width, a.start_x, a.start_y, a.dx, a.dy);
    for (const auto& drawing : lab.pen_drawings)
        for (const auto& s : drawing.strokes) draw_polyline(back, s.points, s.width, s.colour);

    // 9. The shape being drawn, at most one.
    if (g.wire.active)
        draw_polyline(back, g.wire.points, lab.wire_width, lab.current_colour);
    else if (g.arrow.in_progress)
        draw_arrow(back, lab.arrow.type, lab.current_colour, lab.arrow.head_length, lab.arrow.shaft_width,
                   g.arrow.start.x, g.arrow.start.y, g.arrow.end.x - g.arrow.start.x, g.arrow.end.y - g.arrow.start.y);
    else if (g.pen.stroke_in_progress)
        draw_polyline(back, g.pen.stroke.points, g.pen.stroke.width,
                      g.pen.stroke.colour);

    // 10 - 11. Zeroing marker and run clock.
    if (d.manual_zeroing)
        keyed(back, picture_or_null(pics.zeroing_marker_picture), 2, 2);
    if (d.flask_clock_shown && lab.flask_clock.active) draw_flask_clock(back, lab.flask_clock);

    // 12 - 13. Show the finished picture; keep the note editor on top.
    view.present(back);
    view.raise_note_editor();

    // 14 - 15. The hint.
    if (rebuild_hint)
        lab.hint_text = compose_apparatus_hint(lab.general_hint, lines.voltmeters, lines.galvanometers,
                                               lines.ammeters, lines.multimeter);
    view.set_hint_box(apparatus_hint_box_text(lab));
}

}  // namespace vt
