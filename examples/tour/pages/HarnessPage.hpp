// All at once, on one page: a name in a text field, a chart of levels in a small window, the bars, a pad that steers
// a gloop, and sparkles that rise towards it. The monkey plays it, and asks it between bursts what is out of order.
#pragma once

#include "engine/base/Geometry.hpp"
#include "tour/TourPage.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rk {
class RKTextField;
class ScrollingMap;
} // namespace rk

namespace tour {

class HarnessParts;

class HarnessPage final : public TourPage {
public:
    /// The name holds at most this many bytes.
    static constexpr std::size_t kNameLength = 16;

    explicit HarnessPage(PageKit kit);
    ~HarnessPage() override;

    void rehearse(Rehearsal& player) override;

    /// What is out of order, one line each; none when all is well. Asked with no finger down and nothing gliding.
    std::vector<std::string> faults() const;

    /// Places worth a finger: the name, the chart, the meter, the pad's keys and the pond.
    std::vector<engine::Point> targets() const;
    rk::RKTextField& nameField() const;
    rk::ScrollingMap& chart() const;

private:
    std::unique_ptr<HarnessParts> parts_;
};

} // namespace tour
