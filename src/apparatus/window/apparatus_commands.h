// The commands of the main window's menus and toolbar that work on more than
// the apparatus lab: files, undo, pictures, the other windows, help. The
// application implements them; the window calls them and nothing else.
#pragma once

#include <string>

namespace vt {

class ApparatusCommands {
public:
    virtual ~ApparatusCommands() = default;
    virtual void new_lab() = 0;
    virtual void open_file() = 0;
    virtual void save_file() = 0;
    virtual void undo() = 0;
    virtual void export_picture() = 0;
    virtual void open_diagram() = 0;
    virtual void open_schematic_board() = 0;
    virtual void open_household_lab() = 0;
    // The R-letter slant changed: an open simplified diagram is built again.
    virtual void rebuild_open_diagram() = 0;
    virtual void help() = 0;
    virtual void about() = 0;
    virtual void exit() = 0;
    // Whether the lab may be thrown away now: with unsaved changes the user
    // saves, discards or cancels.
    virtual bool may_discard_lab() = 0;
    // Whether the program may end now: the lab and an open board window with
    // unsaved changes are offered for saving first.
    virtual bool may_end_program() { return may_discard_lab(); }
    // The program ends now (may_end_program said it may): what else is open
    // closes without asking again, before the window ends the program.
    virtual void program_ending() {}
    // One tick of the main window's 100 ms timer, for what the application
    // times by it (a board window opened at start-up comes to the front).
    virtual void main_timer_ticked() {}
};

}  // namespace vt
