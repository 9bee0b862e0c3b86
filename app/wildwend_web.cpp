// wildwend in a browser page: the page (page/game-page.js) drives the frames once this has booted.
// Its arguments come from the page: "--seed N" from its address (?seed=N), and "--reduced-motion"
// where the browser asks for less motion.

#include "platform/web/web.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    std::optional<uint64_t> seed;
    bool reducedMotion = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--reduced-motion") == 0) {
            reducedMotion = true;
        } else if (std::strcmp(argv[i], "--seed") == 0 && i + 1 < argc) {
            const char* text = argv[++i];
            uint64_t value = 0;
            const char* end = text + std::strlen(text);
            const auto [at, ec] = std::from_chars(text, end, value);
            if (ec != std::errc() || at != end || at == text)
                std::cerr << "wildwend: seed " << text
                          << " is not a whole number from 0; the numbers are fresh\n";
            else
                seed = value;
        }
    }
    return ww::web::Run(seed, reducedMotion);
}
