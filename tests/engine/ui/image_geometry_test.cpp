#include "engine/ui/image_geometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine {
namespace {

bool Whole(float edge) {
    return std::abs(edge - std::round(edge)) < 1e-4f;
}

struct SliceCase {
    Rect rect;
    SpriteBorder border;
    Rect middle;  // the texels the middle piece stretches
};

// A 256x72 bar: with 36-texel top and bottom borders they meet and the middle stretches a whole
// texel row; every piece shows whole texels, so each is drawn as a copy.
TEST(ImageGeometry, SlicedPiecesShowWholeTexelsEvenWhereBordersMeet) {
    const Rect texture{0.0f, 0.0f, 256.0f, 72.0f};
    const SliceCase cases[] = {
        {{0.0f, 0.0f, 600.0f, 90.0f}, {36.0f, 36.0f, 36.0f, 36.0f}, {36.0f, 35.0f, 184.0f, 1.0f}},
        {{0.0f, 0.0f, 600.0f, 90.0f}, {128.0f, 10.0f, 128.0f, 10.0f}, {127.0f, 10.0f, 1.0f, 52.0f}},
        {{0.0f, 0.0f, 600.0f, 90.0f}, {20.0f, 20.0f, 20.0f, 20.0f}, {20.0f, 20.0f, 216.0f, 32.0f}},
    };
    for (const SliceCase& c : cases) {
        const PatchList list = SlicedPatches(c.rect, texture, c.border);
        ASSERT_EQ(list.count, 9u);
        for (std::size_t i = 0; i < list.count; ++i) {
            const Rect& source = list.patches[i].source;
            EXPECT_TRUE(Whole(source.x) && Whole(source.y) && Whole(source.width) && Whole(source.height))
                << "piece " << i << ": " << source.x << "," << source.y << " " << source.width << "x"
                << source.height;
        }
        const Rect& corner = list.patches[0].source;  // lower left: the texture's bottom-left texels
        EXPECT_FLOAT_EQ(corner.y + corner.height, 72.0f);
        EXPECT_FLOAT_EQ(corner.height, c.border.bottom);
        const Rect& middle = list.patches[4].source;
        EXPECT_FLOAT_EQ(middle.x, c.middle.x);
        EXPECT_FLOAT_EQ(middle.y, c.middle.y);
        EXPECT_FLOAT_EQ(middle.width, c.middle.width);
        EXPECT_FLOAT_EQ(middle.height, c.middle.height);
    }
}

}  // namespace
}  // namespace engine
