#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/world/PropPoolManager.h"

namespace game::test {
namespace {

struct PoolCase {
    float pooledAmount;
    size_t clones;
};

void PrintTo(const PoolCase& c, std::ostream* os) {
    *os << "pooledAmount " << c.pooledAmount;
}

class PropPoolTest : public ::testing::TestWithParam<PoolCase> {};

TEST_P(PropPoolTest, MakesTheRoundedUpAmountOfIdleClonesUnderThePoolObject) {
    engine::Engine engine;
    engine::GameObject* poolObject = engine::GameObject::Create("PoolManager");
    poolObject->transform().SetPosition({5, 0, -7});
    auto* pools = poolObject->AddComponent<PropPoolManager>();
    poolObstacle cone;
    cone.obstacle = {"Cone", [](engine::Transform* parent) {
                         return engine::GameObject::Create("Cone", parent);
                     }};
    cone.pooledAmount = GetParam().pooledAmount;
    pools->pObstacle.push_back(cone);
    engine.RunFrame(1.0f / 60.0f);

    const std::vector<engine::GameObject*>& clones = pools->pObstacle[0].pools;
    ASSERT_EQ(clones.size(), GetParam().clones);
    for (engine::GameObject* clone : clones) {
        EXPECT_EQ(clone->transform().parent(), &poolObject->transform());
        EXPECT_FALSE(clone->activeSelf());
        EXPECT_EQ(clone->transform().position(), glm::vec3(0.0f));
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, PropPoolTest,
                         ::testing::Values(PoolCase{5.0f, 5}, PoolCase{2.2f, 3}, PoolCase{0.0f, 0},
                                           PoolCase{-1.0f, 0}));

}  // namespace
}  // namespace game::test
