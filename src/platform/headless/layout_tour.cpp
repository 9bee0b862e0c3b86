/*
 * Plays a fresh game by script, from the first tutorial stage through the menus and destinations,
 * and audits the layout at each stop. Tour feeds the steps to a single ScenarioRunner, so a stop
 * starts from whatever the one before it left open, and the order of the lists matters. Each check
 * stores the screen's name, its findings and its measured rectangles in one result. On a large
 * screen a second tour at the phone's size supplies rectangles to compare with, and the outcome is
 * printed and turned into an exit code.
 */
#include "platform/headless/layout_tour.hpp"

#include "catalogue/animal.hpp"
#include "catalogue/destination.hpp"
#include "catalogue/food.hpp"
#include "jobs/job_controller.hpp"
#include "jobs/job_finish_popup.hpp"
#include "notices/notification_controller.hpp"
#include "platform/headless/scenario_runner.hpp"
#include "platform/headless/temporary_folder.hpp"
#include "save/save_data_controller.hpp"
#include "scrapbook/scrapbook_controller.hpp"
#include "shell/loading_hold.hpp"
#include "shop/food_store_controller.hpp"
#include "startup/main_screen.hpp"
#include "startup/start_up.hpp"
#include "travel/travel_controller.hpp"
#include "view/screen_placement.hpp"
#include "view/scroll_view.hpp"
#include "visits/destination_controller.hpp"

#include <algorithm>
#include <map>
#include <sstream>

