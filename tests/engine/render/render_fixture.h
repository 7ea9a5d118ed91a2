// A headless game loop with its own resources root, for drawing tests: textures written as PNG
// files, the bundled fonts linked in, templates parsed from text, and pixels read back from the
// offscreen frame at canvas points.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/object/node.h"
#include "engine/render/bitmap.h"
#include "engine/render/canvas_mapping.h"
#include "engine/render/renderer.h"
#include "engine/runtime/headless_driver.h"
#include "tests/support/temp_folder.h"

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

}  // namespace render_test
