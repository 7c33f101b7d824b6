/*
 * Builds a list of single-component samples and draws each one alone. apparatus_component_samples
 * creates every component from deterministic defaults and sets one state per variant. It then
 * appends a copy of every sample whose label number ends in 12. draw_component_sample puts one
 * component into an otherwise empty lab and runs the lab's own redraw with labels and marks turned
 * off. draw_component_sample_labels draws only the label, plus the marks for a rheostat, at the
 * offsets the redraw uses. Both draw on a canvas whose size comes from sample_size, so their
 * results line up pixel for pixel.
 */
#include "apparatus/render/component_samples.h"

#include <algorithm>

#include "apparatus/render/apparatus_redraw.h"
#include "apparatus/render/render_geometry.h"
#include "catalogue/defaults.h"
#include "catalogue/kind_fields.h"
#include "core/text.h"
#include "platform/draw_helpers.h"

namespace vt {

namespace {

// Every sample component sits at (M, M), so the margin is also its offset on the canvas.
constexpr int M = COMPONENT_SAMPLE_MARGIN;

// Everything below the multimeter's body: the probes at rest and their leads.
constexpr int MULTIMETER_PROBE_DEPTH = 130;

// The random source always returns its lower bound, so every default that would be random is the
// same on each run. Each component gets number 1 and is placed at (M, M).
Component fresh(KindId kind) {
    const RandomSource first = [](int lo, int) { return lo; };
    return init_component_defaults(kind, {}, LabType::Apparatus, 1, M, M, DisplaySettings{}, first);
}

// The size is the picture for orientation 0, or 100×100 when its slot is out of range, plus the
// multimeter's probe depth, plus a margin on each side. For example, a 100×100 picture gives
// 280×280, and a 100×100 multimeter gives 280×410.
Point sample_size(const ComponentSample& s, const PictureSet& pictures) {
    int w = 100, h = 100;
    const int slot = apparatus_picture_slot(s.component, 0);
    if (slot >= 0 && slot < static_cast<int>(pictures.apparatus_pictures.size())) {
        w = pictures.apparatus_pictures[static_cast<std::size_t>(slot)].width();
        h = pictures.apparatus_pictures[static_cast<std::size_t>(slot)].height();
    }
    if (s.component.kind == KindId::Multimeter) h += MULTIMETER_PROBE_DEPTH;
    return {w + 2 * M, h + 2 * M};
}

}  // namespace

std::vector<ComponentSample> apparatus_component_samples() {
    std::vector<ComponentSample> out;
    const auto add = [&](std::string name, const Component& c, bool flames = false) {
        out.push_back({std::move(name), c, flames});
    };
    // 8 types × 2 polarities × with and without flames make 32 supply samples.
    for (int type = 0; type <= 7; ++type)
        for (int polarity = 0; polarity <= 1; ++polarity)
            for (bool flames : {false, true}) {
                Component c = fresh(KindId::Supply);
                apply_supply_type(c, type);
                set_supply_polarity(c, static_cast<Polarity>(polarity));
                add("电源 type " + std::to_string(type) + " polarity " + std::to_string(polarity) +
                        (flames ? " flames" : ""),
                    c, flames);
            }
    for (int state = 0; state <= 1; ++state) {
        Component c = fresh(KindId::Switch);
        set_switch_state(c, static_cast<SwitchState>(state));
        add("开关 " + std::to_string(state), c);
    }
    for (int position = 0; position <= 3; ++position) {
        Component c = fresh(KindId::ChangeOver);
        set_lever_position(c, static_cast<LeverPosition>(position));
        add("双掷 " + std::to_string(position), c);
    }
    for (KindId kind : {KindId::Lamp, KindId::VariableLamp})
        for (int level = 0; level <= 7; ++level) {
            Component c = fresh(kind);
            set_lamp_level(c, level);
            // Only levels 1 to 6 are marked energised; levels 0 and 7 are drawn unenergised.
            c.energised = level >= 1 && level <= 6;
            add(std::string(kind_text(kind)) + " level " + std::to_string(level), c);
        }
    for (KindId kind : {KindId::Resistor, KindId::ResistanceBox, KindId::Bell, KindId::Post, KindId::TestStand,
                        KindId::Flask, KindId::Multimeter, KindId::Galvanometer, KindId::SingleAmmeter,
                        KindId::SingleVoltmeter, KindId::DualAmmeter, KindId::DualVoltmeter})
        add(std::string(kind_text(kind)), fresh(kind));
    // The slider is tried at both ends and in the middle.
    for (int contact : {0, 50, 100}) {
        Component c = fresh(KindId::Rheostat);
        set_slider_position(c, contact);
        add("变阻器 slider " + std::to_string(contact), c);
    }
    for (int frame = 16; frame <= 19; ++frame) {
        Component c = fresh(KindId::Motor);
        // The motor's frame is set straight through its orientation, 16 to 19.
        c.orientation = frame;
        add("电动机 frame " + std::to_string(frame), c);
    }
    // 3 colours × 2 directions × unlit or lit make 12 diode samples.
    for (int colour = 0; colour <= 2; ++colour)
        for (int direction = 0; direction <= 1; ++direction)
            for (int lit = 0; lit <= 1; ++lit) {
                Component c = fresh(KindId::Diode);
                set_diode_colour(c, colour);
                set_diode_facing(c, direction);
                set_diode_lit_up(c, lit == 1);
                add("二极管 colour " + std::to_string(colour) + " direction " + std::to_string(direction) +
                        (lit ? " lit" : ""),
                    c);
            }
    // The same again with a two-digit label number.
    const std::size_t first_labels = out.size();
    // The loop stops at the count taken before the copies are added. Iterating to out.size() would
    // keep visiting the new copies. Each sample is copied by value before any push_back, so
    // reallocation cannot invalidate it.
    for (std::size_t k = 0; k < first_labels; ++k) {
        ComponentSample s = out[k];
        std::string label = s.component.label;
        // The label's last character is dropped and "12" is appended in its place.
        label.pop_back();
        set_component_label(s.component, label + "12");
        // The name records the label as set_component_label stored it, not the string that was
        // passed in.
        s.name += " (" + s.component.label + ")";
        out.push_back(std::move(s));
    }
    return out;
}

Canvas draw_component_sample(const ComponentSample& sample, const PictureSet& pictures) {
    const Point size = sample_size(sample, pictures);
    Canvas back(size.x, size.y);
    ApparatusLab lab;
    lab.components.push_back(sample.component);
    // The flames are shown by marking the whole one-component lab as having its source shorted.
    lab.source_shorted = sample.flames;
    DisplaySettings display;
    // Labels and rheostat marks are turned off so that this canvas shows only the pictures; the
    // labels are drawn separately.
    display.label_display = LabelDisplay::AllHidden;
    display.rheostat_marks = 0;
    display.short_circuit_text_only = false;
    NoApparatusRenderView nowhere;
    // NoApparatusRenderView is passed where the window's hooks would go, and the gesture is a
    // default one.
    redraw_apparatus_lab(back, lab, display, ApparatusGesture{}, pictures, nowhere);
    return back;
}

Canvas draw_component_sample_labels(const ComponentSample& sample, const PictureSet& pictures,
                                    int large_labels) {
    const Point size = sample_size(sample, pictures);
    Canvas back(size.x, size.y);
    // Only the text colour is set; the canvas is left as created.
    back.set_text_colour(0);
    const Component& c = sample.component;
    // The label routine takes the single-byte test as 1 or 0.
    const int single_byte = is_single_byte(c.label) ? 1 : 0;
    // The rheostat's label sits at a fixed offset and is followed by its letter marks, so it
    // returns before the general offset is used.
    if (c.kind == KindId::Rheostat) {
        draw_component_label(back, LabType::Apparatus, c.label, single_byte, c.x + RHEOSTAT_LABEL_OFFSET.x,
                             c.y + RHEOSTAT_LABEL_OFFSET.y, large_labels);
        // Marks use size 12 for large labels and 10 otherwise.
        back.set_font_size(large_labels == 1 ? 12 : 10);
        for (const auto& m : rheostat_marks(slider_position(c), 2, large_labels))
            back.text_out(c.x + m.offset.x, c.y + m.offset.y, m.letter);
        return back;
    }
    // Every other kind takes its offset from apparatus_label_offset, which also depends on the
    // flames and the label size.
    const Point off = apparatus_label_offset(c, sample.flames, large_labels);
    draw_component_label(back, LabType::Apparatus, c.label, single_byte, c.x + off.x, c.y + off.y, large_labels);
    return back;
}

}  // namespace vt
