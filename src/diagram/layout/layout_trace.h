// Notes of diagram drawings that left something out: a composite of an
// unknown kind, an end mark, stub side or side word for which its layout has
// nothing, a record with fewer parts than its layout reads. They never change
// the picture; in debug builds they are written to the standard error so that
// a blank box is never silent, and tests collect them.
#pragma once

#include <functional>
#include <string_view>

namespace vt::layout {

void note_layout_skip(std::string_view what);

// Replaces where the notes go (an empty handler restores the default) and
// answers the handler that was in place.
using LayoutTraceHandler = std::function<void(std::string_view)>;
LayoutTraceHandler set_layout_trace_handler(LayoutTraceHandler handler);

}  // namespace vt::layout
