// The scrapbook: the gallery (one section of eight photographs per unlocked destination, a gold
// star for a destination whose animals have all been met), an animal's details page, the
// collections page, and moving back through the pages. Nothing of it is saved: it is a view of the
// player's knowledge of animals and the unlocked destinations.
#pragma once

#include "catalogue/animal.hpp"
#include "catalogue/collection.hpp"
#include "ui/ui_templates.hpp"
#include "view/geometry.hpp"
#include "view/object.hpp"
#include "view/text.hpp"
#include "view/view_contract.hpp"

#include <map>
#include <string>
#include <vector>

namespace ww {

namespace view {
class Registry;
}

// Everything ScrapbookController holds, with its value before start-up; its Reset() assigns a fresh one.
struct ScrapbookControllerState {
    // The catalogue's photograph list; a photograph is the first whose name contains an animal's
    // or destination's identifier name.
    UITemplates PhotographTemplates;
    // Every object tagged "Gallery-Section", each named after a destination, in scene order.
    std::vector<view::Handle<view::Object>> GallerySections;
    // The sections of unlocked destinations, in GallerySections order; rebuilt by every refresh.
    std::vector<view::Handle<view::Object>> AvailableGallerySections;
    // The offsets of photograph slot 0..7: two columns, four rows.
    std::vector<view::Vector2> PhotographMins;
    std::vector<view::Vector2> PhotographMaxs;
    view::Handle<view::Object> GalleryPhotoExample;
    view::Handle<view::Object> DetailPhotoExample;
    // Each section's gold star, by section name.
    std::map<std::string, view::Handle<view::Object>> CompletionStars;
    view::Handle<view::Object> Scrapbook;
    view::Handle<view::Object> Collections;
    view::Handle<view::Object> Gallery;
    view::Handle<view::Object> Details;
    view::Handle<view::Object> ScrapbookMenu;
    view::Handle<view::Text> DetailAppearances;
    view::Handle<view::Text> DetailInfo;
    view::Handle<view::Text> DetailDescription;
    std::vector<view::Handle<view::Object>> Stickers;
};

class ScrapbookController {
public:
    using State = ScrapbookControllerState;
    static inline State state_;
    // A section holds this many photographs, and a gold star needs exactly this many animals met.
    static constexpr int kSectionSlots = 8;

    // The pages, the photographs' places, and each gallery section with its parts.
    static view::ViewContract Contract();

    // Start-up: finds the pages, lays them out from the safe area, builds the collections page and
    // the gallery, and hides the scrapbook.
    static void InitScrapbook();
    // Rebuilds every section's photographs, its buttons and gold star, and shows the current
    // destination's section. Does nothing before start-up.
    static void UpdateGalleryPhotos();
    // Opens the details page for a met animal (only its photograph's tap calls it).
    static void UpdateAnimalDetails(const Animal& pAnimal);
    // The three lines of the details page's info text.
    static std::string DetailInfoText(const Animal& pAnimal, const std::vector<FoodID>& knownFoods);

    // The collections page: one tile per collection, made once at start-up, and their photographs,
    // counts and reward texts redrawn from the saved game.
    static void InitCollections();
    // The pages, sections, slots and menu from the safe area and screen (start-up, and again for
    // a new screen size, followed by the refreshes that place the photographs).
    static void LayOutScrapbook();
    // A new screen size: the layout above, then the collections' tiles and every photograph again.
    static void LayOutScrapbookAgain();
    static void UpdateCollections();
    static std::string RewardText(const Collection& collection, bool isCompleted);

    // One step back: menu -> closed, details -> gallery, gallery or collections -> menu.
    static void BackOutScrapbook();
    static bool IsScrapbookOpen();
    static bool IsScrapbookMenuOpen();
    static bool IsScrapbookGalleryOpen();
    static bool IsScrapbookCollectionsOpen();
    static bool IsScrapbookDetailsOpen();
    // Swipes: flip the gallery's shown section unless the scrapbook is closed or on a details page.
    static void FlipScrapbookLeft();
    static void FlipScrapbookRight();
    // From `pGO` (or the section shown) to the previous or next available section, wrapping round.
    static void SwitchGallerySection(view::Object* pGO, bool isLeft);
    static void SwitchGallerySection(bool isLeft);

    static void Reset();
};

} // namespace ww
