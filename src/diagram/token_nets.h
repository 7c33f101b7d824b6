// Every net holding each token, for the many lookups of one sweep of a
// pattern pass. A token normally stands in one net; should it stand in
// several, all are listed, in net order, so that a question answered through
// the index has the answer a scan of every net in order would give. It views
// the nets' own texts and serves only until they change.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "analysis/nets.h"

namespace vt {

class TokenNets {
public:
    explicit TokenNets(const NetList& nets);
    // The numbers of the nets holding the token, ascending (each once).
    std::span<const int> holding(std::string_view token) const;
    // True when one net holds both tokens.
    bool together(std::string_view a, std::string_view b) const;

    // While a log is set, every answer of holding (and of together) is also
    // appended to it: the nets a question looked at, so that a pass can tell
    // later whether a change of the nets could change that answer.
    void log_to(std::vector<int>* log) const { log_ = log; }

private:
    // An open-addressing table of the tokens; each token's nets are a run of nets_.
    struct Slot {
        std::string_view token;
        int start = 0;
        int count = 0;  // 0: an empty slot
    };
    std::size_t slot_of(std::string_view token) const;
    std::vector<Slot> slots_;
    std::size_t mask_ = 0;
    std::vector<int> nets_;
    mutable std::vector<int>* log_ = nullptr;
};

}  // namespace vt
