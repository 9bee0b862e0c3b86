// The contact button's action: the maker's contact page in the phone's web browser.
#pragma once

#include <string>

namespace ww {

class ContactButton {
public:
    // The maker's web host (a build setting, with its scheme) + "/contact/?topic=wildwend".
    static std::string ContactUrl();
    static void OpenUrl();
};

} // namespace ww
