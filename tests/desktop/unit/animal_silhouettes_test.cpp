// No two animals share a silhouette: each animal's picture is drawn as the desktop draws it, its
// outline cut to its own bounding box and scaled to one size, and every pair is compared, either
// way round (an animal turned round is the same shape).
#include "catalogue/catalogue_loader.hpp"
#include "common/picture_draw_list.hpp"
#include "platform/desktop/frame_renderer.hpp"

#include <algorithm>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace ww::desktop {
namespace {

constexpr int kDrawn = 128, kCompared = 48;
// Share of the outlines' union that both cover. Pictures of one glyph, tinted, boxed or turned,
// cover 0.86 and more of each other (the deer with the impala's tint and box); the closest two
// different animals 0.83 (the Kappa's and the lion's round faces).
constexpr double kSameShape = 0.85;

using Mask = std::vector<bool>; // kCompared x kCompared, row by row

class Silhouettes : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
        surface_.reset(SDL_CreateRGBSurfaceWithFormat(0, kDrawn, kDrawn, 32, SDL_PIXELFORMAT_RGBA32));
        renderer_.reset(SDL_CreateSoftwareRenderer(surface_.get()));
        ASSERT_TRUE(renderer_) << SDL_GetError();
        frames_ = std::make_unique<FrameRenderer>(renderer_.get(), WW_TEXT_FONT, WW_BOLD_FONT, WW_EMOJI_FONT,
                                                  WW_CONTENT_DIR);
    }
    void TearDown() override {
        frames_.reset();
        renderer_.reset();
        TTF_Quit();
    }

    // The picture alone, kDrawn square, on a see-through ground.
    void Draw(const std::string& sprite) {
        SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_NONE);
        SDL_RenderClear(renderer_.get());
        SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
        frames_->Draw(testing::PictureDrawList(sprite, kDrawn), kDrawn);
        SDL_RenderPresent(renderer_.get());
    }
    Uint8 Alpha(int x, int y) const {
        return static_cast<const Uint8*>(surface_->pixels)[y * surface_->pitch + 4 * x + 3];
    }

    // The longest run of opaque pixels down the picture's left or right side: a straight cut
    // along its box.
    int LongestSideCut(const std::string& sprite) {
        Draw(sprite);
        int longest = 0;
        for (int x : {0, kDrawn - 1})
            for (int y = 0, run = 0; y < kDrawn; ++y)
                longest = std::max(longest, run = Alpha(x, y) > 128 ? run + 1 : 0);
        return longest;
    }

    // The share of the picture's edge (its opaque pixels that touch a see-through one) too light
    // to stand out from snow: less than 0.3 darker (1 less the luminance) than white.
    double FaintEdge(const std::string& sprite) {
        Draw(sprite);
        const auto* pixels = static_cast<const Uint8*>(surface_->pixels);
        const auto opaque = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < kDrawn && y < kDrawn && Alpha(x, y) > 128;
        };
        int faint = 0, count = 0;
        for (int y = 0; y < kDrawn; ++y)
            for (int x = 0; x < kDrawn; ++x) {
                if (!opaque(x, y) ||
                    (opaque(x - 1, y) && opaque(x + 1, y) && opaque(x, y - 1) && opaque(x, y + 1)))
                    continue;
                const Uint8* p = pixels + y * surface_->pitch + 4 * x;
                // Blended onto see-through black: its colour is scaled by its alpha.
                faint += 1 - (0.2126 * p[0] + 0.7152 * p[1] + 0.0722 * p[2]) / p[3] < 0.3;
                ++count;
            }
        return count ? double(faint) / count : 0;
    }

    // The picture's opaque pixels within their bounding box, scaled to kCompared square.
    Mask Outline(const std::string& sprite) {
        Draw(sprite);
        const auto alpha = [&](int x, int y) { return Alpha(x, y); };
        int x0 = kDrawn, y0 = kDrawn, x1 = -1, y1 = -1;
        for (int y = 0; y < kDrawn; ++y)
            for (int x = 0; x < kDrawn; ++x)
                if (alpha(x, y) > 128) {
                    x0 = std::min(x0, x), x1 = std::max(x1, x);
                    y0 = std::min(y0, y), y1 = std::max(y1, y);
                }
        Mask mask(kCompared * kCompared, false);
        if (x1 < 0) return mask;
        for (int y = 0; y < kCompared; ++y)
            for (int x = 0; x < kCompared; ++x)
                mask[y * kCompared + x] =
                    alpha(x0 + (x1 - x0) * x / (kCompared - 1), y0 + (y1 - y0) * y / (kCompared - 1)) > 128;
        return mask;
    }

    SurfacePtr surface_;
    RendererPtr renderer_;
    std::unique_ptr<FrameRenderer> frames_;
};

