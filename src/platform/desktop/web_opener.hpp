#pragma once

// Web addresses opened in the desktop's browser by xdg-open, started directly (no shell, so
// nothing in an address is ever run as a command). Only http and https addresses are opened.

#include "view/services.hpp"

#include <string_view>
#include <sys/types.h>
#include <vector>

namespace ww::desktop {

// True for "http://..." or "https://..." (any case) with a host and no spaces or control characters.
bool IsWebAddress(std::string_view url);

class XdgWebOpener : public view::WebOpener {
public:
    explicit XdgWebOpener(view::Log* log) : log_(log) {}
    ~XdgWebOpener() override;
    void Open(const std::string& url) override;
    // Collects finished browser starters; once per frame.
    void Reap();

private:
    view::Log* log_;
    std::vector<pid_t> children_;
};

} // namespace ww::desktop
