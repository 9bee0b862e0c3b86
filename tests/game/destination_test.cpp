// The destination scene: the current destination through the saved game, the decoration record,
// the two backgrounds, placing and hiding the decoration, and the music's mute.
#include "game/fixtures/shell_game.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "settings/settings_controller.hpp"
#include "visits/destination_controller.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

using test::ShellGame;

// The saved game as it is on disk now.
SaveData OnDisk(const ShellGame& game) {
    // Parses the stored bytes afresh on each call. The result is separate from the controller's
    // live SaveData, so a change made in memory without a save does not show up here.
    return nrbf::ReadSaveData(game.services.files.files.at("wldw.wnd"));
}

// Reads the object's own flag, so whether its parents are visible plays no part in the answer.
bool Shown(const ShellGame& game, const char* name) {
    return game.Get(name).IsShownSelf();
}

TEST(Destination, ASaveWithoutTheDecorationRecordGainsOneAtTheFirstLoad) {
    ShellGame game;
    game.Start();
    // The list is emptied after Start but before the first frame, so the destination load that
    // runs in that frame meets a save with no record. Clearing it after the frame would come too
    // late for that load.
    SaveDataController::state_.SaveData->DecorationsPlaced->Clear();
    game.Frames(1);

    const auto& placed = *SaveDataController::state_.SaveData->DecorationsPlaced;
    ASSERT_EQ(placed.Count(), 1);
    EXPECT_EQ(placed[0]->DecorationIDEnum(), DecorationID::ShintoShrine);
    EXPECT_EQ(placed[0]->DestinationIDEnum(), DestinationID::JapaneseForest);
    EXPECT_FALSE(placed[0]->IsBought);
    EXPECT_FALSE(placed[0]->IsPlaced);
    // The pointers are compared, not the contents. Because the status is the saved record itself,
    // flags set through it are written with the next save.
    EXPECT_EQ(DestinationController::state_.DecorationStatus, placed[0]); // the very record
    EXPECT_TRUE(Shown(game, "Background-Image"));
    EXPECT_FALSE(Shown(game, "Deco-Background-Image"));
    // Saved by the end of the destination load.
    EXPECT_EQ(OnDisk(game).DecorationsPlaced->Count(), 1);

    // A second load finds it and adds no other.
    game.Travel("JapaneseForest", "NamibianSafari");
    // The round trip loads the forest again. Finding the existing record must leave the count at
    // 1, and so must the stop at a destination that has no decoration.
    game.Travel("NamibianSafari", "JapaneseForest");
    EXPECT_EQ(SaveDataController::state_.SaveData->DecorationsPlaced->Count(), 1);
}

TEST(Destination, ADestinationWithoutADecorationKeepsItsBackgroundsAsAuthored) {
    ShellGame game;
    game.StartPlaying();
    // The source shows the decoration background before the controller sees the scene. Both
    // backgrounds are then visible, a state the controller does not leave behind for a decorated
    // destination, so the later checks would notice if it had touched either one.
    game.engine.SetSceneSource([](const std::string& name) {
        auto scene = ShellGame::DestinationScene(name);
        scene->Roots().front()->Child("Deco-Background-Image")->Show();
        return scene;
    });
    // Counted before the trip, so the check does not depend on how many records the fixture starts
    // with.
    const int records = SaveDataController::state_.SaveData->DecorationsPlaced->Count();
    game.Travel("JapaneseForest", "NamibianSafari");

    EXPECT_EQ(DestinationController::state_.DecorationStatus, nullptr);
    EXPECT_EQ(SaveDataController::state_.SaveData->DecorationsPlaced->Count(), records);
    EXPECT_TRUE(Shown(game, "Background-Image"));
    EXPECT_TRUE(Shown(game, "Deco-Background-Image"));

    // With no status record there is nothing to switch. The call must cope with the null pointer
    // and must not write the save either.
    const int writes = game.services.files.writeCount;
    DestinationController::SwitchDecoration();
    EXPECT_EQ(game.services.files.writeCount, writes);
}

TEST(Destination, ABoughtDecorationIsShownWhilePlacedAndSwitchingSavesAndClosesTheShop) {
    ShellGame game;
    game.StartPlaying();
    auto record = DestinationController::state_.DecorationStatus;
    ASSERT_NE(record, nullptr);
    // Setting the flags on the record changes memory alone. The backgrounds follow when
    // UpdateBackground runs.
    record->IsBought = true;
    record->IsPlaced = true;
    DestinationController::UpdateBackground();
    EXPECT_FALSE(Shown(game, "Background-Image"));
    EXPECT_TRUE(Shown(game, "Deco-Background-Image"));

    // The shop is opened by hand so that finding it hidden afterwards shows that the switch closed
    // it.
    game.Get("Food-Store").Show();
    DestinationController::SwitchDecoration();
    EXPECT_FALSE(record->IsPlaced);
    EXPECT_TRUE(Shown(game, "Background-Image"));
    EXPECT_FALSE(Shown(game, "Deco-Background-Image"));
    EXPECT_FALSE(Shown(game, "Food-Store"));
    EXPECT_FALSE((*OnDisk(game).DecorationsPlaced)[0]->IsPlaced);

    DestinationController::SwitchDecoration();
    EXPECT_TRUE(record->IsPlaced);
    EXPECT_FALSE(Shown(game, "Background-Image"));
    EXPECT_TRUE(Shown(game, "Deco-Background-Image"));
    // The copy on disk read false after the first switch, so true here means that the second
    // switch wrote the save itself.
    EXPECT_TRUE((*OnDisk(game).DecorationsPlaced)[0]->IsPlaced);
}

