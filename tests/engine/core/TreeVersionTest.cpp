// A tree's version moves with every change of its shape (what a cached walk over it would
// see) and stays put otherwise; a change in one tree leaves the others' alone.

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace engine {
namespace {

struct Marker : Component {};

struct Trees {
    GameObject* top = GameObject::Create("Top");
    GameObject* mid = GameObject::Create("Mid", &top->transform());
    GameObject* leaf = GameObject::Create("Leaf", &mid->transform());
    GameObject* other = GameObject::Create("Other");
    Marker* marker = leaf->AddComponent<Marker>();
};

struct TreeChange {
    const char* name;
    std::function<void(Trees&)> prepare;  ///< a frame before the versions are read
    std::function<void(Trees&)> change;   ///< the versions are read again right after
    bool topChanges;
    bool otherChanges;
};

TEST(TreeVersionTest, MovesWithTheShapeOfItsTreeOnly) {
    const auto nothing = [](Trees&) {};
    const std::vector<TreeChange> cases{
        {"deactivated", nothing, [](Trees& t) { t.mid->SetActive(false); }, true, false},
        {"activated", [](Trees& t) { t.leaf->SetActive(false); },
         [](Trees& t) { t.leaf->SetActive(true); }, true, false},
        {"moved to another tree", nothing,
         [](Trees& t) { t.leaf->transform().SetParent(&t.other->transform()); }, true, true},
        {"object added", nothing, [](Trees& t) { GameObject::Create("New", &t.mid->transform()); },
         true, false},
        {"component added", nothing, [](Trees& t) { t.leaf->AddComponent<Marker>(); }, true, false},
        // At once, as it is no longer found.
        {"component destroyed", nothing, [](Trees& t) { Destroy(t.marker); }, true, false},
        // At the frame's end, as it leaves the tree then.
        {"object destroyed", nothing,
         [](Trees& t) {
             Destroy(t.leaf);
             Engine::Current().RunFrame(1.0f / 60.0f);
         },
         true, false},
        {"moved in space", nothing,
         [](Trees& t) {
             t.leaf->transform().SetLocalPosition({1, 2, 3});
         },
         false, false},
        {"component switched off", nothing, [](Trees& t) { t.marker->SetEnabled(false); }, false,
         false},
    };
    for (const TreeChange& c : cases) {
        Engine engine;
        Trees trees;
        c.prepare(trees);
        engine.RunFrame(1.0f / 60.0f);
        const std::uint64_t top = trees.top->treeVersion();
        const std::uint64_t other = trees.other->treeVersion();
        EXPECT_EQ(trees.leaf->treeVersion(), top) << "one version for the whole tree";
        c.change(trees);
        EXPECT_EQ(trees.top->treeVersion() != top, c.topChanges) << c.name;
        EXPECT_EQ(trees.other->treeVersion() != other, c.otherChanges) << c.name;
    }
}

}  // namespace
}  // namespace engine
