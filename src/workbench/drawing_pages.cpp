/*
 * Keeps the note-font, arrow and pen controls of every settings panel in step with the workbench
 * records and the note editor. connect_controls sends each control's signal to a handler, which
 * runs only while `active` returns true. The handler writes the new value into records_ or the
 * editor, then calls the matching show_* method. That method rewrites every panel with its signals
 * blocked, so the refresh does not re-enter the handlers. The arrow handler also stores the
 * setting through the wiring's writer and puts the shaft limit in the work area's hint box.
 */
#include "workbench/drawing_pages.h"

#include <QCheckBox>
#include <QComboBox>
#include <QSignalBlocker>
#include <QSpinBox>
#include <algorithm>

#include "core/settings.h"
#include "platform/qt_text.h"
#include "workbench/note_editor_box.h"
#include "workbench/panel_pages.h"
#include "workbench/work_area.h"

namespace vt {

// The limit is printed as a plain decimal between the fixed text and the closing mark, so a limit
// of 7 ends the hint with "7。".
std::string arrow_limit_hint(int limit) { return "当前箭刃长对应的箭柄粗上限值为" + std::to_string(limit) + "。"; }

DrawingPages::DrawingPages(std::vector<WorkbenchPanel*> panels, WorkbenchRecords& records, NoteEditorBox& editor,
                           WorkArea& area, DrawingPagesWiring wiring)
    : panels_(std::move(panels)), records_(records), editor_(editor), area_(area), wiring_(std::move(wiring)) {}

void DrawingPages::connect_controls(QObject* receiver, const std::function<bool()>& active) {
    for (WorkbenchPanel* p : panels_) {
        // All five font controls of a panel share this handler, because note_font_chosen reads the
        // whole font back from `p` whichever control moved; `active` is copied into the lambda and
        // asked again on every signal.
        const auto font = [this, p, active] {
            if (active()) note_font_chosen(p);
        };
        QObject::connect(p->font_face, &QComboBox::currentIndexChanged, receiver, font);
        QObject::connect(p->font_size, &QComboBox::currentIndexChanged, receiver, font);
        for (QCheckBox* c : {p->font_bold, p->font_italic, p->font_underline})
            QObject::connect(c, &QCheckBox::toggled, receiver, font);
        // Each spinner is paired with the setting it changes, so one loop connects all three and
        // the handler knows which value to clamp and write.
        const std::pair<QSpinBox*, ArrowSetting> spinners[] = {{p->arrow_type, ArrowSetting::Type},
                                                               {p->arrow_head, ArrowSetting::Head},
                                                               {p->arrow_shaft, ArrowSetting::Shaft}};
        for (const auto& spinner : spinners) {
            const ArrowSetting which = spinner.second;
            QObject::connect(spinner.first, &QSpinBox::valueChanged, receiver, [this, p, which, active] {
                if (active()) arrow_spinner_moved(p, which);
            });
        }
        // Width and style share one handler because pen_chosen always stores both from the same
        // panel.
        const auto pen = [this, p, active] {
            if (active()) pen_chosen(p);
        };
        QObject::connect(p->pen_width, &QComboBox::currentIndexChanged, receiver, pen);
        QObject::connect(p->pen_style, &QComboBox::currentIndexChanged, receiver, pen);
    }
}

// ---- showing the settings ------------------------------------------------------------------

void DrawingPages::show_arrow_settings() {
    const ArrowSettings& a = records_.arrow;
    // The stored head is clamped before its shaft limit is taken, so an out-of-range head read
    // from the records still yields a usable limit and spinner value.
    const int head = std::clamp(a.head_length, ARROW_HEAD_MIN, ARROW_HEAD_MAX);
    const int limit = arrow_shaft_limit(head);
    for (WorkbenchPanel* p : panels_) {
        // Without these blockers, each setValue below would emit valueChanged, re-enter
        // arrow_spinner_moved and write the setting again.
        const QSignalBlocker type(p->arrow_type), head_blocker(p->arrow_head), shaft(p->arrow_shaft);
        p->arrow_type->setValue(a.type);
        p->arrow_head->setValue(head);
        // The shaft can be neither spun nor typed past what the head allows.
        p->arrow_shaft->setMaximum(limit);
        // The maximum is set first because QSpinBox::setValue clamps to the current range, and a
        // limit raised by a longer head would otherwise be cut to the old maximum; a stored shaft
        // of 0 is shown as 1.
        p->arrow_shaft->setValue(std::clamp(a.shaft_width, 1, limit));
    }
    show_arrow_preview();
}

void DrawingPages::show_pen_settings() {
    for (WorkbenchPanel* p : panels_) {
        const QSignalBlocker width(p->pen_width), style(p->pen_style);
        // Width items carry their width as item data; a width with no matching item leaves the
        // list's current item unchanged.
        const int w = p->pen_width->findData(records_.pen_width);
        if (w >= 0) p->pen_width->setCurrentIndex(w);
        const int s = p->pen_style->findText(to_qstring(records_.pen_line_style));
        // A line style not in the list falls back to the first item.
        p->pen_style->setCurrentIndex(s < 0 ? 0 : s);
    }
}

void DrawingPages::show_note_font() {
    const CanvasFont f = editor_.canvas_font();
    for (WorkbenchPanel* p : panels_) {
        const QSignalBlocker face(p->font_face), size(p->font_size), bold(p->font_bold), italic(p->font_italic),
            underline(p->font_underline);
        const int i = p->font_face->findText(to_qstring(f.face));
        if (i >= 0) p->font_face->setCurrentIndex(i);
        p->font_size->setCurrentText(QString::number(f.size));
        p->font_bold->setChecked(f.bold);
        p->font_italic->setChecked(f.italic);
        p->font_underline->setChecked(f.underline);
    }
}

void DrawingPages::show_arrow_preview() {
    for (WorkbenchPanel* p : panels_) p->show_arrow_preview(records_.arrow, records_.current_colour);
}

// ---- what the controls do -------------------------------------------------------------------

void DrawingPages::note_font_chosen(WorkbenchPanel* source) {
    // The font is read from the panel that changed, and the editor's resulting font is then shown
    // on every panel, so a twin panel follows.
    editor_.set_canvas_font(source->chosen_font());
    show_note_font();
    if (wiring_.note_font_changed) wiring_.note_font_changed();
}

void DrawingPages::arrow_spinner_moved(WorkbenchPanel* source, ArrowSetting which) {
    const QSpinBox* spinner = which == ArrowSetting::Type   ? source->arrow_type
                              : which == ArrowSetting::Head ? source->arrow_head
                                                            : source->arrow_shaft;
    const ArrowSettingChange change =
        set_and_write_arrow_setting(records_.arrow, which, spinner->value(), wiring_.arrow_keys, wiring_.write_setting);
    // All panels are reshown from the clamped records, so a shaft typed past its limit is shown
    // back at the limit on the source spinner as well as on its twin.
    show_arrow_settings();
    // A passing remark in the hint box only: a workbench's own hint text
    // stays, and its next showing replaces the remark.
    if (which != ArrowSetting::Type) area_.show_hint(arrow_limit_hint(change.shaft_limit));
}

void DrawingPages::pen_chosen(WorkbenchPanel* source) {
    // The width is the selected item's data and the style its text; show_pen_settings then copies
    // both onto the other panels.
    records_.pen_width = source->pen_width->currentData().toInt();
    records_.pen_line_style = to_std_string(source->pen_style->currentText());
    show_pen_settings();
}

}  // namespace vt
