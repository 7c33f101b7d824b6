// Meter lines of the apparatus hint and their composition.
#include <gtest/gtest.h>

#include "apparatus/render/hint_lines.h"

namespace vt {
namespace {

// Both rated fields get the same full value, so one column of the table serves as full scale for
// ammeters and voltmeters alike. Every line starts with three spaces and then the label.
Component meter(KindId kind, double i, double u, double full, int energised = 1) {
    Component c;
    c.kind = kind;
    c.label = "A1";
    c.current = i;
    c.voltage = u;
    c.rated_current = full;
    c.rated_voltage = full;
    c.energised = energised;
    return c;
}

// A negative galvanometer reading past full scale (-0.002, or infinite) gets a different
// over-range message from a positive one. -0.00100000001 is still printed as a value, so readings
// just past full scale count as in range. Numbers print with up to 13 significant digits, and
// small ones use exponents like -5e-08.
TEST(RenderHint, AnalogueMeterMessages) {
    struct Case {
        KindId kind;
        double i, u, full;
        const char* message;
    } cases[] = {
        {KindId::Galvanometer, -INFINITE_READING, 0, 0.001, "实际电流超出测量范围！"},
        {KindId::Galvanometer, -0.002, 0, 0.001, "实际电流超出测量范围！"},
        {KindId::Galvanometer, 0.002, 0, 0.001, "实际电流超出了测量范围！"},
        {KindId::Galvanometer, -0.0005, 0, 0.001, "实际电流为-0.0005安培"},
        {KindId::Galvanometer, -0.00100000001, 0, 0.001, "实际电流为-0.00100000001安培"},
        {KindId::SingleAmmeter, -0.2, 0, 1, "的电流方向与默认方向相反，无法测出电流值！"},
        {KindId::DualAmmeter, 3.5, 0, 3, "实际电流超出了测量范围！"},
        {KindId::DualAmmeter, INFINITE_READING, 0, 3, "实际电流超出了测量范围！"},
        {KindId::DualAmmeter, 0.25, 0, 0.6, "实际电流为0.25安培"},
        {KindId::SingleAmmeter, -5e-8, 0, 1, "实际电流为-5e-08安培"},
        {KindId::SingleVoltmeter, 0, -1, 10, "负极电势大于正极电势，无法测出电压值！"},
        {KindId::DualVoltmeter, 0, 16, 15, "两端电压超出了测量范围！"},
        {KindId::DualVoltmeter, 0, 1.0 / 3.0, 3, "两端实际电压为0.3333333333333伏特"},
        {KindId::DualVoltmeter, 0, 3, 3, "两端实际电压为3伏特"},
        // A zero full scale reads only zero.
        {KindId::SingleAmmeter, 0.1, 0, 0, "实际电流超出了测量范围！"},
    };
    // The expected line is the three-space prefix, the label, then the message from the row.
    for (const auto& c : cases)
        EXPECT_EQ(meter_hint_line(meter(c.kind, c.i, c.u, c.full), true), std::string("   A1") + c.message)
            << c.kind << " " << c.i << " " << c.u;
}

// An unenergised meter reports an open end only when the flag is true; otherwise it gives an empty
// line.
TEST(RenderHint, UnenergisedMeters) {
    EXPECT_EQ(meter_hint_line(meter(KindId::DualVoltmeter, 0, 0, 3, 0), true), "   A1某端空接或者与无效电路连接。");
    EXPECT_EQ(meter_hint_line(meter(KindId::DualVoltmeter, 0, 0, 3, 0), false), "");
}

// The lambda writes into the same m on every call, so energised stays as last set. Codes 1 and 9,
// whose needle never moves, give no line. Once unenergised, codes 15 and 18 report an open end or
// dead circuit, code 4 reports only an open end, and codes 1 and 8 report nothing.
TEST(RenderHint, MultimeterMessages) {
    Component m;
    m.kind = KindId::Multimeter;
    m.label = "M";
    m.energised = true;
    auto at = [&](int code, double u, double i, double reading) {
        m.state_a = code;
        m.voltage = u;
        m.current = i;
        m.reading = reading;
        return multimeter_hint_line(m, true);
    };
    EXPECT_EQ(at(15, 5, 0, 0), "   M两端实际电压为5伏特");
    EXPECT_EQ(at(16, 3, 0, 0), "   M两端电压超出了当前档位测量范围！");
    EXPECT_EQ(at(12, -3, 0, 0), "   M负极电势大于正极电势，无法测出电压值！");
    EXPECT_EQ(at(17, 0, 0.002, 0), "   M实际电流超出了当前档位测量范围！");
    EXPECT_EQ(at(20, 0, INFINITE_READING, 0), "   M实际电流超出了当前档位测量范围！");
    EXPECT_EQ(at(19, 0, -0.01, 0), "   M的电流方向与默认方向相反，无法测出电流值！");
    EXPECT_EQ(at(18, 0, 0.005, 0), "   M实际电流为0.005安培");
    EXPECT_EQ(at(3, 0, 0, INFINITE_READING), "   M两表笔之间元件的实际电阻为无穷大");
    EXPECT_EQ(at(3, 0, 0, 1500), "   M两表笔之间元件的实际电阻为1500欧姆");
    EXPECT_EQ(at(1, 5, 1, 0), "");
    EXPECT_EQ(at(9, 5, 1, 0), "");

    m.energised = false;
    EXPECT_EQ(at(15, 0, 0, 0), "   M某端空接或者与无效电路连接。");
    EXPECT_EQ(at(18, 0, 0, 0), "   M某端空接或者与无效电路连接。");
    EXPECT_EQ(at(4, 0, 0, 0), "   M某端空接。");
    EXPECT_EQ(at(1, 0, 0, 0), "");
    EXPECT_EQ(at(8, 0, 0, 0), "");
    // With the flag false, even code 4 gives an empty line.
    m.state_a = 4;
    EXPECT_EQ(multimeter_hint_line(m, false), "");
}

// The parts are joined in order. The general text, if empty, becomes "提示：" when any meter line
// follows, and an all-empty input stays empty.
TEST(RenderHint, Composition) {
    // Order: general, voltmeters, galvanometers, ammeters, multimeter.
    EXPECT_EQ(compose_apparatus_hint("提示：电路畅通。", "V", "G", "A", "M"), "提示：电路畅通。VGAM");
    EXPECT_EQ(compose_apparatus_hint("", "   V1两端实际电压为3伏特", "", "", ""),
              "提示：   V1两端实际电压为3伏特");
    EXPECT_EQ(compose_apparatus_hint("错误：电源正负极短接！", "", "", "   A1x", ""),
              "错误：电源正负极短接！   A1x");
    EXPECT_EQ(compose_apparatus_hint("", "", "", "", ""), "");
}

}  // namespace
}  // namespace vt
