// Opens a pop-up above everything that the game shows: a pale backdrop that keeps every touch from what lies below,
// and on it what a pop-up module makes. The module is named by its path, so that any screen can open any pop-up
// without knowing its code. One pop-up is open at a time, and opening another closes it first.
//
//     loader.define("Popups.Rules", [] { return rk::Module(std::make_shared<rk::PopUpModule<RulesParams>>(makeRules));
//     }); popUps.openPopUp(rk::PopUpPath<RulesParams>{"Popups.Rules"}, {.page = 2});
#pragma once

#include "engine/base/Console.hpp"
#include "engine/display/Group.hpp"
#include "engine/fwd.hpp"
#include "rkgamekit/core/RKRequire.hpp"
#include "rkgamekit/core/RKScreenDimensions.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace rk {

/// What a pop-up module makes: the pop-up, and what it does before it goes.
struct PopUp {
    std::unique_ptr<engine::DisplayObject> view;
    std::function<void()> clean;
};

/// What the loader holds for a pop-up: the way to make one from its parameters.
template <class Params = std::monostate>
using PopUpModule = std::function<PopUp(const Params&)>;

/// A pop-up's module path, which knows the parameters that the pop-up takes.
template <class PopUpParams = std::monostate>
struct PopUpPath {
    using Params = PopUpParams;

    std::string_view path;
};

struct PopUpServices {
    engine::Stage& stage;
    RKRequire& loader;
    const RKScreenDimensions& screen;
    const engine::Console& console;
};

class RKPopUp : public engine::Tracked {
public:
    explicit RKPopUp(const PopUpServices& services) : services_(services) {}
    /// Takes the open pop-up off the display, without its `clean`.
    ~RKPopUp() override;

    /// A module that does not load, or that makes no pop-up, leaves nothing behind but a line on the console.
    template <class Params>
    void openPopUp(PopUpPath<Params> path, const std::type_identity_t<Params>& params = {})
    {
        const auto module = services_.loader.require<PopUpModule<Params>>(path.path);
        open(std::string(path.path), [&] { return module && *module ? (*module)(params) : PopUp{}; });
    }

    /// Closes the open pop-up, after its `clean`, and then calls `completion`; only that when none is open.
    void closePopUp(const std::function<void()>& completion = {});

    bool isOpen() const { return static_cast<bool>(host_); }
    /// The open pop-up's view, and the backdrop under it; null when none is open.
    engine::DisplayObject* popUp() const { return view_.get(); }
    engine::Rect* backdrop() const { return backdrop_.get(); }

private:
    void open(const std::string& path, const std::function<PopUp()>& make);

    PopUpServices services_;
    engine::Weak<engine::Group> host_;
    engine::Weak<engine::Rect> backdrop_;
    engine::Weak<engine::DisplayObject> view_;
    std::function<void()> clean_;
};

} // namespace rk
