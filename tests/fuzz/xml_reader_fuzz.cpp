// Arbitrary bytes through the engine's pull reader and its document parser: both must accept the
// same texts and read the same nodes at the same lines, with and without whole plain elements, and
// with the text whole or in pieces of a size the input picks.
// A difference, a crash, a leak or undefined behaviour is a bug.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "tests/support/xml_outline.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto parsed = testing_support::OutlineParsed(text);
    if (testing_support::OutlineRead(text, false) != parsed) __builtin_trap();
    if (testing_support::OutlineRead(text, true) != parsed) __builtin_trap();
    const std::size_t pieceSize = 16 + (size > 0 ? data[0] % 48 : 0);
    if (testing_support::OutlineRead(text, true, pieceSize) != parsed) __builtin_trap();
    if (testing_support::OutlineRead(text, false, pieceSize) != parsed) __builtin_trap();
    return 0;
}
