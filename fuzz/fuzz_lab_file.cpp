// libFuzzer target over the experiment files of one workbench, chosen when
// it is built (VELTRANE_FUZZ_LAB: 1 apparatus lab, 2 schematic board,
// 3 household lab): every input goes the way the workbench's 打开 goes, with
// the checks of lab_file_checks.h.
#include <QGuiApplication>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "lab_file_checks.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // Drawing needs the GUI toolkit, without a display. What is built once
    // (the pictures, the fonts, the canvases) is built here, before any input.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    vt::fuzzing::set_check_failure_handler([](const std::string& what) {
        std::fprintf(stderr, "check failed: %s\n", what.c_str());
        __builtin_trap();
    });
    vt::fuzzing::prepare_lab_file_checks();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    vt::fuzzing::check_lab_file_input(static_cast<vt::LabType>(VELTRANE_FUZZ_LAB), data, size);
    return 0;
}
