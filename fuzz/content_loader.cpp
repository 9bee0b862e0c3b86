// Any bytes, read as a content file, either load as a scene and as a catalogue or are refused
// with a ContentError: a broken or hostile content folder must never crash the game or slip
// past the loaders half-read. Anything else thrown escapes and the fuzzer reports it. A file that
// reads is read as the JSON library reads it (the reader builds the document itself).

#include "view/content_loader.hpp"

#include "catalogue/catalogue_loader.hpp"
#include "catalogue/catalogue_rules.hpp"
#include "shell/game_boot.hpp"
#include "view/registry.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

const ww::view::Registry& GameRegistry() {
    static const ww::view::Registry registry = [] {
        ww::view::Registry r;
        ww::RegisterGame(r);
        return r;
    }();
    return registry;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    nlohmann::json document;
    try {
        document = ww::view::ParseContentJson(text, "fuzz.json");
    } catch (const ww::view::ContentError&) {
        return 0;
    }
    if (document.dump() != nlohmann::json::parse(text).dump()) std::abort();
    try {
        (void)ww::view::LoadScene(document, "fuzz.json", GameRegistry());
    } catch (const ww::view::ContentError&) {
    }
    try {
        // A catalogue that loads is also judged by the playability rules, which must cope with it.
        (void)ww::CheckCatalogueRules(ww::LoadCatalogue(document, "fuzz.json"));
    } catch (const ww::view::ContentError&) {
    }
    return 0;
}
