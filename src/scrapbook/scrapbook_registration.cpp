/*
 * Ties the scrapbook to the view registry by name and lets its controller's state be put back for
 * a fresh start.
 */
#include "scrapbook/scrapbook_registration.hpp"

#include "scrapbook/scrapbook_controller.hpp"
#include "scrapbook/scrapbook_sticker.hpp"
#include "view/registry.hpp"

namespace ww {

void RegisterScrapbook(view::Registry& registry) {
    registry.RegisterBehaviour<ScrapbookSticker>("ScrapbookSticker");
    registry.AddContract(&ScrapbookController::Contract);
    // The operation's string is ignored: the step back depends only on which page is open.
    registry.AddOperation("ScrapbookController.BackOutScrapbook",
                          [](const std::string&) { ScrapbookController::BackOutScrapbook(); });
    registry.AddTag("Gallery-Section");
    registry.AddTag("Scrapbook-Sticker");
}

void ResetScrapbook() {
    ScrapbookController::Reset();
}

} // namespace ww
