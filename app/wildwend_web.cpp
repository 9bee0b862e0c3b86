// wildwend in a browser page: the page (page/game.js) drives the frames once this has booted.

#include "platform/web/web.hpp"

int main() {
    return ww::web::Run();
}
