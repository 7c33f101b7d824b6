// The apparatus pictures: sizes, transparent keys, terminals and scales where
// the drawing code expects them, lamp glow, the colour strip, the probe leads.
#include <QColor>
#include <algorithm>
#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "apparatus/art/builders.h"
#include "apparatus/art/paint.h"
#include "apparatus/art/pictures.h"
#include "platform/qt_app.h"

namespace {

using vt::PictureSet;
using vt::Point;

constexpr QRgb WHITE = 0xFFFFFFFFu;

bool is_key(const QImage& img, int x, int y, QRgb key = WHITE) {
    return (img.pixel(x, y) | 0xFF000000u) == (key | 0xFF000000u);
}

class ArtTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { vt::ensure_test_app(); }
    const PictureSet& s() { return vt::pictures(); }
};

struct Size {
    int w, h;
};

Size apparatus_slot_size(int slot) {
    if (slot <= 1) return {75, 110};
    if (slot <= 3) return {153, 80};
    if (slot <= 11) return {153, 113};
    if (slot == 12) return {150, 45};
    if (slot == 13) return {210, 74};
    if (slot == 14) return {28, 33};
    if (slot <= 18) return {165, 118};
    if (slot <= 23) return {149, 180};
    if (slot <= 31) return {72 * ((slot - 24) % 4 + 1), 34};
    if (slot == 32) return {175, 112};
    if (slot == 33) return {140, 251};
    if (slot <= 37) return {206, 80};
    if (slot == 38) return {154, 121};
    if (slot <= 50) return {100, 158};
    if (slot <= 56) return {200, 200};
    if (slot == 57) return {99, 44};
    if (slot <= 65) return {153, 113};
    if (slot == 66) return {578, 48};
    if (slot == 67) return {36, 48};
    if (slot == 68) return {40, 48};
    if (slot == 69) return {120, 416};
    return {4, 2};
}

void expect_all(const vt::PictureList& list, size_t count, Size size, const char* what) {
    ASSERT_EQ(list.size(), count) << what;
    for (size_t k = 0; k < list.size(); ++k) {
        EXPECT_EQ(list[k].width(), size.w) << what << " " << k;
        EXPECT_EQ(list[k].height(), size.h) << what << " " << k;
    }
}

TEST_F(ArtTest, EveryPictureHasItsListedSize) {
    ASSERT_EQ(s().apparatus_pictures.size(), 71u);
    for (int slot = 0; slot < 71; ++slot) {
        const Size want = apparatus_slot_size(slot);
        EXPECT_EQ(s().apparatus_pictures[slot].size(), QSize(want.w, want.h)) << "slot " << slot;
    }
    EXPECT_EQ(s().flame_picture.size(), QSize(35, 57));
    EXPECT_EQ(s().zeroing_marker_picture.size(), QSize(5, 5));
    ASSERT_EQ(s().thermometer_pictures.size(), 7u);
    for (int k = 0; k < 6; ++k) EXPECT_EQ(s().thermometer_pictures[k].size(), QSize(65, 150));
    EXPECT_EQ(s().thermometer_pictures[6].size(), QSize(15, 1));
    expect_all(s().meter_screw_pictures, 10, {13, 13}, "meter screw");
    expect_all(s().multimeter_switch_pictures, 20, {65, 64}, "multimeter switch");
    expect_all(s().multimeter_screw_pictures, 10, {17, 16}, "multimeter screw");
    expect_all(s().dial_screw_pictures, 10, {47, 47}, "dial screw");
    expect_all(s().meter_dial_pictures, 5, {441, 232}, "dial face");
    expect_all(s().resistance_box_digit_pictures, 10, {100, 100}, "resistance knob");
    expect_all(s().panel_switch_pictures, 20, {186, 186}, "panel switch");
    expect_all(s().panel_screw_pictures, 10, {50, 50}, "panel screw");
    EXPECT_EQ(s().screw_turn_left_picture.size(), QSize(87, 77));
    EXPECT_EQ(s().screw_turn_right_picture.size(), QSize(87, 77));
    EXPECT_EQ(s().red_probe_picture.size(), QSize(81, 81));
    EXPECT_EQ(s().black_probe_picture.size(), QSize(81, 81));
    EXPECT_EQ(s().colour_bar_bitmap.size(), QSize(130, 24));
    EXPECT_EQ(s().multimeter_panel_picture.size(), QSize(420, 612));
    for (const auto& cursor : s().cursors) {
        const vt::CursorPicture& c = cursor.get();
        EXPECT_EQ(c.image.size(), QSize(32, 32));
        EXPECT_GT(qAlpha(c.image.pixel(c.hot_spot)), 0) << "hot spot on the drawn pointer";
    }
}

