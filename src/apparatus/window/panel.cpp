// The component page of the two settings panels: filling it from the selected
// component, the locks of a wired component, and applying what the user typed.
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>

#include "apparatus/apparatus_workbench.h"
#include "apparatus/render/render_geometry.h"
#include "apparatus/window/main_window.h"
#include "workbench/parameter_dialog.h"
#include "catalogue/kinds.h"
#include "catalogue/panel_content.h"
#include "platform/qt_text.h"
#include "platform/services.h"

namespace vt {

namespace {

// The sign of 实物问对框: "√" while the component's parameters are shown,
// "？" while they are hidden from the pupils.
QImage question_box_picture(bool hidden) { return check_mark_picture(!hidden); }

}  // namespace

void ApparatusWindow::clear_settings_panel() {
    for (SettingsPanel* p : panels_) {
        for (int i = 0; i < PANEL_FIELD_COUNT; ++i) {
            const auto k = static_cast<std::size_t>(i);
            QSignalBlocker block(p->field_edits[k]);
            p->field_labels[k]->setText(to_qstring(default_field_captions()[k]));
            p->field_edits[k]->clear();
            p->field_edits[k]->setEnabled(true);
            p->field_edits[k]->setStyleSheet(QString());
        }
        p->help_text->clear();
        p->question_box->set_image(QImage());
        p->question_box->setToolTip(QString());
    }
    for (auto& before : field_before_edit_) before.clear();
}

void ApparatusWindow::show_component_in_settings_panel(int index) {
    ApparatusLab& lab = state_.apparatus;
    if (index < 1 || index > static_cast<int>(lab.components.size())) return;
    lab.selected = index;
    fill_panel_from_component(index);
}

void ApparatusWindow::fill_panel_from_component(int index) {
    const ApparatusLab& lab = state_.apparatus;
    const Component& c = lab.components[static_cast<std::size_t>(index - 1)];
    const PanelContent content = panel_content(c, component_is_wired(c.name, lab.wires));
    for (SettingsPanel* p : panels_) {
        for (int i = 0; i < PANEL_FIELD_COUNT; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const PanelFieldContent& fc = content.field(static_cast<PanelField>(i));
            QSignalBlocker block(p->field_edits[k]);
            p->field_labels[k]->setText(to_qstring(fc.caption));
            p->field_edits[k]->setText(to_qstring(fc.text));
            p->field_edits[k]->setCursorPosition(0);
            p->field_edits[k]->setEnabled(fc.enabled);
            p->field_edits[k]->setReadOnly(!fc.enabled);
            p->field_edits[k]->setStyleSheet(QString());
        }
        p->help_text->setText(to_qstring(content.help));
        // Another component's help is read from its beginning.
        p->help_area->verticalScrollBar()->setValue(0);
        p->question_box->set_image(question_box_picture(c.params_hidden));
        p->question_box->setToolTip(QStringLiteral("√：显示元件参数；？：隐藏元件参数。双击可切换。"));
        p->field_edits[static_cast<std::size_t>(PanelField::Resistance)]->setToolTip(
            content.resistance_opens_box ? QStringLiteral("单击打开电阻箱设置面板") : QString());
    }
    for (int i = 0; i < PANEL_FIELD_COUNT; ++i) field_before_edit_[i] = content.field(static_cast<PanelField>(i)).text;
}

Component* ApparatusWindow::selected_component() {
    ApparatusLab& lab = state_.apparatus;
    if (lab.selected < 1 || lab.selected > static_cast<int>(lab.components.size())) return nullptr;
    return &lab.components[static_cast<std::size_t>(lab.selected - 1)];
}

void ApparatusWindow::disable_panel_fields(bool category, bool contact_position) {
    for (SettingsPanel* p : panels_) {
        if (category) p->field_edits[static_cast<std::size_t>(PanelField::Category)]->setEnabled(false);
        if (contact_position) p->field_edits[static_cast<std::size_t>(PanelField::Contact)]->setEnabled(false);
    }
}

void ApparatusWindow::on_panel_field_edited(PanelField field, SettingsPanel* source) {
    const std::string text = to_std_string(source->field_edits[static_cast<std::size_t>(field)]->text());
    if (text == field_before_edit_[static_cast<int>(field)]) return;
    apply_panel_field(field, text);
}

void ApparatusWindow::apply_panel_field(PanelField field, const std::string& text) {
    Component* c = selected_component();
    if (!c) return;
    const int index = state_.apparatus.selected;
    const EditResult r = vt::apply_panel_field(field, text, *c, component_is_wired(c->name, state_.apparatus.wires));
    if (!r.ok) {
        // Refused: the field shows the old value again and nothing changes.
        fill_panel_from_component(index);
        vt::message_box(this, "提示：", r.message, BoxIcon::Warning);
        fill_panel_from_component(index);
        return;
    }
    if (r.changed)
        settle_component_edit(index, r);
    else
        fill_panel_from_component(index);
}

void ApparatusWindow::settle_component_edit(int index, const EditResult& r) {
    workbench_->settle_component_edit(index, r);
}

void ApparatusWindow::open_parameter_dialog(ParameterCommand command) {
    parameter_dialog_command_ = command;
    ApparatusLab& lab = state_.apparatus;
    const Component* selected = selected_component();
    if (!selected) return;
    const int index = lab.selected;
    // The dialog edits a copy; the lab takes it only when a value was accepted.
    Component edited = *selected;
    const ParameterDialogResult r = run_parameter_dialog(this, command, edited, LabType::Apparatus);
    if (!r.accepted || !r.edit.changed) return;
    if (index > static_cast<int>(lab.components.size())) return;
    lab.components[static_cast<std::size_t>(index - 1)] = edited;
    settle_component_edit(index, r.edit);
}

void ApparatusWindow::on_question_box_double_clicked() {
    Component* c = selected_component();
    if (!c) return;
    c->params_hidden = !c->params_hidden;
    workbench_->commit(Change::drawing(PanelUpdate::ShowSelected));
}

void ApparatusWindow::on_resistance_row_pressed() {
    const Component* c = selected_component();
    if (c && c->kind == KindId::ResistanceBox) workbench_->open_resistance_box_of_selected();
}

}  // namespace vt
