// A text field alone in a real window: it prints what the field holds after each keystroke, and when its text box
// opens and closes.
#include "engine/display/Rect.hpp"
#include "engine/host/Launch.hpp"
#include "engine/host/WindowHost.hpp"
#include "rkgamekit/display/widgets/RKTextField.hpp"

int main()
{
    using namespace engine;
    // Declared before the host, the folder is removed only after the host is gone.
    const TemporaryDirectory documents;
    WindowHost host({.directories = prepareDirectories("gloop-groove", documents.path())}, {.title = "Text field"});
    Engine& app = host.engine();

    app.stage.content.add<Rect>(Size{320, 480}, Point{160, 240}).setFillColor(Color::fromBytes(66, 214, 255));
    // The field is built on the engine, so it is declared after the host and destroyed before it.
    rk::RKTextField field(app, {.x = 160,
                                .y = 240,
                                .font = kGameFont,
                                .size = 20,
                                .width = 220,
                                .color = {35, 28, 129},
                                .backgroundColor = {255, 255, 255},
                                .callback = [&](const std::string& text) { app.console.print("typed " + text); },
                                .maxLength = 16});

    // Only a change between two frames is printed. A box that opens and closes again within one
    // frame leaves no line.
    bool wasEditing = false;
    app.runtime.enterFrame.connect(field, [&](const FrameEvent&) {
        if (field.isEditing != wasEditing)
            app.console.print(field.isEditing ? "open" : "closed");
        wasEditing = field.isEditing;
    });
    // This line comes from a timer, so whoever reads it knows that the loop is running and can
    // begin to send clicks and keys.
    app.timers.performWithDelay(field.lifetime(), 100, [&] { app.console.print("ready"); });

    host.run();
}
