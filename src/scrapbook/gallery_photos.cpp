// The gallery: one section per unlocked destination with a photograph for every animal met there
// and a placeholder for the others, and a gold star once all of them have been met.
#include "catalogue/destination.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/collection_update.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "scrapbook/scrapbook_parts.hpp"
#include "view/aspect_keeper.hpp"
#include "view/button.hpp"
#include "view/engine.hpp"
#include "visits/destination_controller.hpp"

#include <algorithm>

namespace ww {

namespace {

bool IsUnlocked(const std::string& destinationName) {
    const auto& unlocked = SaveDataController::state_.SaveData->UnlockedDestinationIDs;
    return unlocked && std::find(unlocked->begin(), unlocked->end(), destinationName) != unlocked->end();
}

void FillSection(view::Object& section, DestinationID destination, const std::vector<AnimalID>& known) {
    view::Object& content = SectionPart(section, "Scroll View/Viewport/Content");
    const std::vector<const Animal*> animals = Animal::GetAnimalsByDestinationID(destination);
    for (size_t i = 0; i < animals.size(); ++i) {
        if (i >= ScrapbookController::state_.PhotographMins.size()) {
            // The catalogue keeps 8 animals a destination; a ninth has no slot to go in.
            view::DebugLog("scrapbook: " + ToString(destination) +
                           " has more animals than photograph slots; " + ToString(animals[i]->ID()) +
                           " and after are left out");
            break;
        }
        const AnimalID id = animals[i]->ID();
        const bool met = std::find(known.begin(), known.end(), id) != known.end();
        view::Object* photo = CopyPhotograph(met ? ToString(id) : "DEFAULT", content);
        if (!photo) continue;
        if (met) {
            const Animal* animal = animals[i];
            photo->GetOrAdd<view::Button>().AddListener(
                [animal] { ScrapbookController::UpdateAnimalDetails(*animal); });
        }
        photo->GetOrAdd<view::AspectKeeper>().mode = view::AspectKeeper::Mode::WidthControlsHeight;
        photo->SetOffsetMin(ScrapbookController::state_.PhotographMins[i]);
        photo->SetOffsetMax(ScrapbookController::state_.PhotographMaxs[i]);
        const view::Object& example = *ScrapbookController::state_.GalleryPhotoExample;
        photo->SetAnchorMin(example.anchorMin());
        photo->SetAnchorMax(example.anchorMax());
        photo->SetPivot(example.pivot());
    }
}

// Distinct animals: a save holding two records of one animal has still met only one.
int MetAt(const std::string& destinationName, std::vector<AnimalID> known) {
    std::sort(known.begin(), known.end());
    known.erase(std::unique(known.begin(), known.end()), known.end());
    return int(std::count_if(known.begin(), known.end(), [&](AnimalID id) {
        const Animal* animal = Animal::GetAnimalByID(id);
        return animal && ToString(animal->DestinationID()) == destinationName;
    }));
}

} // namespace

view::Object* CopyPhotograph(std::string_view part, view::Object& holder) {
    const view::Object* photoTemplate =
        FirstTemplateContaining(ScrapbookController::state_.PhotographTemplates, part);
    if (!photoTemplate) {
        view::DebugLog("scrapbook: no photograph template names " + std::string(part));
        return nullptr;
    }
    return &photoTemplate->CopyUnder(holder);
}

void ScrapbookController::UpdateGalleryPhotos() {
    // Before start-up there is no gallery to draw. The pages need not be shown to be filled: every
    // look-up below them includes hidden objects.
    if (!state_.Gallery || !state_.GalleryPhotoExample) return;

    state_.AvailableGallerySections.clear();
    for (view::Object* section : state_.GallerySections) {
        section->Show();
        SectionPart(*section, "Scroll View/Viewport/Content").RemoveChildren();
        if (IsUnlocked(section->Name())) {
            if (std::find(state_.AvailableGallerySections.begin(), state_.AvailableGallerySections.end(),
                          section) == state_.AvailableGallerySections.end())
                state_.AvailableGallerySections.push_back(section);
        } else {
            section->Hide();
        }
    }

    const std::vector<AnimalID> known = KnownAnimals();
    for (view::Object* section : state_.AvailableGallerySections) {
        const DestinationID destination = ConvertToID<DestinationID>(std::string_view(section->Name()));
        if (destination == DestinationID::Null) continue;
        FillSection(*section, destination, known);
    }

    const std::string here = ToString(DestinationController::CurrentDestinationID());
    for (view::Object* section : state_.AvailableGallerySections) {
        for (const char* side : {"Left", "Right"}) {
            view::Button& button = SectionPart(*section, side).GetOrAdd<view::Button>();
            button.RemoveAllListeners();
            const bool isLeft = side[0] == 'L';
            button.AddListener([section, isLeft] { SwitchGallerySection(section, isLeft); });
        }
        view::Object* star =
            state_.CompletionStars.count(section->Name()) ? state_.CompletionStars[section->Name()] : nullptr;
        // Exactly one of the two stars, so that a section emptied by a save reset shows its
        // empty star again.
        const bool complete = MetAt(section->Name(), known) == kSectionSlots;
        if (star) star->SetShown(complete);
        SectionPart(*section, "Completion-Star-Empty").SetShown(!complete);
        section->SetShown(section->Name() == here);
    }
}

} // namespace ww
