// Nets written as text for the pattern tests, and a work record to run the
// passes on. "E1○ K1∧ | E2● K1∨" is two nets; an empty net is written "-".
// Element names are taken as written: "E1○" is the port ○ of an element E1,
// "K1∧" a terminal of a two-terminal element K1; composites are "拟组件N".
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/nets.h"
#include "diagram/diagram_types.h"

namespace vt::patterns::fixtures {

inline NetList nets_of(std::string_view text) {
    NetList nets;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t bar = text.find('|', start);
        if (bar == std::string_view::npos) bar = text.size();
        const std::string_view part = text.substr(start, bar - start);
        Net net;
        std::size_t from = 0;
        while (from < part.size()) {
            const std::size_t space = part.find(' ', from);
            const std::string_view word = part.substr(from, space == std::string_view::npos ? std::string_view::npos : space - from);
            if (!word.empty() && word != "-") net.emplace_back(word);
            if (space == std::string_view::npos) break;
            from = space + 1;
        }
        nets.push_back(std::move(net));
        start = bar + 1;
    }
    return nets;
}

inline std::string text_of(const NetList& nets) {
    std::string out;
    for (std::size_t i = 0; i < nets.size(); ++i) {
        if (i) out += " | ";
        if (nets[i].empty()) out += "-";
        for (std::size_t k = 0; k < nets[i].size(); ++k) out += (k ? " " : "") + nets[i][k];
    }
    return out;
}

inline std::string joined(const TextList& list) {
    std::string out;
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i];
    return out;
}

// A build's work record on the nets: the virtual source as record 1, then the
// given composites as records 2, 3, ... (named 拟组件2, 拟组件3, ...) with their
// sizes, then `padding` further records, so that the next composite made is
// numbered 2 + composites + padding.
inline DiagramWork work_on(std::string_view nets, const std::vector<std::pair<double, double>>& composites = {},
                           int padding = 0) {
    DiagramWork w;
    w.nets = nets_of(nets);
    PseudoComponent source;
    source.name = std::string(VIRTUAL_SOURCE);
    source.merge_operator = "*";
    source.width = source.height = 1;
    w.table.push_back(source);
    auto add = [&](double width, double height) {
        PseudoComponent c;
        c.name = std::string(COMPOSITE_PREFIX) + std::to_string(w.table.size() + 1);
        c.merge_operator = "-";
        c.width = width;
        c.height = height;
        w.table.push_back(c);
    };
    for (const auto& [width, height] : composites) add(width, height);
    for (int i = 0; i < padding; ++i) add(1, 1);
    w.counter = static_cast<int>(w.table.size());
    return w;
}

}  // namespace vt::patterns::fixtures
