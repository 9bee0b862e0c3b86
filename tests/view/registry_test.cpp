/*
 * Checks that a registry creates behaviours by name, runs operations with a text argument, knows
 * its tags, and forgets all three on Clear.
 */
#include "view/registry.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

// Adds nothing of its own; it is a distinct type for the cast below to recognise.
class Marker : public BehaviourT<Marker> {};

TEST(Registry, CreatesCallsAndForgets) {
    Registry registry;
    std::vector<std::string> calls;
    registry.RegisterBehaviour<Marker>("Marker");
    registry.AddOperation("Purchase.BuyCoins", [&](const std::string& arg) { calls.push_back(arg); });
    registry.AddTag("Store-Coin");

    auto made = registry.CreateBehaviour("Marker");
    ASSERT_NE(dynamic_cast<Marker*>(made.get()), nullptr);
    EXPECT_EQ(made->TypeName(), "Marker");
    // An unknown behaviour name gives null, whereas an unknown operation below throws.
    EXPECT_EQ(registry.CreateBehaviour("Nobody"), nullptr);

    registry.Call("Purchase.BuyCoins", "5000");
    EXPECT_EQ(calls, std::vector<std::string>{"5000"});
    try {
        registry.Call("Purchase.SellCoins", "1");
        ADD_FAILURE() << "an unknown operation ran";
    } catch (const std::out_of_range& e) {
        // The message has to carry the requested name, so that a misspelt operation can be found
        // from the error alone.
        EXPECT_NE(std::string(e.what()).find("Purchase.SellCoins"), std::string::npos);
    }

    EXPECT_TRUE(registry.HasTag("Store-Coin"));
    EXPECT_FALSE(registry.HasTag("store-coin")); // tags are exact
    registry.Clear();
    EXPECT_FALSE(registry.HasBehaviour("Marker"));
    EXPECT_FALSE(registry.HasOperation("Purchase.BuyCoins"));
    EXPECT_FALSE(registry.HasTag("Store-Coin"));
}

} // namespace
} // namespace ww::view
