#include "engine/ui/UiPass.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Canvas.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiRoot.h"
#include "engine/ui/Widget.h"

namespace engine::ui {

UiPass& UiPass::Get() {
    static UiPass pass;
    return pass;
}

void UiPass::Add(UiRoot* root) {
    roots_.push_back(root);
    walkedRoots_.clear();
}

void UiPass::Remove(UiRoot* root) {
    std::erase(roots_, root);
    walkedRoots_.clear();
    if (!roots_.empty()) return;
    widgets_.clear();
    parents_.clear();
    selectables_.clear();
    liveObjects_.clear();
    laidOutFrame_ = -1;
    router_.Reset();
    navigator_.Reset();
}

void UiPass::LayOutAndRoute() {
    LayOut();
    router_.Route(widgets_, liveObjects_);
    navigator_.Navigate(selectables_);
}

void UiPass::Draw() {
    if (laidOutFrame_ == Time::frameCount()) {
        for (size_t i = 0; i < widgets_.size(); ++i) PlaceAt(i);
    } else {
        LayOut();
    }
    if (!drawing_) return;
    render::Canvas& canvas = render::Canvas::Current();
    for (const Widget* widget : widgets_) {
        // Objects hidden during Update are still listed; they draw from the next frame on.
        if (widget->isActiveAndEnabled() && widget->gameObject().activeInHierarchy())
            widget->Draw(canvas);
    }
    navigator_.DrawMark();
}

void UiPass::LayOut() {
    // An insertion sort: stable like the roots' order of creation, and (unlike stable_sort)
    // it needs no buffer, so a frame allocates nothing.
    orderedRoots_.assign(roots_.begin(), roots_.end());
    for (size_t i = 1; i < orderedRoots_.size(); ++i) {
        for (size_t k = i; k > 0 && orderedRoots_[k - 1]->sortOrder > orderedRoots_[k]->sortOrder;
             --k)
            std::swap(orderedRoots_[k - 1], orderedRoots_[k]);
    }
    laidOutFrame_ = Time::frameCount();
    if (WalkStillHolds()) {
        for (size_t i = 0; i < widgets_.size(); ++i) PlaceAt(i);
        return;
    }
    widgets_.clear();
    parents_.clear();
    selectables_.clear();
    liveObjects_.clear();
    walkedRoots_.clear();
    for (UiRoot* root : orderedRoots_) {
        Walk(root->gameObject(), -1);
        walkedRoots_.push_back({root, root->gameObject().treeVersion()});
    }
}

bool UiPass::WalkStillHolds() const {
    if (walkedRoots_.size() != orderedRoots_.size()) return false;
    for (size_t i = 0; i < orderedRoots_.size(); ++i) {
        if (walkedRoots_[i].root != orderedRoots_[i] ||
            walkedRoots_[i].treeVersion != orderedRoots_[i]->gameObject().treeVersion())
            return false;
    }
    return true;
}

void UiPass::Walk(GameObject& object, int parent) {
    if (!object.activeInHierarchy()) return;
    liveObjects_.push_back(&object);
    int own = parent;
    if (Widget* widget = object.GetComponent<Widget>()) {
        own = static_cast<int>(widgets_.size());
        widgets_.push_back(widget);
        parents_.push_back(parent);
        if (Selectable* selectable = object.GetComponent<Selectable>())
            selectables_.push_back(selectable);
        PlaceAt(static_cast<size_t>(own));
    }
    for (Transform* child : object.transform().children()) Walk(child->gameObject(), own);
}

void UiPass::PlaceAt(size_t index) {
    const int parent = parents_[index];
    if (parent < 0) {
        Placement canvas;
        canvas.rect = {{0.0f, 0.0f}, render::Canvas::Current().virtualSize()};
        widgets_[index]->Place(canvas);
        return;
    }
    widgets_[index]->Place(widgets_[static_cast<size_t>(parent)]->placement());
}

}  // namespace engine::ui
