/*
 * Checks that scene JSON turns into the right objects and components, and that bad content is
 * refused with a ContentError giving file, place and reason. Most tests go through Load, which
 * parses a string and builds a scene from it against the names in TestRegistry. One full scene is
 * read back value by value, while two tables hold broken objects and broken files. The rest
 * compare the parser with the JSON library, try very deep nesting, load real files from a
 * temporary folder and load a single object tree without a scene.
 */
#include "view/animator.hpp"
#include "view/aspect_keeper.hpp"
#include "view/audio_source.hpp"
#include "view/button.hpp"
#include "view/content_loader.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace ww::view {
namespace {

using json = nlohmann::json;

// A behaviour with one member for each kind of value the tests bind: flag, whole number, float,
// string, list of strings, colour and vector. The full scene sets all seven, and the broken
// snippets misuse some of them.
class Spinner : public BehaviourT<Spinner> {
public:
    bool clockwise = false;
    int turns = 0;
    float speed = 0;
    std::string target;
    std::vector<std::string> frames;
    Color tint;
    Vector2 offset;
    // The string passed to Bind is the key looked for under "fields", and error messages quote it,
    // so the refusal cases depend on these spellings. A key that is not bound here, such as
    // "sped", makes the load fail.
    void BindFields(FieldBinder& b) override {
        b.Bind("clockwise", clockwise);
        b.Bind("turns", turns);
        b.Bind("speed", speed);
        b.Bind("target", target);
        b.Bind("frames", frames);
        b.Bind("tint", tint);
        b.Bind("offset", offset);
    }
};

// Holds the names a test scene may refer to. "Spiner", "Shop.Sell" and the tag "Nope" are refused
// below because they are not added here, so adding one of them would break its case. The operation
// has an empty body because these tests only check how the action is read and never press the
// button.
Registry TestRegistry() {
    Registry r;
    r.RegisterBehaviour<Spinner>("Spinner");
    r.AddOperation("Shop.Buy", [](const std::string&) {});
    r.AddTag("Pickable");
    return r;
}

// The path is given to both steps, so an error names scenes/Test.json whether it comes from
// parsing or from building the objects. It is only a label here: the text comes from the argument,
// not from disk.
std::unique_ptr<Scene> Load(const std::string& text, const Registry& registry) {
    return LoadScene(ParseContentJson(text, "scenes/Test.json"), "scenes/Test.json", registry);
}

// ReadsEveryComponent checks this scene value by value, so the two must change together. Panel
// writes its rectangle in the short form, "anchors" and "offsets" with four numbers each, and Pic
// in the long form with four separate pairs, so both ways are covered. Mixing the two forms for
// the same values is an error, as a case further down shows.
const char* kFullScene = R"({
  "scene": "Test",
  "objects": [
    { "name": "Panel", "shown": false, "tag": "Pickable",
      "rect": { "anchors": [0, 0, 1, 0.5], "offsets": [10, 20, -30, -40], "pivot": [0, 1] },
      "image": { "sprite": "emoji:🦊", "color": "#FF000080", "cornerRadius": 12, "shadow": true, "raycast": false },
      "layer": 503, "covers": true,
      "children": [
        { "name": "Label", "text": { "text": "<b>Hi</b>", "fontSize": 40, "color": "#00FF00", "bold": true,
                                      "wrap": false, "shrink": false, "align": "left", "valign": "top" } },
        { "name": "Buy",
          "button": { "interactable": false, "actions": [ { "show": "Panel/Label" }, { "hide": "Panel" },
                                                          { "toggle": "Panel" },
                                                          { "call": "Shop.Buy", "arg": "5000" } ] },
          "behaviours": [ { "type": "Spinner", "fields": { "clockwise": true, "turns": 3, "speed": 1.5,
              "target": "Panel/Label", "frames": ["a", "b"], "tint": "#0000FF", "offset": [1, -2] } } ] },
        { "name": "Switch", "toggle": { "isOn": true, "interactable": false } },
        { "name": "Pic", "aspect": { "mode": "heightControlsWidth", "ratio": 2 },
          "rect": { "anchorMin": [0.1, 0.2], "anchorMax": [0.3, 0.4], "offsetMin": [1, 2], "offsetMax": [3, 4] } },
        { "name": "Music", "audio": { "clip": "Music-JapaneseForest", "loop": true, "mute": true,
                                       "playOnAwake": true, "volume": 0.5 } },
        { "name": "Sticker", "animator": { "states": { "Idle": "", "Beat": "pulse 1.1 0.05" }, "default": "Idle" } },
        { "name": "List", "scroll": { "content": "Viewport/Content", "horizontal": true, "vertical": false },
          "children": [ { "name": "Viewport", "children": [ { "name": "Content" } ] } ] }
      ] },
    { "name": "Second" }
  ]
})";

