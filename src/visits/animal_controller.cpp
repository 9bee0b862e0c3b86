/*
 * Decides whether the food lying out has brought a visitor, draws that visitor, and updates the
 * knowledge records, the wallet and the picture on screen. CheckAnimalStatus drives it: it
 * measures the food's age and, inside the visit window, has a visitor drawn from the pool,
 * recorded and announced. The current visitor must be set in the shared state before CheckIfNew
 * runs, because that method reads it from there. The picture handles are kept in the same state
 * and are collected on demand when no scene set-up has done so.
 */
#include "visits/animal_controller.hpp"

#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "save/wrapping_sum.hpp"
#include "view/engine.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"
#include "visits/incense_controller.hpp"
#include "visits/visit_recorded.hpp"
#include "visits/visit_window_watch.hpp"

#include <algorithm>
#include <string>
#include <string_view>

namespace ww {

namespace {

constexpr int kNewAnimalPay = 200;

// Entries in the pool per animal: a common animal comes four times as often as an ultra-rare one.
int RarityWeight(Rarity rarity) {
    switch (rarity) {
    case Rarity::Common:
        return 4;
    case Rarity::Uncommon:
        return 3;
    case Rarity::Rare:
        return 2;
    case Rarity::UltraRare:
        return 1;
    // A weight of 0 puts no copies in the pool, so an animal of another rarity cannot come up in
    // the weighted draw.
    default:
        return 0;
    }
}

// Sea animals stand higher on the screen than land animals.
float HeightFactor(const std::string& name) {
    // Matched against the picture object's exact name; a name not listed gets the land height, a
    // tenth of the screen.
    if (name == "Narwhal" || name == "KillerWhale") return 0.338f;
    if (name == "Dolphin" || name == "TigerShark" || name == "BlueWhale") return 0.462f;
    return 0.1f;
}

std::shared_ptr<AnimalKnowledge> KnowledgeOf(AnimalID id) {
    // Null records are skipped, and the first match wins. A null result means the animal has not
    // been met.
    for (const auto& record : AnimalController::AnimalKnowledges())
        if (record != nullptr && record->AnimalIDEnum() == id) return record;
    return nullptr;
}

// A visit: who came, what it pays, and everything that shows it.
void RecordVisit() {
    // Drawn before the state is touched, so a failed draw leaves the previous visitor in place.
    const Animal* visitor = AnimalController::CalculateAnimal();
    if (visitor == nullptr) {
        // The catalogue should prevent this; the food stays for a later check.
        view::DebugLog("AnimalController: no animal at " +
                       ToString(DestinationController::CurrentDestinationID()) + " can come for " +
                       ToString(FoodController::state_.CurrentFood->FoodID()) + "; the food stays");
        return;
    }
    AnimalController::state_.CurrentAnimal = visitor;
    // Read before CheckIfNew, which may pay for a new animal, so that those coins count in the
    // total announced for the visit.
    const int64_t walletBefore = SaveDataController::Wallet();
    const bool isNew = AnimalController::CheckIfNew();
    // A new animal is left out because CheckIfNew has just created its record.
    if (!isNew) AnimalController::IncrementKnowledge(visitor->ID());
    VisitAnnouncer::Announce({*visitor, isNew, walletBefore});
}

} // namespace

List<std::shared_ptr<AnimalKnowledge>>& AnimalController::AnimalKnowledges() {
    return SavedList(SaveDataController::state_.SaveData->AnimalKnowledges);
}

void AnimalController::CheckAnimalStatus() {
    // The visit, its pay, the jobs and collections it completes: one save of the outcome.
    const SaveDataController::OneSave once;
    const Food* food = FoodController::state_.CurrentFood;
    if (food != nullptr && FoodController::state_.CurrentFoodStatus != nullptr) {
        // Food that is not sold at the current destination is taken away with no visit and no
        // notice.
        if (!food->IsSoldAt(DestinationController::CurrentDestinationID())) {
            FoodController::RemoveFood();
        } else {
            const view::DateTime now = view::Current().services().clock->Now();
            FoodController::state_.SinceFoodPlacement =
                now - FoodController::state_.CurrentFoodStatus->PlacementTime;
            switch (PhaseOf(FoodController::state_.SinceFoodPlacement)) {
            case VisitPhase::Window:
                RecordVisit();
                break;
            case VisitPhase::Expired:
                // With no current visitor, the UpdateAnimalGOs call at the end hides the animal
                // pictures.
                state_.CurrentAnimal = nullptr;
                FoodController::RemoveFood();
                // Saved at once: found on a return from the background, it would otherwise come
                // back at the next start and say "Oh no!" again.
                SaveDataController::Save();
                NotificationController::SendNotification(
                    "Oh no!", "You waited too long, and the animal went away... Maybe next time!", "Okay...");
                break;
            case VisitPhase::Waiting:
                break;
            }
        }
    }
    // These last steps run on every check, also when no food lies out or it is still waiting.
    VisitWindowWatch::Judged();
    FoodController::UpdateFoodGOs();
    UpdateAnimalGOs();
}

std::vector<const Animal*> AnimalController::VisitorPool() {
    std::vector<const Animal*> pool;
    if (FoodController::state_.CurrentFood == nullptr) return pool;
    const FoodID food = FoodController::state_.CurrentFood->FoodID();

    std::vector<const Animal*> candidates;
    const auto& decoration = DestinationController::state_.DecorationStatus;
    // Without a decoration record nothing counts as missing, so animals that require the condition
    // stay in the pool.
    const bool decorationMissing = decoration != nullptr && !decoration->IsPlaced;
    for (const Animal* animal :
         Animal::GetAnimalsByDestinationID(DestinationController::CurrentDestinationID())) {
        const auto& foods = animal->Foods();
        if (std::find(foods.begin(), foods.end(), food) == foods.end()) continue;
        if (decorationMissing && animal->RequiresCondition()) continue;
        candidates.push_back(animal);
    }

    // From one common, one uncommon and one rare animal, just the rare one remains. Without the
    // rare one the second pass takes the uncommon one, and with only common animals the weighted
    // draw below decides.
    if (IncenseController::HasIncense(IncenseType::Exotic)) {
        // Rarer animals only, unweighted.
        for (const Animal* a : candidates)
            if (a->Rarity() == Rarity::Rare || a->Rarity() == Rarity::UltraRare) pool.push_back(a);
        if (pool.empty())
            for (const Animal* a : candidates)
                if (a->Rarity() != Rarity::Common) pool.push_back(a);
        // A food only common animals eat: the incense cannot make the visit fail.
        if (!pool.empty()) return pool;
    }
    // One common and one ultra-rare animal make five entries, four of them the common one, so
    // their chances are 4/5 and 1/5.
    for (const Animal* a : candidates)
        pool.insert(pool.end(), RarityWeight(a->Rarity()), a);
    return pool;
}

bool AnimalController::CanAnimalCome() {
    return FoodController::state_.CurrentFood != nullptr && !VisitorPool().empty();
}

const Animal* AnimalController::CalculateAnimal() {
    const std::vector<const Animal*> pool = VisitorPool();
    if (pool.empty()) return nullptr;

    // Sweet incense replaces the random draw with a fixed choice. It works on the pool that exotic
    // incense may already have narrowed, and repeats from the weighting do not matter because
    // copies share one count.
    if (IncenseController::HasIncense(IncenseType::Sweet) && pool.size() > 1) {
        // The first never-met animal, else the one met least often (earliest on a tie).
        std::vector<std::pair<const Animal*, int32_t>> met;
        for (const Animal* a : pool) {
            auto record = KnowledgeOf(a->ID());
            // Returning here means the sort below is reached only when every animal in the pool
            // has a record.
            if (record == nullptr) return a;
            met.emplace_back(a, record->TimesEncountered);
        }
        // A stable sort keeps pool order among equal counts: with 3, 1 and 1 encounters, the
        // second animal is chosen.
        std::stable_sort(met.begin(), met.end(),
                         [](const auto& x, const auto& y) { return x.second < y.second; });
        return met.front().first;
    }

    // The result is used directly as an index, so it must lie from 0 to one below the pool size.
    // The empty pool has already returned.
    const int i = view::Current().services().random->Range(static_cast<int>(pool.size()));
    return pool[static_cast<size_t>(i)];
}

bool AnimalController::CheckIfNew() {
    // Cleared first, so a call without a current visitor reports false and changes no record.
    state_.IsNew = false;
    if (state_.CurrentAnimal == nullptr) return state_.IsNew;
    const FoodID food = FoodController::state_.CurrentFood != nullptr
                            ? FoodController::state_.CurrentFood->FoodID()
                            : FoodID::Null;
    state_.IsNew = true;
    for (const auto& record : AnimalKnowledges()) {
        if (record == nullptr || record->AnimalIDEnum() != state_.CurrentAnimal->ID()) continue;
        state_.IsNew = false;
        // This is a local list, so a newly learned food has to be written back to the record
        // afterwards.
        std::vector<FoodID> known = record->KnownFoodIDEnums();
        if (std::find(known.begin(), known.end(), food) == known.end()) {
            known.push_back(food);
            record->KnownFoodIDEnums(known);
        }
        break;
    }
    if (state_.IsNew) {
        SaveDataController::AddToWallet(kNewAnimalPay);
        AnimalKnowledges().Add(
            std::make_shared<AnimalKnowledge>(state_.CurrentAnimal->ID(), std::vector<FoodID>{food}));
    }
    return state_.IsNew;
}

// Does nothing for an animal without a record.
void AnimalController::IncrementKnowledge(AnimalID animalID) {
    if (auto record = KnowledgeOf(animalID))
        record->TimesEncountered = WrappingSum(record->TimesEncountered, 1);
}

void AnimalController::PayForVisit(const VisitRecorded& visit) {
    SaveDataController::AddToWallet(kVisitPay);
    const std::string& name = visit.visitor.Name();
    // Only capital vowels match: "Owl" is announced with "An", "Dolphin" with "A". The empty test
    // must come first because name[0] is read next.
    const bool vowel = !name.empty() && std::string_view("AEIOU").find(name[0]) != std::string_view::npos;
    // The amount is the change in the wallet since before the visit, not just the pay above. A new
    // animal's 200 and the visit's 200 read as +400 if nothing else has changed the wallet.
    view::Announce(std::string(vowel ? "An " : "A ") + name + " visited! +" +
                   std::to_string(int64_t(SaveDataController::Wallet()) - visit.walletBefore) + " coins");
}

void AnimalController::CollectAnimalGOs() {
    state_.AnimalGOs = PicturesUnder("Level-Animals");
    state_.animalGOsBuilt_ = true;
}

void AnimalController::InitAnimals() {
    state_.IsNew = false;
    // The pictures must be collected before they are laid out, since both following steps walk
    // this list.
    CollectAnimalGOs();
    LayOutAnimals();
    UpdateAnimalGOs();
}

void AnimalController::LayOutAnimals() {
    // Pictures are authored for a 750-pixel-wide screen; each is centred, S wide.
    const view::Screen& screen = view::Current().screen();
    const float W = screen.safeArea.width, H = screen.safeArea.height;
    const float screenH = static_cast<float>(screen.height);
    for (view::Object* picture : state_.AnimalGOs) {
        if (picture == nullptr) continue;
        // A picture 300 wide on a safe area 1500 wide gives S = 600, so it spans 450 to 1050. Both
        // offsets below get the same y, so they add no height of their own.
        const float S = picture->rect().width / 750.0f * W;
        const float y = S + HeightFactor(picture->Name()) * screenH - H;
        picture->SetOffsetMin({W / 2 - S / 2, y});
        picture->SetOffsetMax({W / 2 + S / 2, y});
    }
}

void AnimalController::UpdateAnimalGOs() {
    // Covers a call made before InitAnimals or after Reset, so the list is gathered here on first
    // use.
    if (!state_.animalGOsBuilt_) {
        CollectAnimalGOs();
        std::erase_if(state_.AnimalGOs,
                      [](view::Object* o) { return o == nullptr || o->Name() == "New-Animal"; });
    }
    // Pictures are matched by name, so each must be named exactly as ToString writes the animal's
    // identifier.
    const std::string shown =
        state_.CurrentAnimal != nullptr ? ToString(state_.CurrentAnimal->ID()) : std::string();
    // A picture of a scene since unloaded is gone.
    for (view::Object* picture : state_.AnimalGOs) {
        if (picture == nullptr) continue;
        picture->SetShown(state_.CurrentAnimal != nullptr && picture->Name() == shown);
    }
}

void AnimalController::Reset() {
    // This also clears the built flag, so the next UpdateAnimalGOs collects the pictures again.
    state_ = {};
}

} // namespace ww
