/*
 * Checks the size SvgSize reads from the text of an SVG, first on small hand-written roots and
 * then on every picture of the content folder, where SDL_image's own rendering gives the size to
 * match.
 */
#include "platform/desktop/sdl_handles.hpp"
#include "platform/desktop/svg_size.hpp"

#include <SDL_image.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>

namespace {

using ww::desktop::SvgSize;

TEST(SvgSize, ReadsTheRootsSizeOrRefusesWhatOnlyDrawingCanMeasure) {
    struct Case {
        const char* svg;
        bool read;
        int width, height;
    };
    // Fractions round up, 40.2px to 41. A side the root does not give comes from the viewBox:
    // height 20 with a viewBox of 64 by 48 reads as 64 by 20. Percentages and em are refused.
    const Case cases[] = {
        {R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 128 128" width="128" height="128">)", true,
         128, 128},
        {R"(<?xml version="1.0"?><svg viewBox="0 0 36 24"><path stroke-width="3"/></svg>)", true, 36, 24},
        {R"(<svg width='40.2px' height = "30" viewBox="0,0,10,10">)", true, 41, 30},
        {"<svg\n  height=\"20\"\n  viewBox=\" -5 -5 64 48 \">", true, 64, 20},
        {R"(<svg stroke-width="9" viewBox="0 0 12 10">)", true, 12, 10}, // not the picture's width
        {R"(<svg width="100%" height="100%" viewBox="0 0 8 8">)", false, 0, 0},
        {R"(<svg width="2em" height="2em">)", false, 0, 0},
        {R"(<svg width="128">)", false, 0, 0},
        {R"(<svg viewBox="0 0 0 10">)", false, 0, 0},
        {R"(<svg viewBox="0 0 10">)", false, 0, 0},
        {R"(<svg width="-4" height="4">)", false, 0, 0},
        {R"(<svgx width="4" height="4">)", false, 0, 0},
        {"<svg>", false, 0, 0},
        {"", false, 0, 0},
    };
    for (const Case& c : cases) {
        int w = 0, h = 0;
        EXPECT_EQ(SvgSize(c.svg, &w, &h), c.read) << c.svg;
        // After a refusal only the return value counts, so the sizes are not compared.
        if (c.read) {
            EXPECT_EQ(std::pair(w, h), std::pair(c.width, c.height)) << c.svg;
        }
    }
}

// The size read is the size SDL_image renders the file at when asked for its own size.
TEST(SvgSize, EveryPictureOfTheContentReadsAsItRenders) {
    int pictures = 0;
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(WW_SOURCE_DIR) / "content/art")) {
        if (entry.path().extension() != ".svg") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        const std::string svg = bytes.str();
        int w = 0, h = 0;
        ASSERT_TRUE(SvgSize(svg, &w, &h)) << entry.path();
        // The stream reads straight from `svg`, which has to outlive it.
        SDL_RWops* rw = SDL_RWFromConstMem(svg.data(), int(svg.size()));
        ww::desktop::SurfacePtr natural(IMG_LoadSizedSVG_RW(rw, 0, 0));
        // The loader leaves the stream open, so it is closed here, before an ASSERT can leave the
        // function.
        SDL_RWclose(rw);
        ASSERT_TRUE(natural) << entry.path();
        EXPECT_EQ(std::pair(w, h), std::pair(natural->w, natural->h)) << entry.path();
        ++pictures;
    }
    // Keeps the test from passing on a folder where it found next to nothing.
    EXPECT_GT(pictures, 100);
}

} // namespace
