#include "engine/native/Alerts.hpp"

#include "engine/Engine.hpp"

namespace engine {

void Alerts::showAlert(std::string title, std::string message, std::vector<std::string> buttons, Listener listener)
{
    if (buttons.empty())
        buttons = {"OK"};
    queue_.push_back({{std::move(title), std::move(message), std::move(buttons)}, std::move(listener)});
}

bool Alerts::press(int index)
{
    if (queue_.empty() || index < 1 || index > std::ssize(current()->buttons))
        return false;
    const Listener listener = std::move(queue_.front().listener);
    queue_.pop_front();
    if (listener)
        engine_.errors.run([&] { listener(index); });
    return true;
}

} // namespace engine
