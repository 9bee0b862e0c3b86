/*
 * Turns scene and object-tree JSON into Scene and Object instances, refusing misspelt keys, wrong
 * types and unknown names with a ContentError. LoadSceneFile reads and parses the text, LoadScene
 * checks the top level and expands templates, and a Loader then builds each root and its children
 * recursively. A Reader wraps one JSON object: its key check runs first, then typed getters copy
 * the present keys over existing defaults. A behaviour's fields go through a JsonFieldBinder,
 * which notes the names the behaviour binds so that leftovers can be refused. Readers borrow the
 * JSON, the file name and the object path, so these must outlive them.
 */
#include "view/content_loader.hpp"

#include "view/animation_clip.hpp"
#include "view/animator.hpp"
#include "view/aspect_keeper.hpp"
#include "view/audio_source.hpp"
#include "view/button.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/picture.hpp"
#include "view/scene_templates.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"
#include "view/toggle.hpp"

#include <limits>
#include <set>

namespace ww::view {

namespace {

using json = nlohmann::json;

// Each line break character becomes one space, so the length stays the same and "a\r\nb" ends up
// with two spaces between the letters.
std::string OneLine(std::string text) {
    for (char& c : text)
        if (c == '\n' || c == '\r') c = ' ';
    return text;
}

std::string Quoted(const std::string& s) {
    return "\"" + s + "\"";
}

// Reads the keys of one JSON object of a file, failing with the object's path.
class Reader {
public:
    // The node, file and path are held by reference and must live as long as the reader; only
    // `inside` is copied, so a temporary string will do there. `inside` is the JSON path within
    // the object, such as "rect", and is empty for the object itself.
    Reader(const json& node, const std::string& file, const std::string& where, std::string inside)
        : node_(node), file_(file), where_(where), inside_(std::move(inside)) {}

    // Declared noreturn because callers go on to use values that a failed check would have left
    // missing, such as a null Layer pointer.
    [[noreturn]] void Fail(const std::string& reason) const { throw ContentError(file_, where_, reason); }

    // Refuses keys not in `allowed`.
    void Keys(std::initializer_list<std::string_view> allowed) const {
        // This check has to come before any getter: on a node that is not an object, the lookups
        // just find nothing, and the mistake would pass as a set of absent keys.
        if (!node_.is_object()) Fail(Label() + "must be an object, not " + TypeName(node_));
        for (const auto& [key, value] : node_.items()) {
            bool known = false;
            for (std::string_view a : allowed)
                known = known || a == key;
            // A misspelt key in a nested object reads: unknown key "colr" in text. At the object's
            // own level the last part is dropped.
            if (!known) Fail("unknown key " + Quoted(key) + (inside_.empty() ? "" : " in " + inside_));
        }
    }
    bool Has(const std::string& key) const { return node_.contains(key); }
    // Call only after Has: a missing key throws the JSON library's own exception, which carries no
    // file or object path.
    const json& At(const std::string& key) const { return node_.at(key); }

