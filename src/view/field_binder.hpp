#pragma once

// How a behaviour's authored fields are read from a scene file: the behaviour binds each field
// by name and the loader fills the bound ones; a field the file names but nothing binds is an
// error of the file.

#include "view/geometry.hpp"

#include <string>
#include <string_view>
#include <vector>

namespace ww::view {

class FieldBinder {
public:
    virtual ~FieldBinder() = default;
    virtual void Bind(std::string_view name, bool& field) = 0;
    virtual void Bind(std::string_view name, int& field) = 0;
    virtual void Bind(std::string_view name, float& field) = 0;
    virtual void Bind(std::string_view name, std::string& field) = 0; // also object paths
    virtual void Bind(std::string_view name, std::vector<std::string>& field) = 0;
    virtual void Bind(std::string_view name, Color& field) = 0;   // "#RRGGBB[AA]"
    virtual void Bind(std::string_view name, Vector2& field) = 0; // [x, y]
};

} // namespace ww::view