// Pictures drawn with white as their transparent key.
std::vector<std::pair<std::string, QImage>> keyed_pictures(const PictureSet& s) {
    std::vector<std::pair<std::string, QImage>> out;
    for (int slot = 0; slot < 70; ++slot) out.push_back({"slot " + std::to_string(slot), s.apparatus_pictures[slot]});
    out.push_back({"flame", s.flame_picture});
    out.push_back({"turn left", s.screw_turn_left_picture});
    out.push_back({"turn right", s.screw_turn_right_picture});
    out.push_back({"red probe", s.red_probe_picture});
    out.push_back({"black probe", s.black_probe_picture});
    return out;
}

TEST_F(ArtTest, KeyedPicturesAreTransparentAtTheirCorners) {
    for (const auto& [name, img] : keyed_pictures(s())) {
        const int r = img.width() - 1, b = img.height() - 1;
        // A probe's tip lies on a corner; the other corners are clear.
        if (name != "black probe") {
            EXPECT_TRUE(is_key(img, r, b)) << name;
        }
        if (name != "red probe") {
            EXPECT_TRUE(is_key(img, 0, b)) << name;
        }
        EXPECT_TRUE(is_key(img, 0, 0)) << name;
        EXPECT_TRUE(is_key(img, r, 0)) << name;
    }
    const QImage& marker = s().zeroing_marker_picture;
    EXPECT_TRUE(is_key(marker, 0, 0));
    EXPECT_EQ(QColor(marker.pixel(2, 2)).red(), 230);
    for (const QImage& knob : s().resistance_box_digit_pictures) {
        EXPECT_TRUE(is_key(knob, 0, 0, qRgb(4, 0, 0)));
        EXPECT_TRUE(is_key(knob, 99, 99, qRgb(4, 0, 0)));
        EXPECT_FALSE(is_key(knob, 49, 51, qRgb(4, 0, 0)));
    }
}

TEST_F(ArtTest, EdgesOfSolidObjectsLeaveNoPaleHalo) {
    // A pale pixel next to the key would show as a light fringe on a coloured
    // work area. Glows (lit lamps and diodes, flames) are meant to be pale.
    const std::set<int> glowing = {5, 6, 7, 8, 9, 10, 40, 42, 44, 46, 48, 50, 59, 60, 61, 62, 63, 64};
    for (int slot = 0; slot < 70; ++slot) {
        if (glowing.count(slot)) continue;
        const QImage& img = s().apparatus_pictures[slot];
        int pale = 0;
        for (int y = 1; y + 1 < img.height(); ++y)
            for (int x = 1; x + 1 < img.width(); ++x) {
                if (is_key(img, x, y)) continue;
                const bool edge = is_key(img, x - 1, y) || is_key(img, x + 1, y) ||
                                  is_key(img, x, y - 1) || is_key(img, x, y + 1);
                const QColor c(img.pixel(x, y));
                if (edge && std::min({c.red(), c.green(), c.blue()}) > 235) ++pale;
            }
        EXPECT_EQ(pale, 0) << "slot " << slot;
    }
}

struct TerminalCase {
    int slot;
    std::vector<Point> points;
};

