// A headless game loop with its own resources root, for drawing tests: textures written as PNG
// files, the bundled fonts linked in, templates parsed from text, and pixels read back from the
// offscreen frame at canvas points.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <ostream>
#include <string>
#include <string_view>

#include "engine/object/node.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas_mapping.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

namespace engine {
// Pixels print as "rgba(r, g, b, a)" in failed checks.
inline void PrintTo(const Rgba& colour, std::ostream* out) {
    *out << "rgba(" << int{colour.r} << ", " << int{colour.g} << ", " << int{colour.b} << ", "
         << int{colour.a} << ")";
}
}  // namespace engine

namespace render_test {

inline engine::RuntimeOptions OptionsIn(const std::filesystem::path& root, int width = 1280,
                                        int height = 720) {
    std::filesystem::create_directories(root / "data");
    std::error_code ignored;
    std::filesystem::create_directory_symlink(std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / "Fonts",
                                              root / "Fonts", ignored);
    engine::RuntimeOptions options;
    options.assetsRoot = root;
    options.dataFolder = root / "data";
    options.windowWidth = width;
    options.windowHeight = height;
    return options;
}

class RenderFixture {
public:
    explicit RenderFixture(int width = 1280, int height = 720)
        : _driver(OptionsIn(_folder.Path(), width, height)) {
        _driver.Start();
    }

    engine::HeadlessDriver& Driver() { return _driver; }
    engine::World& World() { return _driver.GetWorld(); }
    const std::filesystem::path& Root() const { return _folder.Path(); }
    engine::Renderer& GetRenderer() const { return *engine::Renderer::Active(); }

    // Links folders of the game's own assets (say "Textures", "Anim") into this root.
    void LinkAssets(std::initializer_list<const char*> folders) {
        for (const char* folder : folders) {
            std::error_code ignored;
            std::filesystem::create_directory_symlink(
                std::filesystem::path(NUKLETS_SOURCE_DIR) / "assets" / folder, Root() / folder, ignored);
        }
    }

    // Writes Textures/<name>.png.
    void WriteTexture(const std::string& name, const engine::Bitmap& pixels) {
        const std::filesystem::path file = Root() / "Textures" / (name + ".png");
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(pixels.SavePng(file));
    }

    // Parses the template text and builds it at the top level.
    engine::Node* Build(std::string_view xml) {
        auto checked = _driver.GetRuntime().Templates().Parse(xml, "test.xml");
        EXPECT_TRUE(checked) << (checked ? "" : checked.GetError().Describe());
        if (!checked) return nullptr;
        return _driver.GetRuntime().Templates().Instantiate(*checked.Value(), World());
    }

    // Builds the template at a resource path (of linked assets, say).
    engine::Node* Instantiate(std::string_view resourcePath, engine::Node* parent = nullptr) {
        auto built = _driver.GetRuntime().Templates().Instantiate(resourcePath, World(), parent);
        EXPECT_TRUE(built) << (built ? "" : built.GetError().Describe());
        return built ? built.Value() : nullptr;
    }

    // Runs a frame and keeps what it drew.
    void Frame() {
        _driver.RunFrames(1);
        auto frame = GetRenderer().Capture();
        ASSERT_TRUE(frame) << frame.GetError().Describe();
        _frame = std::move(frame).Value();
    }

    engine::Rgba PixelAt(engine::Vec2 canvasPoint) const {
        const engine::Vec2 pixel = GetRenderer().Mapping().ToPixels(canvasPoint);
        return _frame.At(static_cast<int>(pixel.x), static_cast<int>(pixel.y));
    }
    const engine::Bitmap& LastFrame() const { return _frame; }

private:
    testing_support::TempFolder _folder;
    engine::HeadlessDriver _driver;
    engine::Bitmap _frame;
};

constexpr engine::Rgba kRed{255, 0, 0, 255};
constexpr engine::Rgba kGreen{0, 255, 0, 255};
constexpr engine::Rgba kBlue{0, 0, 255, 255};
constexpr engine::Rgba kBlack{0, 0, 0, 255};
constexpr engine::Rgba kMagenta{255, 0, 255, 255};
constexpr engine::Rgba kWhite{255, 255, 255, 255};

// Whether two colours differ by at most `tolerance` in every channel.
inline bool Near(engine::Rgba a, engine::Rgba b, int tolerance) {
    const auto close = [tolerance](int x, int y) { return x - y <= tolerance && y - x <= tolerance; };
    return close(a.r, b.r) && close(a.g, b.g) && close(a.b, b.b) && close(a.a, b.a);
}

}  // namespace render_test
