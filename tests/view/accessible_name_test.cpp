/*
 * Checks which string AccessibleName returns for a control, depending on its label, the text below
 * it and the text beside it. Row builds a small shop row in its own scene. The table test gives
 * the row's button a label and one more text for each case, then compares the whole result. The
 * second test uses a lone toggle with no text anywhere, so only its object name is left to say
 * until a label is set.
 */
#include "engine_fixture.hpp"
#include "view/accessible_name.hpp"
#include "view/button.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

// A row as the shop draws one: a name, a description and a price button with a coin glyph.
struct Row {
    // The scene must stay the first member: members are initialised in declared order, and both
    // references below are taken from objects made through it.
    Scene scene{"Main"};
    Object& row = scene.AddRoot("Leaves");
    Object& button = row.AddChild("Buy-Button");
    Row() {
        row.AddChild("Name").Add<Text>().text = "<b>Leaves</b>";
        row.AddChild("Blurb").Add<Text>().text = "Eaten by deer";
        button.Add<Button>();
        button.AddChild("Coin").Add<Text>().text = "🪙";
    }
    Text& Words(const std::string& words) {
        Text& t = button.AddChild("Text").Add<Text>();
        t.text = words;
        return t;
    }
};

TEST(AccessibleName, SaysTheLabelElseItsWordsElseWhatHoldsItWithItsNumber) {
    struct Case {
        const char* what;
        const char* label;
        const char* words;
        bool wordsShown;
        const char* expected;
    };
    const Case cases[] = {
        {"an authored label wins", "Buy", "70", true, "Buy"},
        {"its own words, markup left out", "", "<color=#FF0000>Watch</color> Ad", true, "Watch Ad"},
        {"a number alone is said after the first words of its row", "", "70", true, "Leaves, 70"},
        {"a glyph alone says nothing: the row's words", "", "✕", true, "Leaves"},
        {"hidden words are not said", "", "Sold out", false, "Leaves"},
    };
    for (const Case& c : cases) {
        // A fresh row for each case, since Words adds another "Text" child and would otherwise
        // pile them up.
        Row r;
        r.button.Get<Button>()->label = c.label;
        r.Words(c.words);
        if (!c.wordsShown) r.button.Child("Text")->SetShown(false);
        EXPECT_EQ(AccessibleName(r.button), c.expected) << c.what;
    }
}

TEST(AccessibleName, AToggleWithNoWordsAnywhereIsCalledByItsName) {
    Scene scene{"Main"};
    Object& toggle = scene.AddRoot("mute-music");
    toggle.Add<Toggle>();
    EXPECT_EQ(AccessibleName(toggle), "mute-music");
    toggle.Get<Toggle>()->label = "Mute music";
    EXPECT_EQ(AccessibleName(toggle), "Mute music");
}

} // namespace
} // namespace ww::view