TEST_F(ArtTest, TerminalsAreDrawnWhereWiresAttach) {
    // The terminal points that the lab fixes wire ends on, per picture.
    std::vector<TerminalCase> cases = {
        {0, {{21, 5}, {54, 5}}},   {1, {{21, 5}, {54, 5}}},
        {2, {{23, 62}, {129, 62}}}, {3, {{23, 62}, {129, 62}}},
        {12, {{26, 22}, {123, 22}}},
        {13, {{48, 56}, {9, 12}, {200, 12}, {160, 56}}},
        {32, {{20, 48}, {154, 48}}},
        {38, {{62, 105}, {89, 105}}},
        {51, {{115, 60}, {38, 48}}}, {54, {{39, 51}, {116, 63}}},
        {52, {{116, 60}, {138, 47}}}, {55, {{137, 49}, {116, 64}}},
        {53, {{115, 60}, {84, 21}}}, {56, {{85, 23}, {115, 63}}},
        {57, {{49, 23}}},
        {67, {{17, 17}, {35, 17}}}, {68, {{26, 17}, {8, 17}}},
        {69, {{40, 225}, {80, 225}}},
    };
    for (int slot : {4, 5, 10, 11, 58, 62, 65}) cases.push_back({slot, {{22, 96}, {128, 96}}});
    for (int slot = 15; slot <= 18; ++slot) cases.push_back({slot, {{28, 89}, {104, 103}}});
    for (int slot = 19; slot <= 21; ++slot) cases.push_back({slot, {{29, 139}, {121, 139}}});
    for (int slot = 22; slot <= 23; ++slot) cases.push_back({slot, {{29, 139}, {74, 139}, {121, 139}}});
    for (int slot = 34; slot <= 37; ++slot) cases.push_back({slot, {{23, 62}, {94, 67}, {182, 62}}});
    for (int n = 1; n <= 4; ++n)
        for (int slot : {23 + n, 27 + n}) cases.push_back({slot, {{0, 17}, {72 * n - 1, 17}}});
    for (int colour = 0; colour < 3; ++colour)
        for (int lit = 0; lit < 2; ++lit) {
            cases.push_back({39 + 4 * colour + lit, {{42, 157}, {58, 143}}});
            cases.push_back({41 + 4 * colour + lit, {{43, 143}, {60, 157}}});
        }
    for (const TerminalCase& c : cases) {
        const QImage& img = s().apparatus_pictures[c.slot];
        for (const Point& p : c.points)
            EXPECT_FALSE(is_key(img, p.x, p.y)) << "slot " << c.slot << " at " << p.x << "," << p.y;
    }
}

TEST_F(ArtTest, ScalesStartAndEndWhereTheNeedleDoes) {
    // Zero lies at 230.8° and full scale at 308.5°: the scale's end ticks sit there.
    // Darkest and lightest pixel of the 3×3 square round a point of the arc.
    const auto lightness_at = [](const QImage& img, double cx, double cy, double r, double deg,
                                 bool darkest) {
        const double a = deg * M_PI / 180;
        const int px = static_cast<int>(std::lround(cx + r * std::cos(a)));
        const int py = static_cast<int>(std::lround(cy + r * std::sin(a)));
        int best = darkest ? 255 : 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int l = QColor(img.pixel(px + dx, py + dy)).lightness();
                best = darkest ? std::min(best, l) : std::max(best, l);
            }
        return best;
    };
    const auto dark_at = [&](const QImage& img, double cx, double cy, double r, double deg) {
        return lightness_at(img, cx, cy, r, deg, true) < 110;
    };
    const auto blank_at = [&](const QImage& img, double cx, double cy, double r, double deg) {
        return lightness_at(img, cx, cy, r, deg, true) > 200;
    };
    for (int kind = 0; kind < 5; ++kind) {
        const QImage& body = s().apparatus_pictures[19 + kind];
        const QImage& dial = s().meter_dial_pictures[kind];
        for (double deg : {230.8, 308.5}) {
            EXPECT_TRUE(dark_at(body, 73, 95, 68.5, deg)) << "body " << kind << " at " << deg;
            EXPECT_TRUE(dark_at(dial, 222, 273, 214, deg)) << "dial " << kind << " at " << deg;
        }
        // Just outside the sweep the face is blank.
        EXPECT_TRUE(blank_at(dial, 222, 273, 214, 227.5)) << kind;
        EXPECT_TRUE(blank_at(dial, 222, 273, 214, 311.8)) << kind;
    }
    EXPECT_EQ(vt::meter_dial_index(vt::KindId::Galvanometer), 0);
    EXPECT_EQ(vt::meter_dial_index(vt::KindId::DualVoltmeter), 4);
    EXPECT_EQ(vt::meter_dial_index(vt::KindId::Multimeter), -1);
}

