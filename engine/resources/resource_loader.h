// One loader for every asset below the resources root (assets/ by default).
//
// Assets are named by resource path: forward slashes, relative to the root, without extension
// ("Table/StageTable", "Prefabs/UI/UIIntro"). The kind picks the extensions tried in order. A path
// that leaves the root (absolute, "..", backslashes) is refused, since paths come from data files.
// Loaded assets, and failures, are cached: a repeated load of one path costs one hash probe.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <variant>

#include "engine/core/error.h"
#include "engine/core/text_pieces.h"

namespace engine {

enum class ResourceKind { Text, Template, Texture, Audio, Movie, AnimationClip, Material, Font };

class ResourceLoader {
public:
    explicit ResourceLoader(std::filesystem::path root);

    const std::filesystem::path& Root() const { return _root; }

    // The file that holds `resourcePath` as an asset of `kind`, or an error saying why there is none.
    Result<std::filesystem::path> Resolve(std::string_view resourcePath, ResourceKind kind) const;

    // The whole text of a text resource (.xml, .txt, .json).
    Result<std::shared_ptr<const std::string>> LoadText(std::string_view resourcePath);
    // A text resource read front to back in pieces, never held whole (nor cached): for large
    // data files read once.
    Result<std::unique_ptr<TextPieces>> OpenText(std::string_view resourcePath) const;

    // Loads an asset of any type once and caches it (or the error) under kind and path.
    // `decode` turns the resolved file into the asset.
    template <typename Asset>
    using Decoder = std::function<Result<std::shared_ptr<const Asset>>(const std::filesystem::path& file)>;
    template <typename Asset>
    Result<std::shared_ptr<const Asset>> Load(std::string_view resourcePath, ResourceKind kind,
                                              const Decoder<Asset>& decode);

    // Frees cached assets that nothing outside the cache holds any more, and forgets failures.
    std::size_t UnloadUnused();
    std::size_t CachedCount() const { return _cache.size(); }

private:
    using Entry = std::variant<std::shared_ptr<const void>, Error>;
    struct Key {
        ResourceKind kind;
        std::type_index type;
        std::string path;
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };

    std::filesystem::path _root;
    std::unordered_map<Key, Entry, KeyHash> _cache;
};

template <typename Asset>
Result<std::shared_ptr<const Asset>> ResourceLoader::Load(std::string_view resourcePath, ResourceKind kind,
                                                          const Decoder<Asset>& decode) {
    Key key{kind, std::type_index(typeid(Asset)), std::string(resourcePath)};
    if (auto it = _cache.find(key); it != _cache.end()) {
        if (const Error* error = std::get_if<Error>(&it->second)) return *error;
        return std::static_pointer_cast<const Asset>(std::get<std::shared_ptr<const void>>(it->second));
    }
    Result<std::filesystem::path> file = Resolve(resourcePath, kind);
    Result<std::shared_ptr<const Asset>> asset =
        file ? decode(file.Value()) : Result<std::shared_ptr<const Asset>>(file.GetError());
    if (asset) {
        _cache.emplace(std::move(key), std::shared_ptr<const void>(asset.Value()));
    } else {
        _cache.emplace(std::move(key), asset.GetError());
    }
    return asset;
}

}  // namespace engine
