// A figure of bones with pictures on them. Animations write its pose; `updateWorldTransform` makes the pose show.
#pragma once

#include "engine/display/Group.hpp"
#include "engine/skeleton/Pose.hpp"
#include "engine/skeleton/SkeletonData.hpp"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace engine {

class Skeleton : public Group {
public:
    /// Starts in the setup pose, with nothing showing yet.
    explicit Skeleton(std::shared_ptr<const SkeletonData> data);

    /// Makes an attachment's picture, or null for none. It is asked once, when the attachment first shows.
    std::function<std::unique_ptr<DisplayObject>(const Attachment&)> createImage;
    Pose pose;

    const std::shared_ptr<const SkeletonData>& data() const { return data_; }

    void setToSetupPose();
    /// False, and no change, when there is no such skin.
    bool setSkin(std::string_view name);
    /// Makes, places and tints the pictures.
    void updateWorldTransform();

private:
    class SlotView;

    /// The view of the slot at that place, or null when it has ended.
    SlotView* viewAt(std::size_t index, bool isLive) const;
    void childLeaves(const DisplayObject& child) override;

    std::shared_ptr<const SkeletonData> data_;
    std::string skin_{SkeletonData::kDefaultSkin};
    /// From each bone's coordinates to the skeleton's.
    std::vector<Transform> boneTransforms_;
    /// Each slot's view while it is a child of this skeleton, else null.
    std::vector<SlotView*> views_;
    /// The views that another group took, by their slot's place.
    std::vector<std::pair<std::size_t, Weak<SlotView>>> viewsAway_;
};

} // namespace engine
