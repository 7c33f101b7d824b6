// Real elements in the diagram: leads, common lead, label, symbol and the
// floating-part marks, as a recording surface sees them.
#include <gtest/gtest.h>

#include "diagram/draw/leaf.h"
#include "draw_recording_canvas.h"

namespace vt {
namespace {

using test::element;
using test::RecordingDrawing;
using Log = std::vector<std::string>;

// The element's own box of the root call: (30, 30) 96 x 56, so the centre is (78, 58).
constexpr int X = 30, Y = 30;
constexpr double W = 96, H = 56;

// The symbol picture sits at (61, 46), its 34 by 24 image centred on (78, 58); the log also shows
// the pen and text colours being reset to black before the label's font is chosen.
TEST(DiagramLeaf, LeadsRunFromTheBoxEdgesToTheSymbolWhichIsCentredUnderItsLabel) {
    RecordingDrawing d;
    d.elements = {element("电灯1", "L1")};
    d.draw("电灯1∧", X, Y, W, H);
    EXPECT_EQ(d.canvas.log, (Log{"pen-colour 0,0,0", "pen 0",
                                 "line 30,58 63,58",   // from the left edge to 15 px short of the centre
                                 "line 93,58 127,58",  // on to one pixel past the right edge
                                 "pen-colour 0,0,0", "text-colour 0,0,0", "font Arial 11",
                                 "label 71,32 L1 1",  // floor(3.5 x 2) left of the centre, 26 above
                                 "picture 61,46 Lamp"}));
}

TEST(DiagramLeaf, ANarrowBoxKeepsItsLeadsInsideTheBox) {
    // 20 pixels wide: the symbol's gap of 30 is wider than the box, so the
    // leads shrink to nothing at the box's edges instead of running back out.
    RecordingDrawing d;
    // Box from x 10 to 30, so the centre is (20, 10): the left lead would end at 20 - 15 = 5 and
    // is held at 10, and the right one would start at 35 and is held at 31, one past the right
    // edge.
    d.draw("电阻1∧", 10, 0, 20, 20);
    EXPECT_EQ(d.canvas.only({"line"}), (Log{"line 10,10 10,10", "line 31,10 31,10"}));
    // 34 pixels wide: the leads reach from the edges to the symbol.
    RecordingDrawing e;
    // Centre 10 + 17 = 27: the left lead runs 10 to 27 - 15 = 12, and the right one runs 27 + 15 =
    // 42 to 10 + 34 + 1 = 45.
    e.draw("电阻1∧", 10, 0, 34, 20);
    EXPECT_EQ(e.canvas.only({"line"}), (Log{"line 10,10 12,10", "line 42,10 45,10"}));
}

// Stub side 0 draws the common lead down from the box's top edge (y 30) to 10 above the middle row
// (48), and any other side draws it up from the bottom edge (86) to 68; side 2 keeps that lead but
// gets no picture.
TEST(DiagramLeaf, AThreeTerminalElementGetsItsCommonLeadFromAboveOrBelow) {
    for (int stub : {0, 1, 2}) {
        RecordingDrawing d;
        d.collapsed = {{"变阻器1", CollapseShape::None, 0, 0}};
        d.elements = {element("变阻器1", "R1")};
        // Arguments after the box are the tag side, the port stub side and the side word.
        d.draw("变阻器1○", X, Y, W, H, 0, stub, "左");
        const Log lines = d.canvas.only({"line"});
        ASSERT_EQ(lines.size(), 3u) << stub;
        EXPECT_EQ(lines[2], stub == 0 ? "line 78,30 78,48" : "line 78,86 78,68") << stub;
        const Log pictures = d.canvas.only({"picture"});
        if (stub == 2)
            EXPECT_TRUE(pictures.empty());
        else
            EXPECT_EQ(pictures, Log{stub == 0 ? "picture 61,46 RheostatSliderAbove" : "picture 61,46 RheostatSliderBelow"});
    }
}

// The EndsShared record turns the three-terminal element into two leads and a joined-ends picture,
// whose Right variant follows from the ∨ end mark.
TEST(DiagramLeaf, ACollapsedThreeTerminalElementIsDrawnAsATwoTerminalOne) {
    RecordingDrawing d;
    // Only the first record of a name counts.
    d.collapsed = {{"变阻器1", CollapseShape::EndsShared, 0, 0}, {"变阻器1", CollapseShape::None, 0, 0}};
    d.draw("变阻器1∨", X, Y, W, H);
    EXPECT_EQ(d.canvas.only({"line"}).size(), 2u);
    EXPECT_EQ(d.canvas.only({"picture"}), Log{"picture 61,46 RheostatEndsJoinedRight"});
}

// With no element record the label text is empty, so it sits on the centre (78) with no length
// offset, and state 0 picks the open switch.
TEST(DiagramLeaf, AnElementWithoutARecordHasAnEmptyLabelAndItsStateZeroPicture) {
    RecordingDrawing d;
    d.draw("开关3∧", X, Y, W, H);
    EXPECT_EQ(d.canvas.only({"font", "label", "picture"}),
              (Log{"font Arial 9", "label 78,32  0", "picture 61,46 SwitchOpen"}));
}

// An empty token still sets the nine-point font once, though it draws no label or symbol.
TEST(DiagramLeaf, ANameOfNoKindDrawsLeadsButNoLabelAndNoSymbol) {
    RecordingDrawing d;
    d.draw("", X, Y, W, H);
    EXPECT_EQ(d.canvas.drawn(), (Log{"line 30,58 63,58", "line 93,58 127,58"}));
    EXPECT_EQ(d.canvas.only({"font"}), Log{"font Arial 9"});
}

TEST(DiagramLeaf, TheSourceHasNoLabel) {
    RecordingDrawing d;
    d.elements = {element("电源1", "E")};
    d.draw("电源1∨", X, Y, W, H);
    EXPECT_TRUE(d.canvas.only({"label"}).empty());
    EXPECT_EQ(d.canvas.only({"picture"}), Log{"picture 61,46 CellLongPlateRight"});
}

// ---- floating-part marks -------------------------------------------------------------

struct TagCase {
    // Names the case in failure messages.
    const char* what;
    std::string token;
    int tag_side;
    // Nets of terminal tokens, numbered by their place in the list from 1.
    NetList tags;
    Log expected;       // what is drawn after the element's label and symbol
    // The list after drawing: terminals of this element are taken out of their nets, and a net
    // that empties stays as an empty entry, so later numbers keep their places.
    NetList tags_after;
};

// Grey marks stand 36 pixels either side of the centre (42 or 114) on a stalk up to row 48; black
// rings span two pixels before to three after the box edge (30 or 126), numbered 12 above the
// ring.
TEST(DiagramLeafTags, TwoTerminalMarksGoByTagSideAndByWhichTerminalIsOnTheLeft) {
    const std::vector<TagCase> cases = {
        {"grey tag on the right: the token's ∧ is on the left, the net holds ∨",
         "电灯1∧", 0, {{"电阻1∧", "电灯1∨"}},
         {"pen 0", "pen-colour 192,192,192", "text-colour 192,192,192", "line 114,58 114,48",
          "ellipse 112,45 117,50 grey", "font Arial 9", "text 112,33 1 grey", "pen-colour 0,0,0", "text-colour 0,0,0"},
         {{}}},
        {"grey tag on the left: drawn from its ∨ token, the ∨ terminal is on the left",
         "电灯1∨", 0, {{"电灯1∨"}},
         {"pen 0", "pen-colour 192,192,192", "text-colour 192,192,192", "line 42,58 42,48",
          "ellipse 40,45 45,50 grey", "font Arial 9", "text 40,33 1 grey", "pen-colour 0,0,0", "text-colour 0,0,0"},
         {{}}},
        {"black ring at the left end of the leads",
         "电灯1∧", 1, {{"电灯1∧", "电灯1∨"}},
         {"pen-colour 0,0,0", "text-colour 0,0,0", "pen 0", "ellipse 28,56 33,61", "font Arial 9", "text 28,44 1"},
         {{}}},
        {"black ring at the right end of the leads",
         "电灯1∧", 1, {{"电源1∨", "电灯1∨"}},
         {"pen-colour 0,0,0", "text-colour 0,0,0", "pen 0", "ellipse 124,56 129,61", "font Arial 9", "text 124,44 1"},
         {{}}},
        {"tag side 2 draws nothing and keeps the entry for a later element",
         "电灯1∧", 2, {{"电灯1∧"}}, {}, {{"电灯1∧"}}},
        {"a net of another element is left for that element",
         "电灯1∧", 0, {{"电灯2∧", "电阻1∨"}}, {}, {{"电灯2∧", "电阻1∨"}}},
        {"the numbers are the entries' places: entries 1 and 3 here, 2 elsewhere",
         "电灯1∧", 1, {{"电灯1∧"}, {"电灯2∨"}, {"电灯1∨"}},
         {"pen-colour 0,0,0", "text-colour 0,0,0", "pen 0", "ellipse 28,56 33,61", "font Arial 9", "text 28,44 1",
          "pen-colour 0,0,0", "text-colour 0,0,0", "pen 0", "ellipse 124,56 129,61", "font Arial 9", "text 124,44 3"},
         {{}, {"电灯2∨"}, {}}},
    };
    // Each case gets a fresh drawing, so tags consumed by one case cannot leak into the next.
    for (const TagCase& c : cases) {
        RecordingDrawing d;
        d.elements = {element("电灯1", "L1")};
        d.tags = c.tags;
        d.draw(c.token, X, Y, W, H, c.tag_side);
        Log after;
        bool seen_picture = false;
        // The flag is set after the push, so the picture entry itself is left out and only the
        // marks that follow it are compared.
        for (const std::string& e : d.canvas.log) {
            if (seen_picture) after.push_back(e);
            if (e.rfind("picture", 0) == 0) seen_picture = true;
        }
        EXPECT_EQ(after, c.expected) << c.what;
        EXPECT_EQ(d.tags, c.tags_after) << c.what;
    }
}

// With tag side 1, the three-terminal marks are still drawn grey; the common port ◎ is marked
// beside the common lead, and ○ and ● stand on opposite ends that the side word swaps.
TEST(DiagramLeafTags, ThreeTerminalMarksGoByThePortStubSideAndSideWord) {
    struct Case {
        const char* what;
        std::string port;
        int stub;
        std::string side;
        Log marks;  // stalk, ring and number
    };
    // Common above: a stalk from (78, 39) right to 88, the ring at 86 to 91 and the number at 93;
    // below, the same at row 76.
    const std::vector<Case> cases = {
        {"common above", "◎", 0, "左", {"line 78,39 88,39", "ellipse 86,37 91,42 grey", "text 93,39 1 grey"}},
        {"common below", "◎", 1, "左", {"line 78,76 88,76", "ellipse 86,74 91,79 grey", "text 93,76 1 grey"}},
        {"○ facing 左: lower left", "○", 0, "左", {"line 42,58 42,68", "ellipse 40,66 45,71 grey", "text 46,60 1 grey"}},
        {"○ facing 右: upper right", "○", 0, "右",
         {"line 114,58 114,48", "ellipse 112,45 117,50 grey", "text 118,42 1 grey"}},
        {"● facing 左: upper right", "●", 1, "左",
         {"line 114,58 114,48", "ellipse 112,45 117,50 grey", "text 118,42 1 grey"}},
        {"● facing 右: lower left", "●", 1, "右", {"line 42,58 42,68", "ellipse 40,66 45,71 grey", "text 46,60 1 grey"}},
        {"no side word: drawn as facing 左, like its symbol", "○", 0, "",
         {"line 42,58 42,68", "ellipse 40,66 45,71 grey", "text 46,60 1 grey"}},
        {"a stub side other than 0 and 1 has no common mark", "◎", 2, "左", {}},
    };
    for (const Case& c : cases) {
        RecordingDrawing d;
        d.collapsed = {{"双掷开关1", CollapseShape::None, 0, 0}};
        d.elements = {element("双掷开关1", "S1")};
        d.tags = {{"电灯1∧", "双掷开关1" + c.port}};
        d.draw("双掷开关1○", X, Y, W, H, 1, c.stub, c.side);
        Log marks;
        // Everything before the first label or picture (the leads and the common lead) is ignored;
        // after it only lines, ellipses and texts count, and the label and picture entries
        // themselves are skipped.
        bool seen_picture_or_label = false;
        for (const std::string& e : d.canvas.drawn()) {
            if (seen_picture_or_label && e.rfind("line", 0) != 0 && e.rfind("ellipse", 0) != 0 &&
                e.rfind("text", 0) != 0)
                continue;
            if (e.rfind("label", 0) == 0 || e.rfind("picture", 0) == 0) {
                seen_picture_or_label = true;
                continue;
            }
            if (seen_picture_or_label) marks.push_back(e);
        }
        EXPECT_EQ(marks, c.marks) << c.what;
        // The single net's entry is emptied exactly when a mark was drawn for it.
        EXPECT_EQ(d.tags.front().empty(), !c.marks.empty()) << c.what;
    }
}

// A label with a subscript leaves a smaller font set, so each mark must set the nine-point font
// again before its number.
TEST(DiagramLeafTags, TheNumberFontIsSetForEveryMarkWhateverTheLabelLeft) {
    RecordingDrawing d;
    d.elements = {element("电阻1", "R12")};  // a label with a subscript leaves a smaller font behind
    d.tags = {{"电阻1∧"}};
    d.draw("电阻1∧", X, Y, W, H);
    const Log fonts = d.canvas.only({"font"});
    // One font for the label and one for the mark's number.
    ASSERT_EQ(fonts.size(), 2u);
    EXPECT_EQ(fonts.back(), "font Arial 9");
}

}  // namespace
}  // namespace vt
