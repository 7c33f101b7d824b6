// The note, arrow and pen pages of a workbench window's settings panels, and
// what their controls do: one set of handlers for every workbench. A window
// has one panel, or two twins that show the same settings (the apparatus
// lab's narrow and wide panels); a control moved on one is shown on both.
//
// - The note font (face, size, bold, italic, underline) is the note editor's
//   font; the workbench then measures the editor again.
// - The arrow spinners set the workbench's arrow settings within their
//   limits (set_arrow_setting): the shaft spinner's maximum follows the head,
//   so no shaft wider than the head allows can be typed or spun, and a
//   shorter head narrows the shaft with it. Each spinner writes the setting
//   it changed to the settings file, and the hint box shows the shaft's limit.
// - The pen's width list and line style set the width and style of the
//   next stroke; each width item's value is its width.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/workbench.h"
#include "workbench/drawing_tools.h"

class QObject;

namespace vt {

class NoteEditorBox;
class WorkArea;
class WorkbenchPanel;

// What a workbench gives its drawing pages.
struct DrawingPagesWiring {
    // The settings-file keys of its arrow settings and how a setting is written.
    ArrowSettingKeys arrow_keys;
    std::function<void(std::string_view key, const std::string& text)> write_setting;
    // The note editor took a new font: its margin and line height are measured anew.
    std::function<void()> note_font_changed;
};

// "当前箭刃长对应的箭柄粗上限值为" + limit + "。": the hint after an arrow spinner moved.
std::string arrow_limit_hint(int limit);

class DrawingPages {
public:
    // The pages of `panels` for the records' drawing settings, the note editor
    // and the hint box of `area`; the controls report to handlers connected
    // with `receiver`, which do nothing while `active` says no.
    DrawingPages(std::vector<WorkbenchPanel*> panels, WorkbenchRecords& records, NoteEditorBox& editor,
                 WorkArea& area, DrawingPagesWiring wiring);
    void connect_controls(QObject* receiver, const std::function<bool()>& active);

    // The controls show the records' settings and the editor's font (nothing
    // they show is reported back).
    void show_arrow_settings();
    void show_pen_settings();
    void show_note_font();
    // Every arrow preview draws the arrow of the settings in the current colour.
    void show_arrow_preview();

    // ---- what the controls do ------------------------------------------------------------
    // A font control of `source` changed.
    void note_font_chosen(WorkbenchPanel* source);
    // An arrow spinner of `source` moved.
    void arrow_spinner_moved(WorkbenchPanel* source, ArrowSetting which);
    // The pen's width or line style was chosen on `source`.
    void pen_chosen(WorkbenchPanel* source);

private:
    std::vector<WorkbenchPanel*> panels_;
    WorkbenchRecords& records_;
    NoteEditorBox& editor_;
    WorkArea& area_;
    DrawingPagesWiring wiring_;
};

}  // namespace vt
