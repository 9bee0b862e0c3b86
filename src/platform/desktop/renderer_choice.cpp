/*
 * Picks the SDL renderer for a window by ruling out OpenGL that would run on the CPU.
 * CreateFittingRenderer looks for a GPU device node, then creates an accelerated renderer and
 * checks its GL_RENDERER string. It falls back to SDL's software renderer when either test fails
 * or creation gives nothing. A non-empty SDL_RENDER_DRIVER skips both tests.
 */
#include "platform/desktop/renderer_choice.hpp"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>

namespace ww::desktop {

namespace {
constexpr unsigned kGlRenderer = 0x1F01; // GL_RENDERER, without pulling in the GL headers
}

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    std::string lower(glRenderer);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return char(std::tolower(c)); });
    // Substrings of the lowercased name are enough: "LLVMpipe (256 bits)" matches "llvmpipe".
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer", "lavapipe"})
        if (lower.find(cpu) != std::string::npos) return true;
    return false;
}

bool GpuDevicePresent(const std::filesystem::path& dri) {
    std::error_code error;
    // A directory that cannot be opened sets error and yields an empty range, so the answer is
    // false, not an exception.
    for (const auto& entry : std::filesystem::directory_iterator(dri, error)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with("renderD") || name.starts_with("card")) return true;
    }
    return false;
}

std::string OpenGlRendererName(SDL_Renderer* renderer) {
    SDL_RendererInfo info{};
    // Comparing six characters also accepts SDL's "opengles" and "opengles2" drivers.
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name || std::strncmp(info.name, "opengl", 6) != 0)
        return "";
    using GetString = const unsigned char* (*)(unsigned);
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    if (!getString) return "";
    const unsigned char* name = getString(kGlRenderer);
    return name ? reinterpret_cast<const char*>(name) : "";
}

SDL_Renderer* CreateFittingRenderer(SDL_Window* window, std::string* why) {
    const char* chosen = std::getenv("SDL_RENDER_DRIVER");
    const bool free = !(chosen && *chosen);
    SDL_Renderer* renderer = nullptr;
    if (free && !GpuDevicePresent()) {
        if (why) *why = "no GPU here: drawing with SDL's software renderer";
    } else {
        renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    }
    if (renderer && free) {
        const std::string gl = OpenGlRendererName(renderer);
        if (IsSoftwareRasteriser(gl)) {
            // SDL allows one renderer per window, so this one must go before the software one is
            // created.
            SDL_DestroyRenderer(renderer);
            renderer = nullptr;
            if (why) *why = "OpenGL runs on the CPU here (" + gl + "): drawing with SDL's software renderer";
        }
    }
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    return renderer;
}

} // namespace ww::desktop