    // Like the other getters below, leaves `out` alone when the key is absent, so the caller's
    // default stands. A key that is present with null counts as a wrong type, not as absent.
    void Bool(const std::string& key, bool& out) const {
        if (const json* v = Find(key)) {
            if (!v->is_boolean()) Wrong(key, "true or false", *v);
            out = v->get<bool>();
        }
    }
    void Float(const std::string& key, float& out) const {
        if (const json* v = Find(key)) {
            if (!v->is_number()) Wrong(key, "a number", *v);
            out = v->get<float>();
        }
    }
    void Int(const std::string& key, int& out) const {
        if (const json* v = Find(key)) {
            // A number written as 3.0 is stored as floating point by the parser, so it is refused
            // here even though its value is whole.
            if (!v->is_number_integer()) Wrong(key, "a whole number", *v);
            const auto value = v->get<int64_t>();
            // The value is compared while still 64 bits wide: 2147483648 is refused here, where a
            // direct conversion to int would have changed it.
            if (value < std::numeric_limits<int>::min() || value > std::numeric_limits<int>::max())
                Wrong(key, "a whole number that fits in 32 bits", *v);
            out = int(value);
        }
    }
    void String(const std::string& key, std::string& out) const {
        if (const json* v = Find(key)) {
            if (!v->is_string()) Wrong(key, "a string", *v);
            out = v->get<std::string>();
        }
    }
    void Colour(const std::string& key, Color& out) const {
        if (const json* v = Find(key)) ReadColour(key, *v, out);
    }
    void Vec2(const std::string& key, Vector2& out) const {
        if (const json* v = Find(key)) {
            // Read into a local pair first, because Numbers writes as it goes and could fail on
            // the second element with the first already stored.
            float xy[2];
            Numbers(key, *v, xy, 2);
            out = {xy[0], xy[1]};
        }
    }
    // An array of exactly n numbers.
    void Numbers(const std::string& key, const json& v, float* out, size_t n) const {
        // The length must match exactly, so neither a missing nor an extra number is accepted.
        // `out` must have room for n floats.
        if (!v.is_array() || v.size() != n) Wrong(key, "an array of " + std::to_string(n) + " numbers", v);
        for (size_t i = 0; i < n; ++i) {
            if (!v[i].is_number()) Wrong(key, "an array of " + std::to_string(n) + " numbers", v);
            out[i] = v[i].get<float>();
        }
    }
    void ReadColour(const std::string& key, const json& v, Color& out) const {
        // The message shows the value itself rather than its type, since a wrong colour is often a
        // string too, such as "red".
        if (!v.is_string() || !Color::FromHex(v.get<std::string>().c_str(), out))
            Fail(Label(key) + "must be a colour \"#RRGGBB\" or \"#RRGGBBAA\", not " + v.dump());
    }
    // Maps a string to an enum value by exact, case-sensitive match. The names tried are gathered
    // on the way, so that a failure can list the accepted ones; a value that is not a string
    // matches none and ends in the same message.
    template <class E>
    void Choice(const std::string& key, std::initializer_list<std::pair<std::string_view, E>> choices,
                E& out) const {
        if (const json* v = Find(key)) {
            std::string names;
            for (const auto& [name, value] : choices) {
                if (v->is_string() && v->get<std::string>() == name) {
                    out = value;
                    return;
                }
                names += (names.empty() ? "" : ", ") + Quoted(std::string(name));
            }
            Fail(Label(key) + "must be one of " + names + ", not " + v->dump());
        }
    }

    [[noreturn]] void Wrong(const std::string& key, const std::string& wanted, const json& v) const {
        Fail(Label(key) + "must be " + wanted + ", not " + TypeName(v));
    }
    // Builds the quoted start of a message with a trailing space. Inside "rect" the key "pivot"
    // gives "rect.pivot", no key gives "rect", and at the object's own level the key stands alone.
    // With neither, the result is empty and has no space.
    std::string Label(const std::string& key = {}) const {
        std::string label = inside_.empty() ? key : key.empty() ? inside_ : inside_ + "." + key;
        return label.empty() ? "" : Quoted(label) + " ";
    }
    static std::string TypeName(const json& v) {
        if (v.is_boolean()) return "a bool";
        if (v.is_number()) return "a number";
        if (v.is_string()) return "a string";
        if (v.is_array()) return "an array";
        if (v.is_object()) return "an object";
        return "null";
    }

private:
    // The pointer refers into the borrowed JSON node, and null means the key is absent.
    const json* Find(const std::string& key) const {
        const auto it = node_.find(key);
        return it == node_.end() ? nullptr : &*it;
    }
    const json& node_;
    const std::string& file_;
    const std::string& where_;
    std::string inside_;
};

// Fills a behaviour's bound fields from its "fields" object; what nothing binds is refused.
class JsonFieldBinder : public FieldBinder {
public:
    // Both the reader and `fields_` refer to the caller's JSON, so `fields` has to outlive the
    // binder. The reader is given the behaviour's type as its inside path, so that type errors
    // name the behaviour.
    JsonFieldBinder(const json& fields, const std::string& file, const std::string& where,
                    const std::string& type)
        : reader_(fields, file, where, "behaviour " + Quoted(type) + " field"), fields_(fields), type_(type) {
    }