namespace ww::platform {

namespace {

// One screen of the tour: what a player does to reach it, then it is checked. Lines are scenario
// commands, or the tour's own (starting with '@') for what would take a player hours.
struct Stop {
    std::string screen;
    std::vector<std::string> steps;
};

// A new player's first minutes, every tutorial stage on the way.
std::vector<Stop> FirstRun() {
    return {
        {"tutorial: welcome notice", {"frame 2", "wait 1.5"}}, // the loading screen's hold first
        {"tutorial: pointer to the shop", {"click notification-ok-button"}},
        {"shop foods (tutorial)", {"click food-icon"}},
        {"tutorial: food placed notice", {"click Leaves/Buy-Button"}},
        {"tutorial: an hour later", {"click notification-ok-button", "frame 2"}},
        {"tutorial: pointer to the scrapbook", {"wait 3.2", "@bubble-off"}},
        {"tutorial: pointer below the wallet", {"click Tutorial-Mask"}},
        {"tutorial: visits panel", {"click Tutorial-Mask"}},
        {"tutorial: pointer to the job board", {"click Tutorial-Mask"}},
        {"tutorial: last panel", {"click Tutorial-Mask"}},
        {"main screen after the tutorial", {"click Tutorial-Mask", "@bubble-off"}},
    };
}

// Every menu, page and popup, from the main screen and back to it.
std::vector<Stop> Menus() {
    // The steps that leave a screen belong to the next stop, because a screen must still be open
    // when it is checked: "job board" begins with two backs before it clicks its own icon. Moving
    // or removing a stop therefore means adjusting the one after it.
    return {
        {"scrapbook cover", {"click scrapbook-icon"}},
        {"scrapbook gallery", {"click Scrapbook-Menu/Gallery-Button"}},
        {"scrapbook details", {"@details"}},
        {"scrapbook collections", {"back", "back", "click Scrapbook-Menu/Collections-Button"}},
        {"job board", {"back", "back", "click notice-icon"}},
        {"job done bubble", {"back", "@job-bubble"}},
        {"travel destinations", {"@bubble-off", "click plane-icon"}},
        {"travel bonus", {"click Travel-Bonus/Button"}},
        {"store promos", {"back", "click store-icon"}},
        {"store coins", {"click Store-Coins/Button"}},
        {"store areas", {"click Store-Areas/Button"}},
        {"purchase failed notice",
         {"click Store-Coins/Button", "click Store-Coins/Area/5,000", "purchase fail"}},
        {"settings", {"back", "click options-icon"}},
        {"privacy policy",
         {"@reveal Settings-Content/PrivacyPolicyButton", "click Settings-Content/PrivacyPolicyButton"}},
        {"reset confirmation",
         {"click PrivacyPolicy/PrivacyPolicyButton", "@reveal Reset-Save-Button", "click Reset-Save-Button"}},
        {"loading screen", {"back", "@loading on"}},
        {"not enough coins for a destination",
         {"@loading off", "@wallet 0", "click plane-icon", "click Travel-Normal/Button",
          "click NamibianSafari/BuyBlocker/BuyButton"}},
        {"not enough coins for a food",
         {"click notification-ok-button", "back", "click food-icon", "click Leaves/Buy-Button"}},
        {"not enough coins for a decoration",
         {"back", "click food-icon", "click FoodStore-Decorations/Button", "click ShintoShrine/Buy-Button"}},
        {"not enough coins for incense",
         {"back", "click food-icon", "click FoodStore-Incense/Button", "click ExoticIncense/Buy-Button"}},
        {"food gone notice",
         {"click notification-ok-button", "back", "@wallet 100000", "@buy-food", "clock +4h", "pause",
          "resume", "frame 2"}},
        {"new animal alert",
         {"click notification-ok-button", "@buy-food", "clock +1h", "pause", "resume", "frame 2"}},
    };
}

// The main screen and the shop's tabs at one destination.
std::vector<Stop> AtDestination(const std::string& name, bool first) {
    std::vector<std::string> arrive{"@travel " + name};
    // The unlocking goes before the travel step, and only at the first destination: it changes the
    // saved game, which the later stops go on using.
    if (first) arrive.insert(arrive.begin(), "@unlock-all");
    return {
        {"main screen at " + name, arrive},
        {"shop foods at " + name, {"click food-icon"}},
        {"shop decorations at " + name, {"click FoodStore-Decorations/Button"}},
        {"shop incense at " + name, {"click FoodStore-Incense/Button"}},
        {"main screen again at " + name, {"back"}},
    };
}

// How the tour opens each of the game's screens an added screen may pop up over (the back-key
// rows' screen names), from the main screen.
const std::map<std::string, std::vector<std::string>, std::less<>>& GameScreenOpeners() {
    // Built on the first call and kept, so the iterator from one call can be compared with end()
    // from another, as TourAdded does.
    static const std::map<std::string, std::vector<std::string>, std::less<>> kOpeners = {
        {"store", {"click store-icon"}},
        {"travel", {"click plane-icon"}},
        {"jobs", {"click notice-icon"}},
        {"scrapbook", {"click scrapbook-icon"}},
        {"settings", {"click options-icon"}},
        {"shop", {"click food-icon"}},
        {"notice", {"@notice"}},
    };
    return kOpeners;
}

// One tour of one game, for a single Run: the result is moved out at the end, which leaves nothing
// to return a second time.
class Tour {
public:
    Tour(const LaunchOptions& options, view::FontMetrics* metrics, const AddScreens& addScreens)
        : runner_(options, folder_.path(), silent_), metrics_(metrics) {
        // The runner's constructor has already made the engine, and Run has not yet booted the
        // game, so rows added here are in the registry when the boot happens.
        if (addScreens) addScreens(runner_.engine().registry());
    }

    // Lines up the game's own stops first, then walks them, and takes the added screens last. A
    // step that throws ends the whole tour, since later stops depend on it; the screens and
    // findings gathered until then are still returned, with the reason in stuck. An exception from
    // Boot itself is not caught here and reaches the caller.
    TourResult Run() {
        runner_.Boot();
        std::vector<Stop> stops = FirstRun();
        for (Stop& stop : Menus())
            stops.push_back(std::move(stop));
        bool first = true;
        for (const Destination& d : Destination::ListOfDestinations) {
            // ToString gives the name used both in the screen's title and as the argument of
            // @travel, where ConvertToID reads it back.
            for (Stop& stop : AtDestination(ToString(d.DestinationID()), first))
                stops.push_back(std::move(stop));
            first = false;
        }
        for (const Stop& stop : stops) {
            for (const std::string& step : stop.steps) {
                try {
                    Step(step);
                } catch (const std::exception& e) {
                    result_.stuck = "on the way to \"" + stop.screen + "\": " + step + ": " + e.what();
                    return std::move(result_);
                }
            }
            Check(stop.screen);
        }
        // These do not lean on one another as the stops above do: TourAdded returns to the main
        // screen before and after each one.
        for (const view::ScreenRow& screen : runner_.engine().registry().Screens()) {
            try {
                TourAdded(screen);
            } catch (const std::exception& e) {
                result_.stuck = "on the way to \"" + screen.name + "\": " + e.what();
                return std::move(result_);
            }
        }
        return std::move(result_);
    }

private:
    // Adds exactly one entry to screens and one to measured, so the same index means the same
    // screen in both. RunLayoutCheck relies on that when it compares two tours.
    void Check(const std::string& screen) {
        result_.screens.push_back(screen);
        for (view::LayoutFinding& f : view::AuditLayout(runner_.engine(), metrics_))
            result_.findings.push_back({screen, std::move(f)});
        result_.measured.push_back(view::MeasureRects(runner_.engine()));
    }

