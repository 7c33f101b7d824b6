// How large a pointer picture the window system shows at its own size.
#pragma once

namespace vt {

// The side in pixels of the largest pointer picture the window system takes
// as it is. Desktop window systems take the 128-pixel pointers of the
// household test pen; the framebuffer and remote back ends only small ones,
// so callers fall back to a 32-pixel pointer there. Needs a QGuiApplication.
int largest_cursor_size();

}  // namespace vt