    void Bind(std::string_view name, bool& field) override {
        Take(name, [&](auto& r, auto& k) { r.Bool(k, field); });
    }
    void Bind(std::string_view name, int& field) override {
        Take(name, [&](auto& r, auto& k) { r.Int(k, field); });
    }
    void Bind(std::string_view name, float& field) override {
        Take(name, [&](auto& r, auto& k) { r.Float(k, field); });
    }
    void Bind(std::string_view name, std::string& field) override {
        Take(name, [&](auto& r, auto& k) { r.String(k, field); });
    }
    void Bind(std::string_view name, std::vector<std::string>& field) override {
        Take(name, [&](auto& r, auto& k) {
            const json& v = fields_.at(k);
            bool ok = v.is_array();
            // Looping before the array check is harmless: the library lets a single value be
            // iterated as one element, and `ok` is already false for anything but an array. An
            // empty array passes and clears the field.
            for (const json& e : v)
                ok = ok && e.is_string();
            if (!ok) r.Wrong(k, "an array of strings", v);
            field = v.get<std::vector<std::string>>();
        });
    }
    void Bind(std::string_view name, Color& field) override {
        Take(name, [&](auto& r, auto& k) { r.Colour(k, field); });
    }
    void Bind(std::string_view name, Vector2& field) override {
        Take(name, [&](auto& r, auto& k) { r.Vec2(k, field); });
    }

    // Must run after the behaviour has bound its fields, because it compares the JSON keys with
    // the names seen so far. With "speed" bound and the keys "speed" and "sped" given, it fails on
    // "sped"; called too early, it would refuse the first key.
    void RefuseUnbound() const {
        for (const auto& [key, value] : fields_.items())
            if (!bound_.count(key))
                reader_.Fail("behaviour " + Quoted(type_) + " has no field " + Quoted(key));
    }

private:
    template <class F> void Take(std::string_view name, F read) {
        const std::string key(name);
        // The name is recorded even when the JSON lacks it, which is what makes every field
        // optional. Binding a name twice changes nothing in the set.
        bound_.insert(key);
        if (fields_.contains(key)) read(reader_, key);
    }
    Reader reader_;
    const json& fields_;
    std::string type_;
    std::set<std::string> bound_;
};

// Holds only references to the file name and the registry and keeps nothing between objects, so
// one Loader can build all the roots of a scene. Both must outlive it.
class Loader {
public:
    Loader(const std::string& file, const Registry& registry) : file_(file), registry_(registry) {}

