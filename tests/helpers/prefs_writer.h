// What prefs_writer writes, shared with the test that kills it: batch n sets every key to n, the
// first keys as ints and the others as strings.
#pragma once

#include <string>

namespace prefs_writer {

inline constexpr int kKeyCount = 15;
inline constexpr int kIntKeyCount = 8;

inline bool HoldsInt(int keyIndex) {
    return keyIndex < kIntKeyCount;
}
inline std::string KeyName(int keyIndex) {
    return (HoldsInt(keyIndex) ? "Int" : "Text") + std::to_string(keyIndex);
}
inline std::string TextFor(int batch) {
    return std::to_string(batch) + "|0|batch";
}

}  // namespace prefs_writer
