#include "scrapbook/scrapbook_controller.hpp"

#include "scrapbook/scrapbook_parts.hpp"
#include "ui/scene_lookup.hpp"
#include "view/aspect_keeper.hpp"
#include "view/drawn_size.hpp"
#include "view/engine.hpp"
#include "view/screen_row.hpp"

#include <algorithm>

namespace ww {

namespace {

constexpr const char* kBackButtons[] = {"Animal-Details/back", "Collections/Header/back", "Gallery/back"};

void Place(view::Object& object, view::Vector2 lowerLeft, view::Vector2 upperRight) {
    object.SetOffsetMin(lowerLeft);
    object.SetOffsetMax(upperRight);
}

// How much a button of that height grows to take the least touch target.
float TopBandGrowth(float height) {
    return std::max(0.0f, view::LeastTouchPixels(view::Current().screen()) - height);
}

// The details page and the pages' back buttons, from the safe area.
void LayOutDetails(float W, float H) {
    Place(RequireObject("Animal-Details/PictureArea", kScrapbookWho), {0, -H / 1.8f}, {W, -H / 8});
    Place(RequireObject("Animal-Details/Appearance-Count", kScrapbookWho), {W / 6, 15 - H / 8},
          {5 * W / 6, 15 - H / 8 + 2 * W / 21});
    const float h = RequireObject("Animal-Details/Description", kScrapbookWho).rect().height;
    Place(RequireObject("Animal-Details/Info", kScrapbookWho), {20, h - H}, {W - 20, -H / 1.8f - 20});
    for (const char* back : kBackButtons) {
        view::Object& button = RequireObject(back, kScrapbookWho);
        Place(button, {0, 0}, {W / 8, 0});
        // The top band is a share of the height: on a screen squatter than the phone it is lower
        // than a finger needs, and the button grows down (what lies below it gives way).
        if (const float grow = TopBandGrowth(button.rect().height); grow > 0) button.SetOffsetMin({0, -grow});
    }
    if (const float grow =
            TopBandGrowth(RequireObject("Collections/Header/back", kScrapbookWho).rect().height);
        grow > 0)
        if (view::Object* list = view::Current().FindIncludingHidden("Collections/Scroll View"))
            list->SetOffsetMax({list->offsetMax().x, -grow});
}

// Two columns of half the safe area's width, four rows W/2 + 25 apart.
void ComputePhotographSlots(float W) {
    ScrapbookController::state_.PhotographMins.clear();
    ScrapbookController::state_.PhotographMaxs.clear();
    for (int i = 0; i < ScrapbookController::kSectionSlots; ++i) {
        const float r = float(i / 2), c = float(i % 2);
        ScrapbookController::state_.PhotographMins.push_back({c * W / 2, W / 2 - r * W / 2});
        ScrapbookController::state_.PhotographMaxs.push_back({W / 2 + c * W / 2, -r * (W / 2 + 25)});
    }
}

void LayOutSection(view::Object& section, float W, float H) {
    view::Object& content = SectionPart(section, "Scroll View/Viewport/Content");
    content.SetOffsetMin({0, -4 * (W / 2 + 25)});
    // Where the back button above grows for a finger (a squat screen), the arrows' band below it
    // moves down by as much and grows as much, and the photographs start lower.
    const float e = TopBandGrowth(1.5f * H / 20);
    Place(SectionPart(section, "Underline"), {W / 4, -3 * H / 20 - 5 - 2 * e},
          {3 * W / 4, -3 * H / 20 - 2 * e});
    view::Object& scroll = SectionPart(section, "Scroll View");
    scroll.SetOffsetMax({0, 17 * H / 20 - 5 - 2 * e});
    view::Object& left = SectionPart(section, "Left");
    const float arrow = std::max(W / 6 - 30, view::LeastTouchPixels(view::Current().screen()));
    Place(left, {0, -3 * H / 20 - 2 * e}, {arrow, -1.5f * H / 20 - e});
    view::Object& right = SectionPart(section, "Right");
    Place(right, {W, -3 * H / 20 - 2 * e}, {0, -1.5f * H / 20 - e});
    // ▶ takes its width from its height: it is given ◀'s shape, and the title lies centred between
    // the two as they are drawn.
    if (auto* shape = right.Get<view::AspectKeeper>();
        shape && shape->mode == view::AspectKeeper::Mode::HeightControlsWidth && left.rect().height > 0)
        shape->aspect = left.rect().width / left.rect().height;
    Place(SectionPart(section, "Text"), {left.rect().width, -3 * H / 20 - 2 * e},
          {W - view::DrawnSize(right).x, -1.5f * H / 20 - e});
    for (const char* star : {"Completion-Star-Empty", "Completion-Star"})
        Place(SectionPart(section, star), {W / 2 - 0.75f * H / 20, -1.5f * H / 20},
              {W / 2 + 0.75f * H / 20, 0});
    ScrapbookController::state_.CompletionStars[section.Name()] = SectionPart(section, "Completion-Star");
}

} // namespace

// Turns a missing part into an exception that gives the parent's path, so callers need no null
// check. The collection tiles and the details page use it too.
view::Object& SectionPart(const view::Object& section, std::string_view path) {
    if (view::Object* part = section.Child(path)) return *part;
    throw MissingObjectError(std::string(kScrapbookWho) + ": the gallery section " + section.Path() +
                             " has no \"" + std::string(path) + "\"");
}

view::ViewContract ScrapbookController::Contract() {
    view::ViewContract contract(kScrapbookWho);
    contract.Add(&state_.GalleryPhotoExample, "Gallery/Gallery-Photo-Example")
        .Add(&state_.DetailPhotoExample, "Animal-Details/Detail-Photo-Example")
        // The scrapbook is authored hidden: its sections and stickers are found all the same.
        .AddTagged(&state_.GallerySections, "Gallery-Section",
                   {"Scroll View/Viewport/Content", "Scroll View", "Underline", "Left", "Right", "Text",
                    "Completion-Star-Empty", "Completion-Star"})
        .AddTagged(&state_.Stickers, "Scrapbook-Sticker")
        .Add(&state_.Scrapbook, "Scrapbook")
        .Add(&state_.Collections, "Scrapbook-Safe-Space/Collections")
        .Add(&state_.Gallery, "Scrapbook-Safe-Space/Gallery")
        .Add(&state_.Details, "Scrapbook-Safe-Space/Animal-Details")
        .Add(&state_.ScrapbookMenu, "Scrapbook-Safe-Space/Scrapbook-Menu")
        .AddCarried(&state_.DetailAppearances, "Animal-Details/Appearance-Count", "Text")
        .AddCarried(&state_.DetailInfo, "Animal-Details/Info", "Text")
        .AddCarried(&state_.DetailDescription, "Animal-Details/Description", "Text")
        .Expect("Animal-Details/PictureArea")
        .Expect("bg-leaves")
        .Expect("Scrapbook-Menu/Gallery-Button")
        .Expect("Scrapbook-Menu/Collections-Button")
        .Expect("Scrapbook-Menu/Cover")
        .Expect("Collections/Scroll View"); // lowered with the collections' header
    for (const char* back : kBackButtons)
        contract.Expect(back);
    return contract;
}

void ScrapbookController::InitScrapbook() {
    Contract().Bind();
    state_.AvailableGallerySections.clear();
    state_.CompletionStars.clear();

    LayOutScrapbook();

    InitCollections();
    UpdateGalleryPhotos();
    UpdateCollections();

    state_.Collections->Hide();
    state_.Gallery->Hide();
    state_.Details->Hide();
    state_.Scrapbook->Hide();
}

void ScrapbookController::LayOutScrapbook() {
    if (!state_.Scrapbook) return;
    const view::Engine& engine = view::Current();
    const float W = engine.screen().safeArea.width;
    const float H = engine.screen().safeArea.height;
    const float S = float(engine.screen().width);
    for (view::Object* sticker : state_.Stickers)
        if (sticker != nullptr) sticker->SetSizeDelta({W / 5, W / 5});
    LayOutDetails(W, H);
    ComputePhotographSlots(W);
    for (view::Object* section : state_.GallerySections)
        if (section != nullptr) LayOutSection(*section, W, H);

    RequireObject("bg-leaves", kScrapbookWho).SetSizeDelta({2 * H, 2 * H});
    // The gallery button on top, the collections button 0.1S below it, both 0.8S by 0.8S/3.
    Place(RequireObject("Scrapbook-Menu/Gallery-Button", kScrapbookWho), {-0.4f * S, -S / 5 - 0.8f * S / 3},
          {0.4f * S, -S / 5});
    Place(RequireObject("Scrapbook-Menu/Collections-Button", kScrapbookWho),
          {-0.4f * S, -S / 5 - 1.6f * S / 3 - 0.1f * S}, {0.4f * S, -S / 5 - 0.8f * S / 3 - 0.1f * S});
    // The cover's title is authored above the gallery button of the 750-wide screen: it follows
    // the buttons, which are laid out from the screen's width.
    Place(RequireObject("Scrapbook-Menu/Cover", kScrapbookWho), {-0.4f * S, -0.164427f * S},
          {0.4f * S, -0.071147f * S});
}

void ScrapbookController::LayOutScrapbookAgain() {
    if (!state_.Scrapbook) return;
    LayOutScrapbook();
    SectionPart(*state_.Collections, "Scroll View/Viewport/Content").RemoveChildren();
    InitCollections();
    UpdateGalleryPhotos();
    UpdateCollections();
}

// The scrapbook's back levels, from the bottom up: the menu, then the gallery or the collections
// over it, then an animal's details over the gallery. The back key closes the topmost open one.
void ScrapbookController::BackOutScrapbook() {
    if (!IsScrapbookOpen()) return;
    const auto backToMenu = [] {
        if (state_.ScrapbookMenu) state_.ScrapbookMenu->Show();
    };
    static const std::vector<view::BackLevel> kLevels = {
        {"Scrapbook-Menu", &IsScrapbookMenuOpen, [] { state_.Scrapbook->Hide(); }},
        {"Collections", &IsScrapbookCollectionsOpen,
         [backToMenu] {
             state_.Collections->Hide();
             backToMenu();
         }},
        {"Gallery", &IsScrapbookGalleryOpen,
         [backToMenu] {
             state_.Gallery->Hide();
             backToMenu();
         }},
        {"Animal-Details", &IsScrapbookDetailsOpen,
         [] {
             state_.Gallery->Show();
             state_.Details->Hide();
         }},
    };
    view::BackOutTopLevel(kLevels);
}

bool ScrapbookController::IsScrapbookOpen() {
    return IsOpen(state_.Scrapbook);
}
bool ScrapbookController::IsScrapbookMenuOpen() {
    return IsOpen(state_.ScrapbookMenu);
}
bool ScrapbookController::IsScrapbookGalleryOpen() {
    return IsOpen(state_.Gallery);
}
bool ScrapbookController::IsScrapbookCollectionsOpen() {
    return IsOpen(state_.Collections);
}
bool ScrapbookController::IsScrapbookDetailsOpen() {
    return IsOpen(state_.Details);
}

void ScrapbookController::FlipScrapbookLeft() {
    if (IsScrapbookOpen() && !IsScrapbookDetailsOpen()) SwitchGallerySection(true);
}

void ScrapbookController::FlipScrapbookRight() {
    if (IsScrapbookOpen() && !IsScrapbookDetailsOpen()) SwitchGallerySection(false);
}

void ScrapbookController::SwitchGallerySection(view::Object* pGO, bool isLeft) {
    const auto& sections = state_.AvailableGallerySections;
    const auto at = std::find(sections.begin(), sections.end(), pGO);
    if (at == sections.end()) return;
    const size_t i = size_t(at - sections.begin());
    const size_t j = isLeft ? (i == 0 ? sections.size() - 1 : i - 1) : (i + 1 == sections.size() ? 0 : i + 1);
    sections[i]->Hide();
    sections[j]->Show();
}

void ScrapbookController::SwitchGallerySection(bool isLeft) {
    const auto& sections = state_.AvailableGallerySections;
    const auto shown = std::find_if(sections.begin(), sections.end(),
                                    [](const view::Object* s) { return s != nullptr && s->IsShownSelf(); });
    if (shown != sections.end()) SwitchGallerySection(*shown, isLeft);
}

void ScrapbookController::Reset() {
    state_ = {};
}

} // namespace ww
