// The apparatus-lab solve: after every electrical edit the whole circuit is
// worked out again and every component gets its current, voltage, reading,
// energised flag and state (lamp brightness, bell, motor, flask, diode).
#pragma once

#include <functional>
#include <string_view>

#include "analysis/circuit_solver.h"
#include "core/workbench.h"

namespace vt {

// The general hints of a solve. Every one holds "回路", "畅通" or "短接", so
// that hiding circuit hints hides them all.
inline constexpr std::string_view HINT_SOURCE_SHORTED = "错误：电源正负极短接！";
inline constexpr std::string_view HINT_NO_LOOP = "提示：电源没有形成回路。";
inline constexpr std::string_view HINT_CIRCUIT_CLOSED = "提示：电路畅通。";
inline constexpr std::string_view HINT_NO_SOURCE = "提示：实验区没有电源，不能形成回路。";
// Added after the loop hint when a lamp burnt out in this solve: label + this.
inline constexpr std::string_view HINT_LAMP_BURNT = "两端电压过高，灯丝已烧断，所在回路断开。";
// Added when the nonlinear parts found no steady state within the step limit.
inline constexpr std::string_view HINT_NOT_CONVERGED =
    "二极管或温变电灯的工作状态未能算定，回路中的读数仅供参考。";

// Recomputes every result of the lab from its components and wires, and sets
// the general hint, the short-circuit flag and the flask clock's active flag.
// It draws nothing: the lab's edit commit redraws after it. `solve_busy` is
// set while it runs.
void analyse_apparatus_circuit(ApparatusLab& lab);

// What the solve found beyond the component fields (for tests and the
// benchmark; the program only reads the lab).
struct ApparatusSolveReport {
    bool converged = true;
    int newton_iterations = 0;
    int passes = 0;  // solves run (one more for each round of lamps burning out)
};
const ApparatusSolveReport& last_apparatus_solve_report();

// Node of every terminal of the last solve and its potential (volts above the
// supply's negative pole), for the tests that compare node voltages with a
// circuit simulator. Returns false when the terminal is unknown.
bool last_apparatus_terminal_potential(std::string_view terminal_name, double& volts);

}  // namespace vt
