// The sizing and probing shared by the open-addressing tables keyed on the
// tokens of a net list (the reductions' first-net index, the diagram
// builder's nets-of-a-token table): a power-of-two table at most half full,
// FNV-1a hashing and linear probing.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "analysis/nets.h"

namespace vt {

// The tokens of all the nets, a token counted once for every net holding it.
inline std::size_t token_count(const NetList& nets) {
    std::size_t tokens = 0;
    for (const Net& net : nets) tokens += net.size();
    return tokens;
}

// The slot count of a table for that many tokens: a power of two, at least
// `least` and at least twice the tokens, so that probes stay short.
inline std::size_t token_table_size(std::size_t tokens, std::size_t least) {
    std::size_t size = least;
    while (size < 2 * tokens) size *= 2;
    return size;
}

// The slot holding the token, or the empty slot where it would go; `taken`
// tells a slot in use. `mask` is the table size less one.
template <class Slot, class Taken>
std::size_t token_slot(const std::vector<Slot>& slots, std::size_t mask, std::string_view token,
                       Taken taken) {
    std::uint64_t hash = 14695981039346656037ull;  // FNV-1a
    for (char c : token) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    std::size_t i = static_cast<std::size_t>(hash) & mask;
    while (taken(slots[i]) && slots[i].token != token) i = (i + 1) & mask;
    return i;
}

}  // namespace vt
