/*
 * Builds a small travel menu as plain view objects, so that the travel controller can be tested
 * without the game's authored scene. AddTravelMenu makes the hidden root, the header and the close
 * button, then has AddList build the two lists with their tabs and cards. Object names and nesting
 * are what the tests look things up by, so renaming or moving an object here breaks those paths.
 * Card positions and buy button sizes are left unset for the controller to fill in.
 */
#include "game/travel_menu_fixture.hpp"

#include "view/button.hpp"
#include "view/layer.hpp"
#include "view/text.hpp"

#include <initializer_list>
#include <string>

namespace ww::test {

namespace {

view::Object& Add(view::Object& parent, const std::string& name) {
    return parent.AddChild(name);
}

// Fills its parent, less `top` pixels at the top.
view::Object& Stretched(view::Object& object, float top = 0) {
    // With the anchors on the parent's corners, zero offsets mean the same size as the parent, and
    // a negative upper offset lowers the top edge.
    object.SetAnchorMin({0, 0});
    object.SetAnchorMax({1, 1});
    object.SetOffsetMin({0, 0});
    object.SetOffsetMax({0, -top});
    return object;
}

void AddList(view::Object& safeSpace, const std::string& name, int order,
             std::initializer_list<const char*> cards) {
    view::Object& list = Stretched(Add(safeSpace, name));
    list.Add<view::Layer>().order = order;
    view::Object& tab = Add(list, "Button");
    tab.SetAnchorMin({0.25f, 1});
    tab.SetAnchorMax({0.25f, 1});
    tab.SetPivot({0.5f, 1});
    tab.SetOffsetMin({-100, -kTravelTabHeight});
    tab.SetOffsetMax({100, 0});
    tab.Add<view::Button>();
    view::Object& content =
        Stretched(Add(Add(Add(Stretched(Add(list, "Image")), "Scroll View"), "Viewport"), "Content"));
    // A card is named after its destination's ID, which is how the tests find it and its blocker.
    for (const char* id : cards) {
        view::Object& card = Add(content, id);
        card.SetTag("Travel-Button");
        card.SetAnchorMin({0, 1});
        card.SetAnchorMax({1, 1});
        card.SetPivot({0.5f, 1});
        card.Add<view::Button>();
        Add(card, "Name").Add<view::Text>();
        Add(card, "Blurb").Add<view::Text>();
        view::Object& blocker = Stretched(Add(card, "BuyBlocker"));
        Add(blocker, "BuyButton").Add<view::Button>();
    }
}

} // namespace

void AddTravelMenu(view::Scene& scene) {
    view::Object& travel = Stretched(scene.AddRoot("Travel"));
    travel.Hide();
    view::Object& safe = Stretched(Add(travel, "Travel-Safe-Space"));
    view::Object& header = Add(safe, "Travel-Header");
    header.SetAnchorMin({0, 1});
    header.SetAnchorMax({1, 1});
    header.SetOffsetMin({0, -kTravelHeaderHeight});
    header.SetOffsetMax({0, 0});
    view::Object& close = Add(safe, "Button");
    close.SetAnchorMin({1, 1});
    close.SetAnchorMax({1, 1});
    close.Add<view::Button>();
    // The higher order puts the normal list in front at first.
    AddList(safe, "Travel-Normal", 1003, {"JapaneseForest", "NamibianSafari", "Antarctica"});
    AddList(safe, "Travel-Bonus", 1002, {"CretaceousPark"});
}

} // namespace ww::test
