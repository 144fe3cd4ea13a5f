#include "engine/skeleton/Skeleton.hpp"

#include <map>
#include <optional>
#include <utility>

namespace engine {

/// The pictures that a slot has had, of which one shows. It takes its bone's whole transform, since a bone that turns
/// on a squashed parent is sheared, which position, rotation and scale cannot say.
class Skeleton::SlotView : public Group {
public:
    SlotView(const Skeleton& skeleton, const SlotData& slot) : skeleton_(skeleton), slot_(slot) {}

    Transform transform() const override { return bone_; }

    void show(const SlotPose& pose, const Transform& bone)
    {
        bone_ = bone;
        if (shownName_ != pose.attachment)
            switchTo(pose.attachment);
        if (shown_)
            shown_->setFillColor(pose.color);
    }

    /// After a change of skin the same name may mean another picture.
    void lookUpAgain() { shownName_.reset(); }

private:
    void switchTo(std::string_view name)
    {
        shownName_ = name;
        if (shown_)
            shown_->isVisible = false;
        const Attachment* attachment = skeleton_.data_->findAttachment(skeleton_.skin_, slot_.name, name);
        shown_ = attachment ? pictureOf(*attachment) : nullptr;
        if (shown_)
            shown_->isVisible = true;
    }

    DisplayObject* pictureOf(const Attachment& attachment)
    {
        const auto [known, isNew] = pictures_.try_emplace(&attachment);
        auto picture = isNew && skeleton_.createImage ? skeleton_.createImage(attachment) : nullptr;
        if (picture) {
            picture->setWidth(attachment.width.value_or(picture->width()));
            picture->setHeight(attachment.height.value_or(picture->height()));
            picture->setPosition(attachment.placement.position);
            picture->rotation = attachment.placement.rotation;
            picture->xScale = attachment.placement.scale.x;
            picture->yScale = attachment.placement.scale.y;
            known->second = insert(std::move(picture));
        }
        return known->second.get();
    }

    const Skeleton& skeleton_;
    const SlotData& slot_;
    Transform bone_;
    std::map<const Attachment*, Weak<DisplayObject>> pictures_;
    std::optional<std::string_view> shownName_;
    Weak<DisplayObject> shown_;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), boneTransforms_(data_->bones.size())
{
    for (const SlotData& slot : data_->slots)
        views_.emplace_back(add<SlotView>(*this, slot));
    setToSetupPose();
}

void Skeleton::setToSetupPose()
{
    pose.bones.assign(data_->bones.size(), {});
    pose.slots.clear();
    for (const SlotData& slot : data_->slots)
        pose.slots.push_back({.color = slot.color, .attachment = slot.attachment});
}

bool Skeleton::setSkin(std::string_view name)
{
    if (!data_->skins.contains(name))
        return false;
    skin_ = name;
    for (const auto& view : views_)
        if (view)
            view->lookUpAgain();
    return true;
}

void Skeleton::updateWorldTransform()
{
    for (std::size_t index = 0; index < boneTransforms_.size(); ++index) {
        const BoneData& bone = data_->bones[index];
        const Placement& change = pose.bones[index];
        const Transform local =
            Transform::from(bone.rest.position + change.position, bone.rest.rotation + change.rotation,
                            bone.rest.scale.x * change.scale.x, bone.rest.scale.y * change.scale.y);
        boneTransforms_[index] = bone.parent ? boneTransforms_[*bone.parent] * local : local;
    }

    for (std::size_t index = 0; index < views_.size(); ++index)
        if (SlotView* view = views_[index].get())
            view->show(pose.slots[index], boneTransforms_[data_->slots[index].bone]);
}

} // namespace engine
