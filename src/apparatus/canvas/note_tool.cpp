// The note tool: a press opens the note editor 实物注释编辑框 there; the
// right press while a note is being typed ends the note instead of the tool.
#include "apparatus/canvas/tools.h"

namespace vt {

void NoteTool::press(ApparatusContext& c, int x, int y) {
    c.area.show_settings_page(SettingsPage::Note);
    open_note_editor(c, x, y);
}

bool NoteTool::right_press(ApparatusContext& c, int x, int y) {
    ApparatusGesture& g = c.gesture;
    if (!g.note.editing) return ApparatusTool::right_press(c, x, y);
    g.right_press_consumed = true;
    g.note.editing = false;
    commit_note(c);
    return true;
}

}  // namespace vt