TEST(ContentLoader, ReadsEveryComponent) {
    const Registry registry = TestRegistry();
    const auto scene = Load(kFullScene, registry);
    ASSERT_EQ(scene->Name(), "Test");
    ASSERT_EQ(scene->Roots().size(), 2u);
    const Object& panel = *scene->Roots()[0];
    EXPECT_FALSE(panel.IsShownSelf());
    EXPECT_EQ(panel.Tag(), "Pickable");
    // The four numbers of "anchors" are min x, min y, max x, max y: [0, 0, 1, 0.5] gives the
    // minimum (0, 0) and the maximum (1, 0.5). "offsets" is split in the same way.
    EXPECT_EQ(panel.anchorMin(), (Vector2{0, 0}));
    EXPECT_EQ(panel.anchorMax(), (Vector2{1, 0.5f}));
    EXPECT_EQ(panel.offsetMin(), (Vector2{10, 20}));
    EXPECT_EQ(panel.offsetMax(), (Vector2{-30, -40}));
    EXPECT_EQ(panel.pivot(), (Vector2{0, 1}));
    const Image* image = panel.Get<Image>();
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(image->sprite, "emoji:🦊");
    // The last two digits are the alpha: hex 80 is 128, and 128 / 255 is about 0.502. With six
    // digits, as in the label's "#00FF00", the alpha is 1.
    EXPECT_EQ(image->color, (Color{1, 0, 0, 128 / 255.0f}));
    EXPECT_EQ(image->cornerRadius, 12);
    EXPECT_TRUE(image->shadow);
    EXPECT_FALSE(image->raycastTarget);
    ASSERT_NE(panel.Get<Layer>(), nullptr);
    // "layer" and "covers" are two keys of the object itself, yet both end up in one Layer
    // component. That is why "covers" without "layer" is refused below.
    EXPECT_EQ(panel.Get<Layer>()->order, 503);
    EXPECT_TRUE(panel.Get<Layer>()->covers);

    const Text* text = panel.Child("Label")->Get<Text>();
    ASSERT_NE(text, nullptr);
    // The loader keeps the markup tags in the string exactly as written.
    EXPECT_EQ(text->text, "<b>Hi</b>");
    EXPECT_EQ(text->fontSize, 40);
    EXPECT_EQ(text->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(text->bold);
    EXPECT_FALSE(text->wrap);
    EXPECT_FALSE(text->shrinkToFit);
    EXPECT_EQ(text->hAlign, HAlign::Left);
    EXPECT_EQ(text->vAlign, VAlign::Top);

    const Object& buy = *panel.Child("Buy");
    const Button* button = buy.Get<Button>();
    ASSERT_NE(button, nullptr);
    EXPECT_FALSE(button->interactable);
    // The order of the actions is the order in the JSON. The key of each entry picks its kind, and
    // for "call" its value becomes the operation, with "arg" kept as the string "5000" rather than
    // turned into a number.
    ASSERT_EQ(button->authored.size(), 4u);
    EXPECT_EQ(button->authored[0].kind, Action::Kind::Show);
    EXPECT_EQ(button->authored[0].target, "Panel/Label");
    EXPECT_EQ(button->authored[1].kind, Action::Kind::Hide);
    EXPECT_EQ(button->authored[2].kind, Action::Kind::ToggleShown);
    EXPECT_EQ(button->authored[3].kind, Action::Kind::Call);
    EXPECT_EQ(button->authored[3].operation, "Shop.Buy");
    EXPECT_EQ(button->authored[3].argument, "5000");

    const Spinner* spinner = buy.Get<Spinner>();
    ASSERT_NE(spinner, nullptr);
    EXPECT_EQ(spinner->TypeName(), "Spinner");
    EXPECT_TRUE(spinner->clockwise);
    EXPECT_EQ(spinner->turns, 3);
    EXPECT_EQ(spinner->speed, 1.5f);
    EXPECT_EQ(spinner->target, "Panel/Label");
    EXPECT_EQ(spinner->frames, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(spinner->tint, (Color{0, 0, 1, 1}));
    EXPECT_EQ(spinner->offset, (Vector2{1, -2}));

    const Toggle* toggle = panel.Child("Switch")->Get<Toggle>();
    ASSERT_NE(toggle, nullptr);
    EXPECT_TRUE(toggle->isOn());
    EXPECT_FALSE(toggle->interactable);

    const Object& pic = *panel.Child("Pic");
    ASSERT_NE(pic.Get<AspectKeeper>(), nullptr);
    EXPECT_EQ(pic.Get<AspectKeeper>()->mode, AspectKeeper::Mode::HeightControlsWidth);
    EXPECT_EQ(pic.Get<AspectKeeper>()->aspect, 2);
    EXPECT_EQ(pic.anchorMin(), (Vector2{0.1f, 0.2f}));
    EXPECT_EQ(pic.anchorMax(), (Vector2{0.3f, 0.4f}));
    EXPECT_EQ(pic.offsetMin(), (Vector2{1, 2}));
    EXPECT_EQ(pic.offsetMax(), (Vector2{3, 4}));
    // Pic's rect has no "pivot", so this is the default, the centre.
    EXPECT_EQ(pic.pivot(), (Vector2{0.5f, 0.5f}));

    const AudioSource* audio = panel.Child("Music")->Get<AudioSource>();
    ASSERT_NE(audio, nullptr);
    EXPECT_EQ(audio->clip, "Music-JapaneseForest");
    EXPECT_TRUE(audio->loop && audio->mute && audio->playOnAwake);
    EXPECT_EQ(audio->volume, 0.5f);

    const Animator* animator = panel.Child("Sticker")->Get<Animator>();
    ASSERT_NE(animator, nullptr);
    EXPECT_EQ(animator->states.size(), 2u);
    EXPECT_EQ(animator->states.at("Beat"), "pulse 1.1 0.05");
    EXPECT_EQ(animator->defaultState, "Idle");

    const ScrollView* scroll = panel.Child("List")->Get<ScrollView>();
    ASSERT_NE(scroll, nullptr);
    // The path starts below the scroll view's own object, so List itself is not part of it. A path
    // that leads to nothing there is refused, as the "Missing" case shows.
    EXPECT_EQ(scroll->content, "Viewport/Content");
    EXPECT_TRUE(scroll->horizontal);
    EXPECT_FALSE(scroll->vertical);

    // Left out, everything keeps its default.
    const Object& second = *scene->Roots()[1];
    EXPECT_TRUE(second.IsShownSelf());
    EXPECT_EQ(second.Tag(), "");
    // A component is there only when its key is, so a bare name gives an object without any.
    EXPECT_TRUE(second.Components().empty());
    EXPECT_EQ(second.sizeDelta(), (Vector2{100, 100}));
}

// The entry has no "fields" key at all, which is allowed: the behaviour is still added and its
// members keep the values from the class.
TEST(ContentLoader, BehaviourFieldsLeftOutKeepTheirDefaults) {
    const Registry registry = TestRegistry();
    const auto scene =
        Load(R"({"scene":"Test","objects":[{"name":"A","behaviours":[{"type":"Spinner"}]}]})", registry);
    const Spinner* s = scene->Roots()[0]->Get<Spinner>();
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->turns, 0);
    EXPECT_EQ(s->target, "");
}

// Each broken snippet names the object (or place in the file) and why.
TEST(ContentLoader, RefusesBrokenScenesNamingObjectAndReason) {
    struct Case {
        const char* objects; // the scene's "objects" array
        // The place is compared whole. It is the scene's name followed by the object names, joined
        // with '/'. An entry without a name is given by its position, such as "children[0]", and
        // an empty name leaves "Test/".
        const char* where;
        // Only a part of the reason has to match, so a case can quote just the words that matter.
        const char* reason;
    };
    // Each snippet is meant to have a single fault, so that the reason cannot come from another
    // one. For the layer, 4000000000 is above 2147483647, the largest signed 32-bit number, so it
    // is refused although it is whole.
    const Case cases[] = {
        {R"([{"name":"A","colour":"#FFFFFF"}])", "Test/A", R"(unknown key "colour")"},
        {R"([{"name":"A","children":[{"name":"B","tag":"Nope"}]}])", "Test/A/B", R"(unknown tag "Nope")"},
        {R"([{"name":"A","behaviours":[{"type":"Spiner"}]}])", "Test/A", R"(unknown behaviour "Spiner")"},
        {R"([{"name":"A","behaviours":[{"type":"Spinner","fields":{"sped":1}}]}])", "Test/A",
         R"(behaviour "Spinner" has no field "sped")"},
        {R"([{"name":"A","behaviours":[{"type":"Spinner","fields":{"turns":1.5}}]}])", "Test/A",
         R"("behaviour "Spinner" field.turns" must be a whole number, not a number)"},
        {R"([{"name":"A","behaviours":[{"type":"Spinner","fields":{"frames":["a",1]}}]}])", "Test/A",
         "must be an array of strings"},
        {R"([{"name":"A","behaviours":[{"type":"Spinner","fields":{"tint":"red"}}]}])", "Test/A",
         R"(must be a colour "#RRGGBB" or "#RRGGBBAA", not "red")"},
        {R"([{"name":"A","behaviours":[{"fields":{}}]}])", "Test/A", R"(needs a "type")"},
        {R"([{"name":"A","button":{"actions":[{"call":"Shop.Sell"}]}}])", "Test/A",
         R"(unknown operation "Shop.Sell")"},
        {R"([{"name":"A","button":{"actions":[{"show":"B","hide":"C"}]}}])", "Test/A",
         R"("button.actions[0]" must have exactly one of)"},
        {R"([{"name":"A","button":{"actions":[{"show":"B","arg":"1"}]}}])", "Test/A",
         R"(goes only with "call")"},
        {R"([{"name":"A","button":{"actions":[{"call":"Shop.Buy","arg":5000}]}}])", "Test/A",
         R"("button.actions[0].arg" must be a string, not a number)"},
        {R"([{"name":"A","text":{"text":"x","size":3}}])", "Test/A", R"(unknown key "size" in text)"},
        {R"([{"name":"A","text":{"align":"middle"}}])", "Test/A", R"("text.align" must be one of)"},
        {R"([{"name":"A","shown":"yes"}])", "Test/A", R"("shown" must be true or false, not a string)"},
        {R"([{"name":"A","layer":2.5}])", "Test/A", R"("layer" must be a whole number)"},
        {R"([{"name":"A","layer":4000000000}])", "Test/A", "fits in 32 bits"},
        {R"([{"name":"A","covers":true}])", "Test/A", R"("covers" belongs to an object with a "layer")"},
        {R"([{"name":"A","layer":3,"covers":1}])", "Test/A", R"("covers" must be true or false)"},
        {R"([{"name":"A","rect":{"anchors":[0,0,1]}}])", "Test/A",
         R"("rect.anchors" must be an array of 4 numbers)"},
        {R"([{"name":"A","rect":{"anchors":[0,0,1,1],"anchorMin":[0,0]}}])", "Test/A", "both"},
        {R"([{"name":"A","rect":{"pivot":["0",1]}}])", "Test/A",
         R"("rect.pivot" must be an array of 2 numbers)"},
        {R"([{"name":"A","image":{"color":"#12345"}}])", "Test/A", R"("image.color" must be a colour)"},
        {R"([{"name":"A","aspect":{"ratio":0}}])", "Test/A", "must be above 0"},
        {R"([{"name":"A","animator":{"states":{"Idle":"bob 2 0.1"},"default":"Run"}}])", "Test/A",
         R"("Run" is not one of its states)"},
        {R"([{"name":"A","animator":{"states":{"Idle":"wobble 2"}}}])", "Test/A",
         R"(unknown motion "wobble")"},
        {R"([{"name":"A","animator":{"states":{"Idle":"bob 2"}}}])", "Test/A",
         R"(motion "bob" takes 2 numbers)"},
        {R"([{"name":"A","image":{"sprite":"emoji:x @0,0,1"}}])", "Test/A", "is not @x0,y0,x1,y1"},
        {R"([{"name":"A","scroll":{"content":"Missing"}}])", "Test/A",
         R"("Missing" is not an object below this one)"},
        {R"([{"name":"A","children":{}}])", "Test/A", R"("children" must be an array, not an object)"},
        {R"([{"name":"A","children":[{"tag":"Pickable"}]}])", "Test/A/children[0]", R"(needs a "name")"},
        {R"([{"name":"A/B"}])", "Test/A/B", "without '/'"},
        {R"([{"name":""}])", "Test/", "non-empty"},
        {R"([42])", "Test/objects[0]", "must be an object, not a number"},
        {R"([{"name":"A","children":[{"name":"B","text":{"text":"x","text":"y"}}]}])", "Test/A/B",
         R"(duplicate key "text" in text)"},
        {R"([{"name":"A","shown":true,"shown":false}])", "Test/A", R"(duplicate key "shown")"},
    };
    const Registry registry = TestRegistry();
    for (const Case& c : cases) {
        // Wraps the snippet in a valid scene named "Test", which is where the first part of each
        // expected place comes from.
        const std::string text = std::string(R"({"scene":"Test","objects":)") + c.objects + "}";
        try {
            Load(text, registry);
            // Reached only if the load did not throw. ADD_FAILURE records it and lets the loop go
            // on, so one run reports all the snippets wrongly accepted.
            ADD_FAILURE() << "accepted: " << c.objects;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.file(), "scenes/Test.json");
            EXPECT_EQ(e.where(), c.where) << c.objects;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos)
                << c.objects << "\n  gave: " << e.reason();
            // The message is the three parts joined with ": ", for example "scenes/Test.json:
            // Test/A: " and then the reason.
            EXPECT_EQ(std::string(e.what()), "scenes/Test.json: " + e.where() + ": " + e.reason());
        }
    }
}

TEST(ContentLoader, RefusesBrokenFiles) {
    struct Case {
        const char* text;
        const char* where;
        const char* reason;
    };
    const Case cases[] = {
        {"{\"scene\": \"Test\",\n \"objects\": [ {\"name\": \"A\",, } ]}", "line 2, column 28",
         "not valid JSON"},
        {"", "line 1, column 1", "not valid JSON"},
        {R"({"objects":[]})", "top level", R"(needs "scene")"},
        {R"({"scene":"Test","objects":[],"extra":1})", "top level", R"(unknown key "extra")"},
        {R"({"scene":"Test","objects":{}})", "Test", R"("objects" must be an array)"},
        {R"({"scene":"Test","scene":"Other","objects":[]})", "Other", R"(duplicate key "scene")"},
        {R"([1, 2])", "top level", "must be an object, not an array"},
        {R"({"scene":"Test","objects":[{"name":"A","layer":1e999}]})", "", "not valid JSON: number overflow"},
    };
    const Registry registry = TestRegistry();
    for (const Case& c : cases) {
        try {
            Load(c.text, registry);
            ADD_FAILURE() << "accepted: " << c.text;
        } catch (const ContentError& e) {
            EXPECT_EQ(e.where(), c.where) << c.text;
            EXPECT_NE(e.reason().find(c.reason), std::string::npos) << c.text << "\n  gave: " << e.reason();
            // The message must stay on one line, even for the first text, which has a line break
            // in it.
            EXPECT_EQ(std::string(e.what()).find('\n'), std::string::npos);
        }
    }
}

// Content is read in one pass that builds the document itself: it must build what the JSON
// library builds, for the game's own files and for every kind of value.
TEST(ContentLoader, ReadsContentAsTheJsonLibraryDoes) {
    std::vector<std::string> texts = {
        R"({"a":[],"b":{},"c":[[],[{}],[[1]]],"d":null,"e":true,"f":false})",
        R"({"int":-9223372036854775808,"big":18446744073709551615,"float":-1.5e-300,"zero":-0.0,"one":1.0})",
        R"({"s":"\u00e9\ud83e\udd8c\n\"\\/","empty":"","keys":{"z":1,"a":2,"m":{"":3}}})",
        R"([1,"two",[3,[4,{"five":5}]],{"six":[6.5]}])",
        "  \n 42 \t ",
        R"("just text")",
    };
    const std::filesystem::path content = std::filesystem::path(WW_SOURCE_DIR) / "content";
    // Walks all subfolders, so a JSON file added to the content folder is compared too without a
    // change here. A missing folder makes the iterator throw, which fails the test before the
    // count is checked.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(content)) {
        if (entry.path().extension() != ".json") continue;
        // Binary mode hands the parser the bytes as they are on disk, with no line ending
        // conversion.
        std::ifstream in(entry.path(), std::ios::binary);
        texts.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Six texts are written out above, so this passes only with at least five files read. Without
    // it, a folder holding no JSON would go unnoticed.
    ASSERT_GT(texts.size(), 10u) << "the game's content files were not found";
    for (const std::string& text : texts) {
        const json ours = ParseContentJson(text, "test.json");
        const json theirs = json::parse(text);
        EXPECT_EQ(ours, theirs) << text.substr(0, 200);
        // Needed besides the comparison above, because the library treats the whole number 1 and
        // the float 1.0 as equal. Their dumps differ, "1" against "1.0", so a number read as the
        // wrong type shows up here.
        EXPECT_EQ(ours.dump(), theirs.dump()) << "the same types of number too: " << text.substr(0, 200);
    }
}

