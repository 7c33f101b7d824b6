/*
 * Computes the facts of one ordered element pair from the nets and lays them out as the pair
 * pass's token sheet. compute_pair_signature uses the token index to gather only the nets holding
 * a port of either element. It scans them once for shared nets and far tokens, then adds the nets
 * of the far ends and scans twice more for the far-end flags and the third tokens. Every scan
 * visits nets in ascending net order, so the last net to give a token wins. flag and flags read
 * the finished signature by number, and fill_pair_sheet copies it into slots for the rows to bind.
 */
#include "diagram/patterns/pair_signature.h"

#include <algorithm>

#include "analysis/nets.h"
#include "diagram/tokens.h"

namespace vt::patterns {
namespace {

// A far or third token may be neither a port nor a terminal of the virtual source.
bool qualifies(const std::string& token) {
    return !has_three_terminal_mark(token) && terminal_component_name(token) != VIRTUAL_SOURCE;
}

}  // namespace

// A flag number packs a family and an index: number / 9 picks the PairFlag family and number % 9
// picks the 3 * p + q entry, so number 20 reads entry 2 of the family whose PairFlag value is 2.
// Numbers outside 0..PAIR_FLAG_COUNT-1, and any family value the switch does not list, give false.
bool PairSignature::flag(int number) const {
    if (number < 0 || number >= PAIR_FLAG_COUNT) return false;
    const std::size_t i = static_cast<std::size_t>(number % 9);
    switch (static_cast<PairFlag>(number / 9)) {
        case PairFlag::Same: return same[i];
        case PairFlag::Wire: return wire[i];
        case PairFlag::XX: return xx[i];
        case PairFlag::XP: return xp[i];
        case PairFlag::PX: return px[i];
    }
    return false;
}

std::array<bool, PAIR_FLAG_COUNT> PairSignature::flags() const {
    std::array<bool, PAIR_FLAG_COUNT> out{};
    for (int n = 0; n < PAIR_FLAG_COUNT; ++n) out[static_cast<std::size_t>(n)] = flag(n);
    return out;
}

// Builds a fresh TokenNets over the nets on every call; a caller checking many pairs over the same
// nets can build one index and use the overload below.
PairSignature compute_pair_signature(const NetList& nets, std::string_view e1, std::string_view e2) {
    return compute_pair_signature(nets, TokenNets(nets), e1, e2);
}

PairSignature compute_pair_signature(const NetList& nets, const TokenNets& index, std::string_view e1,
                                     std::string_view e2) {
    PairSignature s;
    // Each port token is the element name followed by port_mark(p), and these six texts are the
    // only ones the first gather looks up.
    std::array<std::string, 3> port1, port2;
    for (int p = 0; p < 3; ++p) {
        port1[static_cast<std::size_t>(p)] = std::string(e1) + std::string(port_mark(p));
        port2[static_cast<std::size_t>(p)] = std::string(e2) + std::string(port_mark(p));
    }

    // Which of the given texts a net holds, one bit each.
    auto held = [](const Net& net, const std::array<std::string, 3>& texts) {
        std::array<bool, 3> bits{};
        // An empty text never matches, so a far slot that is still unset sets no bit.
        for (const std::string& token : net)
            for (std::size_t i = 0; i < 3; ++i)
                if (!texts[i].empty() && token == texts[i]) bits[i] = true;
        return bits;
    };

    // The nets holding any of the texts, ascending.
    std::vector<int> around;
    auto gather = [&](const std::array<std::string, 3>& texts) {
        for (const std::string& t : texts)
            if (!t.empty())
                for (int n : index.holding(t)) around.push_back(n);
    };
    // Sorting and removing duplicates makes each scan visit every gathered net once, in ascending
    // net order, so the last net in net order gives x1, x2 and the third tokens, just as a scan of
    // every net would.
    auto in_order = [&] {
        std::sort(around.begin(), around.end());
        around.erase(std::unique(around.begin(), around.end()), around.end());
    };
    gather(port1);
    gather(port2);
    in_order();

    // First scan: same and wire, and the far tokens; only a net holding a port gives any.
    for (int n : around) {
        const Net& net = nets[static_cast<std::size_t>(n)];
        const std::array<bool, 3> h1 = held(net, port1), h2 = held(net, port2);
        for (std::size_t p = 0; p < 3; ++p)
            for (std::size_t q = 0; q < 3; ++q)
                if (h1[p] && h2[q]) {
                    s.same[3 * p + q] = true;
                    if (net.size() == 2) s.wire[3 * p + q] = true;
                }
        // Far tokens come only from two-token nets, and only when the net holds no port of the
        // other element; a net holding E1○ and E2● is a wire and gives no far token.
        if (net.size() != 2) continue;
        const bool any1 = h1[0] || h1[1] || h1[2], any2 = h2[0] || h2[1] || h2[2];
        for (std::size_t p = 0; p < 3; ++p) {
            if (h1[p] && !any2) {
                // The net has two tokens and holds port1[p], so other_of_pair yields the token
                // beside it; a later net that qualifies overwrites an earlier one.
                std::string other = other_of_pair(port1[p], net);
                if (qualifies(other)) s.x1[p] = std::move(other);
            }
            if (h2[p] && !any1) {
                std::string other = other_of_pair(port2[p], net);
                if (qualifies(other)) s.x2[p] = std::move(other);
            }
        }
    }

    // The far ends ~X; an empty far token has none (no net holds "※§※").
    std::array<std::string, 3> far1, far2;
    // The far ends are taken only after the whole first scan, so each rests on the final x1 and x2
    // and not on a token that a later net replaced.
    for (std::size_t p = 0; p < 3; ++p) {
        if (!s.x1[p].empty()) far1[p] = opposite_terminal(s.x1[p]);
        if (!s.x2[p].empty()) far2[p] = opposite_terminal(s.x2[p]);
    }

    // The nets that may give the facts of the far ends too.
    gather(far1);
    gather(far2);
    in_order();

    // Second scan: XX, XP and PX from the final far tokens.
    for (int n : around) {
        const Net& net = nets[static_cast<std::size_t>(n)];
        const std::array<bool, 3> h1 = held(net, port1), h2 = held(net, port2);
        const std::array<bool, 3> f1 = held(net, far1), f2 = held(net, far2);
        for (std::size_t p = 0; p < 3; ++p)
            for (std::size_t q = 0; q < 3; ++q) {
                // far1 and far2 hold "" while the matching X is unset, and held never matches an
                // empty text, so xx, xp and px stay false until that X is set.
                if (f1[p] && f2[q]) s.xx[3 * p + q] = true;
                if (f1[p] && h2[q]) s.xp[3 * p + q] = true;
                if (h1[p] && f2[q]) s.px[3 * p + q] = true;
            }
    }

    // Third scan, over three-token nets only: the 36 third tokens.
    auto take = [](std::string& field, const std::string& a, const std::string& b, const Net& net) {
        // Skips a pair with an unset side, and keeps the previous value when the net's third token
        // is empty or refused, so a token from an earlier net survives a later net that gives
        // none.
        if (a.empty() || b.empty()) return;
        std::string third = third_token_of_triple(a, b, net);
        if (!third.empty() && qualifies(third)) field = std::move(third);
    };
    for (int n : around) {
        const Net& net = nets[static_cast<std::size_t>(n)];
        if (net.size() != 3) continue;
        // Only a net that holds both of a third token's tokens can give it.
        const std::array<bool, 3> h1 = held(net, port1), h2 = held(net, port2);
        const std::array<bool, 3> f1 = held(net, far1), f2 = held(net, far2);
        for (std::size_t p = 0; p < 3; ++p)
            for (std::size_t q = 0; q < 3; ++q) {
                if (h1[p] && h2[q]) take(s.t0[3 * p + q], port1[p], port2[q], net);
                if (h1[p] && f2[q]) take(s.t1[3 * p + q], port1[p], far2[q], net);
                if (h2[q] && f1[p]) take(s.t2[3 * p + q], port2[q], far1[p], net);
                if (f1[p] && f2[q]) take(s.t3[3 * p + q], far1[p], far2[q], net);
            }
    }
    return s;
}

// Looks only at the nets the index lists for the port and keeps the other token of the last
// two-token net that takes accepts; unlike the first scan above, it does not check whether the net
// holds a port of another element.
std::string last_far_token(const NetList& nets, const TokenNets& index, std::string_view port,
                           bool (*takes)(const std::string& token)) {
    std::string far;
    for (int n : index.holding(port)) {
        const Net& net = nets[static_cast<std::size_t>(n)];
        if (net.size() != 2) continue;
        std::string other = other_of_pair(port, net);
        if (takes(other)) far = std::move(other);
    }
    return far;
}

// Uses qualifies, the same refusal the signature applies to its far tokens.
std::string lone_far_token(const NetList& nets, const TokenNets& index, std::string_view port) {
    return last_far_token(nets, index, port, qualifies);
}

void fill_pair_sheet(const PairSignature& s, std::string_view e1, std::string_view e2,
                     std::vector<std::string>& sheet) {
    // assign first resets all pair_slot::COUNT entries to empty, so a sheet reused from an earlier
    // pair keeps none of its tokens, and only the slots written below are filled.
    sheet.assign(pair_slot::COUNT, std::string());
    for (int p = 0; p < 3; ++p) {
        const std::size_t i = static_cast<std::size_t>(p);
        sheet[pair_slot::port(0, p)] = std::string(e1) + std::string(port_mark(p));
        sheet[pair_slot::port(1, p)] = std::string(e2) + std::string(port_mark(p));
        sheet[pair_slot::far(0, p)] = s.x1[i];
        sheet[pair_slot::far(1, p)] = s.x2[i];
        for (int q = 0; q < 3; ++q) {
            const std::size_t k = static_cast<std::size_t>(3 * p + q);
            // The four third-token families go, in the order t0, t1, t2, t3, to third(0, p, q)
            // through third(3, p, q).
            sheet[pair_slot::third(0, p, q)] = s.t0[k];
            sheet[pair_slot::third(1, p, q)] = s.t1[k];
            sheet[pair_slot::third(2, p, q)] = s.t2[k];
            sheet[pair_slot::third(3, p, q)] = s.t3[k];
        }
    }
}

}  // namespace vt::patterns
