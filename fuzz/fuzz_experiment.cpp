// libFuzzer target over the reading side of experiment files: deciphering and
// the lab-text reader of every workbench. Whatever the input, nothing may
// crash, and a text the reader accepts must write back to a text it accepts
// again, unchanged. An apparatus lab it accepts is solved, and every current,
// voltage and reading must come out finite and every state the solve writes
// in its range.
//
// The first input byte chooses what the rest is:
//   0 (mod 3): the bytes of an experiment file, deciphered with the built-in key;
//   1 (mod 3): a lab text, read directly (random bytes almost never decipher);
//   2 (mod 3): a text enciphered and deciphered again, which must give it back.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "analysis/apparatus_analysis.h"
#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/workbench.h"

namespace {

bool in(int value, int low, int high) { return value >= low && value <= high; }

void solve_and_check(vt::ApparatusLab& lab) {
    vt::analyse_apparatus_circuit(lab);
    if (lab.solve_busy != 0 || lab.general_hint.empty()) __builtin_trap();
    for (const vt::Component& c : lab.components) {
        if (!std::isfinite(c.current) || !std::isfinite(c.voltage) || !std::isfinite(c.reading)) __builtin_trap();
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
        if (!sound) __builtin_trap();
    }
}

template <class Lab>
void read_and_rewrite(std::string_view text) {
    Lab lab;
    if (!vt::parse_lab_text(text, lab)) {
        // A refused text leaves the workbench untouched.
        if (!lab.components.empty() || !lab.wires.empty() || !lab.annotations.empty() ||
            !lab.arrows.empty() || !lab.pen_drawings.empty())
            __builtin_trap();
        return;
    }
    const std::string written = vt::write_lab_text(lab);
    Lab again;
    if (!vt::parse_lab_text(written, again)) __builtin_trap();
    if (vt::write_lab_text(again) != written) __builtin_trap();
    if constexpr (std::is_same_v<Lab, vt::ApparatusLab>) solve_and_check(again);
}

void read_all(std::string_view text) {
    read_and_rewrite<vt::ApparatusLab>(text);
    read_and_rewrite<vt::SchematicBoard>(text);
    read_and_rewrite<vt::HouseholdLab>(text);
}

}  // namespace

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
            if (!back || *back != rest) __builtin_trap();
            read_all(*back);
            break;
        }
    }
    return 0;
}
