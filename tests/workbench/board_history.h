// Watches a workbench's undo history from outside while random gestures run
// on it. It keeps its own list of the boards the user has seen, one per edit,
// and after every event holds the workbench to it:
//
//   - an event takes at most one snapshot, and once no button is held the
//     board is exactly the top of the history (a change the user can see
//     without its snapshot would be lost, or taken back with the next edit);
//   - an undo brings back exactly the board before the edit it takes back;
//   - the board saved as 保存 saves it opens again, as 打开 opens it (every
//     number within its range), to exactly the text that was saved, and no
//     junction in it names a wire the file does not hold.
//
// Boards are compared by their lab text, which is what a snapshot and a file keep.
#pragma once

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <algorithm>
#include <string>
#include <vector>

#include "core/experiment_file.h"
#include "core/lab_text.h"
#include "core/undo.h"
#include "platform/dialog_answers.h"
#include "workbench/file_commands.h"

namespace vt::test {

// Every wire number a junction lists is the number of a wire that starts or
// ends at the junction's point.
inline void expect_junctions_name_their_wires(const WorkbenchRecords& r, const std::string& where) {
    for (const Junction& j : r.junctions) {
        const Point at{j.point.col, j.point.row};
        for (const bool starting : {true, false}) {
            for (int n : starting ? j.starting_wires : j.ending_wires) {
                const auto w = std::find_if(r.wires.begin(), r.wires.end(), [n](const Wire& w) { return w.number == n; });
                ASSERT_NE(w, r.wires.end()) << where << ": the junction at " << at.x << "," << at.y << " names wire "
                                            << n << ", which does not exist";
                ASSERT_FALSE(w->points.empty());
                EXPECT_EQ(starting ? w->points.front() : w->points.back(), at)
                    << where << ": wire " << n << (starting ? " does not start" : " does not end") << " at its junction";
            }
        }
    }
}

// Equal lab texts, or the lines where they part.
inline ::testing::AssertionResult same_board(const std::string& is, const std::string& should_be) {
    if (is == should_be) return ::testing::AssertionSuccess();
    const auto lines = [](const std::string& text) {
        std::vector<std::string> out;
        std::size_t from = 0;
        while (from < text.size()) {
            const std::size_t end = text.find('\n', from);
            out.push_back(text.substr(from, end == std::string::npos ? std::string::npos : end - from));
            if (end == std::string::npos) break;
            from = end + 1;
        }
        return out;
    };
    const std::vector<std::string> a = lines(is), b = lines(should_be);
    std::size_t first = 0;
    while (first < a.size() && first < b.size() && a[first] == b[first]) ++first;
    std::size_t back = 0;
    while (back < a.size() - first && back < b.size() - first && a[a.size() - 1 - back] == b[b.size() - 1 - back]) ++back;
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "the board differs from line " << first + 1 << ":\n";
    for (std::size_t k = first; k < b.size() - back; ++k) r << "  expected " << b[k] << "\n";
    for (std::size_t k = first; k < a.size() - back; ++k) r << "  is       " << a[k] << "\n";
    return r;
}

class BoardHistory {
public:
    explicit BoardHistory(WorkbenchRecords& records)
        : records_(records), files_(records, [] { return std::string(DEFAULT_CIPHER_KEY); }) {
        restart();
    }

    // The history began again (a board built for the test, a file opened, a new board).
    void restart() {
        seen_.clear();
        for (const UndoRecord& r : records_.undo) seen_.push_back(r.get(UNDO_LAB_TEXT));
    }

    // Before every event.
    void before() { depth_ = records_.undo.size(); }

    // After an event other than an undo. `button_held`: a select drag, an
    // arrow or a pen stroke is under way, which shows its change only at the release.
    void after_event(bool button_held) {
        const std::size_t depth = records_.undo.size();
        ASSERT_GE(depth, depth_) << "the history lost an entry";
        ASSERT_LE(depth, depth_ + 1) << "one event took more than one snapshot";
        if (depth == depth_ + 1) seen_.push_back(records_.undo.back().get(UNDO_LAB_TEXT));
        if (!button_held) {
            ASSERT_TRUE(same_board(write_lab_text(records_), top())) << "the board changed without its snapshot";
        }
    }

    // After an undo.
    void after_undo() {
        if (!seen_.empty()) seen_.pop_back();
        ASSERT_EQ(records_.undo.size(), seen_.size());
        ASSERT_TRUE(same_board(write_lab_text(records_), top())) << "undo did not bring back the board before the edit";
    }

    // Saves the board and opens the file again: the text read is the text
    // saved, and it reads back to itself. Returns the file's path.
    std::string save_and_read_back() {
        const std::string path = dir_.filePath(QStringLiteral("board")).toStdString();
        const std::string saved = write_lab_text(records_);
        EXPECT_TRUE(files_.save_at(nullptr, path)) << (answers_.boxes.empty() ? "" : answers_.boxes.back().text);
        std::string message;
        const std::optional<std::string> opened = files_.load_lab_text(path, message);
        EXPECT_TRUE(opened.has_value()) << message;
        if (opened) expect_reads_back(*opened, saved);
        return path;
    }

    // The same without the disk, which a run of thousands of events would
    // spend its time waiting for: the bytes a save would write, deciphered
    // as an opening deciphers them.
    void save_and_read_back_in_memory() {
        const std::string saved = write_lab_text(records_);
        const std::optional<Bytes> bytes = encipher_experiment(saved, DEFAULT_CIPHER_KEY);
        ASSERT_TRUE(bytes.has_value());
        const std::optional<std::string> opened = decipher_experiment(*bytes, DEFAULT_CIPHER_KEY);
        ASSERT_TRUE(opened.has_value());
        expect_reads_back(*opened, saved);
    }

    // The history is long enough for what is tested: its top and the step below.
    void shorten() {
        if (records_.undo.size() <= 400) return;
        records_.undo.erase(records_.undo.begin(), records_.undo.begin() + 200);
        seen_.erase(seen_.begin(), seen_.begin() + 200);
    }

private:
    void expect_reads_back(const std::string& opened, const std::string& saved) const {
        EXPECT_TRUE(same_board(opened, saved)) << "the file does not hold what was saved";
        // Opened as 打开 opens it: every number within its range, a board the workbench holds.
        const std::optional<std::string> refusal = files_.refusal_of_text(opened);
        EXPECT_FALSE(refusal.has_value()) << "the file saved is refused: " << refusal.value_or("");
        WorkbenchRecords read(records_.lab);
        EXPECT_TRUE(parse_lab_text(opened, read));
        EXPECT_TRUE(same_board(write_lab_text(read), saved)) << "what was saved does not read back to itself";
        expect_junctions_name_their_wires(read, "the saved file");
    }

    // The board the history's top holds; an empty history is an empty board.
    std::string top() const {
        if (!seen_.empty()) return seen_.back();
        return write_lab_text(WorkbenchRecords(records_.lab));
    }

    WorkbenchRecords& records_;
    DialogAnswers answers_;  // a failed save says why instead of waiting for a click
    QTemporaryDir dir_;
    ExperimentFiles files_;
    std::vector<std::string> seen_;
    std::size_t depth_ = 0;
};

}  // namespace vt::test
