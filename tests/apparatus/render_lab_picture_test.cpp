// A real little circuit drawn with the program's own pictures after a solve:
// two dry cells, a switch, a lamp, an ammeter in series and a voltmeter across
// the lamp. Set VELTRANE_RENDER_PNG to a file path to keep the picture.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "analysis/apparatus_analysis.h"
#include "apparatus/art/pictures.h"
#include "apparatus/canvas/terminals.h"
#include "apparatus/render/apparatus_redraw.h"
#include "catalogue/defaults.h"
#include "catalogue/kind_fields.h"
#include "platform/qt_app.h"

namespace vt {
namespace {

// Terminal point of the first area of component `i` with the mark (and range part).
Point terminal(const Component& c, const std::string& mark, int part = -1) {
    for (const auto& a : terminal_areas(c))
        if (a.mark == mark && (part < 0 || a.part == part)) return {c.x + a.tx, c.y + a.ty};
    ADD_FAILURE() << "no terminal " << mark << " on " << c.kind;
    return {};
}

class RenderLabPicture : public ::testing::Test {
protected:
    void SetUp() override { ensure_test_app(); }

    Component& place(KindId kind, int x, int y) {
        const RandomSource random = [](int lo, int) { return lo; };
        const int n = static_cast<int>(lab.components.size()) + 1;
        lab.components.push_back(
            init_component_defaults(kind, lab.components, LabType::Apparatus, n, x, y, display, random));
        return lab.components.back();
    }

    // A wire from terminal to terminal, bent once so it reads as a laid wire.
    void wire(const Component& a, const std::string& ma, const Component& b, const std::string& mb,
              Colour colour, int part_a = -1, int part_b = -1) {
        const Point p = terminal(a, ma, part_a), q = terminal(b, mb, part_b);
        Wire w;
        w.points = {p, {p.x, (p.y + q.y) / 2}, {q.x, (p.y + q.y) / 2}, q};
        w.colour = colour;
        w.start = a.name + ma;
        w.end = b.name + mb;
        lab.wires.push_back(w);
    }

    ApparatusLab lab;
    DisplaySettings display;
};

TEST_F(RenderLabPicture, SolvedCircuitLightsTheLampAndMovesTheNeedles) {
    Component& cells = place(KindId::Supply, 60, 300);
    apply_supply_type(cells, 2);
    Component& sw = place(KindId::Switch, 60, 80);
    sw.state_a = 1;
    place(KindId::Lamp, 420, 320);
    place(KindId::DualAmmeter, 300, 60);
    place(KindId::DualVoltmeter, 600, 300);
    const Component &e = lab.components[0], &s = lab.components[1], &l = lab.components[2],
                    &a = lab.components[3], &v = lab.components[4];
    const Colour red = rgb(220, 30, 30), black = rgb(30, 30, 30), blue = rgb(30, 60, 200);
    wire(e, "∧", s, "∧", red);
    wire(s, "∨", a, "∧", red, -1, 1);
    wire(a, "∨", l, "∧", red);
    wire(l, "∨", e, "∨", black);
    wire(v, "∧", l, "∧", blue, 1);
    wire(v, "∨", l, "∨", blue);

    Canvas back(840, 560);
    ApparatusGesture gesture;
    // The hint box's text is what the drawing hands to it.
    struct HintBox : NoApparatusRenderView {
        void set_hint_box(const std::string& t) override { text = t; }
        std::string text;
    } hint_box;
    const PictureSet& pictures = vt::pictures();
    analyse_apparatus_circuit(lab);
    redraw_apparatus_lab(back, lab, display, gesture, pictures, hint_box, true);
    const std::string& hint = hint_box.text;

    if (const char* out = std::getenv("VELTRANE_RENDER_PNG")) back.image().save(QString::fromUtf8(out));

    const Component& lamp = lab.components[2];
    EXPECT_GE(lamp.state_a, 1);
    EXPECT_LE(lamp.state_a, 6);
    // Both needles left their rest angle, up the scale.
    EXPECT_GT(drawn_needle_angle(lab.components[3]), 230.8 * DEG_TO_RAD + 0.01);
    EXPECT_GT(drawn_needle_angle(lab.components[4]), 230.8 * DEG_TO_RAD + 0.01);
    EXPECT_NE(hint.find("实际电流为"), std::string::npos) << hint;
    EXPECT_NE(hint.find("两端实际电压为"), std::string::npos) << hint;
    EXPECT_EQ(hint.rfind("提示：电路畅通。", 0), 0u) << hint;
    // The lit lamp's picture differs from the unlit one.
    const QImage& unlit = pictures.apparatus_pictures[4];
    int differing = 0;
    for (int y = 0; y < unlit.height(); y += 3)
        for (int x = 0; x < unlit.width(); x += 3) {
            const QRgb p = unlit.pixel(x, y);
            const Colour u = rgb(qRed(p), qGreen(p), qBlue(p));
            if (u != rgb(255, 255, 255) && back.pixel(l.x + x, l.y + y) != u) ++differing;
        }
    EXPECT_GT(differing, 20);
}

}  // namespace
}  // namespace vt
