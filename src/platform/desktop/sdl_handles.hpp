/*
 * Gives SDL textures, surfaces, fonts, renderers and windows unique_ptr owners that share one
 * deleter.
 */
#pragma once

// Owning handles for SDL objects, freed by their own SDL functions.

#include <SDL.h>
#include <SDL_ttf.h>
#include <memory>

namespace ww::desktop {

// The pointer's type selects the overload. SDL_DestroyRenderer also frees the renderer's textures,
// so TexturePtr handles must be released before their RendererPtr.
struct SdlFree {
    void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
    void operator()(TTF_Font* f) const { TTF_CloseFont(f); }
    void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
};

using TexturePtr = std::unique_ptr<SDL_Texture, SdlFree>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlFree>;
using FontPtr = std::unique_ptr<TTF_Font, SdlFree>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlFree>;
using WindowPtr = std::unique_ptr<SDL_Window, SdlFree>;

} // namespace ww::desktop
