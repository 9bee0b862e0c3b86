// A decoration of the catalogue: bought for one destination, it lets that destination's conditional
// animals come while it is placed.
#pragma once

#include "catalogue/ids.hpp"
#include "catalogue/missing_record_error.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace ww {

class Decoration {
public:
    Decoration(DecorationID pID, std::string pName, int32_t pPrice, ww::DestinationID pDestinationID,
               std::string pEmoji = {});

    DecorationID ID() const { return _ID; }
    const std::string& Name() const { return _Name; }
    int32_t Price() const { return _Price; }
    ww::DestinationID DestinationID() const { return _DestinationID; }
    // One emoji character that pictures the decoration in scenes.
    const std::string& Emoji() const { return _Emoji; }

    // Published at start-up; catalogue order.
    static std::vector<Decoration> DecorationsList;

    // First decoration with that identifier, or nullptr.
    static const Decoration* FindDecorationByID(DecorationID pID);
    // Required: throws MissingRecordError when the catalogue has no such decoration.
    static const Decoration& GetDecorationByID(DecorationID pID);
    static const Decoration& GetDecorationByID(std::string_view pID);
    // First decoration of the destination, or nullptr: a destination may have none.
    static const Decoration* GetDecorationByDestinationID(ww::DestinationID pDestinationID);
    static DecorationID ConvertToID(std::optional<std::string_view> pID) {
        return ww::ConvertToID<DecorationID>(pID);
    }

private:
    DecorationID _ID;
    std::string _Name;
    int32_t _Price;
    ww::DestinationID _DestinationID;
    std::string _Emoji;
};

} // namespace ww