TEST_F(ArtTest, OpaqueControlsMatchTheSurfaceTheyAreDrawnOn) {
    // Screws and switches are drawn opaque: their corners must be the colour
    // of the body around them, or they would show as squares.
    const auto same = [](const QImage& a, int ax, int ay, const QImage& b, int bx, int by) {
        return (a.pixel(ax, ay) | 0xFF000000u) == (b.pixel(bx, by) | 0xFF000000u);
    };
    const QImage& meter = s().apparatus_pictures[20];
    const QImage& mm = s().apparatus_pictures[33];
    const QImage& panel = s().multimeter_panel_picture;
    for (int k = 0; k < 10; ++k) {
        EXPECT_TRUE(same(s().meter_screw_pictures[k], 0, 0, meter, 65, 95)) << k;
        EXPECT_TRUE(same(s().meter_screw_pictures[k], 12, 12, meter, 77, 107)) << k;
        EXPECT_TRUE(same(s().multimeter_screw_pictures[k], 0, 0, mm, 61, 88)) << k;
        EXPECT_TRUE(same(s().panel_screw_pictures[k], 0, 0, panel, 182, 262)) << k;
        EXPECT_TRUE(is_key(s().dial_screw_pictures[k], 0, 0)) << k;
    }
    for (int k = 0; k < 20; ++k) {
        EXPECT_TRUE(same(s().multimeter_switch_pictures[k], 0, 0, mm, 37, 126)) << k;
        EXPECT_TRUE(same(s().multimeter_switch_pictures[k], 64, 63, mm, 101, 189)) << k;
        EXPECT_TRUE(same(s().panel_switch_pictures[k], 0, 0, panel, 117, 384)) << k;
        EXPECT_TRUE(same(s().panel_switch_pictures[k], 185, 185, panel, 302, 569)) << k;
    }
    // Each step of a series shows something different.
    for (const auto* list : {&s().meter_screw_pictures, &s().multimeter_switch_pictures,
                             &s().dial_screw_pictures, &s().panel_switch_pictures}) {
        for (size_t k = 1; k < list->size(); ++k) EXPECT_NE((*list)[k], (*list)[k - 1]) << k;
    }
    for (int slot = 16; slot <= 18; ++slot)
        EXPECT_NE(s().apparatus_pictures[slot], s().apparatus_pictures[slot - 1]);
}

double glass_brightness(const QImage& img, const vt::art::Circle& g) {
    double sum = 0;
    int n = 0;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (std::hypot(x - g.cx, y - g.cy) < g.r - 2) {
                const QColor c(img.pixel(x, y));
                sum += c.red() + c.green() + c.blue();
                ++n;
            }
    return sum / n;
}

TEST_F(ArtTest, LampsGlowBrighterLevelByLevel) {
    for (const bool variable : {false, true}) {
        const int base = variable ? 58 : 4;
        const vt::art::Circle g = vt::art::lamp_glass(variable);
        double previous = 0;
        int previous_glow = 0;
        for (int level = 1; level <= 6; ++level) {
            const QImage& img = s().apparatus_pictures[base + level];
            const double b = glass_brightness(img, g);
            EXPECT_GT(b, previous) << (variable ? "variable lamp" : "lamp") << " level " << level;
            previous = b;
            // The glow above the holder spreads wider too.
            int glow = 0;
            for (int y = 0; y < 60; ++y)
                for (int x = 0; x < img.width(); ++x)
                    if (!is_key(img, x, y)) ++glow;
            EXPECT_GT(glow, previous_glow) << (variable ? "variable lamp" : "lamp") << " level " << level;
            previous_glow = glow;
        }
        // Burnt glass is darker than the unlit lamp.
        EXPECT_LT(glass_brightness(s().apparatus_pictures[base + 7], g),
                  glass_brightness(s().apparatus_pictures[base], g) - 60);
    }
}

// A lit lamp or diode: the centre its light comes from and the rows of its
// border that its holder, base or leads touch (and are left out of the check).
struct GlowCase {
    std::string name;
    QImage image;
    QPointF light;
    int sides_above_row;   // side columns are checked above this row
    int bottom_from_x, bottom_to_x;  // bottom rows are checked outside these columns
};

std::vector<GlowCase> glowing_pictures(const PictureSet& s) {
    std::vector<GlowCase> out;
    for (const bool variable : {false, true}) {
        const vt::art::Circle g = vt::art::lamp_glass(variable);
        const int base = variable ? 58 : 4;
        // The wooden or blue block the lamp stands on spans the width below row 78.
        for (int level = 1; level <= 6; ++level)
            out.push_back({"slot " + std::to_string(base + level), s.apparatus_pictures[base + level],
                           QPointF(g.cx, g.cy), 78, 0, 152});
    }
    // Lit diodes: only the long lead reaches the bottom edge.
    for (int slot = 40; slot <= 50; slot += 2)
        out.push_back({"slot " + std::to_string(slot), s.apparatus_pictures[slot], QPointF(51, 62), 158,
                       36, 66});
    return out;
}