TEST(ContentLoader, RefusesNestingDeeperThanAnyAuthoredFileWithoutExhaustingTheStack) {
    // Objects nested `depth` deep, each named "a".
    auto nested = [](int depth) {
        // Opens the scene and its "objects" array. Each step of the first loop then opens one
        // object and its "children" array, so the text is nested two levels deeper per object.
        std::string text = R"({"scene":"Test","objects":[)";
        for (int i = 0; i < depth; ++i)
            text += R"({"name":"a","children":[)";
        for (int i = 0; i < depth; ++i)
            text += "]}";
        // Closes the "objects" array and the scene, after the second loop has closed one array and
        // one object for each level.
        return text + "]}";
    };
    const Registry registry = TestRegistry();
    // 90 objects make 2 * 90 + 2 = 182 open brackets at the deepest point, under the 200 named in
    // the error. Raising this number to 100 would give 202.
    EXPECT_NO_THROW(Load(nested(90), registry)) << "far deeper than the game's own files";
    try {
        Load(nested(20000), registry);
        ADD_FAILURE() << "accepted objects nested 20000 deep";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "scenes/Test.json");
        // Only the start is compared. The place must still lead from the scene's name down through
        // the nested objects, even though the load stopped on depth.
        EXPECT_TRUE(e.where().starts_with("Test/a/a/a")) << e.where();
        EXPECT_NE(e.reason().find("nested more than 200 levels deep"), std::string::npos) << e.reason();
    }
}

