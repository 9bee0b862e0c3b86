// The phone's notifications: rebuilt from the placed foods, one per food under 30 minutes old.
#include "game/fixtures/shell_game.hpp"
#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

using test::ShellGame;
using view::DateTime;
using view::TimeSpan;

struct Placed {
    DestinationID destination;
    // Minutes before now at which the food was placed; a negative value puts the placement in the
    // future.
    int64_t minutesAgo;
};

struct Expected {
    std::string text;
    // Counted from now, not from the placement: food laid 29 minutes ago is due in 30 - 29 = 1
    // minute, food laid 10 minutes ahead in 30 + 10 = 40.
    int64_t dueInMinutes;
};

struct Case {
    const char* name;
    std::vector<Placed> foods;
    std::vector<Expected> notices;
};

TEST(SystemNotifications, OneNoticePerFoodUnderThirtyMinutesDueThirtyMinutesAfterPlacement) {
    const Case cases[] = {
        {"no food", {}, {}},
        {"29 minutes ago",
         {{DestinationID::JapaneseForest, 29}},
         {{"An animal has been spotted at the Japanese Forest!", 1}}},
        {"exactly 30 minutes ago", {{DestinationID::JapaneseForest, 30}}, {}},
        {"the tutorial's hour-old food", {{DestinationID::JapaneseForest, 60}}, {}},
        {"Antarctica without \"the\"",
         {{DestinationID::Antarctica, 5}},
         {{"An animal has been spotted at Antarctica!", 25}}},
        {"two destinations",
         {{DestinationID::NamibianSafari, 10},
          {DestinationID::JapaneseForest, 45},
          {DestinationID::Antarctica, 0}},
         {{"An animal has been spotted at the Namibian Safari!", 20},
          {"An animal has been spotted at Antarctica!", 30}}},
        {"placed in the future",
         {{DestinationID::JapaneseForest, -10}},
         {{"An animal has been spotted at the Japanese Forest!", 40}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ShellGame game;
        game.StartPlaying();
        // The placements and the expected fire times are both built from this one reading. Fire
        // times are compared tick for tick, so the clock must not move before the notices are
        // scheduled.
        const DateTime now = game.services.clock.Now();
        auto& foods = *SaveDataController::state_.SaveData->FoodsPlaced;
        // Food left by the start-up would add notices the case does not list.
        foods.Clear();
        for (const Placed& p : c.foods)
            foods.Add(std::make_shared<FoodStatus>(now - TimeSpan::FromMinutes(p.minutesAgo), FoodID::Berries,
                                                   p.destination));
        // Stands for a notice left by an earlier scheduling; were it to survive, the size checked
        // below would be one too high.
        game.services.notifications.scheduled = {{"old", "old", "old", now}};
        // Starting the game may already have cancelled notices, so the check is on the difference,
        // which is one even when there is no food.
        const int cancelsBefore = game.services.notifications.cancelCount;

        NotificationController::ScheduleSystemNotification();

        EXPECT_EQ(game.services.notifications.cancelCount, cancelsBefore + 1);
        const auto& scheduled = game.services.notifications.scheduled;
        // Ends the test on a mismatch, because the loop below uses one index for both lists.
        ASSERT_EQ(scheduled.size(), c.notices.size());
        for (size_t i = 0; i < scheduled.size(); ++i) {
            EXPECT_EQ(scheduled[i].channel, "wildwend_animals");
            EXPECT_EQ(scheduled[i].title, "Wildwend");
            EXPECT_EQ(scheduled[i].text, c.notices[i].text);
            EXPECT_EQ(scheduled[i].fireTime.ticks,
                      (now + TimeSpan::FromMinutes(c.notices[i].dueInMinutes)).ticks);
        }
    }
}

TEST(SystemNotifications, TheChannelIsRegisteredOnce) {
    ShellGame game;
    game.StartPlaying();
    NotificationController::ScheduleSystemNotification();
    NotificationController::RemovePreviousNotification();
    // The whole list is compared, so a second registration by any of the calls above would fail.
    EXPECT_EQ(game.services.notifications.channels, std::vector<std::string>{"wildwend_animals"});
}

} // namespace
} // namespace ww
