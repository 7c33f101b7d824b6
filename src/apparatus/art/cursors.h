// Builder of the tool pointer pictures (see LabCursor).
#pragma once

#include <array>

#include "apparatus/art/pictures.h"

namespace vt::art {

// One pointer of the lab, drawn when asked for.
CursorPicture lab_cursor_picture(LabCursor which);

}  // namespace vt::art
