/*
 * Looks decorations up in the static published list, by identifier or by destination, and hands
 * out pointers and references into it that a later Publish or Reset makes invalid.
 */
#include "catalogue/decoration.hpp"

#include "catalogue/record_lookup.hpp"

namespace ww {

std::vector<Decoration> Decoration::DecorationsList;

Decoration::Decoration(DecorationID pID, std::string pName, int32_t pPrice, ww::DestinationID pDestinationID,
                       std::string pEmoji)
    : _ID(pID), _Name(std::move(pName)), _Price(pPrice), _DestinationID(pDestinationID),
      _Emoji(std::move(pEmoji)) {}

const Decoration* Decoration::FindDecorationByID(DecorationID pID) {
    return catalogue_detail::FirstWhere(DecorationsList, [&](const Decoration& d) { return d.ID() == pID; });
}

const Decoration& Decoration::GetDecorationByID(DecorationID pID) {
    return catalogue_detail::Required(FindDecorationByID(pID), "decoration", pID);
}

const Decoration& Decoration::GetDecorationByID(std::string_view pID) {
    return GetDecorationByID(ConvertToID(pID));
}

// Stops at the first match in catalogue order, which loses nothing as long as the catalogue keeps
// to one decoration per destination.
const Decoration* Decoration::GetDecorationByDestinationID(ww::DestinationID pDestinationID) {
    return catalogue_detail::FirstWhere(
        DecorationsList, [&](const Decoration& d) { return d.DestinationID() == pDestinationID; });
}

} // namespace ww
