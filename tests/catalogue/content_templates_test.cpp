// The catalogue's templates are real object trees with the parts the scrapbook copies and fills.
#include "catalogue/catalogue_loader.hpp"
#include "catalogue/catalogue_rules.hpp"
#include "view/aspect_keeper.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/object.hpp"
#include "view/registry.hpp"
#include "view/text.hpp"

#include <gtest/gtest.h>

namespace ww {
namespace {

const std::filesystem::path kContent = std::filesystem::path(WW_SOURCE_DIR) / "content" / "catalogue.json";

// googletest builds a new fixture for each test, so the catalogue is loaded anew every time and no
// test sees another's changes. `where` is the label passed along with the file name to say which
// entry is being built.
class ContentTemplates : public ::testing::Test {
protected:
    std::unique_ptr<view::Object> Load(const nlohmann::json& tree, const std::string& where) {
        return view::LoadObjectTree(tree, kContent.string(), where, registry_);
    }
    DataAggregator data_ = LoadCatalogue(kContent);
    view::Registry registry_;
};

TEST_F(ContentTemplates, PhotographsAreClickableFramedPicturesShowingTheAnimal) {
    for (std::size_t i = 0; i < data_.PhotographTemplates.size(); ++i) {
        const auto photo =
            Load(data_.PhotographTemplates[i], "photographTemplates[" + std::to_string(i) + "]");
        SCOPED_TRACE(photo->Name());
        EXPECT_NE(photo->Get<view::Button>(), nullptr);
        EXPECT_NE(photo->Get<view::AspectKeeper>(), nullptr);
        // The lines below dereference the glyph, so a missing one has to stop the test here.
        const view::Object* glyph = photo->Child("Picture/Glyph");
        ASSERT_NE(glyph, nullptr);
        // A glyph may be drawn as text or as an image, but a component with nothing in it does not
        // count: an empty text and an empty sprite both fail.
        const bool drawn = (glyph->Get<view::Text>() && !glyph->Get<view::Text>()->text.empty()) ||
                           (glyph->Get<view::Image>() && !glyph->Get<view::Image>()->sprite.empty());
        EXPECT_TRUE(drawn);
    }
    // An animal's own photograph shows that animal's picture, the one its scene shows.
    for (const Animal& animal : data_.Animals) {
        const std::string name = "Photo-" + ToString(animal.ID());
        // Indexing a const json requires the key to exist; that holds because the loader refuses a
        // template without a name.
        auto it = std::find_if(data_.PhotographTemplates.begin(), data_.PhotographTemplates.end(),
                               [&](const nlohmann::json& t) { return t["name"] == name; });
        ASSERT_NE(it, data_.PhotographTemplates.end()) << name;
        const auto photo = Load(*it, name);
        // Child is not checked for null again: the loop above has already ended the test if a
        // template lacked its glyph.
        const view::Image* picture = photo->Child("Picture/Glyph")->Get<view::Image>();
        ASSERT_NE(picture, nullptr) << name;
        EXPECT_EQ(picture->sprite, animal.Picture()) << name;
    }
}

TEST_F(ContentTemplates, CollectionTileHasThePartsThePageFills) {
    auto tile = std::find_if(data_.StructureTemplates.begin(), data_.StructureTemplates.end(),
                             [](const nlohmann::json& t) { return t["name"] == kCollectionTileTemplate; });
    ASSERT_NE(tile, data_.StructureTemplates.end());
    const auto object = Load(*tile, kCollectionTileTemplate);
    for (const char* path : {"Header/Title", "Header/Text", "Reward/RewardText"}) {
        const view::Object* part = object->Child(path);
        ASSERT_NE(part, nullptr) << path;
        EXPECT_NE(part->Get<view::Text>(), nullptr) << path;
    }
    EXPECT_NE(object->Child("Photo Area/Viewport/Content"), nullptr);
}

} // namespace
} // namespace ww
