#include "scrapbook/scrapbook_controller.hpp"

#include "shell/scene_lookup.hpp"
#include "view/engine.hpp"

namespace ww {

void ScrapbookController::InitScrapbook() {
    view::Engine& engine = view::Current();
    Scrapbook = FirstNamed("Scrapbook");
    Collections = engine.FindIncludingHidden("Scrapbook-Safe-Space/Collections");
    Gallery = engine.FindIncludingHidden("Scrapbook-Safe-Space/Gallery");
    Details = engine.FindIncludingHidden("Scrapbook-Safe-Space/Animal-Details");
    ScrapbookMenu = engine.FindIncludingHidden("Scrapbook-Safe-Space/Scrapbook-Menu");
    UpdateGalleryPhotos();
    UpdateCollections();
    if (Scrapbook) Scrapbook->Hide();
}

void ScrapbookController::UpdateGalleryPhotos() {}
void ScrapbookController::UpdateCollections() {}

void ScrapbookController::BackOutScrapbook() {
    if (!IsScrapbookOpen()) return;
    if (IsOpen(ScrapbookMenu)) {
        Scrapbook->Hide();
    } else if (IsOpen(Details)) {
        if (Gallery) Gallery->Show();
        Details->Hide();
    } else if (IsOpen(Gallery)) {
        Gallery->Hide();
        if (ScrapbookMenu) ScrapbookMenu->Show();
    } else if (IsOpen(Collections)) {
        Collections->Hide();
        if (ScrapbookMenu) ScrapbookMenu->Show();
    }
}

bool ScrapbookController::IsScrapbookOpen() {
    return IsOpen(Scrapbook);
}

void ScrapbookController::Reset() {
    PhotographTemplates.clear();
    Scrapbook = Collections = Gallery = Details = ScrapbookMenu = nullptr;
}

} // namespace ww