    // Builds one object and, by recursion, everything below it. The caller owns the result; a
    // failure at any depth throws, and the unique_ptrs on the way out free what was built.
    std::unique_ptr<Object> Tree(const json& node, const std::string& parentPath,
                                 const std::string& fallbackName) {
        // The path starts from a positional name so that an object without a usable name can still
        // be located, as in Menu/children[2]. Once a string name is found it replaces that part,
        // giving Menu/Title.
        std::string where = parentPath.empty() ? fallbackName : parentPath + "/" + fallbackName;
        // The presence check has to come before the indexing, because reading a missing key with
        // [] on a constant JSON object is undefined.
        if (node.is_object() && node.contains("name") && node["name"].is_string()) {
            const std::string name = node["name"].get<std::string>();
            where = parentPath.empty() ? name : parentPath + "/" + name;
        }
        const Reader r(node, file_, where, "");
        r.Keys({"name", "tag", "shown", "rect", "text", "image", "button", "toggle", "layer", "covers",
                "aspect", "audio", "animator", "scroll", "behaviours", "children"});
        if (!r.Has("name")) r.Fail("an object needs a \"name\"");
        std::string name;
        r.String("name", name);
        // The slash separates the names in object paths, so a name containing one would make a
        // path ambiguous.
        if (name.empty() || name.find('/') != std::string::npos)
            r.Fail("\"name\" must be a non-empty name without '/', not " + Quoted(name));

        auto object = std::make_unique<Object>(name);
        if (r.Has("tag")) {
            std::string tag;
            r.String("tag", tag);
            if (!registry_.HasTag(tag)) r.Fail("unknown tag " + Quoted(tag));
            object->SetTag(tag);
        }
        bool shown = true;
        r.Bool("shown", shown);
        object->SetShown(shown);

        // From here to the animator, parts are handled in this fixed order, whatever order the
        // keys have in the file. The temporary readers refer to the local `where`, which lives
        // until the tree is done.
        if (r.Has("rect")) ReadRect(Reader(r.At("rect"), file_, where, "rect"), *object);
        if (r.Has("text")) ReadText(Reader(r.At("text"), file_, where, "text"), object->Add<Text>());
        if (r.Has("image")) ReadImage(Reader(r.At("image"), file_, where, "image"), object->Add<Image>());
        if (r.Has("button"))
            ReadButton(Reader(r.At("button"), file_, where, "button"), where, object->Add<Button>());
        if (r.Has("toggle"))
            ReadToggle(Reader(r.At("toggle"), file_, where, "toggle"), object->Add<Toggle>());
        if (r.Has("layer")) r.Int("layer", object->Add<Layer>().order);
        if (r.Has("covers")) {
            Layer* layer = object->Get<Layer>();
            // Depends on the layer having been added just above. The key is refused without a
            // layer even when its value is false.
            if (!layer) r.Fail("\"covers\" belongs to an object with a \"layer\"");
            r.Bool("covers", layer->covers);
        }
        if (r.Has("aspect"))
            ReadAspect(Reader(r.At("aspect"), file_, where, "aspect"), object->Add<AspectKeeper>());
        if (r.Has("audio"))
            ReadAudio(Reader(r.At("audio"), file_, where, "audio"), object->Add<AudioSource>());
        if (r.Has("animator"))
            ReadAnimator(Reader(r.At("animator"), file_, where, "animator"), object->Add<Animator>());

        if (r.Has("children")) {
            const json& children = r.At("children");
            if (!children.is_array()) r.Wrong("children", "an array", children);
            // The index is only a fallback for the child's path; this object's own path is passed
            // down as the prefix.
            for (size_t i = 0; i < children.size(); ++i)
                object->AddChild(Tree(children[i], where, "children[" + std::to_string(i) + "]"));
        }
        // After the children: the scroll content is one of them.
        if (r.Has("scroll")) ReadScroll(Reader(r.At("scroll"), file_, where, "scroll"), *object);
        // Behaviours come last, so the object already has its other components and its children
        // when they are attached.
        if (r.Has("behaviours")) ReadBehaviours(r, where, *object);
        return object;
    }

private:
    void ReadRect(const Reader& r, Object& o) {
        r.Keys({"anchorMin", "anchorMax", "pivot", "offsetMin", "offsetMax", "anchors", "offsets"});
        // The four-number form and the single keys set the same values, so mixing them is refused
        // rather than letting one silently win. A single anchorMin beside "offsets" is still fine.
        if (r.Has("anchors") && (r.Has("anchorMin") || r.Has("anchorMax")))
            r.Fail("\"rect\" gives \"anchors\" and \"anchorMin\"/\"anchorMax\" both");
        if (r.Has("offsets") && (r.Has("offsetMin") || r.Has("offsetMax")))
            r.Fail("\"rect\" gives \"offsets\" and \"offsetMin\"/\"offsetMax\" both");
        Vector2 v;
        float four[4];
        if (r.Has("anchors")) {
            r.Numbers("anchors", r.At("anchors"), four, 4);
            // The array holds the minimum pair first: [0, 0.5, 1, 0.5] gives anchorMin (0, 0.5)
            // and anchorMax (1, 0.5).
            o.SetAnchorMin({four[0], four[1]});
            o.SetAnchorMax({four[2], four[3]});
        }
        if (r.Has("offsets")) {
            r.Numbers("offsets", r.At("offsets"), four, 4);
            o.SetOffsetMin({four[0], four[1]});
            o.SetOffsetMax({four[2], four[3]});
        }
        // Each setter only when the key is there, so defaults stay.
        auto set = [&](const char* key, void (Object::*setter)(Vector2)) {
            if (!r.Has(key)) return;
            // `v` is shared by the calls below, but no value carries over: the key is known to be
            // present, so Vec2 either overwrites both coordinates or throws.
            r.Vec2(key, v);
            (o.*setter)(v);
        };
        set("anchorMin", &Object::SetAnchorMin);
        set("anchorMax", &Object::SetAnchorMax);
        set("pivot", &Object::SetPivot);
        set("offsetMin", &Object::SetOffsetMin);
        set("offsetMax", &Object::SetOffsetMax);
    }

