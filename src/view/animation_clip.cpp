/*
 * Interprets short texts such as "breathe 2 0.1, then idle 3" as animation. Split cuts the text
 * into motions; EvaluateClip applies them in turn to one Pose, ClipTransition reads the state to
 * go to next, and CheckClip explains why a text is refused. Nothing is kept between calls, so the
 * same clip and time give the same pose. DrawMap::Then joins such a pose to the mapping already in
 * force.
 */
#include "view/animation_clip.hpp"

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace ww::view {

namespace {

constexpr double kTau = 6.283185307179586;

struct Motion {
    std::string name;
    std::string target; // the state a "then" goes to
    std::vector<double> numbers;
};

struct Spec {
    const char* name;
    // How many numbers a motion takes; the state name after "then" is not counted.
    size_t least, most;
};

// A new motion needs an entry here and a branch in Apply: without the entry CheckClip refuses it,
// without the branch it passes but does nothing. "then" has no branch because ClipTransition
// handles it.
constexpr Spec kSpecs[] = {{"breathe", 2, 2}, {"bob", 2, 2},      {"hop", 2, 2},       {"sway", 2, 2},
                           {"turn", 1, 1},    {"drift", 2, 3},    {"fall", 3, 4},      {"pulse", 2, 2},
                           {"pop-in", 1, 1},  {"fade-out", 1, 1}, {"tilt-left", 0, 0}, {"tilt-right", 0, 0},
                           {"then", 1, 1}};

const Spec* SpecOf(const std::string& name) {
    for (const Spec& s : kSpecs)
        if (name == s.name) return &s;
    return nullptr;
}

// Splits "name n n, name n" into motions; false if a number is not one.
bool Split(std::string_view clip, std::vector<Motion>& out, std::string* error) {
    size_t at = 0;
    while (at < clip.size()) {
        size_t comma = clip.find(',', at);
        if (comma == std::string_view::npos) comma = clip.size();
        Motion m;
        size_t i = at;
        while (i < comma) {
            while (i < comma && clip[i] == ' ')
                ++i;
            size_t j = i;
            while (j < comma && clip[j] != ' ')
                ++j;
            if (j > i) {
                // The first word is the name, and for "then" the second is the state: "then idle
                // 3" gives target "idle" and numbers {3}.
                const std::string word(clip.substr(i, j - i));
                if (m.name.empty()) {
                    m.name = word;
                } else if (m.name == "then" && m.target.empty()) {
                    m.target = word;
                } else {
                    char* end = nullptr;
                    const double v = std::strtod(word.c_str(), &end);
                    // strtod stops at the first character it cannot use, so "2s" is caught by
                    // `end` falling short; "inf" and "nan" parse but fail isfinite.
                    if (end != word.c_str() + word.size() || !std::isfinite(v)) {
                        if (error) *error = "\"" + word + "\" is not a number";
                        return false;
                    }
                    m.numbers.push_back(v);
                }
            }
            i = j;
        }
        // Empty pieces, as after a trailing comma, are dropped without an error.
        if (!m.name.empty()) out.push_back(std::move(m));
        at = comma + 1;
    }
    return true;
}

double Wave(double t, double period) {
    return period > 0 ? std::sin(kTau * t / period) : 0;
}

// The fraction of the current cycle: t 5 with period 2 gives 0.5. floor keeps a negative t in
// range too, so -0.5 gives 0.75.
double Phase(double t, double period) {
    if (period <= 0) return 0;
    const double f = t / period;
    return f - std::floor(f);
}

// Scales and alpha multiply while shifts add, so several motions combine in one clip. The pivot is
// simply set, and then holds for the clip's other scaling as well.
void Apply(const Motion& m, double t, Pose& pose) {
    // A missing number reads as 0, which makes the last one of "drift" and "fall" optional.
    const auto n = [&](size_t i) { return i < m.numbers.size() ? m.numbers[i] : 0.0; };
    const std::string& k = m.name;
    if (k == "breathe") {
        // Width moves against height by half as much: at the peak of 0.1, sy is 1.1 and sx 0.95.
        const double s = n(1) * Wave(t, n(0));
        pose.sy *= float(1 + s);
        pose.sx *= float(1 - s / 2);
    } else if (k == "bob") {
        // Swings between 0 and the full amount, reached at half the period, without dipping below
        // the start.
        pose.dy += float(n(1) * (1 - std::cos(kTau * Phase(t, n(0)))) / 2);
    } else if (k == "hop") {
        const double p = Phase(t, n(0));
        // In the air for the first fifth of the period, highest at a tenth, then at rest.
        if (p < 0.2) pose.dy += float(n(1) * std::sin(p / 0.2 * kTau / 2));
    } else if (k == "sway") {
        pose.dx += float(n(1) * Wave(t, n(0)));
    } else if (k == "turn") {
        if (n(0) > 0 && (long long)std::floor(t / n(0)) % 2 == 1) pose.flip = !pose.flip;
    } else if (k == "drift") {
        // The third number is a head start as a share of the period: 0.25 begins a quarter of the
        // way along.
        pose.dx += float(n(1) * Phase(t + n(2) * n(0), n(0)));
    } else if (k == "fall") {
        const double p = Phase(t + n(3) * n(0), n(0));
        pose.dy -= float(n(1) * p);
        // Two full side-to-side swings in one fall.
        pose.dx += float(n(2) * std::sin(p * kTau * 2));
    } else if (k == "pulse") {
        const double s = 1 + n(1) * Wave(t, n(0));
        pose.sx *= float(s), pose.sy *= float(s);
        pose.px = 0.5f, pose.py = 0.5f;
    } else if (k == "pop-in") {
        const double p = n(0) > 0 ? std::min(1.0, t / n(0)) : 1.0;
        // Overshoots a little before settling, as a pop does.
        const double c = 1.70158, q = p - 1;
        // Starts at 0, peaks near 1.1 at about 58% of the time and ends at exactly 1.
        const double s = 1 + (c + 1) * q * q * q + c * q * q;
        pose.sx *= float(s), pose.sy *= float(s);
        pose.px = 0.5f, pose.py = 0.5f;
    } else if (k == "fade-out") {
        pose.alpha *= float(n(0) > 0 ? std::max(0.0, 1 - t / n(0)) : 0.0);
    } else if (k == "tilt-left") {
        pose.dx -= 0.03f;
    } else if (k == "tilt-right") {
        pose.dx += 0.03f;
    }
}

} // namespace

Pose EvaluateClip(std::string_view clip, double t) {
    Pose pose;
    std::vector<Motion> motions;
    // One bad number discards the whole clip, including the motions read before it.
    if (!Split(clip, motions, nullptr)) return pose;
    for (const Motion& m : motions)
        Apply(m, t, pose);
    return pose;
}

bool ClipTransition(std::string_view clip, std::string& state, double& after) {
    std::vector<Motion> motions;
    if (!Split(clip, motions, nullptr)) return false;
    // The first complete "then" wins; without one, `state` and `after` are left untouched.
    for (const Motion& m : motions) {
        if (m.name == "then" && !m.target.empty() && m.numbers.size() == 1) {
            state = m.target;
            after = m.numbers[0];
            return true;
        }
    }
    return false;
}

bool CheckClip(std::string_view clip, std::string* error) {
    std::vector<Motion> motions;
    if (!Split(clip, motions, error)) return false;
    for (const Motion& m : motions) {
        const Spec* spec = SpecOf(m.name);
        if (!spec) {
            if (error) *error = "unknown motion \"" + m.name + "\"";
            return false;
        }
        // Reached by a bare "then"; "then 3" takes 3 as the state and fails the count below
        // instead.
        if (m.name == "then" && m.target.empty()) {
            if (error) *error = "motion \"then\" names no state";
            return false;
        }
        if (m.numbers.size() < spec->least || m.numbers.size() > spec->most) {
            if (error)
                *error = "motion \"" + m.name + "\" takes " + std::to_string(spec->least) +
                         (spec->most > spec->least ? " to " + std::to_string(spec->most) : "") + " numbers";
            return false;
        }
    }
    return true;
}

DrawMap DrawMap::Then(const Pose& pose, const Rect& laid) const {
    // The pose in layout space: x → sx·x + (x0·(1 − sx) + dx·w), about the pivot point x0.
    const float x0 = laid.x + pose.px * laid.width, y0 = laid.y + pose.py * laid.height;
    const float pax = pose.sx, pbx = x0 * (1 - pose.sx) + pose.dx * laid.width;
    const float pay = pose.sy, pby = y0 * (1 - pose.sy) + pose.dy * laid.height;
    DrawMap out;
    // The pose acts first and this map second, so the pose's shift is scaled by `ax` too. Doubling
    // about the middle of a rectangle at x 100, width 50, gives pbx -125: its edges 100 and 150 go
    // to 75 and 175 before this map applies.
    out.ax = ax * pax;
    out.bx = ax * pbx + bx;
    out.ay = ay * pay;
    out.by = ay * pby + by;
    out.alpha = alpha * pose.alpha;
    // Two flips cancel out.
    out.flip = flip != pose.flip;
    return out;
}

} // namespace ww::view
