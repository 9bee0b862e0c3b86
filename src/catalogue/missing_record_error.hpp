#pragma once

#include <stdexcept>

namespace ww {

// A required record that the catalogue does not hold: a fault of the authored content, reported
// with the kind and identifier asked for ("the catalogue has no food Cookies").
class MissingRecordError : public std::logic_error {
public:
    using std::logic_error::logic_error;
};

} // namespace ww
