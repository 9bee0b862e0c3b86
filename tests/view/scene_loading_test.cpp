/*
 * Checks when scenes asked for by name appear and disappear. Requests made with LoadSceneAdditive
 * and UnloadScene are held until the end of a frame, after updates and timed calls; a loaded scene
 * then wakes before the loaded handlers run. A scene source in the fixture builds scenes on demand
 * and fails for two names. Recorders and the handler write to one log, which makes the order
 * visible.
 */
#include "engine_fixture.hpp"

#include <gtest/gtest.h>

namespace ww::view {
namespace {

using testing::EngineFixture;
using Log = std::vector<std::string>;

struct SceneLoadingTest : ::testing::Test, EngineFixture {
    Log log;
    testing::Recorder* main = nullptr;
    SceneLoadingTest() {
        // Offers both ways a source can fail, an exception and a null result. Any other name gives
        // a scene with one recorded root called after it.
        engine.SetSceneSource([this](const std::string& name) -> std::unique_ptr<Scene> {
            if (name == "Missing") throw std::runtime_error("no file Missing.json");
            if (name == "Empty") return nullptr;
            auto scene = std::make_unique<Scene>(name);
            testing::Record(scene->AddRoot(name + "-Root"), log);
            return scene;
        });
        auto scene = std::make_unique<Scene>("Main");
        main = &testing::Record(scene->AddRoot("Main-Root"), log);
        engine.AddScene(std::move(scene));
        engine.AddSceneLoadedHandler([this](Scene& s) { log.push_back("loaded " + s.Name()); });
        // Uses up the first frame, so Main has started and the tests see no setup calls. The next
        // frame is number 2, which the first test relies on.
        engine.Frame(0.1);
        log.clear();
    }
};

TEST_F(SceneLoadingTest, ALoadCompletesAtTheEndOfTheFrameThenTheHandlersRun) {
    main->onUpdate = [&](testing::Recorder&) {
        // Limits the request to one frame; otherwise the second frame below would ask for Forest
        // again.
        if (engine.frameCount() != 2) return;
        engine.LoadSceneAdditive("Forest");
        log.push_back(engine.FindScene("Forest") ? "present in the call" : "absent in the call");
    };
    // Due after 0.05 in a frame of 0.1, so it fires within that frame and shows that loading comes
    // after timed calls too.
    main->Invoke("later", 0.05, [&] { log.push_back("timed call"); });
    engine.Frame(0.1);
    EXPECT_EQ(log, (Log{"Main-Root:Update", "absent in the call", "timed call", "Forest-Root:Awake",
                        "Forest-Root:OnEnable", "loaded Forest"}));
    ASSERT_EQ(engine.Scenes().size(), 2u);
    EXPECT_EQ(engine.Scenes()[1]->Name(), "Forest");
    log.clear();
    engine.Frame(0.1);
    // The new scene was awake and enabled at the end of the last frame, and its Start now precedes
    // all updates, including Main's.
    EXPECT_EQ(log, (Log{"Forest-Root:Start", "Main-Root:Update", "Forest-Root:Update"}));
}

TEST_F(SceneLoadingTest, ALoadAskedOutsideAFrameWaitsForTheNextOne) {
    engine.LoadSceneAdditive("Forest");
    EXPECT_EQ(engine.FindScene("Forest"), nullptr);
    engine.Frame(0.1);
    EXPECT_NE(engine.FindScene("Forest"), nullptr);
}

TEST_F(SceneLoadingTest, AFailedLoadIsReportedByNameAfterTheOthersComplete) {
    engine.LoadSceneAdditive("Missing");
    engine.LoadSceneAdditive("Empty");
    engine.LoadSceneAdditive("Forest");
    try {
        engine.Frame(0.1);
        // FAIL leaves the test at once, as the checks below make sense only after the throw.
        FAIL() << "a failed load must not pass in silence";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("\"Missing\""), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no file Missing.json"), std::string::npos) << e.what();
        // One exception reports both failures, so the first did not stop the second from being
        // tried.
        EXPECT_NE(std::string(e.what()).find("\"Empty\""), std::string::npos) << e.what();
    }
    EXPECT_NE(engine.FindScene("Forest"), nullptr);
    // Forest was asked for last, yet its handler ran before the exception left Frame.
    EXPECT_EQ(log.back(), "loaded Forest");
    engine.Frame(0.1); // the failure is not repeated
}

TEST_F(SceneLoadingTest, UnloadRemovesTheSceneAtTheEndOfTheFrame) {
    engine.LoadSceneAdditive("Forest");
    engine.Frame(0.1);
    engine.UnloadScene("Forest");
    // No scene has this name; the request passes without an error, here or in the frame that
    // handles it.
    engine.UnloadScene("Nowhere");
    EXPECT_NE(engine.FindScene("Forest"), nullptr);
    log.clear();
    engine.Frame(0.1);
    EXPECT_EQ(engine.FindScene("Forest"), nullptr);
    EXPECT_EQ(engine.Find("Forest-Root"), nullptr);
    // A scene waiting to be unloaded still gets a whole frame, even its first Start and Update,
    // before it is disabled and destroyed.
    EXPECT_EQ(log, (Log{"Forest-Root:Start", "Main-Root:Update", "Forest-Root:Update",
                        "Forest-Root:OnDisable", "Forest-Root:OnDestroy"}));
}

} // namespace
} // namespace ww::view
