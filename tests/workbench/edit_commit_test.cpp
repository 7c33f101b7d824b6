#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/lab_text.h"
#include "workbench/edit_commit.h"

namespace vt {
namespace {

// A workbench that only records the steps its commit runs.
class RecordingCommit : public EditCommit {
public:
    RecordingCommit(WorkbenchRecords& r, bool analyses) : EditCommit(r), analyses_(analyses) {}
    std::vector<CommitStep> steps;
    std::vector<bool> rebuilds;

protected:
    void analyse() override {
        if (analyses_) steps.push_back(CommitStep::Analyse);
    }
    void redraw(bool rebuild_hint) override {
        steps.push_back(CommitStep::Redraw);
        rebuilds.push_back(rebuild_hint);
    }
    void update_panel(PanelUpdate) override { steps.push_back(CommitStep::Panel); }
    void take_snapshot() override {
        steps.push_back(CommitStep::Snapshot);
        EditCommit::take_snapshot();
    }
    void tell_edit_refused(const std::string& why) override { told.push_back(why); }

public:
    std::vector<std::string> told;

private:
    bool analyses_;
};

using S = CommitStep;

TEST(EditCommit, RunsTheCycleOnceInTheSharedOrder) {
    struct Case {
        LabType lab;
        bool analyses;
        Change change;
        std::vector<S> steps;
    };
    const Case cases[] = {
        {LabType::Apparatus, true, Change::electrical(PanelUpdate::ShowSelected),
         {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        {LabType::Household, true, Change::electrical(PanelUpdate::ShowSelected),
         {S::Analyse, S::Redraw, S::Panel, S::Snapshot}},
        // The schematic board has no analysis: the same order without it.
        {LabType::Schematic, false, Change::electrical(PanelUpdate::ShowSelected), {S::Redraw, S::Panel, S::Snapshot}},
        {LabType::Apparatus, true, Change::drawing(), {S::Redraw, S::Snapshot}},
        {LabType::Apparatus, true, Change::view_only(), {S::Redraw}},
        {LabType::Apparatus, true, Change{false, false, false, PanelUpdate::ShowSelected, false}, {S::Panel}},
    };
    for (const Case& c : cases) {
        WorkbenchRecords records(c.lab);
        RecordingCommit commit(records, c.analyses);
        commit.commit(c.change);
        EXPECT_EQ(commit.steps, c.steps);
        EXPECT_EQ(records.undo.size(), c.change.snapshot ? 1u : 0u);
        EXPECT_EQ(records.modified, c.change.snapshot ? 1 : 0);
    }
}

TEST(EditCommit, TheHintIsRebuiltAfterAnAnalysisOrOnRequest) {
    WorkbenchRecords records(LabType::Apparatus);
    RecordingCommit commit(records, true);
    commit.commit(Change::electrical());
    commit.commit(Change::drawing());
    commit.commit(Change{false, false, true, PanelUpdate::Keep, false});
    EXPECT_EQ(commit.rebuilds, (std::vector<bool>{true, false, true}));
}

// A step back changes the workbench only when there is something to step
// back over, and marks it modified only when the records it reads back are
// not those it took back: a snapshot that bound an instrument window, or a
// history holding nothing but an empty board, leaves a saved workbench saved.
TEST(EditCommit, AStepBackMarksTheWorkbenchModifiedOnlyWhenItChangesTheRecords) {
    enum class Edit { Lamp, Rebind };
    struct Case {
        const char* what;
        std::vector<Edit> history;  // each edit takes one snapshot
        bool modified_before;
        bool stepped;
        bool modified_after;
        std::size_t lamps_after;
    };
    const Case cases[] = {
        {"empty history, saved", {}, false, false, false, 1},
        {"empty history, unsaved", {}, true, false, true, 1},
        {"a lamp taken back", {Edit::Lamp, Edit::Lamp}, false, true, true, 1},
        {"a rebinding taken back", {Edit::Lamp, Edit::Rebind}, false, true, false, 1},
        {"a rebinding taken back, unsaved", {Edit::Lamp, Edit::Rebind}, true, true, true, 1},
        {"the only snapshot, of a lamp", {Edit::Lamp}, false, false, true, 0},
        {"the only snapshot, of an empty board", {Edit::Rebind}, false, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkbenchRecords records(LabType::Household);
        RecordingCommit commit(records, true);
        for (const Edit e : c.history) {
            if (e == Edit::Lamp) {
                Component lamp;
                lamp.kind = KindId::Lamp;
                lamp.name = "电灯" + std::to_string(records.components.size() + 1);
                records.components.push_back(lamp);
            }
            commit.commit({.redraw = false, .snapshot = true});
        }
        // With an empty history the board holds a lamp no snapshot has seen:
        // a step that changed anything would lose it.
        if (c.history.empty()) {
            Component lamp;
            lamp.kind = KindId::Lamp;
            lamp.name = "电灯1";
            records.components.push_back(lamp);
        }
        records.modified = c.modified_before;
        const std::string before = write_lab_text(records);
        commit.steps.clear();

        EXPECT_EQ(commit.step_back(), c.stepped);
        EXPECT_EQ(records.modified, c.modified_after);
        EXPECT_EQ(records.components.size(), c.lamps_after);
        if (c.history.empty()) {
            EXPECT_TRUE(commit.steps.empty());
            EXPECT_EQ(write_lab_text(records), before);
        }
    }
}

// An edit whose snapshot could not be read back is taken back before it is
// analysed or drawn: the workbench is the history's top again, the modified
// flag is what it was, the history is as it was and the user is told why.
TEST(EditCommit, AnEditBeyondWhatASnapshotHoldsIsTakenBack) {
    struct Case {
        const char* what;
        std::function<void(WorkbenchRecords&)> edit;
        const char* told;
    };
    const Case cases[] = {
        {"one arrow too many", [](WorkbenchRecords& r) { r.arrows.emplace_back(); },
         "一个实验最多只能有100000个箭头"},
        {"a note too long", [](WorkbenchRecords& r) { r.annotations.emplace_back().text = std::string(70000, 'a'); },
         "第1条注释的内容太多"},
        {"a pen stroke of too many points",
         [](WorkbenchRecords& r) { r.pen_drawings.push_back({{PenStroke{.points = std::vector<Point>(100001)}}}); },
         "第1幅手绘的内容太多"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WorkbenchRecords records(LabType::Schematic);
        records.arrows.resize(MAX_LAB_LIST_LENGTH);
        RecordingCommit commit(records, false);
        commit.commit(Change::drawing());  // a full board: its snapshot reads back
        ASSERT_TRUE(commit.told.empty());
        records.modified = false;
        const std::string top = records.undo.back().get(UNDO_LAB_TEXT);

        c.edit(records);
        commit.steps.clear();
        commit.commit(Change::drawing());
        EXPECT_EQ(write_lab_text(records), top);
        EXPECT_EQ(records.undo.size(), 1u);
        EXPECT_FALSE(records.modified);
        ASSERT_EQ(commit.told.size(), 1u);
        EXPECT_NE(commit.told[0].find(c.told), std::string::npos) << commit.told[0];
        // Nothing of the refused edit was analysed, drawn or kept; the board read back is drawn.
        EXPECT_EQ(commit.steps, (std::vector<S>{S::Redraw, S::Panel}));
    }
}

}  // namespace
}  // namespace vt
