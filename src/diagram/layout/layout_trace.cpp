/*
 * Sends each skip note to the installed handler, or else, only in debug builds, to standard error;
 * the handler is a function-local static, so it exists before any first call.
 */
#include "diagram/layout/layout_trace.h"

#include <cstdio>
#include <string>
#include <utility>

namespace vt::layout {
namespace {

LayoutTraceHandler& handler() {
    static LayoutTraceHandler h;
    return h;
}

}  // namespace

void note_layout_skip(std::string_view what) {
    if (handler()) {
        handler()(what);
        return;
    }
#ifndef NDEBUG
    std::fprintf(stderr, "diagram: %.*s\n", static_cast<int>(what.size()), what.data());
#endif
}

LayoutTraceHandler set_layout_trace_handler(LayoutTraceHandler h) { return std::exchange(handler(), std::move(h)); }

}  // namespace vt::layout