    void ReadText(const Reader& r, Text& t) {
        r.Keys({"text", "fontSize", "color", "bold", "wrap", "shrink", "align", "valign"});
        r.String("text", t.text);
        r.Float("fontSize", t.fontSize);
        r.Colour("color", t.color);
        r.Bool("bold", t.bold);
        r.Bool("wrap", t.wrap);
        r.Bool("shrink", t.shrinkToFit);
        r.Choice<HAlign>("align",
                         {{"left", HAlign::Left}, {"center", HAlign::Center}, {"right", HAlign::Right}},
                         t.hAlign);
        r.Choice<VAlign>("valign",
                         {{"top", VAlign::Top}, {"middle", VAlign::Middle}, {"bottom", VAlign::Bottom}},
                         t.vAlign);
    }

    void ReadImage(const Reader& r, Image& i) {
        r.Keys({"sprite", "color", "cornerRadius", "shadow", "raycast"});
        r.String("sprite", i.sprite);
        std::string why;
        // Only composed picture strings are checked here, by parsing them and discarding the
        // result; an empty result counts as failure, with the reason in `why`. A plain sprite name
        // is stored without a check.
        if (IsComposedPicture(i.sprite) && ParsePicture(i.sprite, &why).empty())
            r.Fail(r.Label("sprite") + why);
        r.Colour("color", i.color);
        r.Float("cornerRadius", i.cornerRadius);
        r.Bool("shadow", i.shadow);
        r.Bool("raycast", i.raycastTarget);
    }

    void ReadButton(const Reader& r, const std::string& where, Button& b) {
        r.Keys({"interactable", "label", "actions"});
        r.Bool("interactable", b.interactable);
        r.String("label", b.label);
        if (!r.Has("actions")) return;
        const json& actions = r.At("actions");
        if (!actions.is_array()) r.Wrong("actions", "an array", actions);
        for (size_t i = 0; i < actions.size(); ++i) {
            const Reader a(actions[i], file_, where, "button.actions[" + std::to_string(i) + "]");
            a.Keys({"show", "hide", "toggle", "call", "arg"});
            Action action;
            // Counts how many of the four kinds the action gives. Each match overwrites
            // action.kind, which does no harm because a count other than one is refused before the
            // action is stored.
            int kinds = 0;
            const std::pair<const char*, Action::Kind> targets[] = {{"show", Action::Kind::Show},
                                                                    {"hide", Action::Kind::Hide},
                                                                    {"toggle", Action::Kind::ToggleShown}};
            for (const auto& [key, kind] : targets) {
                if (!a.Has(key)) continue;
                ++kinds;
                action.kind = kind;
                a.String(key, action.target);
                // Only an empty target is refused. Whether an object of that name exists is not
                // checked at this point.
                if (action.target.empty()) a.Fail(a.Label(key) + "must name an object");
            }
            if (a.Has("call")) {
                ++kinds;
                action.kind = Action::Kind::Call;
                a.String("call", action.operation);
                if (!registry_.HasOperation(action.operation))
                    a.Fail("unknown operation " + Quoted(action.operation));
                a.String("arg", action.argument);
            } else if (a.Has("arg")) {
                // Checked before the count, so an action holding nothing but "arg" gets this more
                // exact message.
                a.Fail(a.Label("arg") + "goes only with \"call\"");
            }
            // An empty action counts 0 and one with both "show" and "hide" counts 2; both are
            // refused.
            if (kinds != 1)
                a.Fail(a.Label() + "must have exactly one of \"show\", \"hide\", \"toggle\", \"call\"");
            b.authored.push_back(std::move(action));
        }
    }