TEST_F(ArtTest, GlowsFadeOutInsideThePicture) {
    // A glow still showing at the picture's edge ends in a hard straight line
    // on a white bench: the outer two rows and columns are the key, except
    // where the holder or a lead legitimately runs to the edge.
    for (const GlowCase& c : glowing_pictures(s())) {
        const QImage& img = c.image;
        const int w = img.width(), h = img.height();
        int marked = 0;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const bool top = y < 2;
                const bool side = (x < 2 || x >= w - 2) && y < c.sides_above_row;
                const bool bottom = y >= h - 2 && (x < c.bottom_from_x || x > c.bottom_to_x);
                if ((top || side || bottom) && !is_key(img, x, y)) ++marked;
            }
        EXPECT_EQ(marked, 0) << c.name;

        // No near-white ring round the glow: its faintest pixels snap to the key.
        int near_white = 0;
        for (int y = 1; y + 1 < h; ++y)
            for (int x = 1; x + 1 < w; ++x) {
                if (is_key(img, x, y)) continue;
                const bool edge = is_key(img, x - 1, y) || is_key(img, x + 1, y) ||
                                  is_key(img, x, y - 1) || is_key(img, x, y + 1);
                const QColor k(img.pixel(x, y));
                if (edge && std::min({k.red(), k.green(), k.blue()}) > 255 - vt::art::GLOW_SNAP)
                    ++near_white;
            }
        EXPECT_EQ(near_white, 0) << c.name;

        // Outward from the light, above and beside it, the last pixel before
        // the key is faint: the glow fades out rather than being cut off.
        for (int deg = 180; deg <= 360; deg += 10) {
            const double a = deg * M_PI / 180;
            QPoint last(-1, -1);
            for (double d = 1; d < 200; d += 0.5) {
                const QPoint q(static_cast<int>(std::lround(c.light.x() + d * std::cos(a))),
                               static_cast<int>(std::lround(c.light.y() + d * std::sin(a))));
                if (q.x() < 0 || q.y() < 0 || q.x() >= w || q.y() >= h) break;
                if (is_key(img, q.x(), q.y())) break;
                last = q;
            }
            ASSERT_GE(last.x(), 0) << c.name << " at " << deg;
            const QColor k(img.pixel(last));
            EXPECT_GE(std::min({k.red(), k.green(), k.blue()}), 235)
                << c.name << " at " << deg << "°, pixel " << last.x() << "," << last.y();
        }
    }
    // The flame rises from its bottom edge; its tip and sides are not cut off.
    const QImage& flame = s().flame_picture;
    for (int y = 0; y < flame.height(); ++y)
        for (int x = 0; x < flame.width(); ++x)
            if (y < 2 || x < 2 || x >= flame.width() - 2) {
                EXPECT_TRUE(is_key(flame, x, y)) << "flame at " << x << "," << y;
            }
}

TEST_F(ArtTest, AccumulatorsShowOneLidPerCell) {
    // The cells of an accumulator can be counted on its top: each cell adds
    // a lid of its own, so the lids of two cells cover about twice the top of
    // one, and those of three cells clearly more again.
    const auto lid_area = [&](int slot) {
        const QImage& img = s().apparatus_pictures[slot];
        int n = 0;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) {
                const QColor c(img.pixel(x, y));
                n += c.red() >= 105 && c.red() <= 145 && c.blue() - c.red() >= 12 && c.blue() - c.red() <= 20;
            }
        return n;
    };
    for (int polarity = 0; polarity <= 1; ++polarity) {
        const double one = lid_area(51 + 3 * polarity);
        ASSERT_GT(one, 600) << polarity;
        const double two = lid_area(52 + 3 * polarity), three = lid_area(53 + 3 * polarity);
        EXPECT_NEAR(two / one, 2.0, 0.4) << polarity;
        EXPECT_GT(three, two * 1.35) << polarity;
    }
}

