// Which SDL renderer draws the window: an OpenGL one only when a GPU is behind it. Mesa's software
// OpenGL (llvmpipe, softpipe, swrast) costs about ten times the CPU and four times the memory of
// SDL's own software renderer for the same picture.
#pragma once

#include <SDL.h>
#include <filesystem>
#include <string>
#include <string_view>

namespace ww::desktop {

// Whether an OpenGL renderer string (GL_RENDERER) names a rasteriser running on the CPU.
bool IsSoftwareRasteriser(std::string_view glRenderer);

// Whether the machine shows a GPU to draw with: a render or card node under `dri`. Without one,
// OpenGL could only run on the CPU, and trying it would load Mesa's rasteriser for nothing.
bool GpuDevicePresent(const std::filesystem::path& dri = "/dev/dri");

// The GL_RENDERER string of the renderer's current OpenGL context; "" when it draws without one.
std::string OpenGlRendererName(SDL_Renderer* renderer);

// An accelerated renderer if the machine has a GPU, else SDL's software one; nullptr if neither.
// SDL_RENDER_DRIVER in the environment chooses instead. `why` tells what was chosen and why.
SDL_Renderer* CreateFittingRenderer(SDL_Window* window, std::string* why);

} // namespace ww::desktop
