#pragma once
// The top of a widget tree: its rect is the whole canvas (720 virtual pixels high, as wide
// as the window's aspect makes it). Every frame one pass over all roots lays the trees
// out and routes the pointers in Update, and lays out again and draws in LateUpdate.
// Roots draw in sortOrder, later ones over earlier; the topmost widget under a pointer,
// across all roots, takes it.

#include "engine/core/Component.h"

namespace engine::ui {

class UiRoot : public Component {
  public:
    int sortOrder = 0;  ///< higher draws on top; equal ones in the order they were enabled

    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void LateUpdate() override;
};

}  // namespace engine::ui
