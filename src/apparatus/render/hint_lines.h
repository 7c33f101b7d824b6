// The meter lines of the apparatus hint: one line per meter telling its
// reading, an overflow, a reversed connection or a loose end, composed behind
// the general message of the last solve.
#pragma once

#include <string>

#include "core/model.h"

namespace vt {

// The usage hint: how to place and move components. The hint box shows it
// while the lab has no wire, and the tool resets put it back.
inline constexpr const char* DEFAULT_HINT_TEXT =
    "放置元件：如果该元件按钮未按下，则先单击此元件按钮， 如果该元件按钮已按下，在实验区点击即可在点击处放置此元件。\r\n"
    "停止放置：右击实验区可停止放置，并切换到选择工具。 移动元件：用选择工具将实验区某元件直接拖放到目标处。";

// A real as the hint shows it: up to 13 significant digits, no trailing zeros.
std::string hint_number(double v);

// The line of an analogue meter ("   " + label + message), or "" when it adds
// none. `wired` tells whether some wire ends on one of its terminals; it
// matters only when the meter is not energised.
std::string meter_hint_line(const Component& meter, bool wired);

// The multimeter's line by its range code, or "".
std::string multimeter_hint_line(const Component& multimeter, bool wired);

// Full scale of a multimeter range code (volts or amperes), 0 for codes that
// measure no voltage or current.
double multimeter_full_scale(int range_code);

// general + voltmeter + galvanometer + ammeter + multimeter lines; "提示："
// in front when the result carries neither "提示：" nor "错误：".
std::string compose_apparatus_hint(const std::string& general, const std::string& voltmeter_lines,
                                   const std::string& galvanometer_lines,
                                   const std::string& ammeter_lines,
                                   const std::string& multimeter_line);

}  // namespace vt
