#include "engine/ui/FocusScope.h"

#include <algorithm>
#include <vector>

namespace engine::ui {
namespace {

/// Active scopes in the order they were enabled.
std::vector<FocusScope*>& ActiveScopes() {
    static std::vector<FocusScope*> scopes;
    return scopes;
}

}  // namespace

void FocusScope::OnEnable() {
    ActiveScopes().push_back(this);
}

void FocusScope::OnDisable() {
    std::erase(ActiveScopes(), this);
}

FocusScope* FocusScope::Leading() {
    const std::vector<FocusScope*>& scopes = ActiveScopes();
    return scopes.empty() ? nullptr : scopes.back();
}

}  // namespace engine::ui
