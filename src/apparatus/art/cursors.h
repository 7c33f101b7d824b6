// Builder of the tool pointer pictures (see LabCursor).
#pragma once

#include <array>

#include "apparatus/art/pictures.h"

namespace vt::art {

std::array<CursorPicture, LAB_CURSOR_COUNT> lab_cursor_pictures();

}  // namespace vt::art
