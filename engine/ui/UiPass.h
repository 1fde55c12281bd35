#pragma once
// The once-a-frame work over every enabled UiRoot. The order of components within a
// phase is not fixed, so the first root enabled leads: its Update and LateUpdate run the
// pass for all roots, and the others do nothing.
//   Update:     lay out every tree (parents before children, roots in sort order), then
//               route touches and the mouse to the widgets just placed, then the keys to
//               the leading FocusScope's controls (FocusNavigator).
// The walk that finds the widgets is kept from frame to frame while no tree changes shape
// (GameObject::treeVersion) and the roots stay the same: a steady ride's HUD only places its
// widgets again, without looking up a single component.
//   LateUpdate: lay out again, as tweens and game code moved things in Update, and draw
//               into the canvas in the same order, the focus mark last (unless drawing is
//               off).

#include <cstdint>
#include <vector>

#include "engine/ui/FocusNavigator.h"
#include "engine/ui/PointerRouter.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class Selectable;
class UiRoot;
class Widget;

class UiPass {
  public:
    static UiPass& Get();

    void Add(UiRoot* root);
    /// Removing the last root forgets everything, presses and hover included.
    void Remove(UiRoot* root);
    bool IsLead(const UiRoot* root) const { return !roots_.empty() && roots_.front() == root; }

    void LayOutAndRoute();
    void Draw();
    /// Whether Draw fills the canvas (it still lays out). A headless run of the game turns it
    /// off: nothing reads the canvas there, and building a ride's HUD into it cost a tenth of
    /// the frame. Tests that read the canvas leave it on.
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    /// The control the keyboard's and gamepad's focus is on; nullptr without a FocusScope.
    Selectable* focused() const { return navigator_.focused(); }
    /// A control being destroyed; the focus leaves it at once.
    void Forget(const Selectable& control) { navigator_.Forget(control); }

  private:
    struct WalkedRoot {
        const UiRoot* root;
        std::uint64_t treeVersion;
    };

    void LayOut();
    /// The same roots in the same order as at the last walk, and no tree changed since.
    bool WalkStillHolds() const;
    void Walk(GameObject& object, int parent);
    void PlaceAt(size_t index);

    std::vector<UiRoot*> roots_;
    std::vector<UiRoot*> orderedRoots_;    ///< roots_ in sort order, rebuilt each layout
    std::vector<WalkedRoot> walkedRoots_;  ///< orderedRoots_ at the last walk; empty: walk again
    std::vector<Widget*> widgets_;         ///< parents before children
    std::vector<int> parents_;             ///< index of each widget's parent widget; -1: canvas
    /// The Selectable of each widget's object that has one, in widget order.
    std::vector<Selectable*> selectables_;
    std::vector<const GameObject*> liveObjects_;  ///< every active object of the trees
    long long laidOutFrame_ = -1;
    bool drawing_ = true;
    PointerRouter router_;
    FocusNavigator navigator_;
};

}  // namespace engine::ui
