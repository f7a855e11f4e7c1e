/*
 * Checks loading and unloading of scenes and the lookup of objects by path and by component type.
 * A builder registered under a scene name fills the scene when its load completes, some frames
 * after the request; the operation returned by the load then gives the handle that leads to the
 * scene. BuildingHandler is an empty component that serves as the thing to search for.
 */
#include <gtest/gtest.h>

#include "engine/Log.hpp"
#include "engine/Runtime.hpp"
#include "tests/support/HeadlessHost.hpp"

using namespace Engine;

namespace {
struct BuildingHandler : Component {};
} // namespace

TEST(Scene, AdditiveLoadIsAsynchronousAndUnloadRemovesItsObjects) {
    Testing::HeadlessHost::Options opt;
    // Three frames let the test look on both sides of completion: not done after two steps, done
    // after the third.
    opt.sceneLoadFrames = 3;
    Testing::HeadlessHost host(opt);
    Runtime& rt = host.Runtime();
    rt.RegisterScene("Data/Scenes/FactionScenes/Human",
                     [](Runtime& r, Scene&) { r.CreateObject("World").AddComponent<BuildingHandler>(); });
    auto op = rt.LoadSceneAsync("Data/Scenes/FactionScenes/Human");
    ASSERT_NE(op, nullptr);
    host.Step(2);
    EXPECT_FALSE(op->isDone);
    EXPECT_EQ(rt.FindObjectOfType<BuildingHandler>(), nullptr);
    host.Step();
    EXPECT_TRUE(op->isDone);
    Scene* world = rt.GetSceneByHandle(op->sceneHandle);
    ASSERT_NE(world, nullptr);
    EXPECT_TRUE(world->IsLoaded());
    EXPECT_NE(world->FindComponent<BuildingHandler>(), nullptr);
    EXPECT_EQ(rt.MainScene().FindComponent<BuildingHandler>(), nullptr) << "objects belong to their scene";
    EXPECT_TRUE(rt.SetActiveScene(*world));
    EXPECT_EQ(&rt.ActiveScene(), world);

    auto unload = rt.UnloadSceneAsync(*world);
    EXPECT_EQ(rt.FindObjectOfType<BuildingHandler>(), nullptr) << "an unloading world is not searched";
    host.Step();
    EXPECT_TRUE(unload->isDone);
    // Asks by handle instead of using world, which must not be dereferenced once its scene is
    // unloaded.
    EXPECT_EQ(rt.GetSceneByHandle(op->sceneHandle), nullptr);
    // The unloaded scene was the active one, so the main scene has to take its place.
    EXPECT_EQ(&rt.ActiveScene(), &rt.MainScene());
    EXPECT_FALSE(host.Exists("World"));
}

TEST(Scene, UnknownSceneIsAnError) {
    Testing::HeadlessHost host;
    CaptureLog log;
    EXPECT_EQ(host.Runtime().LoadSceneAsync("Nowhere"), nullptr);
    EXPECT_EQ(log.CountLevel(LogLevel::Error), 1);
}

TEST(Scene, FindByPathAndType) {
    Testing::HeadlessHost host;
    Runtime& rt = host.Runtime();
    GameObject& ui = rt.CreateObject("UI");
    GameObject& w = ui.CreateChild("Windows").CreateChild("BuildingsWindow");
    // Switched off to separate the two lookups: the path still finds the window, while the search
    // by type needs its argument set to true.
    w.SetActive(false);
    w.AddComponent<BuildingHandler>();
    EXPECT_EQ(rt.Find("UI/Windows/BuildingsWindow"), &w);
    EXPECT_EQ(rt.Find("UI/Windows/Missing"), nullptr);
    EXPECT_EQ(rt.FindObjectOfType<BuildingHandler>(), nullptr) << "inactive objects are skipped by default";
    EXPECT_NE(rt.FindObjectOfType<BuildingHandler>(true), nullptr);
    EXPECT_EQ(w.Path(), "UI/Windows/BuildingsWindow");
}
