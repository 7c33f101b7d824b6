/*
 * Builds the meter lines of the apparatus hint from each component's solved state. meter_hint_line
 * and multimeter_hint_line pick a message by kind or range code and by whether the meter is
 * energised. They share the ammeter and voltmeter message builders and put three spaces and the
 * label in front. hint_number formats every value, and compose_apparatus_hint joins the general
 * message with the gathered lines.
 */
#include "apparatus/render/hint_lines.h"

#include <cmath>
#include <cstdio>

#include "catalogue/kind_fields.h"

namespace vt {
namespace {

constexpr double TOL = TOLERANCE;

// Only the positive sentinel is caught here, within TOL of it.
bool is_infinite_reading(double v) { return std::fabs(v - INFINITE_READING) <= TOL; }

std::string line(const Component& c, const std::string& message) { return "   " + c.label + message; }

std::string galvanometer_message(double i, double full) {
    // Negative overflow (the negative sentinel or below -full) and positive overflow get separate
    // messages; inside ±full the current is shown signed, so -0.002 with full 0.01 reads as
    // -0.002.
    if (std::fabs(i + INFINITE_READING) <= TOL || i < -full - TOL) return "实际电流超出测量范围！";
    if (i > full + TOL || is_infinite_reading(i)) return "实际电流超出了测量范围！";
    return "实际电流为" + hint_number(i) + "安培";
}

std::string ammeter_message(double i, double full, const char* over_range) {
    // A reversed current is reported before any overflow test, so -5 with full 0.1 gives the
    // reversal line, not the over-range one.
    if (i < -TOL) return "的电流方向与默认方向相反，无法测出电流值！";
    if (i > full + TOL || is_infinite_reading(i)) return over_range;
    return "实际电流为" + hint_number(i) + "安培";
}

std::string voltmeter_message(double u, double full, const char* over_range) {
    if (u < -TOL) return "负极电势大于正极电势，无法测出电压值！";
    if (u > full + TOL) return over_range;
    return "两端实际电压为" + hint_number(u) + "伏特";
}

}  // namespace

std::string hint_number(double v) {
    char buf[64];
    // %.13g keeps 13 significant digits and drops trailing zeros, so 2.50 prints as 2.5 and very
    // small values take exponent form.
    std::snprintf(buf, sizeof buf, "%.13g", v);
    return buf;
}

std::string meter_hint_line(const Component& c, bool wired) {
    if (!c.energised) return wired ? line(c, "某端空接或者与无效电路连接。") : std::string();
    if (c.kind == KindId::Galvanometer) return line(c, galvanometer_message(c.current, c.rated_current));
    if (c.kind == KindId::SingleAmmeter || c.kind == KindId::DualAmmeter)
        return line(c, ammeter_message(c.current, c.rated_current, "实际电流超出了测量范围！"));
    if (c.kind == KindId::SingleVoltmeter || c.kind == KindId::DualVoltmeter)
        return line(c, voltmeter_message(c.voltage, c.rated_voltage, "两端电压超出了测量范围！"));
    return {};
}

double multimeter_full_scale(int code) {
    static constexpr double kVolts[] = {500, 250, 50, 10, 2.5};  // 12 .. 16
    static constexpr double kAmps[] = {0.001, 0.01, 0.1, 1};     // 17 .. 20
    if (code >= 12 && code <= 16) return kVolts[code - 12];
    if (code >= 17 && code <= 20) return kAmps[code - 17];
    return 0;
}

std::string multimeter_hint_line(const Component& c, bool wired) {
    const int code = multimeter_range(c);
    // Codes 1 and 7 .. 11 fall in none of the three classes and give no line, energised or not.
    const bool voltage = code >= 12 && code <= 16;
    const bool current = code >= 17 && code <= 20;
    const bool ohms = code >= 2 && code <= 6;
    if (c.energised) {
        if (voltage)
            return line(c, voltmeter_message(c.voltage, multimeter_full_scale(code),
                                             "两端电压超出了当前档位测量范围！"));
        if (current)
            return line(c, ammeter_message(c.current, multimeter_full_scale(code),
                                           "实际电流超出了当前档位测量范围！"));
        if (ohms) {
            if (is_infinite_reading(c.reading)) return line(c, "两表笔之间元件的实际电阻为无穷大");
            return line(c, "两表笔之间元件的实际电阻为" + hint_number(c.reading) + "欧姆");
        }
        return {};
    }
    if (!wired) return {};
    if (voltage || current) return line(c, "某端空接或者与无效电路连接。");
    // An unenergised ohm range gets a shorter loose-end line than the voltage and current ranges.
    if (ohms) return line(c, "某端空接。");
    return {};
}

std::string compose_apparatus_hint(const std::string& general, const std::string& volt,
                                   const std::string& galv, const std::string& amm,
                                   const std::string& multi) {
    std::string text = general + volt + galv + amm + multi;
    // The prefix goes on only for non-empty text with neither marker anywhere in it, so a general
    // message already carrying one is left as it is.
    if (!text.empty() && text.find("提示：") == std::string::npos &&
        text.find("错误：") == std::string::npos)
        text = "提示：" + text;
    return text;
}

}  // namespace vt
