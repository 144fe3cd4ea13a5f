#include "engine/skeleton/Skeleton.hpp"

#include <algorithm>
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
        if (!isShowing(pose.attachment))
            switchTo(pose.attachment);
        if (DisplayObject* picture = shown())
            picture->setFillColor(pose.color);
    }

    /// After a change of skin the same name may mean another picture.
    void lookUpAgain() { shownName_.reset(); }

private:
    bool isShowing(std::string_view name) const
    {
        // Both come from the skeleton's data, so the same name is nearly always the same characters.
        return shownName_ &&
               ((shownName_->data() == name.data() && shownName_->size() == name.size()) || *shownName_ == name);
    }

    /// A picture that is still this view's child lives as long as the view, so only one that left needs asking.
    DisplayObject* shown() const { return shown_ ? shown_ : shownAway_.get(); }

    void childLeaves(const DisplayObject& child) override
    {
        if (&child != shown_)
            return;
        if (!child.hasEnded())
            shownAway_ = shown_;
        shown_ = nullptr;
    }

    void switchTo(std::string_view name)
    {
        shownName_ = name;
        if (DisplayObject* picture = shown())
            picture->isVisible = false;
        const Attachment* attachment = skeleton_.data_->findAttachment(skeleton_.skin_, slot_.name, name);
        DisplayObject* picture = attachment ? pictureOf(*attachment) : nullptr;
        const bool isChild = picture && picture->parent() == this && !picture->hasEnded();
        shown_ = isChild ? picture : nullptr;
        shownAway_ = isChild ? nullptr : picture;
        if (DisplayObject* now = shown())
            now->isVisible = true;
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

    // What each frame reads and writes lies together, so that a frame touches as few cache lines of a view as it can.
    Transform bone_;
    /// The picture that shows while it is this view's child, or null.
    DisplayObject* shown_ = nullptr;
    std::optional<std::string_view> shownName_;
    /// The picture that shows after another group took it.
    Weak<DisplayObject> shownAway_;
    const Skeleton& skeleton_;
    const SlotData& slot_;
    std::map<const Attachment*, Weak<DisplayObject>> pictures_;
};

Skeleton::Skeleton(std::shared_ptr<const SkeletonData> data)
    : data_(std::move(data)), boneTransforms_(data_->bones.size())
{
    for (const SlotData& slot : data_->slots)
        views_.push_back(&add<SlotView>(*this, slot));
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
    const bool isLive = !hasEnded();
    for (std::size_t index = 0; index < views_.size(); ++index)
        if (SlotView* view = viewAt(index, isLive))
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

    const bool isLive = !hasEnded();
    for (std::size_t index = 0; index < views_.size(); ++index)
        if (SlotView* view = viewAt(index, isLive))
            view->show(pose.slots[index], boneTransforms_[data_->slots[index].bone]);
}

Skeleton::SlotView* Skeleton::viewAt(std::size_t index, bool isLive) const
{
    // A view that is still a child ends only when this skeleton ends or when it leaves, so it needs no lifetime of its
    // own asked each frame.
    if (SlotView* view = views_[index])
        return isLive ? view : nullptr;
    const auto away = std::ranges::find(viewsAway_, index, &std::pair<std::size_t, Weak<SlotView>>::first);
    return away == viewsAway_.end() ? nullptr : away->second.get();
}

void Skeleton::childLeaves(const DisplayObject& child)
{
    const auto view = std::ranges::find(views_, &child);
    if (view == views_.end())
        return;
    // Another group that takes a view keeps it showing the slot, as long as it lives.
    if (!child.hasEnded())
        viewsAway_.emplace_back(view - views_.begin(), Weak<SlotView>(*view));
    *view = nullptr;
}

} // namespace engine
