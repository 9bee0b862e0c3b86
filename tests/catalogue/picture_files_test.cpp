// Every picture the content names is a file of content/art, and every file there is drawn.
#include "view/picture.hpp"
#include "view/picture_file.hpp"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <regex>
#include <set>
#include <sstream>

namespace ww {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

// PictureFile gives paths relative to this folder, such as art/1f98c.svg, so joining the two gives
// the file on disk.
const fs::path kContent = fs::path(WW_SOURCE_DIR) / "content";

// Sprites are strings anywhere in the files (an Image, a template's parameter, an animal's
// picture), and the records' "emoji".
void Collect(const json& value, std::set<std::string>& sprites) {
    if (value.is_object()) {
        for (const auto& [key, member] : value.items()) {
            // The value under this key is a bare emoji, so the prefix is added here: 🦌 goes in as
            // emoji:🦌. The recursive call then meets the same string again and, finding no prefix,
            // leaves it out.
            if (key == "emoji" && member.is_string()) sprites.insert("emoji:" + member.get<std::string>());
            Collect(member, sprites);
        }
    } else if (value.is_array()) {
        for (const json& member : value)
            Collect(member, sprites);
    } else if (value.is_string()) {
        const auto& text = value.get_ref<const std::string&>();
        if (text.starts_with("emoji:") || text.starts_with("art:")) sprites.insert(text);
    }
}

std::set<std::string> FilesDrawn() {
    std::set<std::string> sprites;
    for (const auto& entry : fs::recursive_directory_iterator(kContent))
        if (entry.path().extension() == ".json") Collect(json::parse(std::ifstream(entry.path())), sprites);
    // The desktop's stand-ins draw pictures of their own.
    std::ostringstream code;
    code << std::ifstream(fs::path(WW_SOURCE_DIR) / "src/platform/desktop/stand_ins.cpp").rdbuf();
    // The regex iterator keeps pointers into this string and to the regex, so both must be named
    // objects that outlive the loop.
    const std::string text = code.str();
    // Matches a literal only when emoji: follows the opening quote; group 1 drops the quotes. An
    // art: literal in that source is not collected.
    const std::regex named("\"(emoji:[^\"]+)\"");
    for (std::sregex_iterator m(text.begin(), text.end(), named), end; m != end; ++m)
        sprites.insert((*m)[1]);
    std::set<std::string> files;
    for (const std::string& sprite : sprites) {
        const auto layers = view::ParsePicture(sprite);
        EXPECT_FALSE(layers.empty()) << sprite;
        // One sprite can stack several layers, each with its own file. A layer such as
        // shape:circle has no file and yields an empty string, which must stay out of the set.
        for (const view::PictureLayer& layer : layers)
            if (const std::string file = view::PictureFile(layer.sprite); !file.empty()) files.insert(file);
    }
    return files;
}

TEST(PictureFiles, EveryPictureNamedIsThereAndEveryFileThereIsNamed) {
    const std::set<std::string> drawn = FilesDrawn();
    // With an empty set the loop below would check nothing and pass, so a collection that finds
    // too little fails here.
    EXPECT_GT(drawn.size(), 50u);
    for (const std::string& file : drawn)
        EXPECT_TRUE(fs::is_regular_file(kContent / file)) << file << " is named but missing";
    for (const auto& entry : fs::directory_iterator(kContent / "art"))
        if (entry.path().extension() == ".svg") {
            EXPECT_TRUE(drawn.contains("art/" + entry.path().filename().string()))
                << entry.path().filename().string() << " is shipped but drawn nowhere";
        }
}

TEST(PictureFiles, NamesEachSpriteByItsCodePoints) {
    // Code points are written in lowercase hex and joined by hyphens. The polar bear is 1f43b,
    // 200d, 2744, fe0f: the joiner 200d stays and only the selector fe0f goes.
    const std::pair<const char*, const char*> cases[] = {
        {"emoji:🦌", "art/1f98c.svg"},
        {"emoji:⛩️", "art/26e9.svg"}, // the variation selector is left out
        {"emoji:⛩", "art/26e9.svg"},
        {"emoji:🐻‍❄️", "art/1f43b-200d-2744.svg"},
        {"art:stegosaurus", "art/stegosaurus.svg"},
        {"art:red-crown-2", "art/red-crown-2.svg"},
        {"art:../save", ""},
        {"art:Big", ""},
        {"art:", ""},
        {"emoji:", ""},
        {"emoji:\xF0\x9F", ""}, // cut short
        {"shape:circle", ""},
        {"", ""},
    };
    for (const auto& [sprite, file] : cases)
        EXPECT_EQ(view::PictureFile(sprite), file) << sprite;
}

} // namespace
} // namespace ww
