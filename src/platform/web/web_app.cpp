#include "platform/web/web_app.hpp"

#include "platform/desktop/frame_pacing.hpp"
#include "platform/desktop/sound_file.hpp"
#include "platform/desktop/stand_in_words.hpp"
#include "platform/desktop/web_opener.hpp"
#include "platform/web/page_calls.hpp"
#include "save/nrbf.hpp"
#include "save/save_data_controller.hpp"
#include "shell/game_boot.hpp"
#include "shell/main_controller.hpp"
#include "view/accessible_name.hpp"
#include "view/backdrop.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <algorithm>
#include <iostream>
#include <nlohmann/json.hpp>
#include <random>

namespace ww::web {

namespace {

// The part of `r` on the screen; at least a pixel at the screen's nearest edge where none is.
view::Rect OnScreen(const view::Rect& r, const view::Rect& screen) {
    const auto along = [](float lo, float hi, float screenLo, float screenHi) {
        lo = std::clamp(lo, screenLo, screenHi - 1);
        return std::pair{lo, std::max(std::min(hi, screenHi) - lo, 1.0f)};
    };
    const auto [x, w] = along(r.x, r.xMax(), screen.x, screen.xMax());
    const auto [y, h] = along(r.y, r.yMax(), screen.y, screen.yMax());
    return {x, y, w, h};
}

} // namespace

void ConsoleLog::Write(const std::string& line) {
    std::cout << line << std::endl;
}

void OpenInTab::Open(const std::string& url) {
    if (!desktop::IsWebAddress(url)) {
        log_->Write("not opened, not a web address: " + url);
        return;
    }
    ww_open_tab(url.c_str());
}

WebApp::WebApp(std::filesystem::path contentDir, std::filesystem::path dataDir, std::optional<uint64_t> seed,
               bool reducedMotion)
    : contentDir_(std::move(contentDir)), random_(seed.value_or(std::random_device{}())),
      files_(std::move(dataDir)), reducedMotion_(reducedMotion) {
    desktop::UseTheGamesWords(adverts_, purchases_);
    audio_ = std::make_unique<WebAudio>(desktop::LoadSounds(contentDir_, log_), &log_);
}

WebApp::~WebApp() {
    if (booted_) ResetGame();
}

void WebApp::Boot() {
    engine_ = std::make_unique<view::Engine>();
    engine_->services() = {&clock_,     &random_,        &files_, &log_,       &adverts_,
                           &purchases_, &notifications_, &web_,   audio_.get()};
    engine_->prefersReducedMotion = reducedMotion_;
    view::SetCurrent(engine_.get());
    booted_ = false;
    Relayout();
    BootGame(*engine_, contentDir_);
    booted_ = true;
    renderer_.Forget();
}

void WebApp::Relayout() {
    engine_->screen() = placement_.screen;
    // The layout is in pixels of the screen it saw: lay it all out again for the new size.
    if (booted_) MainController::LayOutScreenAgain();
}

void WebApp::Resize(int width, int height, PageInsets insets) {
    pageWidth_ = std::max(1, width);
    pageHeight_ = std::max(1, height);
    // The canvas covers the page; the game's portrait screen lies in it, the backdrop around.
    const view::Rect safe{insets.left, insets.bottom, float(pageWidth_) - insets.left - insets.right,
                          float(pageHeight_) - insets.top - insets.bottom};
    placement_ = view::PlaceScreen(pageWidth_, pageHeight_, safe);
    ww_canvas_place(0, 0, float(pageWidth_), float(pageHeight_));
    Relayout();
    renderer_.Forget();
    lastInput_ = std::chrono::steady_clock::now(); // a turned phone's menus follow as a touch's do
}

view::Vector2 WebApp::ToScreen(float pageX, float pageY) const {
    return view::WindowToScreen(placement_, {pageX, float(pageHeight_) - pageY});
}

void WebApp::Pointer(int kind, float x, float y, int id) {
    lastInput_ = std::chrono::steady_clock::now();
    const view::Vector2 p = ToScreen(x, y);
    if (kind == 0) {
        if (fingerId_ >= 0 || touches_.held()) return;
        fingerId_ = id;
        touches_.Down(p);
    } else if (id != fingerId_) {
        return;
    } else if (kind == 1) {
        touches_.Move(p);
    } else if (kind == 2) {
        touches_.Up(p);
        fingerId_ = -1;
    } else {
        touches_.Cancel();
        fingerId_ = -1;
    }
}

void WebApp::SetHidden(bool hidden) {
    // The engine's own paused flag is the state compared, so a repeated event does not cancel a
    // touch.
    if (hidden == engine_->paused()) return;
    // The page may never deliver the end of this touch. Forgetting the finger lets the next down
    // be accepted.
    touches_.Cancel();
    fingerId_ = -1;
    engine_->SetPaused(hidden);
    audio_->SetPaused(hidden);
}

void WebApp::Frame(double dt) {
    Update(dt);
    Draw();
}

void WebApp::Update(double dt) {
    const std::optional<view::Touch> touch = touches_.Sample();
    const bool backDown = backHeld_ || backPressed_;
    backPressed_ = false;
    const view::InputState input =
        standInRouting_.Route(adverts_, purchases_, *engine_, touch, backDown, std::move(focusKeys_));
    focusKeys_.clear();
    if (touch || backDown || !input.keys.empty()) { // the page follows at once
        mirrorAge_ = kMirrorEvery;
        mirrorDue_ = true;
    }
    notifications_.SetPlayerActing(touch && touch->phase == view::TouchPhase::Ended);
    if (!engine_->paused()) {
        engine_->Frame(dt, input);
        adverts_.Tick(dt);
        purchases_.Tick();
    }
    standInRouting_.Follow(adverts_, purchases_, *engine_); // one that came up takes the ring now
    notifications_.SetPlayerActing(false);
    FireNotifications();
    audio_->Follow();
}

void WebApp::Draw() {
    const view::Screen& screen = engine_->screen();
    const view::DrawList& game = engine_->BuildDrawList();
    overlay_.Clear();
    adverts_.Draw(overlay_, screen);
    purchases_.Draw(overlay_, screen);
    standInRouting_.DrawRing(overlay_, adverts_, purchases_, screen);
    const long drawnBefore = renderer_.framesWhole() + renderer_.framesPartly();
    renderer_.Draw(
        view::InWindow(*engine_, placement_, pageWidth_, pageHeight_, game, true, pageGame_),
        view::InWindow(*engine_, placement_, pageWidth_, pageHeight_, overlay_, false, pageOverlay_),
        pageWidth_, pageHeight_);
    lastFrameChanged_ = renderer_.framesWhole() + renderer_.framesPartly() != drawnBefore;

    // The first food is what a player comes back for: the page asks the browser to keep the save.
    const auto& save = SaveDataController::state_.SaveData;
    if (!foodPlaced_ && save && save->FoodsPlaced && !save->FoodsPlaced->Empty()) {
        foodPlaced_ = true;
        ww_food_placed();
    }
    MirrorForPage();
}

void WebApp::FocusMirrored(int index, bool press) {
    if (index < 0) return;
    if (mirroredStandIn_) {
        // The stand-in's buttons, in the ring's order; the press reaches it with the next frame.
        if (size_t(index) >= standInRouting_.FocusOrder(adverts_, purchases_, engine_->screen()).size())
            return;
        standInRouting_.FocusOn(size_t(index));
    } else {
        if (size_t(index) >= mirrored_.size()) return;
        view::Object* o = mirrored_[size_t(index)].Get();
        if (!o) return;
        engine_->FocusOn(o);
    }
    if (press) focusKeys_.push_back(view::FocusKey::Press);
    lastInput_ = std::chrono::steady_clock::now(); // the ring moves at once
}

void WebApp::MirrorForPage() {
    for (const std::string& words : engine_->TakeAnnouncements())
        ww_access_say(words.c_str());
    // A stand-in that came up says what it is: its buttons alone ("Skip") do not.
    const std::string inFront = adverts_.showing()     ? adverts_.Words()
                                : purchases_.showing() ? purchases_.Words()
                                                       : "";
    if (inFront != standInSaid_ && !inFront.empty()) ww_access_say(inFront.c_str());
    standInSaid_ = inFront;
    // What can be pressed changes only with what is drawn: looked at again after input and once
    // the picture stands still, and at most every few frames while it changes.
    if (lastFrameChanged_) mirrorDue_ = true;
    if (!mirrorDue_ || (lastFrameChanged_ && ++mirrorAge_ < kMirrorEvery)) return;
    mirrorAge_ = 0;
    mirrorDue_ = false;
    // Under a stand-in the game's buttons cannot be reached: the stand-in's are mirrored instead.
    const view::Rect screen{0, 0, float(engine_->screen().width), float(engine_->screen().height)};
    const std::vector<desktop::OverlayButton> standIn =
        standInRouting_.FocusOrder(adverts_, purchases_, engine_->screen());
    std::vector<view::Object*> order;
    if (standIn.empty()) order = engine_->FocusOrder();
    nlohmann::json list = nlohmann::json::array();
    const auto mirror = [&](const std::string& name, const view::Rect& area) {
        // Kept on the screen: one scrolled out of its list would have the browser scroll the page
        // to it when it gets the focus (the game scrolls the list instead).
        const view::Rect r = OnScreen(area, screen);
        nlohmann::json j;
        j["name"] = name;
        j["x"] = std::lround(placement_.area.x + r.x);
        j["y"] = std::lround(float(pageHeight_) - (placement_.area.y + r.y + r.height));
        j["w"] = std::lround(r.width);
        j["h"] = std::lround(r.height);
        return j;
    };
    // "ring": where the focus ring is, for the page to follow when the keyboard's button went.
    const auto ringed = standInRouting_.Focused(adverts_, purchases_, engine_->screen());
    for (const desktop::OverlayButton& b : standIn) {
        nlohmann::json j = mirror(b.label, b.rect);
        if (ringed && ringed->label == b.label) j["ring"] = true;
        list.push_back(std::move(j));
    }
    const view::Object* focused = standIn.empty() ? engine_->Focused() : nullptr;
    for (view::Object* o : order) {
        // The touch area, as the ring shows it: a screen reader's finger finds a small button too.
        nlohmann::json j =
            mirror(view::AccessibleName(*o), view::TouchArea(o->WorldRect(), engine_->screen()));
        if (const auto* toggle = o->Get<view::Toggle>()) j["on"] = toggle->isOn();
        if (o == focused) j["ring"] = true;
        list.push_back(std::move(j));
    }
    std::string json = list.dump();
    if (json == mirroredJson_) return;
    mirroredJson_ = std::move(json);
    mirrored_.assign(order.begin(), order.end());
    mirroredStandIn_ = !standIn.empty();
    ww_access_objects(mirroredJson_.c_str());
}

double WebApp::NextFrameSeconds() const {
    const double sinceInput =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - lastInput_).count();
    return desktop::FramePacing::FrameSeconds(sinceInput, touches_.held() || backHeld_, lastFrameChanged_);
}