TEST(ContentLoader, SceneFileMustCarryItsOwnName) {
    // The process id keeps test processes that run at the same time out of each other's folder.
    const auto dir = std::filesystem::temp_directory_path() / ("ww-scene-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    // The stream is a temporary that is destroyed at the end of the statement, so the file is
    // flushed and closed before anything loads it.
    std::ofstream(dir / "Main.json") << R"({"scene":"Other","objects":[]})";
    std::ofstream(dir / "Good.json") << R"({"scene":"Good","objects":[{"name":"A"}]})";
    const Registry registry = TestRegistry();
    // "Good.json" holds the scene "Good", so file name and scene name agree and it loads.
    // "Main.json" holds "Other" and is refused, although its JSON is otherwise valid.
    EXPECT_EQ(LoadSceneFile(dir / "Good.json", registry)->Roots().size(), 1u);
    try {
        LoadSceneFile(dir / "Main.json", registry);
        ADD_FAILURE() << "accepted a scene under another name";
    } catch (const ContentError& e) {
        // For a scene read from disk, the error carries the full path that was passed in.
        EXPECT_EQ(e.file(), (dir / "Main.json").string());
        EXPECT_NE(e.reason().find("Main.json"), std::string::npos) << e.what();
    }
    try {
        // A file that cannot be opened gives a ContentError as well, so a caller can handle it
        // like broken content.
        LoadSceneFile(dir / "Missing.json", registry);
        ADD_FAILURE() << "loaded a missing file";
    } catch (const ContentError& e) {
        EXPECT_NE(std::string(e.what()).find("Missing.json: cannot open"), std::string::npos) << e.what();
    }
    // The failures above do not end the test, so the folder is still removed after one of them. An
    // exception of another type would skip this line and leave the folder behind.
    std::filesystem::remove_all(dir);
}

// LoadObjectTree takes JSON that is already parsed, and the caller supplies both the file name and
// the prefix for errors. The prefix stands where a scene's name would be, so the place reads
// "photographTemplates[0]/Photo/Frame".
TEST(ContentLoader, TemplatesLoadWithTheirOwnPrefix) {
    const Registry registry = TestRegistry();
    const auto tree = LoadObjectTree(json::parse(R"({"name":"Photo","children":[{"name":"Frame"}]})"),
                                     "catalogue.json", "photographTemplates[0]", registry);
    ASSERT_NE(tree->Child("Frame"), nullptr);
    try {
        // "X" is not a registered tag. The fault sits in the child, which shows that the prefix is
        // carried down the tree and that templates have their tags checked as scenes do.
        LoadObjectTree(json::parse(R"({"name":"Photo","children":[{"name":"Frame","tag":"X"}]})"),
                       "catalogue.json", "photographTemplates[0]", registry);
        ADD_FAILURE();
    } catch (const ContentError& e) {
        EXPECT_EQ(e.where(), "photographTemplates[0]/Photo/Frame");
    }
}

} // namespace
} // namespace ww::view
