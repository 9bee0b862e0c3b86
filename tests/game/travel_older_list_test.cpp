// The older travel list: "main-list" hangs below the top of the safe area and the cards spread out.

#include "travel/initialize_travel_button.hpp"
#include "view/engine.hpp"
#include "view/test_services.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

TEST(OlderTravelList, PlacesTheListAndMovesEachCardDownByItsPlace) {
    view::Engine engine;
    view::TestServices services;
    view::SetCurrent(&engine);
    services.Install(engine);
    engine.screen() = {750, 1334, {0, 67, 750, 1200}};

    auto scene = std::make_unique<view::Scene>("Main");
    view::Object& root = scene->AddRoot("Travel");
    view::Object& list = root.AddChild("main-list");
    list.SetOffsetMax({12, 0});
    // Cards 100 high, authored at the same place; a hidden one is not found and stays put.
    std::vector<view::Object*> cards;
    for (const char* name : {"A", "B", "Hidden", "C"}) {
        view::Object& card = list.AddChild(name);
        card.SetTag("travel-button");
        card.SetOffsetMin({0, -100});
        card.SetOffsetMax({0, 0});
        cards.push_back(&card);
    }
    cards[2]->Hide();
    root.Add<initialize_travel_button>();
    engine.AddScene(std::move(scene));
    engine.StartPending();

    EXPECT_FLOAT_EQ(list.offsetMax().x, 12);
    EXPECT_FLOAT_EQ(list.offsetMax().y, 1200.0f / 1334 * -190);
    const struct {
        size_t card;
        float top;
    } expected[] = {{0, -10}, {1, -110}, {2, 0}, {3, -210}};
    for (const auto& e : expected) {
        SCOPED_TRACE(cards[e.card]->Name());
        EXPECT_FLOAT_EQ(cards[e.card]->offsetMax().y, e.top);
        EXPECT_FLOAT_EQ(cards[e.card]->offsetMin().y, e.top - 100);
    }

    engine.RemoveAllScenes();
    view::SetCurrent(nullptr);
}

} // namespace
} // namespace ww
