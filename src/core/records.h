// Small helpers over the record arrays. Indexes are 1-based with 0 for "none",
// as everywhere the program refers to an element of an array.
#pragma once

#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vt {

// 1-based index of the first record whose name (its first text) equals `name`
// exactly, 0 if none.
template <class Record>
int find_record_by_name(const std::vector<Record>& records, std::string_view name) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].name == name) return static_cast<int>(i) + 1;
    return 0;
}

// 1-based index of the first record whose number (its first integer; the wire
// number of a Wire) equals `value`, 0 if none.
template <class Record>
int find_record_by_first_int(const std::vector<Record>& records, int value) {
    for (std::size_t i = 0; i < records.size(); ++i)
        if (records[i].number == value) return static_cast<int>(i) + 1;
    return 0;
}

// True when the list holds the value.
bool int_array_contains(const std::vector<int>& list, int value);

// Splits a list at the 1-based position k: `head` gets items 1..k and `tail`
// items k..end, so item k is in both. The source is unchanged. k below 1 puts
// everything in `tail`; k beyond the end puts everything in `head`.
template <class T>
void split_array_at(const std::vector<T>& items, int k, std::vector<T>& head,
                    std::vector<T>& tail) {
    const long n = static_cast<long>(items.size());
    const long head_end = std::min<long>(std::max(k, 0), n);
    const long tail_begin = std::min<long>(std::max(k - 1, 0), n);
    head.assign(items.begin(), items.begin() + head_end);
    tail.assign(items.begin() + tail_begin, items.end());
}

// The hint shown in place of circuit hints while the user has hidden them.
inline constexpr std::string_view HIDDEN_HINT_TEXT = "已隐藏电路提示，双击提示栏恢复显示。";

// When `hidden` is set and the text speaks of the circuit (holds "回路", "畅通"
// or "短接"), the hidden-hint notice; otherwise the text itself.
std::string filter_hint_text(bool hidden, std::string_view text);

}  // namespace vt
