/*
 * Keeps alerts in a queue whose front is the open one; buttons, press() and the back key all end
 * in answer(), which removes the front, opens the next and then tells the listener.
 */
#include "engine/native/Alerts.hpp"

#include "engine/Engine.hpp"
#include "engine/native/AlertView.hpp"

namespace engine {

void Alerts::showAlert(std::string title, std::string message, std::vector<std::string> buttons, Listener listener)
{
    show({std::move(title), std::move(message), std::move(buttons)}, std::move(listener));
}

void Alerts::show(Alert alert, Listener listener)
{
    if (alert.buttons.empty())
        alert.buttons = {"OK"};
    queue_.push_back({std::move(alert), std::move(listener)});
    openNext();
}

bool Alerts::press(int index)
{
    if (queue_.empty() || index < 1 || index > std::ssize(current()->buttons))
        return false;
    answer(index);
    return true;
}

void Alerts::answer(int index)
{
    // Moved out first, because pop_front() destroys the entry.
    const Listener listener = std::move(queue_.front().listener);
    queue_.pop_front();
    // view_ is emptied here because the closed view lives on for a moment, and openNext() opens
    // nothing while view_ is set.
    if (const auto view = std::exchange(view_, {}))
        view->close();
    openNext();
    if (listener)
        engine_.errors.run([&] { listener(index); });
}

bool Alerts::takeKey(const KeyEvent& event)
{
    if (event.keyName != kBackKey)
        return false;

    // Both halves of a key press go the same way, even when the first one opens an alert.
    if (event.phase == KeyPhase::down)
        return holdsBackKey_ = !queue_.empty();
    if (!std::exchange(holdsBackKey_, false))
        return false;
    // The alert may have been answered between the key's two halves; the release is then swallowed
    // without an answer. Calling answer() directly lets kNoButton through, which press() would
    // refuse.
    if (const Alert* alert = current())
        answer(alert->backKeyAnswer);
    return true;
}

void Alerts::openNext()
{
    if (!view_ && !queue_.empty())
        view_ = engine_.stage.overlay.add<AlertView>(engine_, *current(), [this](int index) { press(index); });
}

} // namespace engine