    // A screen added by a registration row: from the main screen, the game's screen it pops up
    // over, then each of its levels from the bottom up, each checked; then back to the main screen.
    void TourAdded(const view::ScreenRow& screen) {
        BackToMainScreen();
        // An empty name means that the screen opens straight from the main screen, so no opener is
        // needed.
        if (!screen.over.empty()) {
            const auto opener = GameScreenOpeners().find(screen.over);
            if (opener == GameScreenOpeners().end())
                throw std::runtime_error("the tour cannot open the game's screen \"" + screen.over + "\"");
            for (const std::string& step : opener->second)
                Step(step);
        }
        for (const view::BackLevel& level : screen.levels) {
            if (!level.open) throw std::runtime_error("its level \"" + level.name + "\" has no open");
            // Levels are opened on top of one another without closing the lower ones, which is why
            // their order in the row must run from the bottom up.
            level.open();
            runner_.RunFrames(2);
            // Asked after two frames have run, so an open() that takes effect in the next frame
            // still counts.
            if (!level.isOpen()) throw std::runtime_error("its level \"" + level.name + "\" did not open");
            // A screen "gift" with the levels "gift" and "details" is reported as "gift" and then
            // "gift: details".
            Check(level.name == screen.name ? screen.name : screen.name + ": " + level.name);
        }
        BackToMainScreen();
    }

    void BackToMainScreen() {
        TourStep("bubble-off");
        // No key is pressed when the main screen already shows. The limit of ten keeps a popup
        // that ignores the back key from holding the tour in this loop; it ends as stuck instead.
        for (int press = 0; press < 10 && !MainScreen::IsShown(); ++press)
            Step("back");
        if (!MainScreen::IsShown()) throw std::runtime_error("the back key does not reach the main screen");
    }

    // Runs one step: a step starting with '@' goes to TourStep without that sign, and the rest is
    // read as a script of one line. It calls Execute and not the runner's Run, so a failed command
    // arrives as an exception that the tour can report together with the screen it was heading
    // for.
    void Step(const std::string& step) {
        if (step.starts_with("@")) return TourStep(step.substr(1));
        std::istringstream line(step);
        runner_.Execute(ReadScript(line).at(0));
    }

