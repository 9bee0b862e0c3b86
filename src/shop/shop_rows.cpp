/*
 * Finds a shop row's parts by path, throwing when one is missing, and fits the row's text between
 * its picture and its buy button.
 */
#include "shop/shop_rows.hpp"

#include "ui/scene_lookup.hpp"
#include "view/object.hpp"

namespace ww {

view::Object& RowPart(const view::Object& row, const std::string& path) {
    if (view::Object* part = row.Child(path)) return *part;
    throw MissingObjectError("FoodStoreController: the shop row \"" + row.Name() + "\" has no \"" + path +
                             "\"");
}

void PlaceRowText(const view::Object& row) {
    const view::Object& image = RowPart(row, "Image");
    view::Object& text = RowPart(row, "Text");
    const view::Object& buy = RowPart(row, "Buy-Button");
    // A 100-wide image and a button at x 400 give offsets 110 and 390.
    text.SetOffsetMin({image.rect().width + 10, 0});
    text.SetOffsetMax({buy.rect().x - 10, image.rect().height});
}

} // namespace ww
