// The parameter dialog: a modal dialog that edits one value of the selected
// component of whichever workbench opened it. What it edits is named by the
// command ("修改" + the quantity, e.g. "修改电阻值"); the user chooses a value
// from the list of usual values or types one. A value the catalogue's rules
// refuse is answered with a message and the dialog stays open with the old
// value, so nothing reaches the component until a value is accepted.
#pragma once

#include <QDialog>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/parameters.h"
#include "core/model.h"

class QComboBox;
class QLabel;

namespace vt {

struct ParameterDialogRequest {
    ParameterCommand command = ParameterCommand::Name;
    std::string title;
    std::string prompt;
    std::string current;
    std::vector<std::string> choices;
};

// Outcome of the dialog: `accepted` false when it was cancelled (the
// component is unchanged); otherwise the catalogue's result of the value
// accepted (changed, electrical, clip shifts).
struct ParameterDialogResult {
    bool accepted = false;
    EditResult edit;
};

class ParameterDialog : public QDialog {
    Q_OBJECT
public:
    // Edits `component` in place when a value is accepted.
    ParameterDialog(QWidget* parent, ParameterCommand command, Component& component, LabType lab);

    const ParameterDialogRequest& request() const { return request_; }
    QComboBox* value_box() { return value_; }
    // What the OK button does with a text: true when it was accepted (the
    // dialog then closes), false when it was refused with a message.
    bool try_accept(const std::string& text);
    const EditResult& edit_result() const { return result_; }

private:
    // The component's value before the dialog: chosen in the list when it is
    // one of the usual values, else typed into the box.
    void show_current_value();

    Component& component_;
    LabType lab_;
    ParameterDialogRequest request_;
    QComboBox* value_ = nullptr;
    EditResult result_;
};

// Title of the dialog for a command: the quantity it edits ("修改电阻值").
std::string parameter_dialog_title(ParameterCommand command);

// Shows the dialog modally for the component and returns what happened.
// Nothing opens for a command that does not apply to the component.
ParameterDialogResult run_parameter_dialog(QWidget* parent, ParameterCommand command, Component& component,
                                           LabType lab);

// While set, run_parameter_dialog shows nothing: the hook is asked for the
// text the user confirms (nullopt: the user cancels); a refused text is
// answered by the usual message and the hook is asked again.
using ParameterDialogHook = std::function<std::optional<std::string>(const ParameterDialogRequest&)>;
void set_parameter_dialog_hook(ParameterDialogHook hook);

}  // namespace vt