    // Splits at the first space only, so "travel FijiBeaches" gives "travel" and "FijiBeaches",
    // and an object path given to reveal keeps its own spaces. These steps change the game's state
    // directly instead of going through input.
    void TourStep(const std::string& step) {
        const size_t space = step.find(' ');
        const std::string what = step.substr(0, space);
        const std::string arg = space == std::string::npos ? "" : step.substr(space + 1);
        if (what == "wallet") {
            SaveDataController::Wallet(std::stoi(arg));
        } else if (what == "unlock-all") {
            auto& unlocked = *SaveDataController::state_.SaveData->UnlockedDestinationIDs;
            // The Contains test keeps a destination that is already unlocked from being listed
            // twice.
            for (const Destination& d : Destination::ListOfDestinations)
                if (!unlocked.Contains(ToString(d.DestinationID())))
                    unlocked.Add(ToString(d.DestinationID()));
            SaveDataController::Save();
        } else if (what == "travel") {
            TravelController::Travel(Destination::ConvertToID(arg));
            runner_.RunFrames(3);
            // The loading screen's hold is skipped, as a tap would: the tour checks what is under it.
            LoadingHold::Reset();
            // Loading may be null, which leaves nothing to hide.
            if (StartUp::state_.Loading) StartUp::state_.Loading->Hide();
        } else if (what == "details") {
            const auto& known = *SaveDataController::state_.SaveData->AnimalKnowledges;
            // The page needs an animal to show, so this step must come after a visit has recorded
            // one; otherwise the tour ends here with a plain reason instead of reading an empty
            // list.
            if (known.Empty()) throw std::runtime_error("no animal has been met yet");
            const Animal* animal = Animal::GetAnimalByID(known[0]->AnimalIDEnum());
            if (!animal) throw std::runtime_error("the met animal is not in the catalogue");
            ScrapbookController::UpdateAnimalDetails(*animal);
            runner_.RunFrames(1);
        } else if (what == "job-bubble") {
            // The longest job on the board, as the bubble shows it when a visit completes it.
            std::shared_ptr<Job> longest;
            // The longest text is the hardest to fit, which makes it the one worth checking. Empty
            // slots are skipped, a job without text counts as length zero, and on a tie the
            // earlier job stays.
            for (const auto& job : *SaveDataController::state_.SaveData->Jobs)
                if (job &&
                    (!longest || job->JobText.value_or("").size() > longest->JobText.value_or("").size()))
                    longest = job;
            if (!longest || !JobController::state_.JobFinish) throw std::runtime_error("no job or no bubble");
            // Queued before Show, so the popup has a job waiting when it appears.
            JobFinishPopup::state_.JobsToShow.push_back(longest);
            JobController::state_.JobFinish->Show();
            runner_.RunFrames(20); // past its entrance
        } else if (what == "reveal") {
            Reveal(arg);
        } else if (what == "bubble-off") {
            if (JobController::state_.JobFinish) JobController::state_.JobFinish->Hide();
        } else if (what == "loading") {
            // Any argument other than "on" hides the screen.
            if (StartUp::state_.Loading) StartUp::state_.Loading->SetShown(arg == "on");
            runner_.RunFrames(2);
        } else if (what == "notice") {
            NotificationController::SendNotification("Notice", "A notice for the layout check.", "OK");
            runner_.RunFrames(2);
        } else if (what == "buy-food") {
            const auto foods = Food::GetFoodsByDestinationID(DestinationController::CurrentDestinationID());
            if (foods.empty()) throw std::runtime_error("nothing is sold here");
            // The first food sold at the current destination will do: the stops that use it need
            // some food out, not a particular one.
            FoodStoreController::BuyFood(*foods.front());
            runner_.RunFrames(1);
        } else {
            // A misspelt step ends the tour as stuck, so it cannot pass unnoticed and leave the
            // wrong screen to be checked.
            throw std::runtime_error("unknown tour step @" + what);
        }
    }

    // Scrolls the scroll view that holds the object until the object's middle is in view, as a
    // player's drag would.
    void Reveal(const std::string& path) {
        view::Object* o = runner_.engine().Find(path);
        if (!o) throw std::runtime_error("no shown object " + path);
        // Starts at the parent and stops at the nearest scroll view. An object outside any scroll
        // view is left where it is, without an error.
        for (view::Object* up = o->Parent(); up; up = up->Parent()) {
            auto* scroll = up->Get<view::ScrollView>();
            if (!scroll) continue;
            // The layout pass runs here; without it the two rectangles below could date from
            // before the last change.
            runner_.engine().BuildDrawList();
            const view::Rect view = up->WorldRect(), r = o->WorldRect();
            const float middle = r.y + r.height / 2;
            const float want = view.y + view.height / 2;
            // With a view from y 100 and 800 high, the wanted middle is 500; an object whose
            // middle is at 1300 gives a scroll of 500 - 1300 = -800.
            scroll->Scroll({0, want - middle});
            runner_.RunFrames(1);
            return;
        }
    }