TEST_F(ArtTest, ColourStripHoldsDistinctColoursBlackFirstAndNoWhite) {
    const QImage& bar = s().colour_bar_bitmap;
    std::set<QRgb> colours;
    for (int y = 0; y < bar.height(); ++y)
        for (int x = 0; x < bar.width(); ++x) {
            EXPECT_FALSE(is_key(bar, x, y)) << x << "," << y;
            colours.insert(bar.pixel(x, y) | 0xFF000000u);
            // One swatch is one colour, top to bottom.
            EXPECT_EQ(bar.pixel(x, y), bar.pixel(x, 0));
        }
    EXPECT_EQ(QColor(bar.pixel(0, 0)), QColor(0, 0, 0));
    EXPECT_GE(colours.size(), 12u);
    // Neighbouring swatches differ clearly.
    for (int x = 10; x < 130; x += 10) {
        const QColor a(bar.pixel(x - 1, 0)), b(bar.pixel(x, 0));
        EXPECT_GT(std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()), 60) << x;
    }
}

TEST_F(ArtTest, ProbeLeadsAreContinuousCurvesWithTheKnownEndsAndExtents) {
    struct Want {
        const std::vector<Point>* curve;
        size_t count;
        int max_step;
        std::vector<Point> first, last;
        int x_min, x_max, y_min, y_max;
    };
    const Want wants[2] = {
        {&s().red_probe_lead_curve.get(), 285, 2, {{0, 0}, {0, -1}, {1, -1}, {2, -1}, {3, -1}, {4, -1}},
         {{-22, 85}, {-23, 85}, {-23, 86}}, -23, 45, -1, 86},
        {&s().black_probe_lead_curve.get(), 295, 3, {{0, 0}, {-1, -1}, {-1, -1}, {-2, -1}, {-3, -1}, {-5, -1}},
         {{-41, 82}, {-41, 83}, {-40, 83}}, -74, 0, -3, 83},
    };
    for (const Want& w : wants) {
        const std::vector<Point>& c = *w.curve;
        ASSERT_EQ(c.size(), w.count);
        EXPECT_TRUE(std::equal(w.first.begin(), w.first.end(), c.begin()));
        EXPECT_TRUE(std::equal(w.last.begin(), w.last.end(), c.end() - static_cast<long>(w.last.size())));
        int x_min = 0, x_max = 0, y_min = 0, y_max = 0;
        for (size_t k = 0; k < c.size(); ++k) {
            x_min = std::min(x_min, c[k].x);
            x_max = std::max(x_max, c[k].x);
            y_min = std::min(y_min, c[k].y);
            y_max = std::max(y_max, c[k].y);
            if (k > 0) {
                EXPECT_LE(std::abs(c[k].x - c[k - 1].x), w.max_step) << k;
                EXPECT_LE(std::abs(c[k].y - c[k - 1].y), w.max_step) << k;
            }
        }
        EXPECT_EQ(x_min, w.x_min);
        EXPECT_EQ(x_max, w.x_max);
        EXPECT_EQ(y_min, w.y_min);
        EXPECT_EQ(y_max, w.y_max);
    }
    // The leads end on the probes' rear ends (probe tips at their reference places).
    EXPECT_FALSE(is_key(s().red_probe_picture, 98 - 23 - (-1), 211 + 86 - (373 - 80)));
    EXPECT_FALSE(is_key(s().black_probe_picture, 41 - 40 - (77 - 80), 211 + 83 - (370 - 80)));
    // And the probe points are at the tip corners.
    EXPECT_FALSE(is_key(s().red_probe_picture, 2, 78));
    EXPECT_FALSE(is_key(s().black_probe_picture, 78, 78));
}

TEST_F(ArtTest, ResistanceKnobsShowTheirDigitAtTheBottom) {
    // The digit at the bottom (ring position 0) differs from knob to knob;
    // the ring at position 0 is under the index mark.
    for (int d = 1; d < 10; ++d)
        EXPECT_NE(s().resistance_box_digit_pictures[d], s().resistance_box_digit_pictures[d - 1]);
    // White digits stand on the ring between radius 33 and 48.
    int white = 0;
    const QImage& knob = s().resistance_box_digit_pictures[0];
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const double r = std::hypot(x - 49.5, y - 51.5);
            if (r > 28 && r < 44 && QColor(knob.pixel(x, y)).lightness() > 230) ++white;
        }
    EXPECT_GT(white, 150);
}

}  // namespace
