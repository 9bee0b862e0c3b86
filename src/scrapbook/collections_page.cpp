// The scrapbook's collections page: a tile per collection with the photographs of its animals
// (placeholders for those not yet met), how many have been met, and its reward, greyed once paid.
#include "catalogue/destination.hpp"
#include "scrapbook/collection_update.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "scrapbook/scrapbook_parts.hpp"
#include "startup/start_up.hpp"
#include "ui/scene_lookup.hpp"
#include "view/button.hpp"
#include "view/drawn_size.hpp"
#include "view/engine.hpp"
#include "view/text.hpp"

#include <algorithm>
#include <string>

namespace ww {

namespace {

constexpr const char* kTileTemplate = "ScrapbookCollectionGeneric";

// Tiles and photographs are laid out from the screen's width.
float ScreenWidth() {
    return float(view::Current().screen().width);
}

// Throws when the template is missing, since no tile can be built without it. InitCollections asks
// for it only after finding that there are collections, so an empty catalogue does not end here.
const view::Object& TileTemplate() {
    for (const auto& structure : StartUp::state_.StructureTemplates)
        if (structure && structure->Name() == kTileTemplate) return *structure;
    throw MissingObjectError(std::string(kScrapbookWho) + ": the catalogue has no structure template \"" +
                             kTileTemplate + "\"");
}

// Follows state_.Collections unchecked, so the page must exist before this is called.
view::Object& TileContent() {
    return SectionPart(*ScrapbookController::state_.Collections, "Scroll View/Viewport/Content");
}

void SetText(const view::Object& tile, std::string_view path, std::string text) {
    if (auto* label = SectionPart(tile, path).Get<view::Text>()) label->text = std::move(text);
}

// One photograph of the strip: the animal's own once met, else its destination's placeholder.
void AddStripPhoto(view::Object& holder, AnimalID id, bool met, size_t i) {
    // The name of the photograph to copy: the animal's ID once met, otherwise its destination's
    // ID.
    std::string part = ToString(id);
    if (!met) {
        const Animal* animal = Animal::GetAnimalByID(id);
        if (!animal) {
            view::DebugLog("collections page: " + part + " is not in the catalogue");
            return;
        }
        part = ToString(animal->DestinationID());
    }
    view::Object* photo = CopyPhotograph(part, holder);
    // A photograph that cannot be copied leaves its slot empty; the others keep their places,
    // because each is positioned by its index.
    if (!photo) return;
    if (met) photo->Remove<view::Button>();
    // On a screen 1080 wide a step is 480, so the photograph at index 2 spans 960 to 1440.
    // InitCollections sizes the strip with the same 2.25, and the two must change together.
    const float step = ScreenWidth() / 2.25f;
    photo->SetOffsetMin({float(i) * step, 0});
    photo->SetOffsetMax({float(i + 1) * step, 0});
}

} // namespace

// Builds the tiles that UpdateCollections later fills, so it has to run first. It copies a tile
// for each collection without clearing the content, so a second call would add a second set.
void ScrapbookController::InitCollections() {
    const float S = ScreenWidth();
    const float headerHeight = SectionPart(*state_.Collections, "Header").rect().height;
    SectionPart(*state_.Collections, "Scroll View").SetOffsetMax({0, -headerHeight});
    view::Object& content = TileContent();
    const auto& collections = Collection::CollectionsList;
    // Each tile takes the screen's width divided by 1.3: at a width of 1300 that is 1000, so three
    // collections put the content's lower edge at -3000 and the tiles' tops at 0, -1000 and -2000.
    content.SetOffsetMin({0, -float(collections.size()) * S / 1.3f});
    if (collections.empty()) return;

    const view::Object& tileTemplate = TileTemplate();
    for (size_t i = 0; i < collections.size(); ++i) {
        const Collection& collection = collections[i];
        view::Object& tile = tileTemplate.CopyUnder(content);
        // UpdateCollections finds the tile again by this name.
        tile.SetName(collection.Name());
        tile.SetOffsetMax({0, -float(i) * S / 1.3f});
        view::TakeDrawnSize(tile); // its header is measured as drawn
        SetText(tile, "Header/Title", collection.Name());
        // The strip is as wide as its photographs together: five animals on a screen 1080 wide
        // give 2400.
        SectionPart(tile, "Photo Area/Viewport/Content")
            .SetOffsetMax({float(collection.AnimalIDs().size()) * S / 2.25f, 0});
        SectionPart(tile, "Photo Area").SetOffsetMax({0, -SectionPart(tile, "Header").rect().height});
    }
}

// Can be called repeatedly: the tiles stay, while their photographs, count and reward line are
// made afresh from the saved game.
void ScrapbookController::UpdateCollections() {
    // Before start-up there is no page to draw.
    if (!state_.Collections) return;
    const std::vector<AnimalID> known = KnownAnimals();
    const view::Object& content = TileContent();

    for (const Collection& collection : Collection::CollectionsList) {
        view::Object* tile = nullptr;
        for (const auto& child : content.Children())
            if (child->Name().find(collection.Name()) != std::string::npos) {
                tile = child.get();
                break;
            }
        if (!tile) {
            view::DebugLog("collections page: no tile for " + collection.Name());
            continue;
        }
        view::Object& holder = SectionPart(*tile, "Photo Area/Viewport/Content");
        // Without this, each redraw would lay new photographs over the old ones.
        holder.RemoveChildren();
        const auto& animals = collection.AnimalIDs();
        int met = 0;
        for (size_t i = 0; i < animals.size(); ++i) {
            const bool isMet = std::find(known.begin(), known.end(), animals[i]) != known.end();
            // Counted over the collection's own list, so the number met cannot exceed the total.
            // An animal missing from the catalogue gets no placeholder but still counts in the
            // total.
            if (isMet) ++met;
            AddStripPhoto(holder, animals[i], isMet, i);
        }
        SetText(*tile, "Header/Text", std::to_string(met) + "/" + std::to_string(animals.size()));
        // This lookup adds a record when the collection has none, so drawing the page can change
        // the saved game in memory; nothing is saved here.
        const bool paid = CollectionStatus::GetCollectionStatus(collection.ID())->IsCompleted;
        SetText(*tile, "Reward/RewardText", RewardText(collection, paid));
    }
}

// An unpaid reward of 500 coins reads "Reward: 500 Coins" in bold, and a paid one has the same
// words in grey.
std::string ScrapbookController::RewardText(const Collection& collection, bool isCompleted) {
    std::string reward;
    switch (collection.CollectionRewardType()) {
    case CollectionRewardType::Area: {
        const Destination* destination = Destination::FindDestinationByID(collection.DestinationID());
        // A destination the catalogue does not have is shown by its ID instead.
        reward = destination ? destination->DisplayName() : ToString(collection.DestinationID());
        break;
    }
    case CollectionRewardType::Incense:
        reward = ToString(collection.IncenseType()) + " Incense";
        break;
    case CollectionRewardType::Coins:
        reward = std::to_string(collection.Coins()) + " Coins";
        break;
    default:
        reward = "Unknown";
        break;
    }
    return std::string(isCompleted ? "<color=#969696>" : "<b>") + "Reward: " + reward +
           (isCompleted ? "</color>" : "</b>");
}

} // namespace ww
