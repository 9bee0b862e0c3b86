// The scrapbook: the photograph templates every photograph is copied from, the back navigation,
// and the least of the gallery and collections that start-up and the visit check call (their
// contents are a later piece).
#pragma once

#include "shell/ui_templates.hpp"
#include "view/object.hpp"

namespace ww {

class ScrapbookController {
public:
    // The catalogue's photograph list; a photograph is the first whose name contains an animal's
    // or destination's identifier name.
    static inline UITemplates PhotographTemplates;

    static inline view::Object* Scrapbook = nullptr;     // "Scrapbook"
    static inline view::Object* Collections = nullptr;   // "Scrapbook-Safe-Space/Collections"
    static inline view::Object* Gallery = nullptr;       // "Scrapbook-Safe-Space/Gallery"
    static inline view::Object* Details = nullptr;       // "Scrapbook-Safe-Space/Animal-Details"
    static inline view::Object* ScrapbookMenu = nullptr; // "Scrapbook-Safe-Space/Scrapbook-Menu"

    static void InitScrapbook();
    static void UpdateGalleryPhotos();
    static void UpdateCollections();
    // One step back: menu -> closed, details -> gallery, gallery or collections -> menu.
    static void BackOutScrapbook();
    static bool IsScrapbookOpen();
    static void Reset();
};

} // namespace ww
