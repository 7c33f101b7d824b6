// Pictures of the workbench windows' toolbar buttons, drawn in code so that
// they stay sharp and need no picture files; every window uses the same ones.
#pragma once

#include <QIcon>
#include <QImage>

namespace vt {

enum class ToolbarIcon {
    New,
    Open,
    Save,
    Undo,
    Picture,
    Diagram,
    Schematic,
    Household,
    ApparatusLab,  // back to the apparatus lab (the main window)
    Help,
    Exit,
};

// A 24×24 picture of the button.
QImage toolbar_picture(ToolbarIcon which);
QIcon toolbar_icon(ToolbarIcon which);

}  // namespace vt
