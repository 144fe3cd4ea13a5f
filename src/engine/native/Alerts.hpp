// Questions to the player, shown above everything else. They do not stop the app, and they show one at a time.
#pragma once

#include "engine/base/Lifetime.hpp"
#include "engine/input/Events.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace engine {

class AlertView;
class Engine;

struct Alert {
    /// The answer of an alert that was closed without any of its buttons.
    static constexpr int kNoButton = 0;

    std::string title;
    std::string message;
    std::vector<std::string> buttons;
    /// The button that the back key presses. As a rule the first one cancels.
    int backKeyAnswer = 1;
};

class Alerts {
public:
    /// Gets the number of the pressed button, from 1.
    using Listener = std::function<void(int index)>;

    explicit Alerts(Engine& engine) : engine_(engine) {}

    /// Opens when those before it have been answered. Without buttons it gets an "OK".
    void showAlert(std::string title, std::string message, std::vector<std::string> buttons = {},
                   Listener listener = {});
    void show(Alert alert, Listener listener = {});

    /// The open alert, or null.
    const Alert* current() const { return queue_.empty() ? nullptr : &queue_.front().alert; }
    /// Answers the open alert as the player would. False when it has no such button, or none is open.
    bool press(int index);
    /// The back key cancels the open alert. Tells whether the event is kept from the game.
    bool takeKey(const KeyEvent& event);

private:
    struct Entry {
        Alert alert;
        Listener listener;
    };

    void answer(int index);
    void openNext();

    Engine& engine_;
    std::deque<Entry> queue_;
    Weak<AlertView> view_;
    bool holdsBackKey_ = false;
};

} // namespace engine