    void ReadToggle(const Reader& r, Toggle& t) {
        r.Keys({"isOn", "interactable", "label"});
        bool on = false;
        r.Bool("isOn", on);
        // Runs even when "isOn" is missing, and then passes false.
        t.SetWithoutNotify(on);
        r.Bool("interactable", t.interactable);
        r.String("label", t.label);
    }

    void ReadAspect(const Reader& r, AspectKeeper& a) {
        r.Keys({"mode", "ratio"});
        r.Choice<AspectKeeper::Mode>("mode",
                                     {{"widthControlsHeight", AspectKeeper::Mode::WidthControlsHeight},
                                      {"heightControlsWidth", AspectKeeper::Mode::HeightControlsWidth},
                                      {"fitInParent", AspectKeeper::Mode::FitInParent}},
                                     a.mode);
        r.Float("ratio", a.aspect);
        // Written as a negated comparison so that NaN is refused along with zero and negatives. It
        // tests the final value, whether that came from the file or from the default.
        if (!(a.aspect > 0)) r.Fail(r.Label("ratio") + "must be above 0");
    }

    void ReadAudio(const Reader& r, AudioSource& a) {
        r.Keys({"clip", "loop", "mute", "playOnAwake", "volume"});
        r.String("clip", a.clip);
        r.Bool("loop", a.loop);
        r.Bool("mute", a.mute);
        r.Bool("playOnAwake", a.playOnAwake);
        r.Float("volume", a.volume);
    }

    void ReadAnimator(const Reader& r, Animator& a) {
        r.Keys({"states", "default"});
        if (r.Has("states")) {
            const json& states = r.At("states");
            if (!states.is_object()) r.Wrong("states", "an object of state names and clips", states);
            for (const auto& [state, clip] : states.items()) {
                if (!clip.is_string()) r.Wrong("states." + state, "a string", clip);
                a.states[state] = clip.get<std::string>();
                std::string why;
                // The clip text is checked as soon as it is stored, so the second loop below only
                // handles clips that passed, apart from any states the animator already had.
                if (!CheckClip(a.states[state], &why)) r.Fail(r.Label("states." + state) + why);
            }
        }
        // A separate pass, because a clip may lead to a state listed later in the file; checking
        // inside the first loop would refuse such forward references. `after` is needed for the
        // call but not used here.
        for (const auto& [state, clip] : a.states) {
            std::string next;
            double after = 0;
            if (ClipTransition(clip, next, after) && !a.states.count(next))
                r.Fail(r.Label("states." + state) + Quoted(next) + " is not one of its states");
        }
        r.String("default", a.defaultState);
        // An empty default is accepted, so an animator need not name one.
        if (!a.defaultState.empty() && !a.states.count(a.defaultState))
            r.Fail(r.Label("default") + Quoted(a.defaultState) + " is not one of its states");
    }

    void ReadScroll(const Reader& r, Object& o) {
        auto& s = o.Add<ScrollView>();
        r.Keys({"content", "horizontal", "vertical"});
        r.String("content", s.content);
        r.Bool("horizontal", s.horizontal);
        r.Bool("vertical", s.vertical);
        // The lookup needs the children to be attached already, which is why Tree calls this after
        // building them. An empty content name skips the check.
        if (!s.content.empty() && o.Child(s.content) == nullptr)
            r.Fail(r.Label("content") + Quoted(s.content) + " is not an object below this one");
    }

    void ReadBehaviours(const Reader& r, const std::string& where, Object& o) {
        const json& list = r.At("behaviours");
        if (!list.is_array()) r.Wrong("behaviours", "an array", list);
        for (size_t i = 0; i < list.size(); ++i) {
            const Reader b(list[i], file_, where, "behaviours[" + std::to_string(i) + "]");
            b.Keys({"type", "fields"});
            if (!b.Has("type")) b.Fail(b.Label() + "needs a \"type\"");
            std::string type;
            b.String("type", type);
            std::unique_ptr<Behaviour> behaviour = registry_.CreateBehaviour(type);
            // A null result from the registry means that it does not know the type.
            if (!behaviour) b.Fail("unknown behaviour " + Quoted(type));
            // Stands in for a missing "fields" key. It is static so that the reference below stays
            // valid, and the behaviour still goes through binding in the usual way.
            static const json kNoFields = json::object();
            const json& fields = b.Has("fields") ? b.At("fields") : kNoFields;
            if (!fields.is_object()) b.Wrong("fields", "an object", fields);
            JsonFieldBinder binder(fields, file_, where, type);
            // The order matters: binding fills the fields and records their names, the leftover
            // check relies on those names, and only a behaviour that passes is handed to the
            // object.
            behaviour->BindFields(binder);
            binder.RefuseUnbound();
            o.AddComponent(std::move(behaviour));
        }
    }

