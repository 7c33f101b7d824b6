/*
 * Builds the smallest circuit that satisfies one alternative of a pattern row's condition, runs
 * the pattern pass on it, and reports each way the row breaks the table's rules. operator_blocks
 * turns the operator lists into a map from block number to operator. Circuit is a union-find over
 * token indices that also records required net sizes, loose terminals and the group's elements.
 * PairBuilder and SingleBuilder turn each literal into unions, hung elements and size demands on
 * one Circuit, and then finish() it into nets. check_row joins the pieces: it checks the rewrite's
 * shape and the slots guaranteed_pair or guaranteed_single vouch for, then checks that the row
 * alone matches its own circuit and what that merge leaves behind.
 */
#include "patterns_check.h"

#include <algorithm>
#include <numeric>

#include "analysis/nets.h"
#include "diagram/patterns/pattern_passes.h"

namespace vt::patterns::check {

// Items are separated by ';'. Each item is an operator, one space, then comma-separated block
// ranges written "lo-hi" or as a single number. operator_blocks parses this form.
const char* const SINGLE_OPERATORS =
    "α 0-1;ε 2-3;γ 4-5;β 6;ζ 7-8;☆ 9-10;△ 11-14;◇ 15-16;★ 17-18;▲ 19-22;◆ 23-24;"
    "≮ 25-26,41-42;∝ 27-28,43-44;∪ 29-30,45-46;≌ 31-32,47-48;≯ 33-34,49-50;∞ 35-36,51-52;"
    "∩ 37-38,53-54;∽ 39-40,55-56";

// Same form as SINGLE_OPERATORS, for the blocks of the pair table.
const char* const PAIR_OPERATORS =
    "η 0;θ 1-4;ι 5-8;κ 9-12;μ 13-16;ν 17,21,25,29;π 18,20,22,24,26,28,30,32;λ 19,23,27,31;"
    "ο 33,35,37,39,41,42,45,46;ξ 34,36,38,40,43,44,47,48;σ 49-52;τ 53-56;ρ 57-58;υ 59-66;м 67-74;"
    "ㄊ 75-78;ё 79-80;ь 81-88;ㄑ 89-92;ω 93-96;а 97-100;б 101-102;в 103-106;г 107-110;д 111-114;"
    "е 115-116;ж 117-120;з 121-122;и 123-126;й 127-130;к 131-134;л 135-136;н 137-140;о 141-144;"
    "п 145-148;р 149-152;с 153-156;т 157-160;у 161-164;ф 165-168;х 169-172;ц 173-176;ч 177-180;"
    "ш 181-184;щ 185-188;ъ 189-192;ы 193-196;э 197-200;ю 201-204;я 205-208;ㄅ 209-212;ㄉ 213-216;"
    "ˇ 217-220;ˋ 221-224;ㄓ 225-228;ˊ 229-232;˙ 233-236;ㄚ 237-240;ㄞ 241-244;ㄢ 245-248;ㄦ 249-252;"
    "ㄆ 253-256;ㄍ 257-260;ㄐ 261-264;ㄔ 265-268;ㄗ 269-272;ㄧ 273-276;ㄛ 277-280;ㄣ 281-284;"
    "ㄇ 285-288;ㄋ 289-292;ㄕ 293-296;ㄘ 297-300;ㄨ 301-304;ㄜ 305-308;ㄠ 309-312;ㄤ 313-316;"
    "ㄈ 317-320;ㄌ 321-324;ㄏ 325-328;ㄒ 329-332;ㄖ 333-336;ㄙ 337-340;ㄩ 341-344;ㄝ 345-348;"
    "ㄡ 349-352;ㄥ 353-356;φ 357-360;ψ 361-364;└ 365-368;┌ 369-372;┕ 373-376;┍ 377-380;┖ 381-384;"
    "┎ 385-388;┗ 389-392;┏ 393-396;┘ 397-400;┐ 401-402;┙ 403-406;┑ 407-408;┛ 409-410;┓ 411-412;"
    "┤ 413-416;├ 417-420;┥ 421-424;┝ 425-428;┦ 429-432;┞ 433-436;┧ 437-440;┟ 441-444;┨ 445-448;"
    "┠ 449-452;┩ 453-456;┡ 457-460;┪ 461-464;┢ 465-468;┫ 469-472;┣ 473-476;┴ 477-480;┬ 481-484;"
    "┵ 485-488;┭ 489-492;┶ 493-496;┮ 497-500;┷ 501-504;┯ 505-508;┸ 509-512;┰ 513-516;┹ 517-520;"
    "┱ 521-524;┺ 525-528;┲ 529-532;┻ 533-536;┳ 537-540;╄ 541-544;┼ 545-548;╅ 549-552;┽ 553-556;"
    "〓 557-560";

// Example: "≮ 25-26,41-42" maps blocks 25, 26, 41 and 42 to "≮". A block named by two items keeps
// the later operator. A range that is not a number makes std::stoi throw.
std::map<int, std::string> operator_blocks(std::string_view list) {
    std::map<int, std::string> out;
    std::size_t start = 0;
    while (start < list.size()) {
        // The last item has no trailing ';', so it ends at the list's end; start then passes
        // size() and the loop stops.
        std::size_t end = list.find(';', start);
        if (end == std::string_view::npos) end = list.size();
        const std::string_view item = list.substr(start, end - start);
        const std::size_t space = item.find(' ');
        const std::string op(item.substr(0, space));
        std::string_view ranges = item.substr(space + 1);
        while (!ranges.empty()) {
            std::size_t comma = ranges.find(',');
            const std::string_view r = ranges.substr(0, comma);
            const std::size_t dash = r.find('-');
            const int lo = std::stoi(std::string(r.substr(0, dash)));
            // A range without a dash is one block: "6" gives lo = hi = 6.
            const int hi = dash == std::string_view::npos ? lo : std::stoi(std::string(r.substr(dash + 1)));
            for (int b = lo; b <= hi; ++b) out[b] = op;
            ranges = comma == std::string_view::npos ? std::string_view() : ranges.substr(comma + 1);
        }
        start = end + 1;
    }
    return out;
}

namespace {

// ---- The circuit under construction ------------------------------------------------

// Tokens joined into nets by union; a net may be held to an exact size.
class Circuit {
public:
    // Each new token starts as its own net root and with no partner terminal.
    int add(std::string token) {
        tokens_.push_back(std::move(token));
        parent_.push_back(static_cast<int>(parent_.size()));
        partner_.push_back(-1);
        return static_cast<int>(tokens_.size()) - 1;
    }
    // A new two-terminal element of the group: its ∧ and ∨ tokens.
    std::pair<int, int> element(std::string_view word = "电阻") {
        // next_ also numbers the outside lamps made in finish, so every element name in one
        // circuit is distinct.
        const std::string name = std::string(word) + std::to_string(next_++);
        const int up = add(name + std::string(MARK_UP));
        const int down = add(name + std::string(MARK_DOWN));
        partner_[static_cast<std::size_t>(up)] = down;
        partner_[static_cast<std::size_t>(down)] = up;
        // Only elements of the default word join the group; check_row later expects every group
        // element to be named once in the composite's parts.
        if (word == "电阻") group_.insert(name);
        return {up, down};
    }
    int partner(int token) const { return partner_[static_cast<std::size_t>(token)]; }
    int find(int t) {
        while (parent_[static_cast<std::size_t>(t)] != t) t = parent_[static_cast<std::size_t>(t)] = parent_[static_cast<std::size_t>(parent_[static_cast<std::size_t>(t)])];
        return t;
    }
    void unite(int a, int b) {
        a = find(a);
        b = find(b);
        // The smaller index becomes the root, so a net's root is its earliest-added token; finish
        // sorts nets by root, which keeps them in order of first token.
        if (a != b) parent_[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
    }
    // Sizes are only recorded here and checked in finish. A later unite can therefore make two
    // demands land on one net; finish catches this.
    void require(int token, int size) { sizes_.emplace_back(token, size); }
    void fail(std::string why) {
        // Only the first reason is kept, so the message names the earliest failing rule.
        if (why_.empty()) why_ = std::move(why);
    }
    bool failed() const { return !why_.empty(); }
    const std::string& why() const { return why_; }
    std::set<std::string>& group() { return group_; }

    // Checks the sizes, gives every open net two tokens of the rest of the
    // circuit, and lists the nets by their first token (`first` leading).
    std::optional<MinimalCircuit> finish(int first, std::string* why) {
        std::map<int, std::vector<int>> nets;
        // Groups every token under its root; the map keeps roots in ascending order.
        for (int t = 0; t < static_cast<int>(tokens_.size()); ++t) nets[find(t)].push_back(t);
        // Terminals of the group's elements that no rule put anywhere stay out of the nets.
        std::map<int, int> size_of;
        for (const auto& [token, size] : sizes_) {
            const int root = find(token);
            // Two size demands with different values on one merged net fail, e.g. one port needing
            // 2 and a triple needing 3 after a Same flag joins them.
            if (size_of.count(root) && size_of[root] != size) fail("a net held to two sizes");
            size_of[root] = size;
        }
        MinimalCircuit out;
        out.group = group_;
        std::vector<std::pair<int, Net>> ordered;
        for (auto& [root, members] : nets) {
            // A loose far end that nothing joined stays alone in its net and is left out. Once
            // anything is united with it, the net holds two members and is kept.
            if (members.size() == 1 && loose_.count(members[0])) continue;
            Net net;
            for (int m : members) net.push_back(tokens_[static_cast<std::size_t>(m)]);
            if (size_of.count(root)) {
                if (static_cast<int>(net.size()) != size_of[root])
                    fail("net " + std::to_string(root) + " should hold " + std::to_string(size_of[root]) + " tokens");
            } else {
                // A net with no size demand gets two lamp ∧ tokens. They are recorded in
                // out.outside, and check_row compares what is left after the merge against that
                // set.
                for (int k = 0; k < 2; ++k) {
                    const std::string t = "电灯" + std::to_string(next_++) + std::string(MARK_UP);
                    net.push_back(t);
                    out.outside.insert(t);
                }
            }
            // The net holding `first` gets key -1, so it sorts ahead of every root index; with
            // first < 0 all keys are roots.
            ordered.emplace_back(first >= 0 && root == find(first) ? -1 : root, std::move(net));
        }
        // Reported only after every net is visited, so a size mismatch found in the loop also ends
        // in nullopt.
        if (failed()) {
            if (why) *why = why_;
            return std::nullopt;
        }
        std::sort(ordered.begin(), ordered.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (auto& [key, net] : ordered) out.nets.push_back(std::move(net));
        return out;
    }
    void loose(int token) { loose_.insert(token); }
    void keep(int token) { loose_.erase(token); }

private:
    std::vector<std::string> tokens_;
    std::vector<int> parent_;
    std::vector<int> partner_;
    std::vector<std::pair<int, int>> sizes_;
    std::set<int> loose_;
    std::set<std::string> group_;
    std::string why_;
    int next_ = 1;
};

// A port's hanging element: its token at the port and its far end.
struct Hang {
    // -1 in near means no element hangs at this port yet.
    int near = -1;
    int far = -1;
};

// Third tokens: the three-token net of two named tokens and the token beside them.
struct Triple {
    // a and b are the two named tokens; third stays -1 until bind or finish supplies it.
    int a = -1, b = -1, third = -1;
};

// ---- Pair circuits ---------------------------------------------------------------------

constexpr std::string_view kE1 = "变阻器1";
// The two group elements: side 0 is kE1 and side 1 is kE2, each with three ports.
constexpr std::string_view kE2 = "双掷开关2";

class PairBuilder {
public:
    PairBuilder() {
        // The six port tokens get indices 0 to 5, and unite keeps the smaller root, so any net
        // holding a port has a port as its root.
        for (int side = 0; side < 2; ++side)
            for (int p = 0; p < 3; ++p)
                port_[side][p] = c_.add(std::string(side == 0 ? kE1 : kE2) + std::string(port_mark(p)));
        c_.group().insert(std::string(kE1));
        c_.group().insert(std::string(kE2));
    }

    // Hangs at most one element per port. Its ∧ terminal joins the port, the port's net is held to
    // exactly those two tokens, and the far ∨ end stays loose until a rule uses it.
    void hang(int side, int p) {
        Hang& h = hang_[side][p];
        if (h.near >= 0) return;
        const auto [up, down] = c_.element();
        h = {up, down};
        c_.unite(port_[side][p], up);
        c_.require(port_[side][p], 2);
        c_.loose(down);
    }

    // X(b) = ~X(a): one element joins the two ports.
    void link(int sa, int pa, int sb, int pb) {
        Hang& a = hang_[sa][pa];
        Hang& b = hang_[sb][pb];
        // If only b has an element, the call swaps sides so that element is reused, not a second
        // one added.
        if (a.near < 0 && b.near >= 0) return link(sb, pb, sa, pa);
        hang(sa, pa);
        if (b.near >= 0) {
            // b already has an element, and it must be the same one seen from its other end.
            if (b.near != a.far) c_.fail("two elements where the condition wants one");
            return;
        }
        // b's element is a's element reversed: its near token is a's far end, which is why the far
        // end is kept.
        b = {a.far, a.near};
        c_.keep(a.far);
        c_.unite(port_[sb][pb], a.far);
        c_.require(port_[sb][pb], 2);
    }

    // Asking for a far end makes it part of the circuit, so keep() stops finish from dropping it.
    int far_end(int side, int p) {
        hang(side, p);
        c_.keep(hang_[side][p].far);
        return hang_[side][p].far;
    }

    int triple(int slot) {
        auto it = triples_.find(slot);
        if (it != triples_.end()) return it->second;
        // The offset k from THIRD encodes family = k / 9, p = (k % 9) / 3, q = k % 3. Example: k =
        // 23 gives family 2, p 1, q 2, so a is the far end at side 0 port 1 and b is side 1 port 2
        // itself. Family bit 2 picks the far end on side 0; bit 1 picks it on side 1.
        const int k = slot - pair_slot::THIRD;
        const int family = k / 9, p = (k % 9) / 3, q = k % 3;
        Triple t;
        t.a = family & 2 ? far_end(0, p) : port_[0][p];
        t.b = family & 1 ? far_end(1, q) : port_[1][q];
        c_.unite(t.a, t.b);
        // The net of a and b is held to three tokens; the third comes from bind or finish.
        c_.require(t.a, 3);
        list_.push_back(t);
        // Cached by slot, so naming the same third token twice returns the same Triple.
        return triples_[slot] = static_cast<int>(list_.size()) - 1;
    }

    // The two third tokens are the two terminals of one element.
    void bind(int slot1, int slot2) {
        // Both triples are made (or found) first. Then the two third tokens become the ∧ and ∨ of
        // one element, or one takes the partner of the other's existing terminal.
        const int i1 = triple(slot1), i2 = triple(slot2);
        Triple& t1 = list_[static_cast<std::size_t>(i1)];
        Triple& t2 = list_[static_cast<std::size_t>(i2)];
        if (t1.third < 0 && t2.third < 0) {
            const auto [up, down] = c_.element();
            t1.third = up;
            t2.third = down;
        } else if (t1.third < 0) {
            t1.third = c_.partner(t2.third);
        } else if (t2.third < 0) {
            t2.third = c_.partner(t1.third);
        } else if (c_.partner(t1.third) != t2.third) {
            c_.fail("two joining elements where the condition wants one");
        }
    }

    // Slot ranges: far ends lie in [FAR, THIRD) and third tokens in [THIRD, C_UP).
    bool is_far(const TokenExpr& t) const { return t.slot >= pair_slot::FAR && t.slot < pair_slot::THIRD; }
    bool is_third(const TokenExpr& t) const { return t.slot >= pair_slot::THIRD && t.slot < pair_slot::C_UP; }

    void literal(const Literal& lit) {
        switch (lit.kind) {
            case LiteralKind::NotEmpty:
                if (is_far(lit.a)) {
                    const int k = lit.a.slot - pair_slot::FAR;
                    hang(k / 3, k % 3);
                } else if (is_third(lit.a)) {
                    triple(lit.a.slot);
                } else {
                    c_.fail("t≠\"\" of a token that is never empty");
                }
                return;
            case LiteralKind::Equal:
            case LiteralKind::Opposites:
                // Equal must carry exactly one ~ (X = ~Y) and Opposites none, which both describe
                // one element between the two tokens. Any other flip count falls through to the
                // failure below.
                if (lit.a.flips + lit.b.flips != (lit.kind == LiteralKind::Equal ? 1 : 0)) break;
                if (is_far(lit.a) && is_far(lit.b)) {
                    // A far slot offset k names side k / 3 and port k % 3.
                    const int ka = lit.a.slot - pair_slot::FAR, kb = lit.b.slot - pair_slot::FAR;
                    link(ka / 3, ka % 3, kb / 3, kb % 3);
                    return;
                }
                if (is_third(lit.a) && is_third(lit.b)) {
                    bind(lit.a.slot, lit.b.slot);
                    return;
                }
                break;
            case LiteralKind::Flag: {
                // Same encoding as third slots: kind = flag / 9, side-0 port p = (flag % 9) / 3,
                // side-1 port q = flag % 3.
                const PairFlag kind = static_cast<PairFlag>(lit.flag / 9);
                const int p = (lit.flag % 9) / 3, q = lit.flag % 3;
                if (!lit.expected) {
                    // A Wire flag expected false already holds, because finish pads every open
                    // net. Other flags expected false cannot be built and fail.
                    if (kind == PairFlag::Wire) return;  // every open net gets more tokens
                    break;
                }
                switch (kind) {
                    // Same only joins the two ports. Wire also holds their net to two tokens, so
                    // nothing else hangs there.
                    case PairFlag::Same: c_.unite(port_[0][p], port_[1][q]); return;
                    case PairFlag::Wire:
                        c_.unite(port_[0][p], port_[1][q]);
                        c_.require(port_[0][p], 2);
                        return;
                    case PairFlag::XX: c_.unite(far_end(0, p), far_end(1, q)); return;
                    case PairFlag::XP: c_.unite(far_end(0, p), port_[1][q]); return;
                    case PairFlag::PX: c_.unite(port_[0][p], far_end(1, q)); return;
                }
                break;
            }
            default: break;
        }
        c_.fail("a literal the circuit builder cannot make");
    }

    std::optional<MinimalCircuit> finish(std::string* why) {
        // A third token that bind never supplied becomes a new element whose other end stays
        // loose. Every triple then joins its third token to the a–b net.
        for (Triple& t : list_) {
            if (t.third < 0) {
                const auto [up, down] = c_.element();
                t.third = up;
                c_.loose(down);
            }
            c_.unite(t.a, t.third);
        }
        // Pair circuits have no leading net, so nets keep their root order.
        return c_.finish(-1, why);
    }

private:
    Circuit c_;
    int port_[2][3] = {};
    Hang hang_[2][3];
    std::map<int, int> triples_;
    std::vector<Triple> list_;
};

// ---- Single circuits -------------------------------------------------------------------

constexpr std::string_view kE = "变阻器1";

// One group element, kE, with three ports. ab_ holds the two elements hung at the anchor net.
class SingleBuilder {
public:
    SingleBuilder() {
        for (int p = 0; p < 3; ++p) port_[p] = c_.add(std::string(kE) + std::string(port_mark(p)));
        c_.group().insert(std::string(kE));
    }

    void hang(int p) {
        if (hang_[p].near >= 0) return;
        const auto [up, down] = c_.element();
        hang_[p] = {up, down};
        c_.unite(port_[p], up);
        c_.require(port_[p], 2);
        c_.loose(down);
    }

    int token(const TokenExpr& t) {
        // Only an unflipped port is a token; ~port has no slot here and reaches the failure below.
        if (t.slot >= single_slot::PORT && t.slot < single_slot::FAR && t.flips == 0) return port_[t.slot];
        // A far slot hangs the element if needed. Flips 0 gives its near terminal, flips 1 its far
        // terminal, which is then kept.
        if (t.slot >= single_slot::FAR && t.slot < single_slot::A) {
            const int p = t.slot - single_slot::FAR;
            hang(p);
            if (t.flips == 0) return hang_[p].near;
            c_.keep(hang_[p].far);
            return hang_[p].far;
        }
        // A and B exist only after anchor() has filled ab_.
        if ((t.slot == single_slot::A || t.slot == single_slot::B) && ab_[0].near >= 0) {
            const Hang& h = ab_[t.slot - single_slot::A];
            if (t.flips == 0) return h.near;
            c_.keep(h.far);
            return h.far;
        }
        c_.fail("a token the circuit builder cannot make");
        // port_[0] is returned only so the caller can go on; fail() has already marked the circuit
        // as failed.
        return port_[0];
    }

    void anchor(const TokenExpr& a) {
        // The anchor token's net becomes net_k_, which finish lists first. Two fresh elements hang
        // there as A and B, and the net is held to three tokens.
        net_k_ = token(a);
        for (Hang& h : ab_) {
            const auto [up, down] = c_.element();
            h = {up, down};
            c_.unite(net_k_, up);
            c_.loose(down);
        }
        c_.require(net_k_, 3);
    }

    void literal(const Literal& lit) {
        switch (lit.kind) {
            case LiteralKind::NotEmpty:
                if (lit.a.slot >= single_slot::FAR && lit.a.slot < single_slot::A) {
                    hang(lit.a.slot - single_slot::FAR);
                    return;
                }
                break;
            case LiteralKind::NetHolds: {
                // Without an anchor, the first NetHolds token fixes net_k_; every later one joins
                // that net.
                const int t = token(lit.a);
                if (net_k_ < 0) net_k_ = t;
                c_.unite(net_k_, t);
                return;
            }
            case LiteralKind::Meet: c_.unite(token(lit.a), token(lit.b)); return;
            default: break;
        }
        c_.fail("a literal the circuit builder cannot make");
    }

    // net_k_ is -1 when neither an anchor nor a NetHolds literal set it; finish then leads with no
    // net.
    std::optional<MinimalCircuit> finish(std::string* why) { return c_.finish(net_k_, why); }

private:
    Circuit c_;
    int port_[3] = {};
    Hang hang_[3];
    Hang ab_[2];
    int net_k_ = -1;
};

// ---- Tokens a condition guarantees -------------------------------------------------------

// The slots a conjunction guarantees not empty when it holds.
std::set<int> guaranteed_pair(const Conjunction& c) {
    // The six ports and every new-terminal slot from C_UP to COUNT are always present. Literals
    // add more slots.
    std::set<int> d;
    for (int s = 0; s < 6; ++s) d.insert(pair_slot::PORT + s);
    for (int s = pair_slot::C_UP; s < pair_slot::COUNT; ++s) d.insert(s);
    for (const Literal& lit : c) {
        switch (lit.kind) {
            case LiteralKind::NotEmpty: d.insert(lit.a.slot); break;
            case LiteralKind::Opposites:
                d.insert(lit.a.slot);
                d.insert(lit.b.slot);
                break;
            case LiteralKind::Equal:
                // One side through ~: neither side can be empty ("※§※" is no token).
                if ((lit.a.flips + lit.b.flips) % 2 == 1) {
                    d.insert(lit.a.slot);
                    d.insert(lit.b.slot);
                }
                break;
            case LiteralKind::Flag: {
                if (!lit.expected) break;
                const PairFlag kind = static_cast<PairFlag>(lit.flag / 9);
                const int p = (lit.flag % 9) / 3, q = lit.flag % 3;
                // XX needs both far ends, XP only the side-0 far end, PX only the side-1 far end.
                if (kind == PairFlag::XX || kind == PairFlag::XP) d.insert(pair_slot::far(0, p));
                if (kind == PairFlag::XX || kind == PairFlag::PX) d.insert(pair_slot::far(1, q));
                break;
            }
            default: break;
        }
    }
    // A third token over far ends is never set while a far token is empty.
    for (int family = 0; family < 4; ++family)
        for (int p = 0; p < 3; ++p)
            for (int q = 0; q < 3; ++q)
                if (d.count(pair_slot::third(family, p, q))) {
                    // Family bit 2 builds the triple over the side-0 far end, and bit 1 over the
                    // side-1 far end. A guaranteed triple therefore guarantees those far ends too.
                    if (family & 2) d.insert(pair_slot::far(0, p));
                    if (family & 1) d.insert(pair_slot::far(1, q));
                }
    return d;
}

std::set<int> guaranteed_single(const Conjunction& c, const PatternSection& s) {
    // The three ports and both new terminals are always present.
    std::set<int> d = {single_slot::PORT, single_slot::PORT + 1, single_slot::PORT + 2, single_slot::C_UP,
                       single_slot::C_DOWN};
    // With an anchor, A, B and the anchor's own slot are present whenever the section runs.
    if (s.has_anchor) {
        d.insert(single_slot::A);
        d.insert(single_slot::B);
        d.insert(s.anchor.slot);
    }
    for (const Literal& lit : c) {
        if (lit.kind == LiteralKind::NotEmpty) d.insert(lit.a.slot);
        // Held by a net: a far end ~X(p) of an empty X(p) is "※§※", which no net holds.
        if (lit.kind == LiteralKind::NetHolds || lit.kind == LiteralKind::Meet) {
            // A NetHolds or Meet token taken through ~ guarantees its slot, as the comment above
            // explains.
            if (lit.a.flips) d.insert(lit.a.slot);
            if (lit.kind == LiteralKind::Meet && lit.b.flips) d.insert(lit.b.slot);
        }
    }
    return d;
}

// ---- The check -------------------------------------------------------------------------------

std::string describe(const Net& net) {
    // Example: a net {"x", "y"} gives "[x, y]".
    std::string s = "[";
    for (std::size_t i = 0; i < net.size(); ++i) s += (i ? ", " : "") + net[i];
    return s + "]";
}

// The common part of both checks: structure, guaranteed tokens, and the run on
// the minimal circuit.
template <class Build, class Run>
std::vector<std::string> check_row(const PatternTable& table, std::size_t index, const std::map<int, std::string>& ops,
                                   int port_count, std::string_view (*new_mark)(int), const std::set<int>& new_slots_two,
                                   const std::set<int>& new_slots_three, Build build, Run run,
                                   std::set<int> (*guaranteed)(const Conjunction&, const PatternSection&)) {
    std::vector<std::string> problems;
    const PatternRow& row = table.rows[index];
    const PatternSection* section = nullptr;
    // The row's section is the one whose [first, end) holds the index; if several overlap, the
    // last one wins.
    for (const PatternSection& s : table.sections)
        if (index >= s.first && index < s.end) section = &s;

    const auto op = ops.find(row.block);
    if (op == ops.end() || op->second != row.op)
        problems.push_back("operator " + row.op + " is not the operator of block " + std::to_string(row.block));

    // The rewrite: every port once, each old token once, the new terminals once each.
    std::vector<TokenExpr> olds;
    std::multiset<int> news;
    for (const RewriteCall& call : row.rewrite)
        for (const Substitution& s : call) {
            // A token named by two substitutions is reported once for each repeat.
            if (std::find(olds.begin(), olds.end(), s.old_token) != olds.end())
                problems.push_back("the rewrite names a token twice");
            olds.push_back(s.old_token);
            if (!s.removes()) news.insert(s.new_token.slot);
        }
    // Every port slot 0 .. port_count-1, taken without ~, must be rewritten away.
    for (int p = 0; p < port_count; ++p)
        if (std::find(olds.begin(), olds.end(), TokenExpr{p, 0}) == olds.end())
            problems.push_back("the rewrite leaves a port of the group in the nets");
    const std::set<int> new_set(news.begin(), news.end());
    // A repeated new slot fails. The set of new slots must also equal one of the two allowed sets,
    // e.g. {C_UP, C_DOWN} or, for pairs, {C_END, C_OTHER_END, C_COMMON}.
    if (news.size() != new_set.size() || (new_set != new_slots_two && new_set != new_slots_three))
        problems.push_back("the rewrite does not give each new terminal one place");

    for (std::size_t alt = 0; alt < row.condition.alternatives.size(); ++alt) {
        const std::string in = row.condition.alternatives.size() > 1 ? " (alternative " + std::to_string(alt + 1) + ")" : "";
        // Each alternative is checked on its own, since each guarantees different slots and builds
        // a different circuit.
        const std::set<int> d = guaranteed(row.condition.alternatives[alt], *section);
        auto sure = [&](const TokenExpr& t) { return d.count(t.slot) > 0; };
        for (const TokenExpr& t : row.parts)
            if (!sure(t)) problems.push_back("a part its condition does not guarantee" + in);
        std::vector<TokenExpr> sized;
        size_tokens(row.width, sized);
        size_tokens(row.height, sized);
        for (const TokenExpr& t : sized)
            if (!sure(t)) problems.push_back("a size term its condition does not guarantee" + in);
        for (const TokenExpr& t : olds)
            if (!sure(t)) problems.push_back("a rewritten token its condition does not guarantee" + in);

        std::string why;
        const std::optional<MinimalCircuit> circuit = build(row, *section, alt, &why);
        if (!circuit) {
            problems.push_back("no circuit from its condition" + in + ": " + why);
            continue;
        }
        DiagramWork w;
        w.nets = circuit->nets;
        PseudoComponent source;
        source.name = std::string(VIRTUAL_SOURCE);
        source.merge_operator = "*";
        source.width = source.height = 1;
        w.table.push_back(source);
        // The virtual source sits at index 0 and counter starts at 1, so a single merge leaves
        // exactly two table entries.
        w.counter = 1;
        std::vector<MergeTrace> trace;
        run(w, table, trace);
        std::string circuit_text;
        for (const Net& net : circuit->nets) circuit_text += describe(net) + " ";
        if (trace.empty()) {
            problems.push_back("nothing matches its own circuit" + in + ": " + circuit_text);
            continue;
        }
        // An earlier row that matches this circuit first fails the check, even if this row would
        // also match.
        if (trace.front().block != row.block) {
            problems.push_back("block " + std::to_string(trace.front().block) + " matches its circuit first" + in +
                               ": " + circuit_text);
            continue;
        }
        if (trace.size() != 1 || w.table.size() != 2) {
            problems.push_back("more than one merge on its own circuit" + in);
            continue;
        }
        const PseudoComponent& c = w.table.back();
        // dirs holds one entry per alternative, and the merge must use the entry of this
        // alternative.
        if (c.merge_operator != row.op || c.dirs != row.dirs[alt]) problems.push_back("operator or dirs not the row's" + in);

        std::multiset<std::string> named;
        for (const std::string& part : c.parts) named.insert(terminal_component_name(part));
        // Compared as multisets, so a group element named twice or left out both fail.
        if (named != std::multiset<std::string>(circuit->group.begin(), circuit->group.end()))
            problems.push_back("the parts do not name every element of the group once" + in);

        std::multiset<std::string> outside;
        for (const Net& net : w.nets)
            for (const std::string& t : net) {
                // Any group token left in a net fails. Tokens of neither the group nor the new
                // composite must equal out.outside exactly, so nothing outside the group was
                // dropped or added.
                if (circuit->group.count(terminal_component_name(t)))
                    problems.push_back("token " + t + " of the group is left in a net" + in);
                else if (terminal_component_name(t) != c.name)
                    outside.insert(t);
            }
        if (outside != circuit->outside) problems.push_back("the rewrite removes tokens of the rest of the circuit" + in);
        for (int slot : new_set) {
            // Each new terminal is the composite's name plus its slot's mark. It must appear in
            // exactly one place, in a net that also holds an outside token.
            const std::string terminal = c.name + std::string(new_mark(slot));
            int seen = 0;
            bool beside_rest = false;
            for (const Net& net : w.nets) {
                const long here = std::count(net.begin(), net.end(), terminal);
                seen += static_cast<int>(here);
                if (here)
                    for (const std::string& t : net)
                        if (circuit->outside.count(t)) beside_rest = true;
            }
            if (seen != 1 || !beside_rest)
                problems.push_back("new terminal " + terminal + " does not stand once beside the rest of the circuit" + in);
        }
    }
    return problems;
}

}  // namespace

std::optional<MinimalCircuit> minimal_pair_circuit(const PatternRow& row, std::size_t alternative, std::string* why) {
    PairBuilder b;
    // Joining elements first, so that a far token the condition also asks for
    // on its own is the joining element's terminal, not a second element.
    auto joins = [](const Literal& lit) {
        return (lit.kind == LiteralKind::Equal || lit.kind == LiteralKind::Opposites) && lit.a.slot >= pair_slot::FAR &&
               lit.a.slot < pair_slot::THIRD;
    };
    // Two passes over the same conjunction: the joining literals first, then all the others.
    for (const Literal& lit : row.condition.alternatives[alternative])
        if (joins(lit)) b.literal(lit);
    for (const Literal& lit : row.condition.alternatives[alternative])
        if (!joins(lit)) b.literal(lit);
    return b.finish(why);
}

std::optional<MinimalCircuit> minimal_single_circuit(const PatternRow& row, const PatternSection& section,
                                                     std::size_t alternative, std::string* why) {
    SingleBuilder b;
    // The anchor comes before the literals, so NetHolds tokens join the anchor's net and do not
    // start a net of their own.
    if (section.has_anchor) b.anchor(section.anchor);
    for (const Literal& lit : row.condition.alternatives[alternative]) b.literal(lit);
    return b.finish(why);
}

std::vector<std::string> check_pair_row(const PatternTable& table, std::size_t index,
                                        const std::map<int, std::string>& ops) {
    return check_row(
        table, index, ops, 6,
        [](int slot) -> std::string_view {
            // Pair composites take ∧/∨ marks for two new terminals and port marks for three; any
            // slot other than the four named gets PORT_COMMON.
            switch (slot) {
                case pair_slot::C_UP: return MARK_UP;
                case pair_slot::C_DOWN: return MARK_DOWN;
                case pair_slot::C_END: return PORT_END;
                case pair_slot::C_OTHER_END: return PORT_OTHER_END;
                default: return PORT_COMMON;
            }
        },
        {pair_slot::C_UP, pair_slot::C_DOWN},
        {pair_slot::C_END, pair_slot::C_OTHER_END, pair_slot::C_COMMON},
        [](const PatternRow& row, const PatternSection&, std::size_t alt, std::string* why) {
            return minimal_pair_circuit(row, alt, why);
        },
        [](DiagramWork& w, const PatternTable& t, std::vector<MergeTrace>& trace) { reduce_pair_patterns(w, t, &trace); },
        [](const Conjunction& c, const PatternSection&) { return guaranteed_pair(c); });
}

std::vector<std::string> check_single_row(const PatternTable& table, std::size_t index,
                                          const std::map<int, std::string>& ops) {
    return check_row(
        table, index, ops, 3,
        [](int slot) -> std::string_view { return slot == single_slot::C_UP ? MARK_UP : MARK_DOWN; },
        {single_slot::C_UP, single_slot::C_DOWN}, {},
        [](const PatternRow& row, const PatternSection& s, std::size_t alt, std::string* why) {
            return minimal_single_circuit(row, s, alt, why);
        },
        [](DiagramWork& w, const PatternTable& t, std::vector<MergeTrace>& trace) { reduce_single_patterns(w, t, &trace); },
        guaranteed_single);
}

}  // namespace vt::patterns::check
