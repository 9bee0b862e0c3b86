/*
 * Checks a catalogue against the rules that keep the game playable and gathers a line for every
 * breach instead of stopping at the first. CheckCatalogueRules builds a Checker, and its Run calls
 * the check methods one after another. Each of them only reads data_ and appends to broken_
 * through Broken, so no check relies on another's result and their order decides only the order of
 * the lines. Records refer to each other by identifier, so the checks find partners by scanning
 * the lists and must cope with an identifier that has no record.
 */
#include "catalogue/catalogue_rules.hpp"

#include "view/picture.hpp"

#include <algorithm>

namespace ww {

namespace {

// Case-sensitive, and an empty part is found in every text.
bool Contains(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

template <class T> bool Has(const std::vector<T>& list, const T& value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

// A template without a "name" key gives an empty string, which matches none of the names looked
// for; a "name" that is not a string makes value() throw.
std::string TemplateName(const nlohmann::json& t) {
    return t.value("name", std::string{});
}

bool AnyTemplateNameContains(const std::vector<nlohmann::json>& templates, const std::string& part) {
    return std::any_of(templates.begin(), templates.end(),
                       [&](const nlohmann::json& t) { return Contains(TemplateName(t), part); });
}

class Checker {
public:
    explicit Checker(const DataAggregator& data) : data_(data) {}

    // Meant to be called once per Checker: broken_ is never cleared, so a second call would return
    // the first call's lines again, followed by the same lines anew.
    std::vector<std::string> Run() {
        EveryIdentifierHasARecord();
        EachDestination();
        EachAnimal();
        DistinctPictures();
        EachFood();
        Decorations();
        Collections();
        Templates();
        FirstFoodAffordable();
        return broken_;
    }

private:
    void Broken(std::string rule, const std::string& detail) {
        broken_.push_back(std::move(rule) + ": " + detail);
    }

    // Walks the identifiers and not the records, since a missing record can only be noticed from
    // the identifier's side. Two records with one identifier pass. E appears in no parameter, so
    // callers must name it, while idOf hides that the record types name their identifier accessors
    // differently.
    template <class E, class Record, class IdOf>
    void RecordsFor(const std::vector<Record>& records, const char* kind, IdOf idOf) {
        for (E id : AllIDs<E>()) {
            if (std::none_of(records.begin(), records.end(),
                             [&](const Record& r) { return idOf(r) == id; })) {
                Broken("every identifier has a record", std::string("no ") + kind + " " + ToString(id));
            }
        }
    }

    void EveryIdentifierHasARecord() {
        RecordsFor<AnimalID>(data_.Animals, "animal", [](const Animal& r) { return r.ID(); });
        RecordsFor<DestinationID>(data_.Destinations, "destination",
                                  [](const Destination& r) { return r.DestinationID(); });
        RecordsFor<FoodID>(data_.Foods, "food", [](const Food& r) { return r.FoodID(); });
        RecordsFor<DecorationID>(data_.Decorations, "decoration", [](const Decoration& r) { return r.ID(); });
        RecordsFor<CollectionID>(data_.Collections, "collection", [](const Collection& r) { return r.ID(); });
    }

    bool HasDecoration(DestinationID destination) const {
        return std::any_of(data_.Decorations.begin(), data_.Decorations.end(),
                           [&](const Decoration& d) { return d.DestinationID() == destination; });
    }

    // One pass over the animals both counts those living at the destination and looks for a Rare
    // one. The count must match exactly, so 7 and 9 are both reported.
    void EachDestination() {
        for (const Destination& destination : data_.Destinations) {
            const DestinationID id = destination.DestinationID();
            std::size_t animals = 0;
            bool rare = false;
            for (const Animal& a : data_.Animals) {
                if (a.DestinationID() != id) continue;
                ++animals;
                rare = rare || a.Rarity() == Rarity::Rare;
            }
            if (animals != kAnimalsPerDestination) {
                Broken("8 animals per destination",
                       ToString(id) + " has " + std::to_string(animals) + " animals");
            }
            if (!rare) Broken("every destination has a Rare animal", ToString(id) + " has none");
            // The comparison is strict because a food must leave a gain after each visit: at a pay
            // of 200, a price of 199 passes and a price of 200 does not.
            const bool profitable = std::any_of(data_.Foods.begin(), data_.Foods.end(), [&](const Food& f) {
                return f.IsSoldAt(id) && f.Price() < kRepeatVisitPay;
            });
            if (!profitable) {
                Broken("every destination sells a food that costs less than a visit pays",
                       ToString(id) + " has none below " + std::to_string(kRepeatVisitPay));
            }
        }
    }

    void EachAnimal() {
        for (const Animal& animal : data_.Animals) {
            const DestinationID home = animal.DestinationID();
            // One suitable food is enough. It must be on the animal's list and also have a record
            // sold at the animal's home, so a listed identifier without a record never counts as
            // food.
            const bool fed = std::any_of(animal.Foods().begin(), animal.Foods().end(), [&](FoodID f) {
                return std::any_of(data_.Foods.begin(), data_.Foods.end(), [&](const Food& food) {
                    return food.FoodID() == f && food.IsSoldAt(home);
                });
            });
            if (!fed) {
                Broken("every animal eats a food sold at its destination",
                       ToString(animal.ID()) + " eats nothing sold at " + ToString(home));
            }
            // Asks only whether the catalogue holds a decoration for the home; its price plays no
            // part.
            if (animal.RequiresCondition() && !HasDecoration(home)) {
                Broken("a conditional animal lives where a decoration can be placed",
                       ToString(animal.ID()) + " needs a decoration but " + ToString(home) + " has none");
            }
        }
    }

    // Compared layer by layer, so that spacing alone does not make two pictures different.
    void DistinctPictures() {
        const auto& animals = data_.Animals;
        // With j below i, each pair is compared once and no animal is compared with itself. Three
        // animals with the same picture still give three lines, for the pairs (0,1), (0,2) and
        // (1,2).
        for (std::size_t i = 0; i < animals.size(); ++i) {
            const auto layers = view::ParsePicture(animals[i].Picture());
            for (std::size_t j = 0; j < i; ++j) {
                if (view::ParsePicture(animals[j].Picture()) == layers) {
                    Broken("no two animals share a picture", ToString(animals[j].ID()) + " and " +
                                                                 ToString(animals[i].ID()) + " both show \"" +
                                                                 animals[i].Picture() + "\"");
                }
            }
        }
    }

    void EachFood() {
        for (const Food& food : data_.Foods) {
            // Judged for each place of sale separately: a food sold at two destinations but eaten
            // at only one gives one line, naming the other. A food sold nowhere passes, as there
            // is nothing to loop over.
            for (DestinationID at : food.AvailableDestinations()) {
                const bool eaten =
                    std::any_of(data_.Animals.begin(), data_.Animals.end(), [&](const Animal& a) {
                        // Conditional animals do not count as eaters, because they come only while
                        // a decoration is placed and a player without one would buy the food for
                        // nothing.
                        return a.DestinationID() == at && !a.RequiresCondition() &&
                               Has(a.Foods(), food.FoodID());
                    });
                if (!eaten) {
                    Broken("every food sold has an eater there that needs no decoration",
                           ToString(food.FoodID()) + " at " + ToString(at));
                }
            }
        }
    }

    void Decorations() {
        for (std::size_t i = 0; i < data_.Decorations.size(); ++i) {
            // Lookup by destination returns the first decoration only, so a second one for the
            // same place would never be found that way. A destination without a decoration is no
            // breach here; EachAnimal reports it if a conditional animal lives there.
            for (std::size_t j = 0; j < i; ++j) {
                if (data_.Decorations[i].DestinationID() == data_.Decorations[j].DestinationID()) {
                    Broken("one decoration per destination",
                           ToString(data_.Decorations[j].ID()) + " and " +
                               ToString(data_.Decorations[i].ID()) + " both decorate " +
                               ToString(data_.Decorations[i].DestinationID()));
                }
            }
        }
    }

    void Collections() {
        bool parkUnlocked = false;
        for (const Collection& c : data_.Collections) {
            // The destination field has meaning only for an Area reward, so the other collections
            // are skipped before it is read.
            if (c.CollectionRewardType() != CollectionRewardType::Area) continue;
            parkUnlocked = parkUnlocked || c.DestinationID() == DestinationID::CretaceousPark;
            // Its members must be reachable before the destination it unlocks.
            for (AnimalID member : c.AnimalIDs()) {
                auto animal = std::find_if(data_.Animals.begin(), data_.Animals.end(),
                                           [&](const Animal& a) { return a.ID() == member; });
                // A member without a record has no known home and is passed over.
                if (animal != data_.Animals.end() && animal->DestinationID() == c.DestinationID()) {
                    Broken("a collection that unlocks a destination has no animal of it",
                           ToString(c.ID()) + " unlocks " + ToString(c.DestinationID()) + " but holds " +
                               ToString(member));
                }
            }
        }
        if (!parkUnlocked) {
            Broken("a collection unlocks CretaceousPark", "no collection has that Area reward");
        }
        // Tiles are found by a name that contains the collection's name.
        for (const Collection& a : data_.Collections) {
            for (const Collection& b : data_.Collections) {
                // Containment works one way, so both orders of a pair are tested: "Forest Birds"
                // and "Birds" give one line, two equal names give two. Comparing addresses skips
                // only the collection itself; comparing names would hide the duplicates this looks
                // for.
                if (&a != &b && Contains(a.Name(), b.Name())) {
                    Broken("collection names are distinct and none contains another",
                           "\"" + a.Name() + "\" contains \"" + b.Name() + "\"");
                }
            }
        }
    }

    // Photograph templates are matched by a part of their name, so one template may satisfy
    // several of these searches. The later loop guards against the harmful overlap, a placeholder
    // that also matches an animal.
    void Templates() {
        const auto& photos = data_.PhotographTemplates;
        for (const Animal& animal : data_.Animals) {
            if (!AnyTemplateNameContains(photos, ToString(animal.ID()))) {
                Broken("every animal has a photograph template", "none named with " + ToString(animal.ID()));
            }
        }
        if (!AnyTemplateNameContains(photos, kUnmetPhotographTemplate)) {
            Broken("a placeholder photograph exists",
                   std::string("none named with ") + kUnmetPhotographTemplate);
        }
        for (const Destination& destination : data_.Destinations) {
            if (!AnyTemplateNameContains(photos, ToString(destination.DestinationID()))) {
                Broken("every destination has a placeholder photograph",
                       "none named with " + ToString(destination.DestinationID()));
            }
        }
        // A placeholder whose name held an animal's name would be taken for that animal's photograph.
        for (const nlohmann::json& t : photos) {
            const std::string name = TemplateName(t);
            // A template counts as a placeholder if its name holds either the unmet marker or the
            // identifier of a destination in the catalogue.
            const bool placeholder =
                Contains(name, kUnmetPhotographTemplate) ||
                std::any_of(data_.Destinations.begin(), data_.Destinations.end(), [&](const Destination& d) {
                    return Contains(name, ToString(d.DestinationID()));
                });
            // The other templates must be skipped, because an animal's own photograph is required
            // to contain its identifier and would be reported below.
            if (!placeholder) continue;
            for (AnimalID id : AllIDs<AnimalID>()) {
                if (Contains(name, ToString(id))) {
                    Broken("placeholder photographs name no animal",
                           "\"" + name + "\" contains " + ToString(id));
                }
            }
        }
        const auto& structures = data_.StructureTemplates;
        if (std::none_of(structures.begin(), structures.end(), [](const nlohmann::json& t) {
                // The whole name must be equal here, unlike the photographs: a longer name that
                // merely contains the tile's name does not count.
                return TemplateName(t) == kCollectionTileTemplate;
            })) {
            Broken("the collection tile template exists",
                   std::string("none named ") + kCollectionTileTemplate);
        }
    }

    void FirstFoodAffordable() {
        // A new game starts at the Japanese forest.
        const DestinationID start = DestinationID::JapaneseForest;
        bool affordable = false;
        for (const Food& food : data_.Foods) {
            // The limit itself is allowed, so a price of 300 passes and 301 does not. With no food
            // sold at the start, affordable stays false and the rule is reported.
            affordable = affordable || (food.IsSoldAt(start) && food.Price() <= kFirstFoodBudget);
        }
        if (!affordable) {
            Broken("a new player can buy a first food", "no food at " + ToString(start) + " costs " +
                                                            std::to_string(kFirstFoodBudget) + " or less");
        }
    }

    // A reference and not a copy, so the catalogue must outlive the Checker and stay unchanged
    // while Run loops over its lists.
    const DataAggregator& data_;
    std::vector<std::string> broken_;
};

} // namespace

// The Checker lives only for this expression; the caller receives its own copy of the lines, which
// does not refer to the catalogue.
std::vector<std::string> CheckCatalogueRules(const DataAggregator& data) {
    return Checker(data).Run();
}

} // namespace ww
