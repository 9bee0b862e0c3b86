// The window draws with OpenGL only when a GPU is behind it.
#include "platform/desktop/renderer_choice.hpp"

#include <fstream>
#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

// The match ignores case, as "LLVMPIPE" shows. "LLVM" alone does not decide it: the Radeon's name
// holds it too, and that is a GPU.
TEST(RendererChoice, MesasRasterisersOnTheCpuAreToldFromGpus) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    };
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"Gallium 0.4 on softpipe", true},
        {"Software Rasterizer", true},
        {"Mesa DRI swrast", true},
        {"LLVMPIPE (LLVM 11.0.1, 128 bits)", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-9-amd64)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false}, // no OpenGL at all: SDL's own renderer already
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSoftwareRasteriser(c.glRenderer), c.cpu) << c.glRenderer;
}

TEST(RendererChoice, AGpuIsARenderOrCardNodeOfTheDriFolder) {
    // The folder has a fixed name, so one left by a broken-off run is removed first.
    const auto dri = std::filesystem::temp_directory_path() / "wildwend-test-dri";
    std::filesystem::remove_all(dri);
    EXPECT_FALSE(GpuDevicePresent(dri)) << "no folder at all";
    // The by-path folder makes sure that an entry of another name is not taken for a device.
    std::filesystem::create_directories(dri / "by-path");
    EXPECT_FALSE(GpuDevicePresent(dri)) << "a folder without nodes";
    // A plain file is enough, since the node is known by its name.
    std::ofstream(dri / "renderD128").put('x');
    EXPECT_TRUE(GpuDevicePresent(dri));
    // With the render node gone, card0 has to count by itself.
    std::filesystem::remove(dri / "renderD128");
    std::ofstream(dri / "card0").put('x');
    EXPECT_TRUE(GpuDevicePresent(dri));
    std::filesystem::remove_all(dri);
}

} // namespace
} // namespace ww::desktop
