// libFuzzer target over the reading side of experiment files: deciphering and
// the lab-text reader of every workbench, then what the program does with an
// apparatus lab it reads. Whatever the input, nothing may crash, and:
//   - a text the reader accepts must write back to a text it accepts again,
//     unchanged;
//   - an apparatus lab it accepts is solved: every current, voltage and
//     reading must come out finite and every state the solve writes in its
//     range;
//   - one whose numbers the catalogue accepts too (as opening a file
//     requires) is also drawn, as opening it in the apparatus lab does, and
//     must still keep the catalogue's limits afterwards, so that saving it
//     gives a file that opens again.
//
// The first input byte chooses what the rest is:
//   0 (mod 3): the bytes of an experiment file, deciphered with the built-in key;
//   1 (mod 3): a lab text, read directly (random bytes almost never decipher);
//   2 (mod 3): a text enciphered and deciphered again, which must give it back.
#include <QGuiApplication>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>
#include <type_traits>

#include "analysis/apparatus_analysis.h"
#include "apparatus/art/pictures.h"
#include "apparatus/canvas/gesture_state.h"
#include "apparatus/render/apparatus_redraw.h"
#include "catalogue/file_limits.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/workbench.h"
#include "platform/canvas.h"

namespace {

void check(bool ok) {
    if (!ok) __builtin_trap();
}

bool in(int value, int low, int high) { return value >= low && value <= high; }

bool finite_results(const vt::ApparatusLab& lab) {
    for (const vt::Component& c : lab.components)
        if (!std::isfinite(c.current) || !std::isfinite(c.voltage) || !std::isfinite(c.reading)) return false;
    return true;
}

void solve_and_check(vt::ApparatusLab& lab) {
    vt::analyse_apparatus_circuit(lab);
    check(lab.solve_busy == 0 && !lab.general_hint.empty());
    check(finite_results(lab));
    for (const vt::Component& c : lab.components) {
        bool sound = true;
        switch (c.kind) {
            case vt::KindId::Lamp:
            case vt::KindId::VariableLamp: sound = in(c.state_a, -1, 7); break;
            case vt::KindId::Bell:
            case vt::KindId::Flask:
            case vt::KindId::Diode: sound = in(c.state_a, 0, 1); break;
            case vt::KindId::Motor:
                sound = (c.state_a == 0 || c.state_a == 1 || c.state_a == 3 || c.state_a == 6) && in(c.state_b, 1, 2);
                break;
            default: break;
        }
        check(sound);
    }
}

// Draws the solved lab as the program does once a file passed every check,
// on a work area of a common size.
void draw_and_check(vt::ApparatusLab& lab) {
    static vt::Canvas back(1000, 700);
    static const vt::DisplaySettings display;
    static const vt::ApparatusGesture gesture;
    static const vt::ApparatusRenderHooks hooks;
    vt::redraw_apparatus_lab(back, lab, display, gesture, vt::pictures(), hooks, true);
    check(finite_results(lab));
    check(!vt::find_value_out_of_limits(lab).has_value());
    // Saved and opened again, the lab reads back within the limits.
    vt::ApparatusLab again;
    check(vt::parse_lab_text(vt::write_lab_text(lab), again));
    check(!vt::find_value_out_of_limits(again).has_value());
}

template <class Lab>
void read_and_rewrite(std::string_view text) {
    Lab lab;
    if (!vt::parse_lab_text(text, lab)) {
        // A refused text leaves the workbench untouched.
        check(lab.components.empty() && lab.wires.empty() && lab.annotations.empty() && lab.arrows.empty() &&
              lab.pen_drawings.empty());
        return;
    }
    const std::string written = vt::write_lab_text(lab);
    Lab again;
    check(vt::parse_lab_text(written, again));
    check(vt::write_lab_text(again) == written);
    const bool opens = !vt::find_value_out_of_limits(again).has_value();
    if constexpr (std::is_same_v<Lab, vt::ApparatusLab>) {
        solve_and_check(again);
        if (opens) draw_and_check(again);
    }
}

void read_all(std::string_view text) {
    read_and_rewrite<vt::ApparatusLab>(text);
    read_and_rewrite<vt::SchematicBoard>(text);
    read_and_rewrite<vt::HouseholdLab>(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Drawing needs the GUI toolkit, without a display. What is built once
    // (the picture set, fonts, the first solve) is built here, before any
    // input; each picture is drawn when an input first shows it.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    vt::pictures();
    vt::ApparatusLab empty;
    solve_and_check(empty);
    draw_and_check(empty);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::uint8_t mode = data[0] % 3;
    ++data;
    --size;
    const std::string_view rest(reinterpret_cast<const char*>(data), size);
    switch (mode) {
        case 0: {
            vt::Bytes bytes(data, data + size);
            if (auto text = vt::decipher_experiment(bytes, vt::DEFAULT_CIPHER_KEY)) read_all(*text);
            break;
        }
        case 1: read_all(rest); break;
        case 2: {
            auto file = vt::encipher_experiment(rest, vt::DEFAULT_CIPHER_KEY);
            if (!file) break;
            auto back = vt::decipher_experiment(*file, vt::DEFAULT_CIPHER_KEY);
            check(back && *back == rest);
            read_all(*back);
            break;
        }
    }
    return 0;
}
