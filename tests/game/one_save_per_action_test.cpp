// Each action of the player reaches the disk as one save of its finished state: a crash can lose
// an action, never half of one (a price charged without the food placed).

#include "catalogue/food.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "save/save_data_json.hpp"
#include "settings_booted_game.hpp"
#include "shop/food_store_controller.hpp"
#include "store/promo_controller.hpp"
#include "store/purchase_controller.hpp"
#include "travel/travel_controller.hpp"
#include "tutorial/tutorial_controller.hpp"
#include "visits/animal_controller.hpp"
#include "visits/destination_controller.hpp"
#include "visits/incense_controller.hpp"

#include <functional>

namespace ww::testing {
namespace {

// Counts the writes of the save file itself.
class CountingStore : public view::MemoryFileStore {
public:
    // Counts calls to Write, whether or not the write then succeeds. Tests set it back to zero
    // just before the part they measure.
    int saves = 0;
    bool Write(const std::string& name, const std::vector<uint8_t>& bytes, std::string* error) override {
        // Writes under other names, such as the backup's, are passed on uncounted, so a save that
        // also touches the backup still counts as one.
        if (name == SaveDataController::kSaveFile) ++saves;
        return MemoryFileStore::Write(name, bytes, error);
    }
};

class OneSavePerAction : public BootedGameTest {
public:
    void SetUp() override {
        BootedGameTest::SetUp();
        // Replaced before Boot, so that the game loads from and saves to the counting store from
        // the start.
        engine.services().files = &store;
        Boot();
        // Ended here so that the tutorial takes no part in the actions measured below.
        TutorialController::StopTutorial();
        // Rich enough for anything, unsaved until an action saves.
        SaveDataController::state_.SaveData->Wallet(100000);
    }
    void Advance(view::TimeSpan by) { services.clock.Advance(by); }
    // Returns the food at a zero-based position among those sold at the Japanese Forest. The
    // counter moves only on foods sold there, because the second operand is skipped for the
    // others: which = 1 passes over the first match and returns the second.
    const Food& FoodSoldHere(int which) {
        int seen = 0;
        for (const Food& f : Food::FoodList)
            if (f.IsSoldAt(DestinationID::JapaneseForest) && seen++ == which) return f;
        throw std::runtime_error("too few foods at the Japanese Forest");
    }
    // The file holds exactly the game in memory.
    void ExpectSavedAsInMemory() {
        // Reads the file back through the real reader and compares the whole game as JSON, so a
        // field changed after the save shows up as a difference.
        const SaveData saved = nrbf::ReadSaveData(store.files.at(SaveDataController::kSaveFile));
        EXPECT_EQ(ToJson(saved), ToJson(*SaveDataController::state_.SaveData));
    }
    CountingStore store;
};

TEST_F(OneSavePerAction, EachActionIsOneSaveOfItsOutcome) {
    struct Case {
        const char* action;
        std::function<void(OneSavePerAction&)> before; // unsaved set-up
        std::function<void(OneSavePerAction&)> act;
    };
    const Case cases[] = {
        {"a food bought where another lies: charged, refunded, placed",
         [](OneSavePerAction& t) { FoodStoreController::BuyFood(t.FoodSoldHere(0)); },
         [](OneSavePerAction& t) { FoodStoreController::BuyFood(t.FoodSoldHere(1)); }},
        {"a visit that pays, learns and completes jobs",
         [](OneSavePerAction& t) {
             FoodStoreController::BuyFood(t.FoodSoldHere(0));
             // The food must have lain for a while before the check, so that there is a visit to
             // pay for.
             t.Advance(view::TimeSpan::FromHours(1));
         },
         [](OneSavePerAction&) { AnimalController::CheckAnimalStatus(); }},
        {"the decoration bought", nullptr,
         [](OneSavePerAction&) {
             FoodStoreController::BuyDecoration(
                 DestinationController::state_.DecorationStatus->DecorationIDEnum());
         }},
        {"incense bought", nullptr,
         [](OneSavePerAction&) { IncenseController::BuyIncense(IncenseType::Sweet); }},
        {"a destination bought", nullptr,
         [](OneSavePerAction&) { TravelController::BuyLocation(DestinationID::NamibianSafari); }},
        {"a coin pack delivered", nullptr,
         [](OneSavePerAction&) {
             PurchaseController::ProcessPurchase(PurchaseController::CritterCoins_5000ID);
         }},
        {"an advert's free coins", nullptr,
         [](OneSavePerAction&) {
             // Set directly in place of an offer the player accepted; the advert's return then
             // decides the reward from it.
             PromoController::state_.PromoType = PromoType::FreeCoins;
             PromoController::OnAdReturn(view::AdResult::Finished);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        if (c.before) c.before(*this);
        const int32_t walletBefore = SaveDataController::Wallet();
        // Zeroed after the set-up, whose purchases may save as well, so that only the action
        // itself is counted.
        store.saves = 0;
        c.act(*this);
        // Without this, an action that was refused but still saved would pass. It also needs the
        // sums within an action not to cancel out: for the replaced food, the refund and the new
        // price must differ.
        EXPECT_NE(SaveDataController::Wallet(), walletBefore) << "the action did something";
        EXPECT_EQ(store.saves, 1);
        ExpectSavedAsInMemory();
    }
}

TEST_F(OneSavePerAction, SavesHeldBackAreMadeOnceWhenTheOutermostActionEnds) {
    store.saves = 0;
    {
        // Holds saves back for as long as it lives. It needs a name: an unnamed temporary would be
        // destroyed at the semicolon, before the wallet changes.
        const SaveDataController::OneSave outer;
        SaveDataController::Wallet(1);
        {
            const SaveDataController::OneSave inner;
            SaveDataController::Wallet(2);
        }
        // Checked after the inner scope has closed and before the outer one does, the one moment
        // at which a save by the inner scope would show.
        EXPECT_EQ(store.saves, 0) << "the inner action ends inside the outer one";
        SaveDataController::Wallet(3);
    }
    EXPECT_EQ(store.saves, 1);
    ExpectSavedAsInMemory();

    // An action that asks for no save writes nothing; one left by an exception is not saved.
    { const SaveDataController::OneSave idle; }
    EXPECT_EQ(store.saves, 1);
    try {
        const SaveDataController::OneSave failing;
        SaveDataController::Wallet(4);
        // Unwinding destroys the guard although a save was asked for; the guard has to tell this
        // from a normal end of scope.
        throw std::runtime_error("part-way");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(store.saves, 1);
    // The 4 was set in memory only; the file still holds the 3 from the completed action above.
    EXPECT_EQ(nrbf::ReadSaveData(store.files.at(SaveDataController::kSaveFile))._wallet, 3);
}

} // namespace
} // namespace ww::testing