    // The order of these members matters: the folder and the stream must exist before the runner,
    // which is built with both, and must outlive it when the tour is destroyed.
    TemporaryFolder folder_;
    std::ostringstream silent_; // dumps are not the tour's business
    ScenarioRunner runner_;
    view::FontMetrics* metrics_;
    TourResult result_;
};

// Names the run at the head of each output line, for example "750x1334 safe 0,60,750,1200". The
// size falls back to the same default as the runner's window.
std::string SizeLabel(const LaunchOptions& options) {
    const ScreenSize size = options.sizeGiven ? options.size : LaunchOptions::kHeadlessScreen;
    std::string label = std::to_string(size.width) + "x" + std::to_string(size.height);
    if (options.safeArea) {
        const view::Rect& s = *options.safeArea;
        label += " safe " + std::to_string(int(s.x)) + "," + std::to_string(int(s.y)) + "," +
                 std::to_string(int(s.width)) + "," + std::to_string(int(s.height));
    }
    return label;
}

} // namespace

TourResult TourLayout(const LaunchOptions& options, view::FontMetrics* metrics,
                      const AddScreens& addScreens) {
    // The Tour is a temporary, so its runner has reset the game's shared state by the time this
    // returns, and another tour can follow in the same process.
    return Tour(options, metrics, addScreens).Run();
}

int RunLayoutCheck(const LaunchOptions& options, view::FontMetrics* metrics, std::ostream& out,
                   const OwnDrawing& ownDrawing) {
    const std::string size = SizeLabel(options);
    TourResult result = TourLayout(options, metrics);
    // On a screen larger every way than the reference phone, each screen is compared with the
    // same screen there: what kept its reference height was left in the phone's pixels.
    const ScreenSize window = options.sizeGiven ? options.size : LaunchOptions::kHeadlessScreen;
    const view::Screen game = view::PlaceScreen(window.width, window.height, options.safeArea).screen;
    // The smaller ratio counts, so a screen twice as wide but only 1.1 times as high grows by 1.1
    // and is not compared.
    const float growth =
        std::min(float(game.width) / view::kReferenceWidth, float(game.height) / view::kReferenceHeight);
    // A stuck tour is not compared; its reason for stopping is already enough to fail the check.
    if (result.stuck.empty() && growth >= 1.25f) {
        LaunchOptions phone = options;
        // sizeGiven must be set too, or the size would be ignored. The safe area is dropped
        // because it was given in the pixels of the other window.
        phone.size = LaunchOptions::kHeadlessScreen;
        phone.sizeGiven = true;
        phone.safeArea.reset();
        // Only the measured rectangles of this tour are used, so it needs no font metrics and its
        // own findings are not reported.
        const TourResult reference = TourLayout(phone, nullptr);
        // Both tours take the same stops in the same order, so equal indexes are the same screen.
        // The reference may have ended early, hence the second bound.
        for (size_t i = 0; i < result.screens.size() && i < reference.measured.size(); ++i)
            for (view::LayoutFinding& f :
                 view::CompareProportions(reference.measured[i], result.measured.at(i), growth))
                result.findings.push_back({result.screens[i], std::move(f)});
    }
    // Comes after the comparison because these drawings add a name to screens but nothing to
    // measured, which the loop above reads by the same index.
    if (ownDrawing) {
        const view::Screen screen = view::PlaceScreen(window.width, window.height, options.safeArea).screen;
        for (const auto& [name, list] : ownDrawing(screen)) {
            result.screens.push_back(name);
            for (view::LayoutFinding& f :
                 view::AuditDrawList(list, float(screen.width), float(screen.height), metrics))
                result.findings.push_back({name, std::move(f)});
        }
    }
    for (const ScreenFinding& f : result.findings)
        out << size << " " << f.screen << ": " << f.finding.path << ": " << f.finding.problem << "\n";
    if (!result.stuck.empty()) out << size << " the tour is stuck " << result.stuck << "\n";
    out << "layout check " << size << ": " << result.screens.size() << " screens, " << result.findings.size()
        << (result.findings.size() == 1 ? " finding" : " findings")
        << (metrics ? "" : " (text fit not measured: this build has no fonts)")
        << (result.stuck.empty() ? "" : ", the tour stuck") << "\n";
    // A tour that stopped early fails even without findings, since the screens after that point
    // were not looked at.
    return result.findings.empty() && result.stuck.empty() ? 0 : 1;
}

} // namespace ww::platform
