// What the program does with an experiment file of one workbench, run on any
// bytes, with checks on every step. The fuzz targets (one per workbench) feed
// it libFuzzer's inputs; the test suite replays the seed corpora through it,
// so a regression shows in an ordinary build as well.
//
// An input goes the way the workbench's 打开 goes: deciphered, refused with a
// reason (another workbench's text, a damaged text, a number out of range, a
// household board with a second service entry) or read into the workbench,
// settled and analysed as the workbench does after opening (the apparatus
// solve, the household analysis; the schematic board analyses nothing), its
// work area drawn, and for the apparatus lab and the schematic board the
// simplified diagram built and drawn as its window draws the part in view,
// on a canvas of the window's size. Whatever the input, nothing may crash or
// hang, and:
//   - a text the reader refuses leaves the records untouched; one it accepts
//     writes back to a text it reads again to the same text;
//   - every number the analysis writes comes out finite and every state in
//     its range, and the records keep the file limits after the analysis and
//     every drawing;
//   - the diagram's numbers are finite and its sizes sound;
//   - what 保存 writes (the lab text, enciphered) is not refused, deciphers
//     and opens again, and reads back to the same lab text.
//
// The first input byte chooses what the rest is (mod 3):
//   0: the bytes of an experiment file, deciphered with the built-in key;
//   1: a lab text, read directly (random bytes almost never decipher);
//   2: a text enciphered and deciphered again, which must give it back;
// and (its quotient's lowest bit) from which source terminal the diagram
// starts, left or right.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "core/model.h"

namespace vt::fuzzing {

// What happened to an input.
enum class LabFileOutcome {
    NotRead,   // not deciphered, or the text of another workbench, damaged or out of range
    Opened,    // opened, analysed, drawn and saved again
};

// Builds once what every input needs (the GUI toolkit without a display, the
// pictures and fonts) so that no input pays for it. Needs the application
// object to exist already.
void prepare_lab_file_checks();

// Runs one input through the workbench `lab` (apparatus, schematic board or
// household lab). A failed check calls the failure handler with what failed.
LabFileOutcome check_lab_file_input(LabType lab, const std::uint8_t* data, std::size_t size);

// Called with a short description when a check fails; it must not return to
// the checks (the fuzz targets abort, the test throws). The default writes
// the description to stderr and aborts.
void set_check_failure_handler(std::function<void(const std::string& what)> handler);

}  // namespace vt::fuzzing