double Overlap(const Mask& a, const Mask& b, bool mirrored) {
    int both = 0, either = 0;
    for (int y = 0; y < kCompared; ++y)
        for (int x = 0; x < kCompared; ++x) {
            const bool p = a[y * kCompared + x], q = b[y * kCompared + (mirrored ? kCompared - 1 - x : x)];
            both += p && q;
            either += p || q;
        }
    return either == 0 ? 1.0 : double(both) / either;
}

TEST_F(Silhouettes, OfOneGlyphTintedBoxedOrTurnedAreTheSame) {
    const Mask deer = Outline("emoji:🦌");
    for (const char* same : {"emoji:🦌 #EBB47C flip", "emoji:🦌 @0.1,0,0.9,0.8",
                             "emoji:🦌 + shape:circle @0.26,0.7,0.33,0.77"})
        EXPECT_GE(std::max(Overlap(deer, Outline(same), false), Overlap(deer, Outline(same), true)),
                  kSameShape)
            << same;
    EXPECT_LT(
        std::max(Overlap(deer, Outline("emoji:🦒"), false), Overlap(deer, Outline("emoji:🦒"), true)),
        kSameShape);
}

TEST_F(Silhouettes, NoTwoAnimalsShareOne) {
    const DataAggregator catalogue = LoadCatalogue(std::filesystem::path(WW_CONTENT_DIR) / "catalogue.json");
    std::vector<Mask> outlines;
    for (const Animal& a : catalogue.Animals) {
        outlines.push_back(Outline(a.Picture()));
        EXPECT_GT(std::count(outlines.back().begin(), outlines.back().end(), true),
                  kCompared * kCompared / 10)
            << a.Name() << " is drawn";
    }
    for (size_t i = 0; i < outlines.size(); ++i)
        for (size_t j = i + 1; j < outlines.size(); ++j) {
            const double overlap =
                std::max(Overlap(outlines[i], outlines[j], false), Overlap(outlines[i], outlines[j], true));
            EXPECT_LT(overlap, kSameShape) << catalogue.Animals[i].Name() << " and "
                                           << catalogue.Animals[j].Name() << " share a silhouette";
        }
}

// A white animal on the white ice shows by its outline: at most two fifths of the edge of each
// animal of the snowy destination (a hole in the ice, a pale belly) is as light as the snow.
TEST_F(Silhouettes, TheSnowsAnimalsStandOutFromIt) {
    EXPECT_GT(FaintEdge("shape:circle #EEF2F5"), 0.9) << "the measure sees a faint edge";
    EXPECT_LT(FaintEdge("emoji:🦌"), 0.25);
    const DataAggregator catalogue = LoadCatalogue(std::filesystem::path(WW_CONTENT_DIR) / "catalogue.json");
    int animals = 0;
    for (const Animal& a : catalogue.Animals) {
        if (a.DestinationID() != DestinationID::Antarctica) continue;
        ++animals;
        EXPECT_LE(FaintEdge(a.Picture()), 0.4) << a.Name();
    }
    EXPECT_EQ(animals, 8);
}

// An animal ends in its own outline, not in a block cut straight along its picture's side, which
// stands out as a hard edge against the scenery.
TEST_F(Silhouettes, NoAnimalIsCutStraightAlongItsSide) {
    EXPECT_GE(LongestSideCut("shape:rounded @0,0,1,0.5 + emoji:🦌"), kDrawn / 4)
        << "the measure sees a cut";
    const DataAggregator catalogue = LoadCatalogue(std::filesystem::path(WW_CONTENT_DIR) / "catalogue.json");
    for (const Animal& a : catalogue.Animals)
        EXPECT_LT(LongestSideCut(a.Picture()), kDrawn / 16) << a.Name();
}

} // namespace
} // namespace ww::desktop
