// The game's identifier enumerations, their text forms and the conversion back from text.
#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

namespace ww {

// The numbers are part of the save file and the scene names: never renumber or rename.
enum class AnimalID : int32_t {
    Null = 0,
    SikaDeer = 1,
    GiantSalamander = 2,
    RedFox = 3,
    BlackBear = 4,
    RC_Crane = 5,
    Tanuki = 6,
    Kappa = 7,
    Kitsune = 8,
    Impala = 9,
    Hyena = 10,
    Zebra = 11,
    Lion = 12,
    Giraffe = 13,
    WhiteRhino = 14,
    AfricanElephant = 15,
    Impundulu = 16,
    EmperorPenguin = 17,
    PolarBear = 18,
    LeopardSeal = 19,
    Narwhal = 20,
    KillerWhale = 21,
    Walrus = 22,
    Ningen = 23,
    Rudolph = 24,
    FiddlerCrab = 25,
    GreenSeaTurtle = 26,
    CrestedIguana = 27,
    Crocodile = 28,
    Dolphin = 29,
    TigerShark = 30,
    BlueWhale = 31,
    Dakuwaqa = 32,
    Pterodactyl = 33,
    Stegosaurus = 34,
    Triceratops = 35,
    TRex = 36,
    Brachiosaur = 37,
    Velociraptor = 38,
    Ankylosaurus = 39,
    Dilophosaurus = 40,
};

enum class DestinationID : int32_t {
    Null = 0,
    JapaneseForest = 1,
    NamibianSafari = 2,
    Antarctica = 3,
    FijiBeaches = 4,
    CretaceousPark = 5,
};

enum class FoodID : int32_t {
    Null = 0,
    Berries = 1,
    Fish = 2,
    Cucumber = 3,
    Cookies = 4,
    Algae = 5,
    Octopus = 6,
    Leaves = 7,
    Steak = 8,
};

enum class DecorationID : int32_t {
    Null = 0,
    ShintoShrine = 1,
    FairyRings = 2,
    ArcticPortal = 3,
    SOSSymbol = 4
};

enum class CollectionID : int32_t {
    Null = 0,
    DeerDudes = 1,
    BestBirds = 2,
    BigBoys = 3,
    LongNecks = 4,
    RadReptiles = 5
};

enum class CollectionRewardType : int32_t { Null = 0, Coins = 1, Incense = 2, Area = 3 };

enum class IncenseType : int32_t { Null = 0, Exotic = 1, Sweet = 2 };

enum class PromoType : int32_t {
    Null = 0,
    InstantAnimal = 1,
    ExoticIncense = 2,
    SweetIncense = 3,
    FreeCoins = 4
};

enum class Rarity : int32_t { Null = 0, Common = 1, Uncommon = 2, Rare = 3, UltraRare = 4 };

enum class SettingID : int32_t {
    Null = 0,
    HideStore = 1,
    HideAnimalFX = 2,
    MuteSFX = 3,
    MuteMusic = 4,
    DisableAnimations = 5
};

// Names of each enumeration, indexed by value: every enumeration is numbered 0, 1, 2, ... without gaps.
template <class E> struct IdNames;

template <> struct IdNames<AnimalID> {
    static constexpr std::array<std::string_view, 41> kNames{
        "Null",       "SikaDeer",    "GiantSalamander", "RedFox",          "BlackBear",    "RC_Crane",
        "Tanuki",     "Kappa",       "Kitsune",         "Impala",          "Hyena",        "Zebra",
        "Lion",       "Giraffe",     "WhiteRhino",      "AfricanElephant", "Impundulu",    "EmperorPenguin",
        "PolarBear",  "LeopardSeal", "Narwhal",         "KillerWhale",     "Walrus",       "Ningen",
        "Rudolph",    "FiddlerCrab", "GreenSeaTurtle",  "CrestedIguana",   "Crocodile",    "Dolphin",
        "TigerShark", "BlueWhale",   "Dakuwaqa",        "Pterodactyl",     "Stegosaurus",  "Triceratops",
        "TRex",       "Brachiosaur", "Velociraptor",    "Ankylosaurus",    "Dilophosaurus"};
};
template <> struct IdNames<DestinationID> {
    static constexpr std::array<std::string_view, 6> kNames{"Null",       "JapaneseForest", "NamibianSafari",
                                                            "Antarctica", "FijiBeaches",    "CretaceousPark"};
};
template <> struct IdNames<FoodID> {
    static constexpr std::array<std::string_view, 9> kNames{
        "Null", "Berries", "Fish", "Cucumber", "Cookies", "Algae", "Octopus", "Leaves", "Steak"};
};
template <> struct IdNames<DecorationID> {
    static constexpr std::array<std::string_view, 5> kNames{"Null", "ShintoShrine", "FairyRings",
                                                            "ArcticPortal", "SOSSymbol"};
};
template <> struct IdNames<CollectionID> {
    static constexpr std::array<std::string_view, 6> kNames{"Null",    "DeerDudes", "BestBirds",
                                                            "BigBoys", "LongNecks", "RadReptiles"};
};
template <> struct IdNames<CollectionRewardType> {
    static constexpr std::array<std::string_view, 4> kNames{"Null", "Coins", "Incense", "Area"};
};
template <> struct IdNames<IncenseType> {
    static constexpr std::array<std::string_view, 3> kNames{"Null", "Exotic", "Sweet"};
};
template <> struct IdNames<PromoType> {
    static constexpr std::array<std::string_view, 5> kNames{"Null", "InstantAnimal", "ExoticIncense",
                                                            "SweetIncense", "FreeCoins"};
};
template <> struct IdNames<Rarity> {
    static constexpr std::array<std::string_view, 5> kNames{"Null", "Common", "Uncommon", "Rare",
                                                            "UltraRare"};
};
template <> struct IdNames<SettingID> {
    static constexpr std::array<std::string_view, 6> kNames{"Null",    "HideStore", "HideAnimalFX",
                                                            "MuteSFX", "MuteMusic", "DisableAnimations"};
};

// The tables and the enumerations must not drift apart: each last value names itself.
template <class E> constexpr bool NamesItself(E last, std::string_view name) {
    return IdNames<E>::kNames.size() == static_cast<std::size_t>(last) + 1 &&
           IdNames<E>::kNames[static_cast<std::size_t>(last)] == name;
}
static_assert(NamesItself(AnimalID::Dilophosaurus, "Dilophosaurus"));
static_assert(NamesItself(DestinationID::CretaceousPark, "CretaceousPark"));
static_assert(NamesItself(FoodID::Steak, "Steak"));
static_assert(NamesItself(DecorationID::SOSSymbol, "SOSSymbol"));
static_assert(NamesItself(CollectionID::RadReptiles, "RadReptiles"));
static_assert(NamesItself(CollectionRewardType::Area, "Area"));
static_assert(NamesItself(IncenseType::Sweet, "Sweet"));
static_assert(NamesItself(PromoType::FreeCoins, "FreeCoins"));
static_assert(NamesItself(Rarity::UltraRare, "UltraRare"));
static_assert(NamesItself(SettingID::DisableAnimations, "DisableAnimations"));

template <class E>
concept Identifier = std::is_enum_v<E> && requires {
    { IdNames<E>::kNames.size() } -> std::convertible_to<std::size_t>;
};

namespace detail {
// The shared machinery behind every enumeration; the templates below only pass the name table.
std::string IdToString(int32_t value, std::span<const std::string_view> names);
std::optional<int32_t> FindNamed(std::string_view name, std::span<const std::string_view> names);
int32_t ParseId(std::optional<std::string_view> text, std::span<const std::string_view> names);
} // namespace detail

// The identifier's name; a number without a name is written as its decimal ("9").
template <Identifier E> std::string ToString(E id) {
    return detail::IdToString(static_cast<int32_t>(id), IdNames<E>::kNames);
}

// The value whose name is exactly `name` (case-sensitive, no trimming, no number form).
template <Identifier E> std::optional<E> FromExactName(std::string_view name) {
    if (auto v = detail::FindNamed(name, IdNames<E>::kNames)) return static_cast<E>(*v);
    return std::nullopt;
}

// Text back to identifier: trimmed; a signed decimal number gives that number, named or not; otherwise
// comma-separated names OR'ed together; anything else (and a missing text) gives Null.
template <Identifier E> E ConvertToID(std::optional<std::string_view> text) {
    return static_cast<E>(detail::ParseId(text, IdNames<E>::kNames));
}

// Every named value except Null, in numeric order.
template <Identifier E> constexpr auto AllIDs() {
    std::array<E, IdNames<E>::kNames.size() - 1> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i)
        ids[i] = static_cast<E>(i + 1);
    return ids;
}

// Readable test failures and log lines.
template <Identifier E> std::ostream& operator<<(std::ostream& out, E id) {
    return out << ToString(id);
}

struct RarityExtension {
    // "Ultra Rare" for UltraRare; "Unknown" for Null and for numbers without a rarity.
    static std::string GetDisplayText(Rarity rarity);
};

} // namespace ww
