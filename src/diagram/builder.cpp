#include "diagram/builder.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include "analysis/reduction.h"
#include "core/table.h"
#include "diagram/builder_passes.h"
#include "diagram/diagram_nets.h"
#include "diagram/floating.h"
#include "diagram/three_terminal.h"
#include "diagram/three_terminal_passes.h"
#include "diagram/tokens.h"
#include "tables/builder_tables.h"

namespace vt {
namespace {

using Step = std::function<bool(DiagramWork&)>;

// The operations a step of the loop table may name.
const Step* find_operation(std::string_view name) {
    static const std::vector<std::pair<std::string_view, Step>> operations = {
        {"reduce_series_chain",
         [](DiagramWork& w) { return reduce_series_chain(w.nets, AnalysisMode::Diagram, w.table, w.counter) == 1; }},
        {"reduce_parallel_group",
         [](DiagramWork& w) { return reduce_parallel_group(w.nets, AnalysisMode::Diagram, w.table, w.counter) == 1; }},
        {"reduce_degenerate_three_terminal", reduce_degenerate_three_terminal},
        {"reduce_single_three_terminal_patterns", reduce_single_three_terminal_patterns},
        {"reduce_three_terminal_pair_patterns", reduce_three_terminal_pair_patterns},
        {"reduce_self_looped_element", reduce_self_looped_element},
        {"reduce_dangling_element", reduce_dangling_element},
        {"reduce_source_three_terminal_patterns", reduce_source_three_terminal_patterns},
        {"rework_bang_dollar_composites", rework_bang_dollar_composites},
        {"prune_dangling_components",
         [](DiagramWork& w) {
             return prune_dangling_components(w.nets, AnalysisMode::Diagram, w.table, w.counter, &w.floating) == 1;
         }},
        {"reduce_cross_patterns", reduce_cross_patterns},
        {"reduce_bridge",
         [](DiagramWork& w) { return reduce_bridge(w.nets, AnalysisMode::Diagram, w.table, w.counter) == 1; }},
        {"prune_parts_with_a_lone_terminal", prune_parts_with_a_lone_terminal},
    };
    for (const auto& [n, step] : operations)
        if (n == name) return &step;
    return nullptr;
}

struct LoopStep {
    const Step* step;
    bool quiet;  // runs only while the cycle has changed nothing
};

const std::vector<LoopStep>& loop_steps() {
    static const std::vector<LoopStep> steps = [] {
        const Table t = Table::parse_or_die("reduction_loop", tables::reduction_loop());
        std::vector<LoopStep> out;
        for (const Table::Row& row : t.rows()) {
            const Step* step = find_operation(t.cell(row, "operation"));
            if (!step) {
                // A step the program does not know is a fault of the table, found by its test.
                std::fprintf(stderr, "table reduction_loop: line %d names no operation\n", row.line);
                std::abort();
            }
            out.push_back({step, t.cell(row, "runs") == "quiet"});
        }
        return out;
    }();
    return steps;
}

std::size_t token_count(const NetList& nets) {
    std::size_t n = 0;
    for (const Net& net : nets) n += net.size();
    return n;
}

// Runs cycles until one changes nothing. Every changing cycle takes tokens out
// of the nets or drops empty nets, so the loop ends; the cap only guards
// against a pass that changes something without shrinking the circuit.
// Answers false when the cap was reached.
bool run_reduction_loop(DiagramWork& w, int& cycles) {
    const std::size_t cap = 2 * (token_count(w.nets) + w.nets.size()) + 8;
    for (std::size_t cycle = 0; cycle < cap; ++cycle) {
        ++cycles;
        bool changed = false;
        for (const LoopStep& s : loop_steps()) {
            if (s.quiet && changed) continue;
            if ((*s.step)(w)) changed = true;
        }
        if (!changed) return true;
    }
    return false;
}

bool is_source_kind(KindId kind) { return kind == KindId::Supply || kind == KindId::AcSupply; }

void refuse(DiagramResult& r, DiagramStatus status, std::string_view message, std::string_view title, bool icon) {
    r.status = status;
    r.message = std::string(message);
    r.message_title = std::string(title);
    r.message_icon = icon;
    // A refused build draws nothing.
    r.layout = DiagramLayout::None;
    r.root_token.clear();
    r.root = {};
    r.source_band = {};
    r.lines.clear();
    r.floating_rows.clear();
    r.canvas_width = r.canvas_height = r.window_width = r.window_height = 0;
}

void refuse_beyond_drawing(DiagramResult& r) {
    refuse(r, DiagramStatus::BeyondDrawing, BEYOND_DRAWING_MESSAGE, BEYOND_DRAWING_TITLE, true);
}

// The rows of the floating band from `first_row` down.
void lay_out_floating_band(DiagramResult& r, int caption_row, int first_row) {
    if (r.floating.empty()) return;
    const double gw = r.grid_unit_width, gh = r.grid_unit_height;
    r.floating_caption_y = caption_row;
    double y = first_row;
    for (std::size_t i = 0; i < r.floating.size(); ++i) {
        const FloatingSubcircuit& f = r.floating[i];
        const double yc = y + f.height * gh / 2;
        FloatingBandRow row;
        row.number = static_cast<int>(i) + 1;
        row.number_x = 30;
        row.number_y = static_cast<int>(std::trunc(yc - 6));
        row.ellipse_left = 36;
        row.ellipse_top = static_cast<int>(std::trunc(yc - 2));
        row.ellipse_right = 41;
        row.ellipse_bottom = static_cast<int>(std::trunc(yc + 3));
        row.item = {f.name, 40, static_cast<int>(y), f.width * gw, f.height * gh, 0};
        r.floating_rows.push_back(std::move(row));
        y = std::trunc(y + f.height * gh + 15);
    }
}

// The layout with the root composite between the source's two terminals.
// Answers false when the nets do not hold one composite facing the source.
bool lay_out_two_nets(DiagramResult& r) {
    const NetList& nets = r.work.nets;
    if (nets[0].size() != 2 || nets[1].size() != 2) return false;
    const std::string& s = r.source_token;
    for (const Net& net : nets) {
        if (net[0] == s) r.root_token = net[1];
        else if (net[1] == s) r.root_token = net[0];
        else continue;
        break;
    }
    if (r.root_token.empty()) return false;

    const double gw = r.grid_unit_width, gh = r.grid_unit_height;
    const double n = static_cast<double>(r.floating.size());
    r.root_width = token_width(r.root_token, r.work.table);
    r.root_height = token_height(r.root_token, r.work.table);
    const double widest = max_with_tolerance(r.root_width, r.floating_max_width);
    r.canvas_width = std::max(348, static_cast<int>(std::floor(widest * gw + 60)));
    r.canvas_height =
        std::max(200, static_cast<int>(std::floor((r.root_height + r.floating_height_sum + 1) * gh + 15 * n + 80)));
    const int h = static_cast<int>(std::trunc(r.root_height * gh));
    const int cw = r.canvas_width;
    r.root = {r.root_token, 30, 30, static_cast<double>(cw - 60), static_cast<double>(h), 0};
    const int top = static_cast<int>(std::trunc(h / 2.0 + 30));
    const int bottom = static_cast<int>(std::trunc(h + gh / 2 + 50));
    r.lines = {{30, top, 30, bottom}, {cw - 30, top, cw - 30, bottom}};
    r.source_band = {s, 30, static_cast<int>(std::trunc(h + 50.0)), static_cast<double>(cw - 60), gh, 0};
    r.layout = DiagramLayout::TwoNets;
    lay_out_floating_band(r, static_cast<int>(std::trunc(h + 95.0)), static_cast<int>(std::trunc(h + 115.0)));
    return true;
}

// The source band alone at the top.
void lay_out_source_only(DiagramResult& r) {
    const double gw = r.grid_unit_width, gh = r.grid_unit_height;
    const double n = static_cast<double>(r.floating.size());
    r.canvas_width = std::max(348, static_cast<int>(std::floor(r.floating_max_width * gw + 60)));
    r.canvas_height = std::max(200, static_cast<int>(std::floor((r.floating_height_sum + 1) * gh + 15 * n + 60)));
    const int cw = r.canvas_width;
    const NetList& nets = r.work.nets;
    const bool closed = nets.size() == 1 && nets[0].size() == 2 && text_list_contains(nets[0], VIRTUAL_SOURCE_UP) &&
                        text_list_contains(nets[0], VIRTUAL_SOURCE_DOWN);
    r.source_band = {r.source_token, 30, 30, static_cast<double>(cw - 60), gh, closed ? 0 : 1};
    if (closed) {
        // The closing wire, 20 pixels below the band's middle line.
        const int middle = static_cast<int>(std::trunc(gh / 2 + 30));
        const int below = static_cast<int>(std::trunc(gh / 2 + 50));
        r.lines = {{30, middle, 30, below}, {cw - 30, middle, cw - 30, below}, {30, below, cw - 30, below}};
    }
    r.layout = DiagramLayout::SourceOnly;
    lay_out_floating_band(r, 95, 115);
}

// Everything after the net stage: the three-terminal rewrite, the virtual
// source, the reduction loop, the floating parts and the layout, into `r`,
// which holds what the build read so far.
void reduce_and_lay_out(DiagramResult& r, NetList nets) {
    DiagramWork& w = r.work;
    // Three-terminal rewrite, virtual source, reduction.
    collapse_shorted_three_terminal_elements(nets, w.collapsed);
    w.nets_before_reduction = nets;
    w.nets = std::move(nets);
    make_virtual_source(w.nets, w.table, w.counter);
    w.port_marks_last = port_marks_only_last(w.nets);
    if (!run_reduction_loop(w, r.reduction_cycles) || w.beyond_drawing || w.nets.size() > 2) {
        refuse_beyond_drawing(r);
        return;
    }

    // Floating parts and their extents.
    copy_floating_circuit_records(w.floating, r.floating);
    map_floating_circuits_to_nodes(r.floating, w.nets_before_reduction, w.table, r.tags);
    for (const FloatingSubcircuit& f : r.floating) {
        if (f.width - r.floating_max_width > TOLERANCE) r.floating_max_width = f.width;
        r.floating_height_sum += f.height;
    }

    // Layout.
    r.source_token = std::string(r.power_direction == 1 ? VIRTUAL_SOURCE_DOWN : VIRTUAL_SOURCE_UP);
    if (!source_terminal_isolated(w.nets) && w.nets.size() == 2) {
        if (!lay_out_two_nets(r)) {
            refuse_beyond_drawing(r);
            return;
        }
    } else {
        lay_out_source_only(r);
    }
    r.window_width = r.canvas_width + 15;
    r.window_height = r.canvas_height + 77;
}

}  // namespace

DiagramResult build_simplified_circuit_diagram(const WorkbenchRecords& lab, const DiagramOptions& options) {
    DiagramResult r;
    r.source_lab = lab.lab;
    r.power_direction = options.power_direction;
    r.grid_unit_width = options.grid_unit_width;
    r.grid_unit_height = options.grid_unit_height;
    r.direction_caption = std::string(DIRECTION_CAPTION_DC);
    const bool schematic = lab.lab == LabType::Schematic;

    if (schematic && options.board_closed) {
        refuse(r, DiagramStatus::ClosedBoard, CLOSED_BOARD_MESSAGE, CLOSED_BOARD_TITLE, false);
        return r;
    }

    // Copy, and the sources of the copy.
    DiagramWork& w = r.work;
    if (lab.lab == LabType::Apparatus || schematic) w.components = lab.components;
    TextList source_names;
    for (const Component& c : w.components)
        if (is_source_kind(c.kind)) {
            source_names.push_back(c.name);
            r.ac_source = c.kind == KindId::AcSupply ? 1 : 0;  // the last source decides
        }
    if (!schematic) r.ac_source = 0;
    if (source_names.empty()) {
        refuse(r, DiagramStatus::NoSource, NO_SOURCE_MESSAGE, NO_SOURCE_TITLE, true);
        return r;
    }
    // Every source of the board would become the one "电源1" of the nets.
    if (schematic && source_names.size() > 1) {
        refuse(r, DiagramStatus::SeveralSources, SEVERAL_SOURCES_MESSAGE, SEVERAL_SOURCES_TITLE, false);
        return r;
    }
    if (schematic && r.ac_source == 1) r.direction_caption = std::string(DIRECTION_CAPTION_AC);

    // Nets. A source with nothing wired to it is drawn as the source band alone.
    const NetList nets = build_diagram_nets(lab.lab, lab.wires, lab.junctions, source_names);
    DiagramResult drawn = r;
    reduce_and_lay_out(drawn, nets);
    if (drawn.status == DiagramStatus::BeyondDrawing) {
        // A terminal alone at its node (a junction of the schematic board that
        // nothing else reaches, or a wire to a terminal post that leads
        // nowhere else) is wired to nothing: the apparatus lab gives no net at
        // all for a wire that ends free. Where keeping such terminals makes
        // the circuit too much for the drawing, it is built once more without
        // them, so that both workbenches draw the same circuit alike; a
        // circuit drawn with them is drawn as it always was.
        NetList unwired = nets;
        const auto lone = [](const Net& net) { return net.size() == 1; };
        if (std::erase_if(unwired, lone) != 0) {
            DiagramResult again = r;
            reduce_and_lay_out(again, unwired);
            if (again.status == DiagramStatus::Drawn) return again;
        }
    }
    return drawn;
}

}  // namespace vt
