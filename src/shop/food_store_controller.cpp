#include "shop/food_store_controller.hpp"

#include "notices/notification_controller.hpp"
#include "save/save_data_controller.hpp"
#include "shop/shop_rows.hpp"
#include "sound/sound_effects.hpp"
#include "store/store_controller.hpp"
#include "ui/scene_lookup.hpp"
#include "ui/tabbed_popup.hpp"
#include "view/aspect_keeper.hpp"
#include "view/button.hpp"
#include "view/drawn_size.hpp"
#include "view/engine.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/text.hpp"
#include "visits/destination_controller.hpp"
#include "visits/food_controller.hpp"

#include <algorithm>
#include <array>
#include <string>

namespace ww {

namespace {

constexpr const char* kWho = "FoodStoreController";
constexpr const char* kRowTag = "Food-Store-Food";

constexpr std::array<const char*, 3> kPanels{"FoodStore-Foods", "FoodStore-Decorations", "FoodStore-Incense"};
constexpr std::array<const char*, 3> kRowLists{"FoodStore-Foods/Container/Food",
                                               "FoodStore-Decorations/Container/Decorations",
                                               "FoodStore-Incense/Container/Incenses"};

// The values index kPanels and both arrays in BringToFront, and LayOutFrame places the tab buttons
// from left to right in the same order, so a reordering has to change all of them together.
enum Tab { Foods = 0, Decorations = 1, Incenses = 2 };

view::Object& Required(const std::string& path) {
    return RequireObject(path, kWho);
}

// The height a row is drawn with: the first destination loads in the frame of start-up, before
// the layout pass has given a row that keeps its shape its height.
float DrawnHeight(const view::Object& row) {
    return view::DrawnSize(row).y;
}

constexpr TabOrders kTabOrders{FoodStoreController::kFrontTabOrder, FoodStoreController::kBackTabOrder};

void BringToFront(Tab tab) {
    const std::array<view::Layer*, 3> panels{FoodStoreController::state_.FoodStoreFoodsPanel,
                                             FoodStoreController::state_.FoodStoreDecorationsPanel,
                                             FoodStoreController::state_.FoodStoreIncensePanel};
    const std::array<view::Image*, 3> buttons{FoodStoreController::state_.FoodStoreFoodsButtonColor,
                                              FoodStoreController::state_.FoodStoreDecorationsButtonColor,
                                              FoodStoreController::state_.FoodStoreIncenseButtonColor};
    BringPanelToFront({panels[0], panels[1], panels[2]}, panels[tab], kTabOrders);
    for (int i = 0; i < 3; ++i)
        LightTab(buttons[i], i == tab);
}

// The drawing order is the only record of which tab is in front, so the IsFoodStoreOn methods and
// the swipes read it back from here.
bool IsInFront(const view::Layer* panel) {
    return IsPanelInFront(panel, kTabOrders);
}

// The food a row sells, named by the row; nullptr for a row that names no food.
const Food* FoodOfRow(const view::Object& row) {
    return Food::FindFoodByID(Food::ConvertToID(row.Name()));
}

// A row whose name matches no catalogue food logs a message and charges nothing.
void BuyFoodOfRow(const std::string& rowName) {
    const Food* food = Food::FindFoodByID(Food::ConvertToID(rowName));
    if (food == nullptr) {
        view::DebugLog(std::string(kWho) + ": the food row \"" + rowName +
                       "\" names no food of the catalogue");
        return;
    }
    FoodStoreController::BuyFood(*food);
}

void LayOutFrame(float W, float H) {
    view::Object& popup = Required("Food-Store-Popup");
    popup.SetOffsetMin({0, 0});
    popup.SetOffsetMax({W, 2 * H / 3});
    // The veil over the scenery is authored on the whole screen and the popup sits in the safe
    // area: the veil's lower edge meets the popup's top, so no strip of scenery stays open (and
    // tappable) between them, and the popup never rises into the veil.
    if (view::Object* veil = FoodStoreController::state_.FoodStore->Child("Backdrop")) {
        const float gap = veil->WorldRect().y - popup.WorldRect().yMax();
        veil->SetOffsetMin({veil->offsetMin().x, veil->offsetMin().y - gap});
    }

    // The close button is W/8 square from the popup's corner; where the header is lower than that
    // (a 3:4 tablet, a landscape window) it keeps to the header, clear of the tab below it.
    const float least = view::LeastTouchPixels(view::Current().screen());
    view::Object* header = popup.Child("Header");
    view::Object* tabs = popup.Child("Tabs");
    if (view::Object* close = header ? header->Child("Close-Button") : nullptr) {
        // The header, a share of the popup, is lower on a squat screen than the close button with
        // its margin from the corner needs for a finger: it grows down, the tabs giving way.
        const float grow = least - close->offsetMax().y - header->rect().height;
        if (grow > 0 && tabs) {
            header->SetOffsetMin({header->offsetMin().x, header->offsetMin().y - grow});
            tabs->SetOffsetMax({tabs->offsetMax().x, tabs->offsetMax().y - grow});
        }
        const float room = header->rect().height;
        if (-close->offsetMin().y > room) close->SetOffsetMin({-room, -room});
    }

    // The tab buttons split the width in thirds.
    for (int i = 0; i < 3; ++i) {
        view::Object& button = Required(std::string(kPanels[i]) + "/Button");
        button.SetOffsetMin({W * static_cast<float>(i) / 3, 0});
        button.SetOffsetMax({W * static_cast<float>(i + 1) / 3, 0});
        // A share of the popup's height, too low for a finger on a squat screen: it grows down.
        if (const float h = button.rect().height; h < least)
            button.SetOffsetMin({button.offsetMin().x, h - least});
        view::Object& container = Required(std::string(kPanels[i]) + "/Container");
        container.SetOffsetMin({0, 0});
        container.SetOffsetMax({0, -button.rect().height});
    }
    for (const char* list : kRowLists)
        Required(list).SetOffsetMax({0, -W / 6.50433f - 10});
}

// On a screen squat for its width the rows, which keep their shape from the width, would reach
// below the food list: their column narrows, centred, until the destination's `foods` rows fit
// the list's height (never below half its width). Elsewhere it keeps the list's width.
void NarrowFoodColumn(size_t foods) {
    view::Object& list = Required(kRowLists[Foods]);
    view::Object* rows = list.Child("Rows");
    const view::Object* row = FoodStoreController::state_.FoodItems.empty()
                                  ? nullptr
                                  : FoodStoreController::state_.FoodItems.front();
    const view::AspectKeeper* shape = row ? row->Get<view::AspectKeeper>() : nullptr;
    if (rows == nullptr || shape == nullptr || foods == 0 || !(shape->aspect > 0)) return;
    const view::Rect box = list.rect();
    const float margins = row->offsetMin().x - row->offsetMax().x; // beside the rows, in the column
    const float fitting = shape->aspect * box.height / static_cast<float>(foods) + margins;
    const float inset = std::clamp((box.width - fitting) / 2, 0.0f, box.width / 4);
    rows->SetOffsetMin({inset, rows->offsetMin().y});
    rows->SetOffsetMax({-inset, rows->offsetMax().y});
}

// The row's own height times its index gives its place, so rows line up without gaps only if they
// are equally high: at height 200, index 2 starts at -400.
void PlaceFoodRow(view::Object& row, size_t index) {
    row.SetOffsetMax({-10, -(DrawnHeight(row) * static_cast<float>(index))});
    view::TakeDrawnSize(row); // its parts are measured as drawn
    PlaceRowText(row);
}

// Runs once for each row, from InitFoodStore; running it again would add a second listener, and
// one click would then buy twice. The button is wired before the food is looked up, so a row that
// names no food still answers a click, with a log message.
void SetUpFoodRow(view::Object& row) {
    view::Object& buy = RowPart(row, "Buy-Button");

    // Looked up at click time, so the button always buys the food the catalogue holds then.
    const std::string name = row.Name();
    buy.GetOrAdd<view::Button>().AddListener([name] { BuyFoodOfRow(name); });

    const Food* food = FoodOfRow(row);
    if (food == nullptr) {
        view::DebugLog(std::string(kWho) + ": the food row \"" + name + "\" names no food of the catalogue");
        return;
    }
    RowPart(row, "Buy-Button/Text").GetOrAdd<view::Text>().text =
        food->Price() == 0 ? "Free" : std::to_string(food->Price());
}

} // namespace

view::ViewContract FoodStoreController::Contract() {
    view::ViewContract contract(kWho);
    contract.AddNamed(&state_.FoodStore, "Food-Store")
        .Add(&state_.FoodStoreFoodsPanel, kPanels[Foods])
        .Add(&state_.FoodStoreDecorationsPanel, kPanels[Decorations])
        .Add(&state_.FoodStoreIncensePanel, kPanels[Incenses])
        .Add(&state_.FoodStoreFoodsButtonColor, "FoodStore-Foods/Button")
        .Add(&state_.FoodStoreDecorationsButtonColor, "FoodStore-Decorations/Button")
        .Add(&state_.FoodStoreIncenseButtonColor, "FoodStore-Incense/Button")
        .Expect("Food-Store-Popup")
        // What the frame's layout fits: the veil to the popup, the close button to the header.
        .Expect("Backdrop", "Food-Store")
        .Expect("Header", "Food-Store-Popup")
        .Expect("Tabs", "Food-Store-Popup")
        .Expect("Close-Button", "Header");
    for (const char* panel : kPanels)
        contract.Expect(std::string(panel) + "/Container");
    for (const char* list : kRowLists)
        contract.Expect(list);
    // The rows as the shop shows them when open.
    contract
        .AddTaggedBelow(&state_.FoodItems, kRowTag, "Food-Store",
                        {"Image", "Text", "Buy-Button", "Buy-Button/Text", "Buy-Button/Coin"})
        .AddTaggedBelow(&state_.DecorationItems, "Food-Store-Decoration", "Food-Store",
                        {"Image", "Text", "Buy-Button", "Buy-Button/Text", "Buy-Button/Coin"})
        .AddTaggedBelow(&state_.IncenseItems, "Food-Store-Incense", "Food-Store",
                        {"Image", "Text", "Buy-Button", "Buy-Button/Text", "Buy-Button/Coin"});
    return contract;
}

void FoodStoreController::InitFoodStore() {
    Contract().Bind();
    // Its objects must be shown to be found by path.
    state_.FoodStore->Show();

    state_.FoodStoreFoodsButtonColor->object()->GetOrAdd<view::Button>().AddListener(SwitchFoodStoreToFoods);
    state_.FoodStoreDecorationsButtonColor->object()->GetOrAdd<view::Button>().AddListener(
        SwitchFoodStoreToDecorations);
    state_.FoodStoreIncenseButtonColor->object()->GetOrAdd<view::Button>().AddListener(
        SwitchFoodStoreToIncenses);

    state_.FoodsForDestination = Food::GetFoodsByDestinationID(DestinationController::CurrentDestinationID());
    for (view::Object* row : state_.FoodItems)
        if (row != nullptr) SetUpFoodRow(*row);

    SetUpDecorationRows();
    SetUpIncenseTab();
    LayOutFoodStore();
    UpdateIncensesInStore();
    state_.FoodStore->Hide();
}

void FoodStoreController::LayOutFoodStore() {
    if (state_.FoodStore == nullptr) return;
    const bool shown = state_.FoodStore->IsShownSelf();
    state_.FoodStore->Show();
    const view::Rect safe = view::Current().screen().safeArea;
    LayOutFrame(safe.width, safe.height);
    NarrowFoodColumn(state_.FoodsForDestination.size());
    for (size_t i = 0; i < state_.FoodItems.size(); ++i)
        if (state_.FoodItems[i]) PlaceFoodRow(*state_.FoodItems[i], i);
    PlaceDecorationRows();
    PlaceIncenseRows();
    state_.FoodStore->SetShown(shown);
}

void FoodStoreController::UpdateFoodStore() {
    state_.FoodsForDestination = Food::GetFoodsByDestinationID(DestinationController::CurrentDestinationID());
    if (state_.FoodStore == nullptr) return;
    state_.FoodStore->Show();
    StackFoodRows();
    ShowDecorationRows();
    UpdateIncensesInStore();
    state_.FoodStore->Hide();
    if (DestinationController::state_.DecorationStatus != nullptr)
        UpdateDecorationButton(*DestinationController::state_.DecorationStatus);
}

void FoodStoreController::StackFoodRows() {
    NarrowFoodColumn(state_.FoodsForDestination.size());
    for (view::Object* row : state_.FoodItems)
        if (row != nullptr) row->Hide();
    // The foods sold here in one column from the top, cheapest first, without gaps.
    size_t b = 0;
    for (const Food* food : state_.FoodsForDestination) {
        const std::string name = ToString(food->FoodID());
        view::Object* row = nullptr;
        for (view::Object* candidate : state_.FoodItems)
            if (candidate != nullptr && candidate->Name() == name) {
                row = candidate;
                break;
            }
        if (row == nullptr) {
            state_.FoodStore->Hide();
            throw MissingObjectError(std::string(kWho) + ": the shop has no row for the food \"" + name +
                                     "\"");
        }
        PlaceFoodRow(*row, b);
        row->Show();
        b += 1;
    }
}

void FoodStoreController::BuyFood(const Food& pFood) {
    const SaveDataController::OneSave once; // charged, refunded and placed: one save
    // The new food's full price is needed even when a refund will follow.
    if (SaveDataController::Wallet() < pFood.Price()) {
        NotificationController::SendNotification("Not enough coins!",
                                                 "You don't have enough critter coins to buy this item. Get "
                                                 "more coins by finding new animals or completing tasks!");
        return;
    }
    SaveDataController::AddToWallet(-int64_t{pFood.Price()});
    FoodController::state_.CurrentFood = &pFood;

    const DestinationID here = DestinationController::CurrentDestinationID();
    view::DateTime placed = view::Current().services().clock->Now();
    // The tutorial's food has lain long enough for a visit at once.
    if (events.inTutorial && events.inTutorial()) placed = placed - view::TimeSpan::FromHours(1);
    auto status = std::make_shared<FoodStatus>(placed, pFood.FoodID(), here);

    auto& foods = SavedList(SaveDataController::state_.SaveData->FoodsPlaced);
    for (int32_t i = 0; i < foods.Count(); ++i) {
        if (foods[i] == nullptr || foods[i]->DestinationIDEnum() != here) continue;
        // The replaced food is refunded at its price today.
        const Food* old = Food::FindFoodByID(foods[i]->FoodIDEnum());
        if (old == nullptr)
            view::DebugLog(std::string(kWho) + ": the food \"" + foods[i]->FoodID.value_or("") +
                           "\" replaced at " + ToString(here) + " is not in the catalogue; nothing refunded");
        SaveDataController::AddToWallet(old != nullptr ? old->Price() : 0);
        foods.RemoveAt(i);
        break;
    }
    foods.Add(status);
    FoodController::state_.CurrentFoodStatus = status;
    SaveDataController::Save();

    FoodController::UpdateFoodGOs();
    SoundEffects::PlaySFX("Kaching");
    if (state_.FoodStore != nullptr) state_.FoodStore->Hide();
    StoreController::UpdatePromos();
    if (events.foodPlaced) events.foodPlaced();
    NotificationController::ScheduleSystemNotification();
}

void FoodStoreController::CloseFoodStore() {
    if (IsFoodStoreOpen()) state_.FoodStore->Hide();
}

bool FoodStoreController::IsFoodStoreOpen() {
    return IsOpen(state_.FoodStore);
}

void FoodStoreController::SwitchFoodStoreToFoods() {
    BringToFront(Foods);
}
void FoodStoreController::SwitchFoodStoreToDecorations() {
    BringToFront(Decorations);
}
void FoodStoreController::SwitchFoodStoreToIncenses() {
    BringToFront(Incenses);
}

// The else matters: without it, a swipe from Incenses would reach Decorations, pass the second
// test too and end on Foods. On Foods nothing happens.
void FoodStoreController::SwitchFoodStoreTabLeft() {
    if (!IsFoodStoreOpen()) return;
    if (IsFoodStoreOnIncenses())
        SwitchFoodStoreToDecorations();
    else if (IsFoodStoreOnDecorations())
        SwitchFoodStoreToFoods();
}

// The mirror of the left swipe, with the same need for the else; on Incenses nothing happens.
void FoodStoreController::SwitchFoodStoreTabRight() {
    if (!IsFoodStoreOpen()) return;
    if (IsFoodStoreOnFoods())
        SwitchFoodStoreToDecorations();
    else if (IsFoodStoreOnDecorations())
        SwitchFoodStoreToIncenses();
}

bool FoodStoreController::IsFoodStoreOnFoods() {
    return IsInFront(state_.FoodStoreFoodsPanel);
}
bool FoodStoreController::IsFoodStoreOnDecorations() {
    return IsInFront(state_.FoodStoreDecorationsPanel);
}
bool FoodStoreController::IsFoodStoreOnIncenses() {
    return IsInFront(state_.FoodStoreIncensePanel);
}

// The class's public names are references into state_, so this one assignment clears them all and
// the references stay valid. FoodStore is then null until InitFoodStore binds it again.
void FoodStoreController::Reset() {
    state_ = {};
}

} // namespace ww
