// One frame's drawing work on a screen-sized tree of 2,000 objects: the layout pass, the draw
// list and a hit-test. The goal is well under 0.5 ms.

#include "view/aspect_keeper.hpp"
#include "view/button.hpp"
#include "view/engine.hpp"
#include "view/image.hpp"
#include "view/layer.hpp"
#include "view/scroll_view.hpp"
#include "view/text.hpp"

#include <benchmark/benchmark.h>
#include <string>

// Every allocation of the program is counted, so that a benchmark can say how many a frame makes.
namespace {
size_t g_allocations = 0;
} // namespace

// GCC pairs the inlined replacement delete with the builtin new and warns of a mismatch that
// is not there: both ends are the replacements below.
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"

void* operator new(size_t size) {
    ++g_allocations;
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept {
    std::free(p);
}
void operator delete(void* p, size_t) noexcept {
    std::free(p);
}

namespace {

using namespace ww::view;

// Allocations per iteration, from the count before and after the loop.
void CountAllocations(benchmark::State& state, size_t before) {
    state.counters["allocs"] =
        benchmark::Counter(static_cast<double>(g_allocations - before), benchmark::Counter::kAvgIterations);
}

void Place(Object& o, float x, float y, float w, float h) {
    o.SetAnchorMin({0, 0});
    o.SetAnchorMax({0, 0});
    o.SetOffsetMin({x, y});
    o.SetOffsetMax({x + w, y + h});
}

// 8 panels of 40 rows (panel, row, icon, label, price: 1 + 40 * 4 + ... objects), a scroll
// view of 100 photographs, filled up to exactly 2,000 objects.
struct Tree {
    Engine engine;
    int objects = 0;

    Object& Add(Object& parent, const std::string& name) {
        ++objects;
        return parent.AddChild(name);
    }

    Tree() {
        SetCurrent(&engine);
        auto scene = std::make_unique<Scene>("Main");
        Object& root = scene->AddRoot("Root");
        ++objects;
        root.SetAnchorMin({0, 0});
        root.SetAnchorMax({1, 1});
        root.SetOffsetMin({0, 0});
        root.SetOffsetMax({0, 0});

        Object& view = Add(root, "Gallery");
        Place(view, 0, 200, 750, 600);
        view.Add<Image>().color = {0.9f, 0.9f, 0.8f, 1};
        view.Add<ScrollView>().content = "Content";
        Object& content = Add(view, "Content");
        Place(content, 0, -1400, 750, 2000);
        for (int i = 0; i < 100; ++i) {
            Object& photo = Add(content, "Photo");
            Place(photo, static_cast<float>(i % 5) * 150, static_cast<float>(i / 5) * 100, 140, 90);
            photo.Add<Image>().sprite = "emoji:🦊";
            photo.Add<AspectKeeper>();
            photo.Add<Button>();
        }
        for (int p = 0; objects < 2000; ++p) {
            Object& panel = Add(root, "Panel");
            Place(panel, 20, 20, 710, 1290);
            panel.Add<Layer>().order = 500 + p % 3;
            panel.Add<Image>().cornerRadius = 24;
            if (p % 2) panel.Hide();
            for (int r = 0; r < 40 && objects < 2000; ++r) {
                Object& row = Add(panel, "Row");
                Place(row, 10, static_cast<float>(r) * 32, 690, 30);
                row.Add<Image>().color = {1, 1, 1, 0.8f};
                row.Add<Button>();
                if (objects >= 2000) break;
                Object& icon = Add(row, "Icon");
                Place(icon, 0, 0, 30, 30);
                icon.Add<Image>().sprite = "emoji:🍎";
                if (objects >= 2000) break;
                Object& label = Add(row, "Label");
                Place(label, 40, 0, 500, 30);
                label.Add<Text>().text = "<b>Apple</b> for the <color=#CC3300>forest</color>";
                if (objects >= 2000) break;
                Object& price = Add(row, "Price");
                Place(price, 560, 0, 120, 30);
                price.Add<Text>().text = "200";
            }
        }
        engine.AddScene(std::move(scene));
    }
    ~Tree() { SetCurrent(nullptr); }
};

void BM_DrawList(benchmark::State& state) {
    Tree tree;
    tree.engine.BuildDrawList();
    const size_t before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.engine.BuildDrawList().commands.size());
    CountAllocations(state, before);
    state.counters["objects"] = tree.objects;
    state.counters["commands"] = static_cast<double>(tree.engine.BuildDrawList().commands.size());
}
BENCHMARK(BM_DrawList)->Unit(benchmark::kMicrosecond);

void BM_HitTest(benchmark::State& state) {
    Tree tree;
    tree.engine.BuildDrawList();
    const size_t before = g_allocations;
    for (auto _ : state)
        benchmark::DoNotOptimize(tree.engine.HitTest({375, 500}));
    CountAllocations(state, before);
}
BENCHMARK(BM_HitTest)->Unit(benchmark::kMicrosecond);

// What a frame with a finger down costs: the draw list and one hit-test.
void BM_FrameDrawing(benchmark::State& state) {
    Tree tree;
    tree.engine.BuildDrawList();
    const size_t before = g_allocations;
    for (auto _ : state) {
        benchmark::DoNotOptimize(tree.engine.BuildDrawList().commands.size());
        benchmark::DoNotOptimize(tree.engine.HitTest({375, 500}));
    }
    CountAllocations(state, before);
}
BENCHMARK(BM_FrameDrawing)->Unit(benchmark::kMicrosecond);

// The frame loop itself on the same tree (no behaviours: the walk over objects and animators).
void BM_FrameLoop(benchmark::State& state) {
    Tree tree;
    tree.engine.Frame(1.0 / 60);
    const size_t before = g_allocations;
    for (auto _ : state)
        tree.engine.Frame(1.0 / 60);
    CountAllocations(state, before);
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

} // namespace
