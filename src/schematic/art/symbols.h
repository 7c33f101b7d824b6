// The pictures of the schematic board, drawn by Veltrane itself in code in the
// style of the circuit diagrams of school physics books: thin black lines, 2 px
// like the board's wires, on white.
//
// Each of the 48 symbol pictures is 58x58 and shows the symbol of one
// orientation code (schematic/codes.h); its leads reach the picture's edge at
// the midpoints of the sides that carry terminals (rows or columns 28 and 29),
// where the board's 2-pixel lead stubs continue them to the grid nodes. The
// four 19x19 letter pictures (M, G, A, V) go inside the round symbols of the
// motor, galvanometer, ammeter and voltmeter.
//
// Every picture is keyed on white: RGB(255,255,255) is transparent (the grid
// shows through), everything else is ink. They are built once, on first use
// of `schematic_pictures()` (a QGuiApplication must exist, for the fonts).
#pragma once

#include <QImage>
#include <array>
#include <vector>

namespace vt {

inline constexpr int SCHEMATIC_SYMBOL_SIZE = 58;
inline constexpr int SCHEMATIC_LETTER_SIZE = 19;

enum class SymbolLetter : int { M = 0, G = 1, A = 2, V = 3 };

struct SchematicPictures {
    std::vector<QImage> symbols;   // code k at [k - 1], 48 of them
    std::array<QImage, 4> letters; // by SymbolLetter
};

const SchematicPictures& schematic_pictures();

// The picture of a code, nullptr outside 1 .. 48.
const QImage* schematic_symbol(const SchematicPictures& pictures, int code);
inline const QImage& schematic_letter(const SchematicPictures& pictures, SymbolLetter letter) {
    return pictures.letters[static_cast<std::size_t>(letter)];
}

// The builders behind the set (exposed for the contact sheet and the tests).
QImage draw_schematic_symbol(int code);  // a null image outside 1 .. 48
QImage draw_schematic_letter(SymbolLetter letter);

}  // namespace vt
