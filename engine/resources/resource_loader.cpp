/*
 * Maps a resource path and kind to a file below the root, and supplies the hashing and eviction
 * for the cache that Load fills. Resolve first checks the form of the path, then probes the disk
 * once per extension. LoadText hands Load a decoder, so its result, good or bad, lands in the
 * cache. OpenText calls Resolve directly and leaves the cache alone.
 */
#include "engine/resources/resource_loader.h"

#include <array>
#include <span>
#include <sstream>

#include "engine/core/file_text.h"
#include "engine/core/log.h"

namespace engine {
namespace {

// The order is a preference: with both A.xml and A.json present, a Text load of "A" takes A.xml.
// The arrays are static because the returned span only points at them.
std::span<const std::string_view> ExtensionsOf(ResourceKind kind) {
    static constexpr std::array<std::string_view, 3> text{".xml", ".txt", ".json"};
    static constexpr std::array<std::string_view, 1> xml{".xml"};
    static constexpr std::array<std::string_view, 2> texture{".png", ".jpg"};
    static constexpr std::array<std::string_view, 3> audio{".ogg", ".wav", ".mp3"};
    static constexpr std::array<std::string_view, 1> movie{".mp4"};
    static constexpr std::array<std::string_view, 3> font{".ttf", ".otf", ".ttc"};
    switch (kind) {
        case ResourceKind::Text:
            return text;
        case ResourceKind::Template:
        case ResourceKind::AnimationClip:
        case ResourceKind::Material:
            return xml;
        case ResourceKind::Texture:
            return texture;
        case ResourceKind::Audio:
            return audio;
        case ResourceKind::Movie:
            return movie;
        case ResourceKind::Font:
            return font;
    }
    return {};
}

// Judges the text alone, segment by segment, without asking the disk. "a/../b" yields "a", then
// "..", and is refused there.
bool StaysBelowRoot(std::string_view resourcePath) {
    if (resourcePath.empty() || resourcePath.front() == '/') return false;
    if (resourcePath.find('\\') != std::string_view::npos ||
        resourcePath.find('\0') != std::string_view::npos) {
        return false;
    }
    std::size_t start = 0;
    // The <= gives a trailing slash its own empty part: for "a/" start reaches 2, equal to the
    // size, and the path is refused.
    while (start <= resourcePath.size()) {
        // Clamping matters for the last part: find returns npos there, and npos + 1 would wrap
        // start to 0 and loop for ever.
        const std::size_t end = std::min(resourcePath.find('/', start), resourcePath.size());
        const std::string_view part = resourcePath.substr(start, end - start);
        if (part.empty() || part == "." || part == "..") return false;
        start = end + 1;
    }
    return true;
}

}  // namespace

// The asset type belongs to the key because Load casts the stored void pointer back to Asset
// without a check.
std::size_t ResourceLoader::KeyHash::operator()(const Key& key) const {
    return std::hash<std::string>{}(key.path) ^ (std::hash<std::type_index>{}(key.type) << 1) ^
           static_cast<std::size_t>(key.kind);
}

ResourceLoader::ResourceLoader(std::filesystem::path root) : _root(std::move(root)) {}

Result<std::filesystem::path> ResourceLoader::Resolve(std::string_view resourcePath,
                                                      ResourceKind kind) const {
    if (!StaysBelowRoot(resourcePath)) {
        // Game data that names a file outside the root is a fault worth seeing, not a missing asset.
        if (!resourcePath.empty()) {
            LogWarning("ResourceLoader - refused resource path '" + std::string(resourcePath) +
                       "', which tries to leave the resources root");
        }
        return Error{"resource path '" + std::string(resourcePath) +
                     "' is not a plain path below the resources root"};
    }
    const std::filesystem::path base = _root / std::filesystem::path(resourcePath);
    for (std::string_view extension : ExtensionsOf(kind)) {
        std::filesystem::path candidate = base;
        // Appends text rather than replacing an extension, so a dotted name survives: "a.b"
        // becomes "a.b.png".
        candidate += extension;
        std::error_code error;
        // With the error_code overload, a file that cannot be queried counts as absent instead of
        // throwing.
        if (std::filesystem::is_regular_file(candidate, error)) return candidate;
    }
    return Error{"no resource '" + std::string(resourcePath) + "' under " + _root.string()};
}

Result<std::shared_ptr<const std::string>> ResourceLoader::LoadText(std::string_view resourcePath) {
    return Load<std::string>(
        resourcePath, ResourceKind::Text,
        [](const std::filesystem::path& file) -> Result<std::shared_ptr<const std::string>> {
            Result<std::string> text = ReadFileText(file);
            if (!text) return text.GetError();
            return std::make_shared<const std::string>(std::move(text).Value());
        });
}

Result<std::unique_ptr<TextPieces>> ResourceLoader::OpenText(std::string_view resourcePath) const {
    Result<std::filesystem::path> file = Resolve(resourcePath, ResourceKind::Text);
    if (!file) return file.GetError();
    return OpenFileTextPieces(file.Value());
}

std::size_t ResourceLoader::UnloadUnused() {
    return std::erase_if(_cache, [](const auto& item) {
        // A cached failure yields null here and goes too, so the next load tries the disk again. A
        // count of 1 is the cache's own reference. The returned total includes failures.
        const auto* asset = std::get_if<std::shared_ptr<const void>>(&item.second);
        return !asset || asset->use_count() == 1;
    });
}

}  // namespace engine
