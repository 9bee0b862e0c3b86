// wildwend in a browser page: the page (page/game-page.js) drives the frames once this has booted.
// Its one argument, from the page's address (?seed=N), is "--seed N".

#include "platform/web/web.hpp"

#include <charconv>
#include <cstdint>
#include <cstring>
#include <iostream>
#include <optional>

int main(int argc, char** argv) {
    std::optional<uint64_t> seed;
    if (argc == 3 && std::strcmp(argv[1], "--seed") == 0) {
        uint64_t value = 0;
        const char* end = argv[2] + std::strlen(argv[2]);
        const auto [at, ec] = std::from_chars(argv[2], end, value);
        if (ec != std::errc() || at != end || at == argv[2]) {
            std::cerr << "wildwend: seed " << argv[2]
                      << " is not a whole number from 0; the numbers are fresh\n";
        } else {
            seed = value;
        }
    }
    return ww::web::Run(seed);
}
