// A controller's declared view: bound in one call, refused with every missing required object named
// together, optional objects left empty, lookups below an earlier entry and per tag.

#include "engine_fixture.hpp"
#include "view/layer.hpp"
#include "view/text.hpp"
#include "view/view_contract.hpp"

#include <gtest/gtest.h>
#include <map>
#include <string>
#include <vector>

namespace ww::view {
namespace {

// Root
//   Other/Header      found first in scene order, but not below Menu
//   Menu (hidden)
//     Header [Text]
//     List            (no Layer: the contract adds it)
//   Card-A  tag Card, with Label
//   Card-B  tag Card, without Label
struct ViewContractTest : ::testing::Test, testing::EngineFixture {
    Object* menu = nullptr;
    Object* header = nullptr;
    Object* list = nullptr;
    Object* otherHeader = nullptr;

    Handle<Object> heldMenu;
    Handle<Text> heldHeader;
    Handle<Layer> heldList;
    Handle<Object> heldExtra;
    std::vector<Handle<Object>> cards;
    std::map<int, Handle<Object>> family;

    ViewContractTest() {
        auto scene = std::make_unique<Scene>("Main");
        Object& root = scene->AddRoot("Root");
        Object& other = root.AddChild("Other");
        otherHeader = &other.AddChild("Header");
        menu = &root.AddChild("Menu");
        menu->Hide();
        header = &menu->AddChild("Header");
        header->Add<Text>();
        list = &menu->AddChild("List");
        for (const char* name : {"Card-A", "Card-B"}) {
            Object& card = root.AddChild(name);
            card.SetTag("Card");
            if (std::string(name) == "Card-A") card.AddChild("Label");
        }
        engine.AddScene(std::move(scene));
    }

    ViewContract Full() {
        ViewContract contract("Menus");
        contract.AddNamed(&heldMenu, "Menu")
            .Add(&heldHeader, "Header", Need::Required, "Menu")
            .Add(&heldList, "Menu/List")
            .Add(&heldExtra, "Menu/Extra", Need::Optional)
            .AddKeyed(&family, 1, "Card-A")
            .AddTagged(&cards, "Card");
        return contract;
    }
};

TEST_F(ViewContractTest, BindsEveryEntryInOneCallHiddenObjectsIncluded) {
    Full().Bind();
    EXPECT_EQ(heldMenu.Get(), menu);
    // Below the menu, not the first "Header" of the scene.
    EXPECT_EQ(heldHeader.Get(), header->Get<Text>());
    ASSERT_NE(heldList.Get(), nullptr);
    EXPECT_EQ(heldList->object(), list);
    EXPECT_FALSE(heldExtra.IsSet());
    ASSERT_EQ(cards.size(), 2u);
    EXPECT_EQ(cards[0]->Name(), "Card-A");
    EXPECT_EQ(family.at(1)->Name(), "Card-A");
}

TEST_F(ViewContractTest, EveryMissingRequiredObjectIsNamedTogether) {
    header->SetName("Title");
    list->SetName("Items");
    try {
        Full().Bind();
        FAIL() << "no error";
    } catch (const MissingObjectError& e) {
        EXPECT_STREQ(e.what(), "Menus: the screen has no object \"Menu/Header\", \"Menu/List\"");
    }
    EXPECT_EQ(Full().Missing(), (std::vector<std::string>{"Menu/Header", "Menu/List"}));
}

TEST_F(ViewContractTest, AnEntryBelowAMissingOneIsMissingToo) {
    menu->SetName("Panel");
    EXPECT_EQ(Full().Missing(), (std::vector<std::string>{"Menu", "Menu/Header", "Menu/List"}));
}

TEST_F(ViewContractTest, CheckingBindsNothing) {
    EXPECT_TRUE(Full().Missing().empty());
    EXPECT_FALSE(heldMenu.IsSet());
    EXPECT_TRUE(cards.empty());
    EXPECT_TRUE(family.empty());
}

TEST_F(ViewContractTest, EachTaggedObjectMustHaveTheNamedChildren) {
    ViewContract contract("Cards");
    contract.AddTagged(&cards, "Card", {"Label"});
    EXPECT_EQ(contract.Missing(), (std::vector<std::string>{"Card-B/Label (tag Card)"}));
    EXPECT_THROW(contract.Bind(), MissingObjectError);
}

// The menu is hidden, as a closed popup is; a row hidden inside it is left out, and a tagged object
// outside it is not one of its rows.
TEST_F(ViewContractTest, RowsBelowAPopupAreThoseShownInsideIt) {
    for (const char* name : {"Row-1", "Row-2", "Row-3"})
        list->AddChild(name).SetTag("Card");
    list->ChildAt(1)->Hide();
    std::vector<Handle<Object>> rows;
    ViewContract contract("Rows");
    contract.AddNamed(&heldMenu, "Menu").AddTaggedBelow(&rows, "Card", "Menu");
    contract.Bind();
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->Name(), "Row-1");
    EXPECT_EQ(rows[1]->Name(), "Row-3");
}

TEST_F(ViewContractTest, HandlesBoundFromTheScreenResolveToNothingOnceItIsGone) {
    Full().Bind();
    menu->Parent()->RemoveChild(*menu);
    EXPECT_EQ(heldMenu.Get(), nullptr);
    EXPECT_EQ(heldHeader.Get(), nullptr);
    EXPECT_NE(cards[0].Get(), nullptr);
}

} // namespace
} // namespace ww::view
