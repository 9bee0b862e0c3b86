// Reading content/catalogue.json into the catalogue asset.
#pragma once

#include "catalogue/data_aggregator.hpp"
#include "view/content_loader.hpp"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

namespace ww {

// A refused catalogue: the file, the JSON path of the bad entry ("animals[12].foods[1]") and why.
using view::ContentError;

// Throws ContentError for a file that cannot be read or parsed, a missing or unknown key, a value of
// the wrong type, an unknown or duplicate identifier, a negative price or a template without a name.
DataAggregator LoadCatalogue(const std::filesystem::path& file);
// The same for a document already parsed; `file` only names it in errors.
DataAggregator LoadCatalogue(const nlohmann::json& document, const std::string& file);

} // namespace ww
