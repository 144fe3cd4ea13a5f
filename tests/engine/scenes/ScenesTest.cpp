/*
 * Checks the order in which scenes are created, entered, covered, left and destroyed. Every scene
 * appends its calls to one string shared through the fixture, so a single comparison covers both
 * which events came and in what order across scenes.
 */
#include "support/EngineTest.hpp"

namespace engine {
namespace {

class TellingScene : public Scene {
public:
    TellingScene(std::string name, std::string& story) : name_(std::move(name)), story_(story) { tell("create"); }

    void enterScene() override { tell("enter"); }
    void exitScene() override { tell("exit"); }
    void destroyScene() override { tell("destroy"); }
    void overlayBegan() override { tell("covered"); }
    void overlayEnded() override { tell("uncovered"); }

private:
    void tell(const std::string& event) { story_ += name_ + ":" + event + " "; }

    std::string name_;
    std::string& story_;
};

class ScenesTest : public test::EngineTest {
protected:
    ScenesTest()
    {
        scenes.resolver = [this](const std::string& name) {
            const auto create = [this, name](const SceneParams*) {
                return std::make_unique<TellingScene>(name, story_);
            };
            // No module for this name, which makes gotoScene throw.
            return name == "missing" ? nullptr : std::make_shared<SceneModule>(create);
        };
    }

    // Hands out the events so far and clears them, so each check sees only what came since the
    // last.
    std::string story() { return std::exchange(story_, {}); }

    Scenes& scenes = engine().scenes;

private:
    std::string story_;
};

TEST_F(ScenesTest, ACrossFadeEntersTheNewSceneAndPurgesTheOldAtItsEnd)
{
    scenes.purgeOnSceneChange = true;
    scenes.gotoScene("a");
    const Scene& first = *scenes.currentScene();
    scenes.gotoScene("b", {.effect = SceneEffect::crossFade, .time = 400});
    wait(100);
    // At 100 of 400 the fade is a quarter done. The new scene exists but is not entered until the
    // fade ends, after the old one is destroyed.
    EXPECT_EQ(story(), "a:create a:enter a:exit b:create ");
    EXPECT_NEAR(first.alpha, 0.75, 1e-6);
    EXPECT_NEAR(scenes.currentScene()->alpha, 0.25, 1e-6);

    wait(300);
    EXPECT_EQ(story(), "a:destroy b:enter ");
}

TEST_F(ScenesTest, KeptAndPreloadedScenesAreNotMadeAgain)
{
    // Loading this way does not create the scene yet: the story begins with b, and a follows only
    // when it is shown.
    scenes.loadScene("a", true);
    scenes.loadScene("b");
    scenes.gotoScene("a", {.effect = SceneEffect::crossFade});
    scenes.gotoScene("b");
    scenes.gotoScene("a");
    // The failed change must leave the current scene visible and add nothing to the story.
    EXPECT_THROW(scenes.gotoScene("missing"), std::runtime_error);

    EXPECT_EQ(story(), "b:create a:create a:enter a:exit b:enter b:exit a:enter ");
    EXPECT_TRUE(scenes.currentScene()->isVisible);
}

TEST_F(ScenesTest, AnOverlayComesAndGoesAboveTheCurrentScene)
{
    scenes.gotoScene("a");
    story();
    scenes.showOverlay("o");
    scenes.hideOverlay({.effect = SceneEffect::crossFade});
    wait(500);

    // The overlay is destroyed once hidden, without any purge being asked for.
    EXPECT_EQ(story(), "o:create o:enter a:covered o:exit o:destroy a:uncovered ");
}

} // namespace
} // namespace engine
