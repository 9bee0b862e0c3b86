// An animal's details page: its photograph, how often it has come, its rarity, the foods it has been
// seen eating, what it needs to appear and its description.
#include "catalogue/decoration.hpp"
#include "catalogue/food.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "scrapbook/scrapbook_parts.hpp"
#include "sound/sound_effects.hpp"
#include "view/aspect_keeper.hpp"
#include "view/button.hpp"
#include "visits/animal_controller.hpp"

#include <string>

namespace ww {

namespace {

std::string RarityLine(Rarity rarity) {
    const std::string t = RarityExtension::GetDisplayText(rarity);
    const char* opening = t == "Common"       ? "<b><color=#2C803C>"
                          : t == "Uncommon"   ? "<b><color=#D98639>"
                          : t == "Rare"       ? "<b><color=#D74038>"
                          : t == "Ultra Rare" ? "<b><color=#EA11B6>"
                                              : nullptr;
    return opening ? opening + t + "</color></b>" : std::string();
}

std::string FoodsLine(const std::vector<FoodID>& knownFoods) {
    std::string line = "<b>Foods: </b>";
    bool first = true;
    for (FoodID id : knownFoods) {
        // A food the catalogue no longer has (an old or damaged save) is left out, not fatal.
        const Food* food = Food::FindFoodByID(id);
        if (!food) continue;
        if (!first) line += ", ";
        line += food->DisplayName();
        first = false;
    }
    return line;
}

std::string RequirementLine(const Animal& animal) {
    if (!animal.RequiresCondition()) return "No Requirements";
    if (const Decoration* d = Decoration::GetDecorationByDestinationID(animal.DestinationID()))
        return "Requires the <b>" + d->Name() + "</b>";
    return "Requires the decoration";
}

std::shared_ptr<AnimalKnowledge> KnowledgeOf(AnimalID id) {
    for (const auto& record : AnimalController::AnimalKnowledges())
        if (record && record->AnimalIDEnum() == id) return record;
    return nullptr;
}

} // namespace

std::string ScrapbookController::DetailInfoText(const Animal& pAnimal,
                                                const std::vector<FoodID>& knownFoods) {
    return RarityLine(pAnimal.Rarity()) + "\n" + FoodsLine(knownFoods) + "\n" + RequirementLine(pAnimal);
}

void ScrapbookController::UpdateAnimalDetails(const Animal& pAnimal) {
    if (!state_.Details || !state_.DetailPhotoExample) return;
    if (state_.Gallery) state_.Gallery->Hide();
    state_.Details->Show();
    SoundEffects::PlaySFX("BOP");

    view::Object& pictureArea = SectionPart(*state_.Details, "PictureArea");
    pictureArea.RemoveChildren();
    if (view::Object* photo = CopyPhotograph(ToString(pAnimal.ID()), pictureArea)) {
        photo->Remove<view::Button>();
        photo->SetOffsetMin(state_.DetailPhotoExample->offsetMin());
        photo->SetOffsetMax(state_.DetailPhotoExample->offsetMax());
        photo->SetAnchorMin(state_.DetailPhotoExample->anchorMin());
        photo->SetAnchorMax(state_.DetailPhotoExample->anchorMax());
        photo->SetPivot(state_.DetailPhotoExample->pivot());
        photo->GetOrAdd<view::AspectKeeper>().mode = view::AspectKeeper::Mode::FitInParent;
    }

    state_.DetailDescription->text = pAnimal.Description();
    // Only met animals' photographs open this page, so the record is there; a save edited since
    // shows the animal as never seen rather than failing.
    const auto knowledge = KnowledgeOf(pAnimal.ID());
    const int32_t times = knowledge ? knowledge->TimesEncountered : 0;
    state_.DetailAppearances->text = "Appeared " + std::to_string(times) + (times == 1 ? " Time" : " Times");
    state_.DetailInfo->text =
        DetailInfoText(pAnimal, knowledge ? knowledge->KnownFoodIDEnums() : std::vector<FoodID>{});
}

} // namespace ww
