/*
 * Finds destinations by scanning the static published list; results refer to its elements and last
 * only until the list is next published or reset.
 */
#include "catalogue/destination.hpp"

#include "catalogue/record_lookup.hpp"

namespace ww {

std::vector<Destination> Destination::ListOfDestinations;

Destination::Destination(ww::DestinationID pDestinationID, std::string pDisplayName)
    : _DestinationID(pDestinationID), _DisplayName(std::move(pDisplayName)) {}

const Destination* Destination::FindDestinationByID(ww::DestinationID pID) {
    return catalogue_detail::FirstWhere(ListOfDestinations,
                                        [&](const Destination& d) { return d.DestinationID() == pID; });
}

const Destination& Destination::GetDestinationByID(ww::DestinationID pID) {
    return catalogue_detail::Required(FindDestinationByID(pID), "destination", pID);
}

const Destination* Destination::GetDestinationByID(std::string_view pIDString) {
    const auto id = ConvertToID(pIDString);
    // Must come before the required lookup, which would throw for Null instead of letting a scene
    // such as "Main" yield nullptr.
    if (id == ww::DestinationID::Null) return nullptr;
    return &GetDestinationByID(id);
}

} // namespace ww
