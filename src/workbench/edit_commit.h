// The edit cycle of a workbench, run once per user edit.
//
// A handler changes the workbench's records and then says what it changed in
// a Change; the workbench's commit runs the cycle in the one order every
// workbench shares:
//
//     analyse (when the circuit changed and the workbench analyses)
//       -> redraw
//       -> settings panel
//       -> undo snapshot (and the modified flag)
//
// The household lab's snapshot thus always follows its analysis, which sets
// the lamp and breaker pictures the snapshot keeps. No handler spells the
// cycle out; a workbench plugs in by implementing the four steps.
//
// Records read back whole (an undo step, an opened file) run the same cycle
// without the snapshot: whatever a workbench derives from its records (its
// analysis, the hint, the drawing, the panel) is worked out again from what
// was read, never taken over from before, so that a restored workbench shows
// what a fresh analysis of it finds.
#pragma once

#include <string>

#include "core/undo.h"
#include "core/workbench.h"

namespace vt {

// What the settings panel does after an edit.
enum class PanelUpdate {
    Keep,          // nothing
    ShowSelected,  // show the selected component anew (selected, changed, wired or unwired)
    Clear,         // the selection went away: the panel shows no component
};

struct Change {
    bool circuit = false;       // the circuit may have changed: analyse again (implies a redraw)
    bool redraw = true;         // repaint the work area
    bool rebuild_hint = false;  // recompose the meter hint lines although nothing was analysed
    PanelUpdate panel = PanelUpdate::Keep;
    bool snapshot = false;      // the records changed: take one undo snapshot
    // Take the snapshot only if the records are no longer what the history's
    // top holds: for an edit that usually leaves the board as it was but now
    // and then does not (a part put down where it was taken up and joined again).
    bool snapshot_when_changed = false;

    // The usual kinds of edit.
    static constexpr Change electrical(PanelUpdate p = PanelUpdate::Keep) { return {true, true, false, p, true}; }
    static constexpr Change drawing(PanelUpdate p = PanelUpdate::Keep) { return {false, true, false, p, true}; }
    static constexpr Change view_only() { return {false, true, false, PanelUpdate::Keep, false}; }
    // The records were read back whole: analyse, draw and show them anew.
    static constexpr Change restored(PanelUpdate p = PanelUpdate::ShowSelected) {
        return {true, true, false, p, false};
    }
};

// The component page of a workbench's settings panel, as its window shows it.
class ComponentPanelView {
public:
    // Shows component `index` (1-based) of the records, or no component.
    virtual void show_component_in_settings_panel(int index) = 0;
    virtual void clear_settings_panel() = 0;

protected:
    ~ComponentPanelView() = default;
};

// The panel step of every workbench's commit: the selected component shown
// anew, or none when the selection went away or names nothing.
void update_component_panel(ComponentPanelView& view, const WorkbenchRecords& records, PanelUpdate update);

// The order of the steps, as a commit reports them (for the tests that pin it).
enum class CommitStep { Analyse, Redraw, Panel, Snapshot };

// The controller side of a workbench: the records it edits and the four steps
// of the cycle. commit() runs them; the steps are the workbench's own.
class EditCommit {
public:
    explicit EditCommit(WorkbenchRecords& records) : records_(records) {}
    virtual ~EditCommit() = default;
    EditCommit(const EditCommit&) = delete;
    EditCommit& operator=(const EditCommit&) = delete;

    void commit(const Change& change);

    // One undo step, the same on every workbench: the workbench is emptied,
    // the snapshot below the top of its history is read back, what the
    // snapshot keeps beyond the records is restored, and the records are
    // committed as restored. The workbench is marked modified when the
    // records read back differ from those of the step taken back. False when
    // the history was used up, leaving the workbench empty, and when it was
    // empty already: then nothing at all changes.
    bool step_back();

    WorkbenchRecords& records() { return records_; }

protected:
    // Empties the workbench before an undo step reads a snapshot back: the
    // records, and what the workbench keeps about them (gestures, results,
    // open windows), shown empty.
    virtual void empty_for_undo() { clear_records(records_); }
    // What a snapshot keeps beyond the records (display flags, instrument
    // windows, the naming of the supply conductors), once the records are read.
    virtual void restore_from_snapshot(const UndoRecord& record) { (void)record; }
    // Solves the circuit again. The default (the schematic board) has no analysis.
    virtual void analyse() {}
    // Repaints the work area; `rebuild_hint` after an analysis or when asked.
    virtual void redraw(bool rebuild_hint) = 0;
    virtual void update_panel(PanelUpdate update) = 0;
    // Takes one undo snapshot of the records (the apparatus lab adds its own entries).
    virtual void take_snapshot();
    // Gives up, before an edit the history records, what a gesture under way
    // has changed only for as long as it lasts (the apparatus lab's wire being
    // drawn has set its meter's range at the press), so that no snapshot keeps
    // a half-made gesture. The default has no such gesture.
    virtual void give_up_provisional_gestures() {}
    // Tells the user why an edit was taken back (an information box "提示："
    // over the workbench's window).
    virtual void tell_edit_refused(const std::string& why) = 0;

private:
    // An edit whose snapshot could not be read back, or whose file could not
    // be opened again, is not kept: the workbench goes back to the history's
    // top as an undo step would bring it back, with the modified flag it had,
    // and the user is told why.
    void take_back_edit(bool was_modified, const std::string& why);

    WorkbenchRecords& records_;
};

}  // namespace vt
