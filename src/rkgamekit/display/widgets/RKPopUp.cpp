#include "rkgamekit/display/widgets/RKPopUp.hpp"

#include "engine/display/Rect.hpp"
#include "engine/display/Stage.hpp"

#include <utility>

namespace rk {
namespace {

constexpr engine::Color kPopUpBackdrop{1, 1, 1, 0.5};

} // namespace

RKPopUp::~RKPopUp()
{
    if (engine::Group* host = host_.get())
        host->removeSelf();
}

void RKPopUp::closePopUp(const std::function<void()>& completion)
{
    // What is open is forgotten first, so that `clean` and `completion` may open the next pop-up.
    const auto clean = std::exchange(clean_, {});
    const auto view = std::exchange(view_, {});
    const auto backdrop = std::exchange(backdrop_, {});
    const auto host = std::exchange(host_, {});

    if (clean)
        clean();
    if (view)
        view->removeSelf();
    if (backdrop)
        backdrop->removeSelf();
    if (host)
        host->removeSelf();
    if (completion)
        completion();
}

void RKPopUp::open(const std::string& path, const std::function<PopUp()>& make)
{
    // A second backdrop over the first would block every touch for good.
    closePopUp();

    // Above every scene, in front of the rest of the game.
    auto& host = services_.stage.content.add<engine::Group>();
    host_ = host;
    const RKScreenDimensions& screen = services_.screen;
    auto& backdrop = host.add<engine::Rect>(screen.size(), screen.center());
    backdrop.setFillColor(kPopUpBackdrop);
    backdrop.touch.connect(backdrop, [](const engine::TouchEvent&) { return true; });
    backdrop.tap.connect(backdrop, [](const engine::TapEvent&) { return true; });
    backdrop.pinch.connect(backdrop, [](const engine::PinchEvent&) { return true; });
    backdrop_ = backdrop;

    PopUp popUp;
    try {
        popUp = make();
    } catch (...) {
        closePopUp();
        throw;
    }
    if (!popUp.view) {
        services_.console.print("Module " + path + " must return a table object");
        return closePopUp();
    }
    view_ = host.insert(std::move(popUp.view));
    clean_ = std::move(popUp.clean);
}

} // namespace rk
