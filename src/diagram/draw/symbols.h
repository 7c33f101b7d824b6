// The symbol pictures of the simplified diagram: one 34 x 24 picture for
// every way a real element can be shown, black line art on white (white is
// transparent when drawn), with the element's two leads on the middle row 12,
// the left lead reaching column 2 or further left and the right lead column
// 31 or further right. A three-terminal element's common lead leaves the
// picture in column 17, at row 2 (from above) or row 22 (from below).
//
// The pictures are named by what they show; which one an element gets is the
// picture choice (picture_choice.h).
#pragma once

#include <QImage>

#include <string_view>

namespace vt {

inline constexpr int SYMBOL_WIDTH = 34;
inline constexpr int SYMBOL_HEIGHT = 24;

enum class DiagramSymbol : int {
    // sources and switches
    CellLongPlateLeft,
    CellLongPlateRight,
    AcSource,
    SwitchOpen,
    SwitchClosed,
    // loads
    Lamp,
    Bell,
    Resistor,
    ResistanceBox,
    Motor,
    LedRight,
    LedLeft,
    DiodeRight,
    DiodeLeft,
    // meters: "plus left" stands the plus sign over the left lead
    GalvanometerPlusLeft,
    GalvanometerPlusRight,
    Galvanometer,
    AmmeterPlusLeft,
    AmmeterPlusRight,
    Ammeter,
    VoltmeterPlusLeft,
    VoltmeterPlusRight,
    Voltmeter,
    OhmmeterPlusLeft,
    OhmmeterPlusRight,
    Ohmmeter,
    MeterPlusLeft,   // the multimeter switched off: an empty circle
    MeterPlusRight,
    // change-over switch, three-terminal: pivot at the top or at the bottom
    ChangeOverTopFree,
    ChangeOverTopBladeLeft,
    ChangeOverTopBladeRight,
    ChangeOverBottomFree,
    ChangeOverBottomBladeLeft,
    ChangeOverBottomBladeRight,
    // pivot wired to both contacts
    ChangeOverPivotToBothFree,
    ChangeOverPivotToBothBladeLeft,
    ChangeOverPivotToBothBladeRight,
    // pivot wired to the left contact
    ChangeOverPivotToLeftFree,
    ChangeOverPivotToLeftBladeLeft,
    ChangeOverPivotToLeftBladeRight,
    // pivot wired to the right contact
    ChangeOverPivotToRightFree,
    ChangeOverPivotToRightBladeLeft,
    ChangeOverPivotToRightBladeRight,
    // on its side, the two contacts joined: at the left (pivot right) or at the right
    ChangeOverJoinedLeftFree,
    ChangeOverJoinedLeftBladeDown,
    ChangeOverJoinedRightFree,
    ChangeOverJoinedRightBladeDown,
    // on its side, one contact free (top) and one wired out (bottom):
    // wired to the left edge (pivot right) or to the right edge (pivot left)
    ChangeOverWiredLeftFree,
    ChangeOverWiredLeftBladeUp,
    ChangeOverWiredLeftBladeDown,
    ChangeOverWiredRightFree,
    ChangeOverWiredRightBladeUp,
    ChangeOverWiredRightBladeDown,
    // only the pivot connected, wired round to the left edge
    ChangeOverPivotOnlyFree,
    ChangeOverPivotOnlyBladeRight,
    // rheostat
    RheostatSliderAbove,
    RheostatSliderBelow,
    RheostatSliderToBoth,
    RheostatSliderToLeft,
    RheostatSliderToRight,
    RheostatEndsJoinedLeft,
    RheostatEndsJoinedRight,
    RheostatSliderIsRight,  // the coil's right end unused: the slider is the right terminal
    RheostatSliderIsLeft,
};

inline constexpr int DIAGRAM_SYMBOL_COUNT = static_cast<int>(DiagramSymbol::RheostatSliderIsLeft) + 1;

// The symbol's name as the picture-choice table writes it ("Lamp", ...).
std::string_view diagram_symbol_name(DiagramSymbol symbol);
// The symbol a name stands for; false when the name is none of them.
bool diagram_symbol_from_name(std::string_view name, DiagramSymbol& symbol);

// The picture, painted once and kept for the program's lifetime; 34 x 24,
// RGB32, white background. A QGuiApplication must exist.
const QImage& diagram_symbol_picture(DiagramSymbol symbol);

}  // namespace vt
