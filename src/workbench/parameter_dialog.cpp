/*
 * Builds a request from the component (title, prompt, current text, choices), shows it in a modal
 * dialog and applies the confirmed text through apply_text, which validates it on a copy so a
 * refused value leaves the component untouched. run_parameter_dialog first checks that the command
 * applies to the component. If a hook is installed, it asks the hook repeatedly until a text is
 * accepted or the hook cancels. Otherwise it runs the real dialog and copies its accepted flag and
 * edit result. The dialog's OK button goes through try_accept, so a refusal restores the old value
 * and keeps the dialog open.
 */
#include "workbench/parameter_dialog.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

// While non-empty, run_parameter_dialog asks this for texts instead of showing a dialog; one hook
// serves every caller.
ParameterDialogHook g_hook;

// Computed once per dialog, before any edit, so `current` keeps the value from before the dialog
// opened even after refused attempts; the hook receives exactly what the dialog would show.
ParameterDialogRequest make_request(ParameterCommand command, const Component& c, LabType lab) {
    ParameterDialogRequest r;
    r.command = command;
    r.title = parameter_dialog_title(command);
    r.prompt = parameter_dialog_prompt(command, c, lab);
    r.current = parameter_dialog_current_text(command, c, lab);
    r.choices = parameter_dialog_choices(command, c, lab);
    return r;
}

// Applies the text to a copy first: the component changes only when the
// whole value is accepted.
bool apply_text(ParameterCommand command, const std::string& text, Component& component, LabType lab,
                EditResult& result, QWidget* parent) {
    Component trial = component;
    // `result` is written even on refusal, so the caller always holds the latest attempt's
    // outcome, message included.
    result = validate_and_apply(command, text, trial, lab);
    if (!result.ok) {
        // An empty catalogue message falls back to a generic warning.
        message_box(parent, "提示：", result.message.empty() ? "输入的数值无效。" : result.message,
                    BoxIcon::Warning);
        return false;
    }
    component = trial;
    return true;
}

}  // namespace

std::string parameter_dialog_title(ParameterCommand command) {
    return std::string(parameter_command_text(command));
}

// component_ is a reference, so the component must outlive the dialog; request_ is built in the
// initializer list, before any widget exists.
ParameterDialog::ParameterDialog(QWidget* parent, ParameterCommand command, Component& component, LabType lab)
    : QDialog(parent), component_(component), lab_(lab), request_(make_request(command, component, lab)) {
    setObjectName(QStringLiteral("参数对话框"));
    setWindowTitle(to_qstring(request_.title));
    setModal(true);

    auto* layout = new QVBoxLayout(this);
    auto* prompt = new QLabel(to_qstring(request_.prompt), this);
    prompt->setObjectName(QStringLiteral("参数提示标签"));
    prompt->setWordWrap(true);
    layout->addWidget(prompt);

    value_ = new QComboBox(this);
    value_->setObjectName(QStringLiteral("参数值组合框"));
    // A fixed list (the wire metals) is chosen from; numbers may also be typed.
    const bool choose_only = command == ParameterCommand::WireMetal;
    // Only the wire-metal command gets a non-editable box.
    value_->setEditable(!choose_only);
    if (value_->isEditable()) {
        // What the user types is what is taken: the list offers values, it
        // never completes "1" into "10" behind the user's back, and Enter
        // confirms the text as it stands instead of adding it to the list.
        value_->setCompleter(nullptr);
        value_->setInsertPolicy(QComboBox::NoInsert);
    }
    // The choices are added before show_current_value so that findText can match the current value
    // among them.
    for (const std::string& choice : request_.choices) value_->addItem(to_qstring(choice));
    show_current_value();
    // Selecting the whole text lets the first keystroke replace the shown value.
    if (value_->isEditable()) value_->lineEdit()->selectAll();
    value_->setMinimumWidth(220);
    layout->addWidget(value_);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QStringLiteral("确定"));
    buttons->button(QDialogButtonBox::Cancel)->setText(QStringLiteral("取消"));
    // OK does not close the dialog directly: try_accept calls accept only after the value passes,
    // which keeps the dialog open on refusal.
    connect(buttons, &QDialogButtonBox::accepted, this, [this] { try_accept(to_std_string(value_->currentText())); });
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    value_->setFocus();
}

void ParameterDialog::show_current_value() {
    // A match selects that list entry. Otherwise an editable box shows the text typed in, and a
    // choose-only box keeps the selection it already has.
    const int current = value_->findText(to_qstring(request_.current));
    if (current >= 0)
        value_->setCurrentIndex(current);
    else if (value_->isEditable())
        value_->setEditText(to_qstring(request_.current));
}

bool ParameterDialog::try_accept(const std::string& text) {
    // result_ is overwritten on every attempt, refused or accepted.
    if (!apply_text(request_.command, text, component_, lab_, result_, this)) {
        show_current_value();  // the old value stands in the box again
        return false;
    }
    accept();
    return true;
}

ParameterDialogResult run_parameter_dialog(QWidget* parent, ParameterCommand command, Component& component,
                                           LabType lab) {
    ParameterDialogResult out;
    // A command that does not apply returns accepted false with a default edit result, and nothing
    // is shown.
    if (!parameter_command_applies(command, component, lab)) return out;
    if (g_hook) {
        const ParameterDialogRequest request = make_request(command, component, lab);
        // Each refused text shows the warning message before the hook is asked again; a nullopt
        // ends the loop as a cancel.
        while (true) {
            const std::optional<std::string> text = g_hook(request);
            if (!text) return out;
            // out.edit is filled even for a refused text, but accepted stays false until a text
            // passes.
            if (apply_text(command, *text, component, lab, out.edit, parent)) {
                out.accepted = true;
                return out;
            }
        }
    }
    ParameterDialog dialog(parent, command, component, lab);
    out.accepted = dialog.exec() == QDialog::Accepted;
    // After a cancel this may still hold the result of an earlier refused attempt; accepted tells
    // the two cases apart.
    out.edit = dialog.edit_result();
    return out;
}

// Passing an empty function removes the hook, and the real dialog is used again.
void set_parameter_dialog_hook(ParameterDialogHook hook) { g_hook = std::move(hook); }

}  // namespace vt