TEST(Destination, APlacedDecorationIsShownWhenItsDestinationLoads) {
    ShellGame game;
    game.StartPlaying();
    // UpdateBackground is deliberately not called here. The flags take effect through the load on
    // the way back, which is the path under test.
    DestinationController::state_.DecorationStatus->IsBought = true;
    DestinationController::state_.DecorationStatus->IsPlaced = true;
    game.Travel("JapaneseForest", "NamibianSafari");
    game.Travel("NamibianSafari", "JapaneseForest");
    EXPECT_FALSE(Shown(game, "Background-Image"));
    EXPECT_TRUE(Shown(game, "Deco-Background-Image"));
}

TEST(Destination, TheBackgroundsAreTheLoadedDestinationsEvenWhileAnotherSceneLingers) {
    ShellGame game;
    game.StartPlaying();
    // The old scene is still open when the new one comes in.
    game.engine.LoadSceneAdditive("NamibianSafari");
    // The frame lets the controller take in the new scene. JapaneseForest is still open and has
    // objects with the same names, so a plain search by name could return the old scene's
    // background. The checks therefore compare against children of the safari root.
    game.Frames(1);
    view::Object* safari = game.engine.FindScene("NamibianSafari")->Roots().front().get();
    EXPECT_EQ(DestinationController::state_.DefaultBackground, safari->Child("Background-Image"));
    EXPECT_EQ(DestinationController::state_.Background_Music,
              safari->Child("Background-Music")->Get<view::AudioSource>());
}

TEST(Destination, TheCurrentDestinationIsTheSavedGamesAndSettingItDoesNotSave) {
    ShellGame game;
    game.StartPlaying();
    ASSERT_EQ(DestinationController::CurrentDestination()->DisplayName(), "Japanese Forest");
    const int writes = game.services.files.writeCount;
    // With an argument the function stores the destination's ID as text in the live save, and
    // without one it looks that text up. Writing the file is left to the caller, as the unchanged
    // write count shows.
    DestinationController::CurrentDestination(*Destination::FindDestinationByID(DestinationID::Antarctica));
    EXPECT_EQ(SaveDataController::state_.SaveData->LastDestinationID, "Antarctica");
    EXPECT_EQ(DestinationController::CurrentDestinationID(), DestinationID::Antarctica);
    EXPECT_EQ(game.services.files.writeCount, writes);

    // An ID that matches no destination gives a null pointer instead of an exception, so callers
    // must check before they dereference the result.
    SaveDataController::state_.SaveData->LastDestinationID = "Atlantis";
    EXPECT_EQ(DestinationController::CurrentDestination(), nullptr);
}

TEST(Destination, TheMusicFollowsTheMusicSetting) {
    ShellGame game;
    game.StartPlaying();
    auto& music = *game.Get("Background/Background-Music").Get<view::AudioSource>();
    SettingsController::state_.MuteMusic->IsActive = true;
    // The changed setting reaches the audio source through this call. Both directions are tried
    // because the call has to clear the mute as well as set it.
    DestinationController::MuteMusic();
    EXPECT_TRUE(music.mute);
    SettingsController::state_.MuteMusic->IsActive = false;
    DestinationController::MuteMusic();
    EXPECT_FALSE(music.mute);
}

TEST(Destination, ADestinationSceneWithoutItsBackgroundsIsRefusedByName) {
    ShellGame game;
    game.StartPlaying();
    // The music is supplied so that the backgrounds are what this scene lacks, and the error has
    // to be about them.
    game.engine.SetSceneSource([](const std::string& name) {
        auto scene = std::make_unique<view::Scene>(name);
        scene->AddRoot("Background").AddChild("Background-Music");
        return scene;
    });
    // The old scene goes first, so its backgrounds cannot stand in for the missing ones.
    game.engine.UnloadScene("JapaneseForest");
    game.engine.LoadSceneAdditive("NamibianSafari");
    try {
        // The load call above is outside the try block because the refusal comes out of the frame
        // that sets the destination up.
        game.Frames(1);
        FAIL() << "a scene without its backgrounds was accepted";
    } catch (const std::exception& e) {
        // The quotes are part of the search. Without the leading one, a message about
        // "Deco-Background-Image" would match as well.
        EXPECT_NE(std::string(e.what()).find("\"Background-Image\""), std::string::npos) << e.what();
    }
}

} // namespace
} // namespace ww
