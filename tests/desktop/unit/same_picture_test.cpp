/*
 * Checks the comparison that tells whether a new draw list would give the picture already shown.
 * One sample list holds each kind of command used here, and each case changes one thing in a fresh
 * copy and expects a difference. A field added to a command needs its own row, or nothing here
 * notices when the comparison leaves it out.
 */
#include "platform/desktop/same_picture.hpp"

#include <functional>
#include <gtest/gtest.h>

namespace ww::desktop {
namespace {

// The places in the list matter, since the changes pick commands by index: 0 fill, 1 clip, 2
// image, 3 text, 4 the closing PopClip. The text's alignment and colour stay at their defaults,
// and their rows work only while those are not Left and not without red.
view::DrawList Sample() {
    view::DrawList list;
    list.commands.push_back(view::FillRect{{0, 0, 10, 10}, {1, 0, 0, 1}, 4, true, false});
    list.commands.push_back(view::PushClip{{0, 0, 5, 5}});
    list.commands.push_back(view::DrawImage{{1, 1, 2, 2}, "emoji:🦌", {1, 1, 1, 1}, false});
    view::DrawText text;
    text.rect = {0, 0, 100, 20};
    text.runs = {{"500", true, std::nullopt}};
    list.commands.push_back(text);
    list.commands.push_back(view::PopClip{});
    return list;
}

// A change of any one field must draw the picture anew; a missed one would leave the screen stale.
TEST(SamePicture, AnyFieldChangedIsAnotherPicture) {
    // The two lists are built apart, so they must be compared by content.
    EXPECT_TRUE(SamePicture(Sample(), Sample()));
    // "kind" keeps five commands and swaps the last for another type, while "one more" keeps the
    // first five equal and differs only in length.
    const std::vector<std::pair<const char*, std::function<void(view::DrawList&)>>> changes = {
        {"fill colour", [](auto& l) { std::get<view::FillRect>(l.commands[0]).color.a = 0.5f; }},
        {"fill pressed", [](auto& l) { std::get<view::FillRect>(l.commands[0]).pressed = true; }},
        {"fill corner", [](auto& l) { std::get<view::FillRect>(l.commands[0]).cornerRadius = 5; }},
        {"fill shadow", [](auto& l) { std::get<view::FillRect>(l.commands[0]).shadow = false; }},
        {"clip", [](auto& l) { std::get<view::PushClip>(l.commands[1]).rect.height = 6; }},
        {"sprite", [](auto& l) { std::get<view::DrawImage>(l.commands[2]).sprite = "emoji:🦊"; }},
        {"image place", [](auto& l) { std::get<view::DrawImage>(l.commands[2]).rect.x = 2; }},
        {"image pressed", [](auto& l) { std::get<view::DrawImage>(l.commands[2]).pressed = true; }},
        {"text", [](auto& l) { std::get<view::DrawText>(l.commands[3]).runs[0].text = "501"; }},
        {"text size", [](auto& l) { std::get<view::DrawText>(l.commands[3]).fontSize = 30; }},
        {"text align", [](auto& l) { std::get<view::DrawText>(l.commands[3]).hAlign = view::HAlign::Left; }},
        {"text colour", [](auto& l) { std::get<view::DrawText>(l.commands[3]).color.r = 0; }},
        {"kind", [](auto& l) { l.commands[4] = view::PushClip{}; }},
        {"one more", [](auto& l) { l.commands.push_back(view::PopClip{}); }},
    };
    for (const auto& [what, change] : changes) {
        view::DrawList changed = Sample();
        change(changed);
        EXPECT_FALSE(SamePicture(Sample(), changed)) << what;
    }
}

} // namespace
} // namespace ww::desktop
