// A text read front to back in pieces, for files too large to be worth holding whole while they
// are read (the note-chart table is tens of megabytes).
#pragma once

#include <cstddef>
#include <filesystem>
#include <memory>
#include <span>
#include <string_view>

#include "engine/core/error.h"

namespace engine {

class TextPieces {
public:
    virtual ~TextPieces() = default;
    // Copies the next bytes into `out`, as many as fit; 0 once the text is all read.
    virtual std::size_t Read(std::span<char> out) = 0;
};

// Pieces of a text already in memory, which must outlive the reader.
class StringTextPieces final : public TextPieces {
public:
    explicit StringTextPieces(std::string_view text) : _rest(text) {}
    std::size_t Read(std::span<char> out) override;

private:
    std::string_view _rest;
};

// Pieces of a file, or "<file>: cannot read file" (the error of ReadFileText) when it is not a
// readable regular file.
Result<std::unique_ptr<TextPieces>> OpenFileTextPieces(const std::filesystem::path& file);

}  // namespace engine
