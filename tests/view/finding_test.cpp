/*
 * Looks objects up by path, name and tag in an engine that holds two scenes. The fixture builds
 * both trees, then moves the scenes into the engine; moving a scene's unique_ptr leaves its
 * objects where they are, so the saved pointers still name them. The tests compare results with
 * these pointers, because several objects share a name and a name alone would not tell which was
 * found.
 */
#include "engine_fixture.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;

// Main:   Root { Panel { Title, List { Item, Item(hidden) } }, Hidden(hidden) { Title } }
// Second: Root2 { Panel { Title } }
struct FindingTest : ::testing::Test, EngineFixture {
    Object* mainTitle = nullptr;
    Object* firstItem = nullptr;
    Object* hiddenItem = nullptr;
    Object* hiddenTitle = nullptr;
    Object* secondTitle = nullptr;
    Object* mainPanel = nullptr;

    FindingTest() {
        auto main = std::make_unique<Scene>("Main");
        Object& root = main->AddRoot("Root");
        mainPanel = &root.AddChild("Panel");
        mainTitle = &mainPanel->AddChild("Title");
        Object& list = mainPanel->AddChild("List");
        firstItem = &list.AddChild("Item");
        hiddenItem = &list.AddChild("Item");
        hiddenItem->Hide();
        Object& hidden = root.AddChild("Hidden");
        hidden.Hide();
        // Never hidden itself: it counts as hidden because its parent is.
        hiddenTitle = &hidden.AddChild("Title");
        auto second = std::make_unique<Scene>("Second");
        secondTitle = &second->AddRoot("Root2").AddChild("Panel").AddChild("Title");
        // The order of adding is the scene order the tests rely on: Main is searched first and is
        // Scenes()[0].
        engine.AddScene(std::move(main));
        engine.AddScene(std::move(second));
    }
};

TEST_F(FindingTest, PathsResolveFromAnyDepthAndOnlyAmongShownObjects) {
    struct Case {
        const char* path;
        Object* FindingTest::*shown;  // expected from Find
        Object* FindingTest::*hidden; // expected from FindIncludingHidden
    };
    const Case cases[] = {
        {"Title", &FindingTest::mainTitle, &FindingTest::mainTitle},
        {"Panel/Title", &FindingTest::mainTitle, &FindingTest::mainTitle},
        {"Root/Panel/List/Item", &FindingTest::firstItem, &FindingTest::firstItem},
        {"Hidden/Title", nullptr, &FindingTest::hiddenTitle},
        {"Root2/Panel/Title", &FindingTest::secondTitle, &FindingTest::secondTitle},
        {"/Root2/Panel/Title", &FindingTest::secondTitle, &FindingTest::secondTitle},
        {"/Panel/Title", nullptr, nullptr}, // a leading slash asks for a root
        {"List/Title", nullptr, nullptr},
        {"Panel//Title", nullptr, nullptr},
        {"Panel/", nullptr, nullptr},
        {"", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        // A null member pointer means that nothing should be found. It has to be tested first,
        // since applying it to this would be undefined.
        EXPECT_EQ(engine.Find(c.path), c.shown ? this->*c.shown : nullptr);
        EXPECT_EQ(engine.FindIncludingHidden(c.path), c.hidden ? this->*c.hidden : nullptr);
    }
}

TEST_F(FindingTest, FirstInSceneOrderWinsAcrossScenes) {
    // Hiding Panel takes its Title out of Find as well, so the same path now falls through to the
    // second scene.
    mainPanel->Hide();
    EXPECT_EQ(engine.Find("Panel/Title"), secondTitle);
    EXPECT_EQ(engine.FindIncludingHidden("Panel/Title"), mainTitle);
    mainPanel->Show();
    EXPECT_EQ(engine.Find("Panel/Title"), mainTitle);
}

TEST_F(FindingTest, ByNameIncludesHiddenAndByTagDoesNot) {
    mainTitle->SetTag("Heading");
    hiddenTitle->SetTag("Heading");
    secondTitle->SetTag("Heading");
    EXPECT_EQ(engine.FindAllByName("Title"), (std::vector<Object*>{mainTitle, hiddenTitle, secondTitle}));
    EXPECT_EQ(engine.FindAllWithTag("Heading"), (std::vector<Object*>{mainTitle, secondTitle}));
    EXPECT_TRUE(engine.FindAllWithTag("").empty());
}

TEST_F(FindingTest, ChildPathsIncludeHiddenObjectsAndPathNamesTheChain) {
    Object* root = engine.Scenes()[0]->Roots()[0].get();
    EXPECT_EQ(root->Child("Hidden/Title"), hiddenTitle);
    EXPECT_EQ(root->Child("Panel/List/Item"), firstItem);
    // Child starts at the direct children, where engine.Find starts at any depth: List lies under
    // Panel, so this path needs "Panel/" in front.
    EXPECT_EQ(root->Child("List/Item"), nullptr);
    EXPECT_EQ(root->Child("Panel/"), nullptr); // not a descendant path: List is no child of Root
    EXPECT_EQ(hiddenItem->Path(), "Root/Panel/List/Item");
    EXPECT_EQ(root->Path(), "Root");
}

TEST(ObjectChild, TriesEverySiblingOfTheSameName) {
    Object root("Root");
    root.AddChild("A");
    // The first A has no B. A search that settled on the first match for "A" would return null
    // here, so it must go on to the second A.
    Object& wanted = root.AddChild("A").AddChild("B");
    EXPECT_EQ(root.Child("A/B"), &wanted);
}

} // namespace
} // namespace ww::view
