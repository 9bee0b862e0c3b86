// Scene templates: a row written once and placed with its own values loads as the same tree as
// the rows written out, and a placing that does not fit its template is refused by name.

#include "view/content_loader.hpp"
#include "view/image.hpp"
#include "view/registry.hpp"
#include "view/scene.hpp"
#include "view/text.hpp"

#include <gtest/gtest.h>
#include <string>

namespace ww::view {
namespace {

using json = nlohmann::json;

// One line per object: its path, shown flag, texts, pictures and offsets.
void Describe(const Object& o, const std::string& path, std::string& out) {
    // Writes a parent before its children and keeps their order, so two trees give equal text only
    // if their order matches too. A hidden row starts "List/Fish hidden tag=Row". Texts and
    // pictures appear only where the component exists, so a missing one also shows as a
    // difference.
    out += path + (o.IsShownSelf() ? "" : " hidden") + " tag=" + o.Tag();
    if (const Text* t = o.Get<Text>()) out += " text=" + t->text;
    if (const Image* i = o.Get<Image>()) out += " sprite=" + i->sprite;
    out += " min=" + std::to_string(o.offsetMin().x) + "," + std::to_string(o.offsetMin().y);
    out += "\n";
    for (const auto& child : o.Children())
        Describe(*child, path + "/" + child->Name(), out);
}

// Loads through the real loader and returns plain text, which outlives the scene freed at the end
// of this function.
std::string Tree(const json& scene, const Registry& registry) {
    const auto loaded = LoadScene(scene, "test.json", registry);
    std::string out;
    for (const auto& root : loaded->Roots())
        Describe(*root, root->Name(), out);
    return out;
}

// Two forms of parameter are used. "$left" is the whole value and is replaced by the number
// itself, as the offsets need. "${label}" stands inside a longer text and is filled in there, so
// "${label} for ${food}" with Buy and Berries becomes "Buy for Berries".
const json kRowTemplate = json::parse(R"({
    "Row": {"name": "$food", "tag": "Row", "rect": {"offsets": ["$left", 0, 0, 0]},
            "children": [{"name": "Image", "image": {"sprite": "emoji:${emoji}"}},
                         {"name": "Text", "text": {"text": "${label} for ${food}"}}]}
})");

TEST(SceneTemplates, PlacedCopiesLoadAsTheTreeWrittenOut) {
    Registry registry;
    registry.AddTag("Row");
    const json written = json::parse(R"({"scene": "Main", "objects": [{"name": "List", "children": [
        {"name": "Berries", "tag": "Row", "rect": {"offsets": [10, 0, 0, 0]},
         "children": [{"name": "Image", "image": {"sprite": "emoji:🍓"}},
                      {"name": "Text", "text": {"text": "Buy for Berries"}}]},
        {"name": "Fish", "tag": "Row", "shown": false, "rect": {"offsets": [20, 0, 0, 0]},
         "children": [{"name": "Image", "image": {"sprite": "emoji:🐟"}},
                      {"name": "Text", "text": {"text": "Catch for Fish"}}]}]}]})");
    // "shown" stands beside "use", not in "with": it is no parameter of Row but a property set on
    // this one copy, and it must end up on the row's top object.
    json placed = json::parse(R"({"scene": "Main", "objects": [{"name": "List", "children": [
        {"use": "Row", "with": {"food": "Berries", "left": 10, "emoji": "🍓", "label": "Buy"}},
        {"use": "Row", "with": {"food": "Fish", "left": 20, "emoji": "🐟", "label": "Catch"}, "shown": false}]}]})");
    placed["templates"] = kRowTemplate;
    EXPECT_EQ(Tree(placed, registry), Tree(written, registry));
}

TEST(SceneTemplates, ATemplateMayPlaceAnother) {
    Registry registry;
    registry.AddTag("Row");
    json scene = json::parse(R"({"scene": "Main", "objects": [{"use": "Pair", "with": {"a": "Nuts"}}]})");
    scene["templates"] = kRowTemplate;
    // Values pass through two levels. Pair receives a = Nuts and hands it to Row as food, which
    // names the row and ends its text, hence the path "Pair/Nuts/Text" and "Buy for Nuts".
    scene["templates"]["Pair"] = json::parse(R"({"name": "Pair", "children": [
        {"use": "Row", "with": {"food": "${a}", "left": 1, "emoji": "🥜", "label": "Buy"}}]})");
    const std::string tree = Tree(scene, registry);
    // The tag belongs to the row's top object, so it is empty on the Text child.
    EXPECT_NE(tree.find("Pair/Nuts/Text tag= text=Buy for Nuts"), std::string::npos) << tree;
}

TEST(SceneTemplates, APlacingThatDoesNotFitItsTemplateIsRefusedByName) {
    Registry registry;
    registry.AddTag("Row");
    // Each object breaks one rule: the template must exist, all its parameters need a value, no
    // others may be given, a value placed inside a text must be a text, a template may not place
    // itself, and "with" must be an object. The fourth case passes the number 5 for emoji, which
    // is used within "emoji:${emoji}"; left is a number as well but fills a whole value, so it is
    // accepted.
    const struct {
        const char* object;
        const char* reason;
    } cases[] = {
        {R"({"use": "Column", "name": "Fish"})", "unknown template \"Column\""},
        {R"({"use": "Row", "name": "Fish", "with": {"food": "Fish", "left": 1, "emoji": "🐟"}})",
         "template \"Row\" needs a value for \"label\""},
        {R"({"use": "Row", "with": {"food": "Fish", "left": 1, "emoji": "🐟", "label": "Buy", "price": 5}})",
         "template \"Row\" has no parameter \"price\""},
        {R"({"use": "Row", "with": {"food": "Fish", "left": 1, "emoji": 5, "label": "Buy"}})",
         "so its value must be a text"},
        {R"({"use": "Loop"})", "template \"Loop\" places itself"},
        {R"({"use": "Row", "with": ["Fish"]})", "\"with\" must be an object of values"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.object);
        json scene = {{"scene", "Main"}, {"objects", json::array({json::parse(c.object)})}};
        scene["templates"] = kRowTemplate;
        // Loop is present in all the cases, yet the others expect their own reasons. A template
        // that places itself is therefore reported when it is used, not for merely being listed.
        // Without that refusal, expanding it would not end.
        scene["templates"]["Loop"] = json::parse(R"({"name": "Loop", "children": [{"use": "Loop"}]})");
        try {
            LoadScene(scene, "test.json", registry);
            // Records the failure without leaving the loop, so the remaining cases are still
            // tried.
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "test.json");
            // Looks for a part of the reason, which leaves the loader free to add where in the
            // scene the trouble lies.
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << e.what();
        }
    }
}

} // namespace
} // namespace ww::view
