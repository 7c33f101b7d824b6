// libFuzzer target over the reading side of experiment files: deciphering and
// the lab-text reader of every workbench, then what the program does with a
// lab it accepts. Whatever the input, nothing may crash, and:
//   - a text the reader accepts must write back to a text it accepts again,
//     unchanged;
//   - a lab whose numbers the catalogue accepts (as opening a file requires)
//     is solved and drawn, as opening it in the apparatus lab does; every
//     result of the solve must be finite, and the lab must still keep the
//     catalogue's limits afterwards, so that saving it gives a file that opens.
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

bool finite_results(const vt::ApparatusLab& lab) {
    for (const vt::Component& c : lab.components)
        if (!std::isfinite(c.current) || !std::isfinite(c.voltage) || !std::isfinite(c.reading)) return false;
    return true;
}

// Opens the lab as the program does once a file passed every check: solves
// it and draws it, on a work area of a common size.
void solve_and_draw(vt::ApparatusLab& lab) {
    static vt::Canvas back(1000, 700);
    static const vt::DisplaySettings display;
    static const vt::ApparatusGesture gesture;
    static const vt::ApparatusRenderHooks hooks;
    vt::analyse_apparatus_circuit(lab);
    check(finite_results(lab));
    vt::redraw_apparatus_lab(back, lab, display, gesture, vt::pictures(), hooks, true);
    check(finite_results(lab));
    check(!vt::find_value_out_of_limits(lab).has_value());
    // Saved and opened again, the lab reads back as it was written.
    const std::string saved = vt::write_lab_text(lab);
    vt::ApparatusLab again;
    check(vt::parse_lab_text(saved, again));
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
    if constexpr (std::is_same_v<Lab, vt::ApparatusLab>) {
        if (!vt::find_value_out_of_limits(lab)) solve_and_draw(lab);
    } else {
        (void)vt::find_value_out_of_limits(lab);
    }
}

void read_all(std::string_view text) {
    read_and_rewrite<vt::ApparatusLab>(text);
    read_and_rewrite<vt::SchematicBoard>(text);
    read_and_rewrite<vt::HouseholdLab>(text);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Drawing needs the GUI toolkit, without a display. Everything built once
    // (pictures, fonts, the first solve) is built here, before any input.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    vt::pictures();
    vt::ApparatusLab empty;
    solve_and_draw(empty);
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
