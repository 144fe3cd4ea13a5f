// A game of its own on the installed library: a greeting of its own files, written in the library's font under the
// library's close button. It draws a few frames in a window, says what it showed and ends.
#include "engine/files/TemporaryDirectory.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "rkgamekit/RKLibrary.hpp"

#include <iostream>
#include <string>

namespace {

constexpr int kFrames = 3;
constexpr double kButtonSide = 64;

} // namespace

int main()
{
    const engine::TemporaryDirectory documents;
    engine::WindowHost host({.directories = engine::prepareDirectories("hello-reef", documents.path())},
                            {.title = "Hello reef"});
    rk::RKLibrary lib(host.engine(), {});
    engine::Group& stage = lib.engine.stage.content;

    std::string greeting = lib.engine.files.read("Greeting.txt", engine::Directory::resources).value_or("");
    if (greeting.ends_with('\n'))
        greeting.pop_back();
    const auto& text = stage.insert(lib.style.newText({.style = rk::TextStyle{.size = 60, .color = engine::kWhite},
                                                       .label = greeting,
                                                       .x = lib.screen.centerX,
                                                       .y = lib.screen.centerY}));
    const auto& button =
        stage.insert(lib.style.newImage({.name = lib.config.configRK.libAssetsFolder + "RKClose_button.png",
                                         .width = kButtonSide,
                                         .height = kButtonSide},
                                        {lib.screen.centerX, lib.screen.centerY - kButtonSide * 2}));

    int frames = 0;
    const auto counting = lib.engine.runtime.enterFrame.subscribe([&](const engine::FrameEvent&) {
        if (++frames == kFrames)
            lib.engine.runtime.requestExit();
    });
    host.run();

    const engine::Size picture = button.texture()->size();
    std::cout << "drew " << frames << " frames: \"" << greeting << "\", " << text.width()
              << " wide, under a picture of " << picture.width << "x" << picture.height << '\n';
}
