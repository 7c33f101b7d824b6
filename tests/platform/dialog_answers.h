// The message boxes and file dialogs of a test, answered from the test and
// kept in order for it to look at. The hooks stand from construction to
// destruction: a fixture that derives from this has them for its whole life,
// its windows' last words included.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/services.h"

namespace vt::test {

struct DialogAnswers {
    DialogAnswers() {
        set_message_box_hook([this](const MessageBoxRequest& r) {
            boxes.push_back(r);
            return answer;
        });
        set_file_dialog_hook([this](const FileDialogRequest& r) -> std::optional<std::string> {
            dialogs.push_back(r);
            return dialog_answer;
        });
    }
    ~DialogAnswers() {
        set_message_box_hook({});
        set_file_dialog_hook({});
    }
    DialogAnswers(const DialogAnswers&) = delete;
    DialogAnswers& operator=(const DialogAnswers&) = delete;

    std::vector<MessageBoxRequest> boxes;  // every message box shown, in order
    BoxAnswer answer = BoxAnswer::Ok;      // the answer each one gets
    std::vector<FileDialogRequest> dialogs;
    std::optional<std::string> dialog_answer;  // the file each dialog gives (none: cancelled)
};

}  // namespace vt::test
