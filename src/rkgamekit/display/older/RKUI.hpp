// The older display kit, kept beside the styles for the modules that still use it. Its colours run from 0 to 255.
#pragma once

#include "engine/fwd.hpp"
#include "rkgamekit/display/older/BitmapFonts.hpp"
#include "rkgamekit/display/older/UIButton.hpp"
#include "rkgamekit/display/older/UITexts.hpp"
#include "rkgamekit/fwd.hpp"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace rk {

class RKUI {
public:
    RKUI(engine::Engine& engine, const RKScreenDimensions& screen, const Platform& platform,
         const BitmapFontsConfig& configBitmapFonts)
        : engine_(engine), screen_(screen), platform_(platform), configBitmapFonts_(configBitmapFonts)
    {}

    /// Set by an app that wants bitmap texts.
    BitmapFonts bitmapFonts;

    std::unique_ptr<UIButton> newButton(UIButtonOptions options) const;
    std::unique_ptr<UILabel> newLabel(const UILabelOptions& options) const;
    std::unique_ptr<UIParagraph> newParagraph(std::string_view text, int lineLength,
                                              const UIParagraphOptions& options) const;
    std::unique_ptr<UIParagraph> newParagraph(std::string_view text, int lineLength, double size) const;

    /// A picture for the whole screen. Android and the iPad have files of their own, and take no notice of the size.
    engine::Image& newImageAllRect(engine::Group& parent, const std::string& file, double width, double height) const;

    /// Files a font under a name for the whole app, in place of any other of that name.
    void registerGlobalFont(std::string font, const std::string& name) { globalFonts_[name] = std::move(font); }
    std::optional<std::string> globalFont(const std::string& name) const;

    /// Throws without `bitmapFonts`.
    std::unique_ptr<BitmapText> createBitmapText(const BitmapTextOptions& options) const;

private:
    friend class UIButton;

    bool isHighResolution() const;
    /// On a screen of more pixels than units, texts are made twice as large and drawn at half their size.
    double textScale() const { return isHighResolution() ? 0.5 : 1; }

    engine::Engine& engine_;
    const RKScreenDimensions& screen_;
    const Platform& platform_;
    const BitmapFontsConfig& configBitmapFonts_;
    std::map<std::string, std::string> globalFonts_;
};

} // namespace rk
