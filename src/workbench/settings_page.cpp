/*
 * Maps a tool to its settings page: annotation, arrow and pen tools get their own pages, and every
 * other tool gets the component page.
 */
#include "workbench/settings_page.h"

namespace vt {

SettingsPage settings_page_for_tool(Tool tool) {
    if (tool.is(ToolId::Annotation)) return SettingsPage::Note;
    if (tool.is(ToolId::Arrow)) return SettingsPage::Arrow;
    if (tool.is(ToolId::Pen)) return SettingsPage::Pen;
    return SettingsPage::Component;
}

}  // namespace vt
