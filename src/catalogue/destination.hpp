// A destination of the catalogue; its identifier's name is also its scene's name.
#pragma once

#include "catalogue/ids.hpp"
#include "catalogue/missing_record_error.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Destination {
public:
    Destination(ww::DestinationID pDestinationID, std::string pDisplayName);

    ww::DestinationID DestinationID() const { return _DestinationID; }
    const std::string& DisplayName() const { return _DisplayName; }

    // Published at start-up; catalogue order.
    static std::vector<Destination> ListOfDestinations;

    // First destination with that identifier, or nullptr.
    static const Destination* FindDestinationByID(ww::DestinationID pID);
    // Required: throws MissingRecordError when the catalogue has no such destination.
    static const Destination& GetDestinationByID(ww::DestinationID pID);
    // nullptr for a text that names no destination (a scene name such as "Main"); a text that does
    // name one requires its record.
    static const Destination* GetDestinationByID(std::string_view pIDString);
    static ww::DestinationID ConvertToID(std::optional<std::string_view> pID) {
        return ww::ConvertToID<ww::DestinationID>(pID);
    }

private:
    ww::DestinationID _DestinationID;
    std::string _DisplayName;
};

} // namespace ww