std::string WebApp::Describe(const std::string& path) {
    nlohmann::json j;
    view::Rect r;
    constexpr std::string_view kStandIn = "stand-in/";
    if (path.starts_with(kStandIn)) {
        // A button of the advert or the purchase sheet drawn over the game, by its label.
        const std::string label = path.substr(kStandIn.size());
        std::vector<desktop::OverlayButton> buttons = adverts_.Buttons(engine_->screen());
        for (const auto& b : purchases_.Buttons(engine_->screen()))
            buttons.push_back(b);
        const auto found =
            std::find_if(buttons.begin(), buttons.end(), [&](const auto& b) { return b.label == label; });
        // A matching label counts only while the advert or the purchase sheet is showing.
        if (found == buttons.end() || !(adverts_.showing() || purchases_.showing())) return "null";
        r = found->rect;
        j["shown"] = true;
        j["text"] = found->label;
    } else {
        engine_->BuildDrawList(); // rectangles as they are drawn
        const view::Object* o = engine_->Find(path);
        if (!o) return "null";
        r = o->WorldRect();
        j["shown"] = o->IsShownInHierarchy();
        if (const auto* text = o->Get<view::Text>()) j["text"] = text->text;
    }
    j["x"] = placement_.area.x + r.x;
    // The page wants the top edge measured from the top: with a page 800 high, an area at y 50 and
    // a rectangle at y 100 that is 40 high, this gives 800 - 190 = 610.
    j["y"] = float(pageHeight_) - (placement_.area.y + r.y + r.height);
    j["w"] = r.width;
    j["h"] = r.height;
    return j.dump();
}

// Checks and stores the new save before touching the running game, so a file that does not parse
// or cannot be written returns false with the game still going. The parsed result is thrown away;
// only whether parsing throws matters, and the game started by Boot works from the stored file.
bool WebApp::Import(const std::vector<uint8_t>& bytes, std::string* error) {
    try {
        (void)nrbf::ReadSaveData(bytes);
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return false;
    }
    std::string why;
    if (!files_.Write(SaveDataController::kSaveFile, bytes, &why)) {
        if (error) *error = why;
        return false;
    }
    // As after closing the app: every controller's state and every scene go, and the game starts
    // from the save it now has.
    ResetGame();
    // Destroyed here because the assignment in Boot would build the new engine while the old one
    // still existed.
    engine_.reset();
    Boot();
    return true;
}

} // namespace ww::web
