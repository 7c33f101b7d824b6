// What the schematic board's window asks of the application: the other
// windows, the help and the key of the experiment files. The application
// implements it; the window calls it and nothing else outside the board.
#pragma once

#include <string>

namespace vt {

class SchematicCommands {
public:
    virtual ~SchematicCommands() = default;
    // Toolbar button 8: the main window comes back to the front (restored
    // when it is minimised); the board window stays open behind it.
    virtual void show_main_window() = 0;
    // Toolbar button 7: the simplified diagram of the board.
    virtual void open_schematic_diagram() = 0;
    // Toolbar button 10 and the menu 使用帮助.
    virtual void help() = 0;
    // The key the experiment files are enciphered with.
    virtual std::string cipher_key() const = 0;
    // The board's window is going (its board with it).
    virtual void schematic_window_closing() {}
};

}  // namespace vt