    const std::string& file_;
    const Registry& registry_;
};

} // namespace

// The message is put together from the arguments before they are moved, since a base class is
// initialised before the members. Only the message is flattened to one line; the three stored
// parts keep their line breaks. An empty `where` is left out along with its colon.
ContentError::ContentError(std::string file, std::string where, std::string reason)
    : std::runtime_error(OneLine(file + ": " + (where.empty() ? "" : where + ": ") + reason)),
      file_(std::move(file)), where_(std::move(where)), reason_(std::move(reason)) {}

std::unique_ptr<Object> LoadObjectTree(const json& object, const std::string& file, const std::string& where,
                                       const Registry& registry) {
    // `where` acts as the parent path: with "templates" and an object named Row, errors read
    // templates/Row. Without a usable name the last part is "object".
    return Loader(file, registry).Tree(object, where, "object");
}

std::unique_ptr<Scene> LoadScene(const json& scene, const std::string& file, const Registry& registry) {
    std::string name;
    // The reader refers to this string, so assigning the scene's name to it further down also
    // changes the path shown in the reader's later errors. Until the name is known, errors say
    // "top level".
    std::string where = "top level";
    const Reader r(scene, file, where, "");
    r.Keys({"scene", "holds", "templates", "objects"});
    if (!r.Has("scene")) r.Fail("a scene file needs \"scene\", its name");
    r.String("scene", name);
    if (name.empty()) r.Fail("\"scene\" must not be empty");
    where = name;
    auto result = std::make_unique<Scene>(name);
    if (r.Has("holds")) {
        const json& holds = r.At("holds");
        if (!holds.is_array()) r.Wrong("holds", "an array of screen names", holds);
        std::vector<std::string> screens;
        // A single bad entry refuses the whole list, and the message describes the list rather
        // than the entry.
        for (const json& screen : holds) {
            if (!screen.is_string()) r.Wrong("holds", "an array of screen names", holds);
            screens.push_back(screen.get<std::string>());
        }
        // Reached with an empty list too, so "holds": [] is passed on, while leaving the key out
        // makes no call at all.
        result->HoldOnly(std::move(screens));
    }
    // A scene without "objects" is valid and has no roots.
    if (!r.Has("objects")) return result;
    const json& authored = r.At("objects");
    if (!authored.is_array()) r.Wrong("objects", "an array", authored);
    // Kept as a value of its own, so the expanded array lives through the loop that reads from it.
    // Without templates, this is a copy of the authored array.
    const json objects =
        r.Has("templates") ? ExpandSceneTemplates(r.At("templates"), authored, file, name) : authored;
    Loader loader(file, registry);
    // Positions in the fallback paths count entries after expansion. Passing the scene name as the
    // parent path makes object paths begin with it, as in Menu/Canvas.
    for (size_t i = 0; i < objects.size(); ++i)
        result->AddRoot(loader.Tree(objects[i], name, "objects[" + std::to_string(i) + "]"));
    return result;
}

std::unique_ptr<Scene> LoadSceneFile(const std::filesystem::path& file, const Registry& registry) {
    const std::string shown = file.string();
    auto scene = LoadScene(ParseContentJson(ReadContentFile(file), shown), shown, registry);
    // The name has to equal the file name without its extension, case included: a scene in
    // Menu.json must be called "Menu". The test comes after the full load, so errors inside the
    // content are reported first.
    if (scene->Name() != file.stem().string())
        throw ContentError(shown, scene->Name(),
                           "the scene is named " + Quoted(scene->Name()) + " but its file " +
                               Quoted(file.filename().string()));
    return scene;
}

} // namespace ww::view
