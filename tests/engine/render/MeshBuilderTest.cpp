#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <memory>
#include <ostream>
#include <string>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/MeshBuilder.h"

namespace engine::render {
namespace {

struct ShapeCase {
    std::string name;
    std::function<std::shared_ptr<Mesh>()> build;
    int vertices;
    int indices;
    bool closed;  ///< every face looks away from the centre
};

void PrintTo(const ShapeCase& shape, std::ostream* out) {
    *out << shape.name;
}

class MeshBuilderShapes : public ::testing::TestWithParam<ShapeCase> {};

TEST_P(MeshBuilderShapes, CountsNormalsAndWinding) {
    const ShapeCase& shape = GetParam();
    const auto mesh = shape.build();
    EXPECT_EQ(mesh->vertexCount(), shape.vertices);
    EXPECT_EQ(static_cast<int>(mesh->indices.size()), shape.indices);
    ASSERT_EQ(mesh->normals.size(), mesh->positions.size());
    ASSERT_EQ(mesh->colors.size(), mesh->positions.size());
    ASSERT_EQ(mesh->uvs.size(), mesh->positions.size());
    for (const glm::vec3& n : mesh->normals) EXPECT_NEAR(glm::length(n), 1.0f, 1e-5f);
    // The mean of the corners lies inside a convex shape.
    glm::vec3 inside(0.0f);
    for (const glm::vec3& p : mesh->positions)
        inside += p / static_cast<float>(mesh->vertexCount());

    for (size_t i = 0; i < mesh->indices.size(); i += 3) {
        const uint32_t a = mesh->indices[i], b = mesh->indices[i + 1], c = mesh->indices[i + 2];
        const glm::vec3 pa = mesh->positions[a], pb = mesh->positions[b], pc = mesh->positions[c];
        // Clockwise seen from the front: the face normal the winding gives is the vertices'.
        const glm::vec3 wound = glm::normalize(glm::cross(pb - pa, pc - pa));
        for (uint32_t v : {a, b, c}) {
            EXPECT_GT(glm::dot(wound, mesh->normals[v]), 0.999f)
                << shape.name << " triangle " << i / 3 << " is not flat or winds backwards";
        }
        if (shape.closed) {
            const glm::vec3 middle = (pa + pb + pc) / 3.0f;
            EXPECT_GT(glm::dot(wound, middle - inside), 0.0f)
                << shape.name << " triangle " << i / 3 << " faces inwards";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, MeshBuilderShapes,
    ::testing::Values(
        ShapeCase{"Box",
                  [] {
                      return MeshBuilder::Box({2, 1, 4});
                  },
                  24, 36, true},
        // 8 facets of 4 vertices, and two caps of a centre and 8 ring vertices.
        ShapeCase{"Cylinder", [] { return MeshBuilder::Cylinder(0.5f, 0.3f, 8); }, 50, 96, true},
        ShapeCase{"Wedge",
                  [] {
                      return MeshBuilder::Wedge({1, 0.5f, 3});
                  },
                  18, 24, true},
        ShapeCase{"PlaneStrip", [] { return MeshBuilder::PlaneStrip(8, 100, 10); }, 22, 60, false}),
    [](const auto& info) { return info.param.name; });

TEST(MeshBuilder, BoxBoundsSpanItsCorners) {
    const auto box = MeshBuilder::Box({2, 2, 2});
    EXPECT_NEAR(box->boundsRadius(), std::sqrt(3.0f), 1e-5f);
    EXPECT_NEAR(glm::length(box->boundsCenter()), 0.0f, 1e-6f);
}

TEST(MeshBuilder, PlaneStripRunsAheadAlongZ) {
    const auto strip = MeshBuilder::PlaneStrip(6, 50, 5);
    for (const glm::vec3& p : strip->positions) {
        EXPECT_GE(p.z, 0.0f);
        EXPECT_LE(p.z, 50.0f);
        EXPECT_FLOAT_EQ(std::abs(p.x), 3.0f);
    }
}

TEST(MeshBuilder, MergePlacesPartsAndKeepsSubMeshesWhenAsked) {
    const auto box = MeshBuilder::Box({1, 1, 1}, {1, 0, 0, 1});
    const auto wedge = MeshBuilder::Wedge({1, 1, 1}, {0, 1, 0, 1});
    const std::array<MeshPart, 2> parts{
        MeshPart{box.get(), glm::translate(glm::mat4(1.0f), {10, 0, 0})},
        MeshPart{wedge.get(), glm::mat4(1.0f)}};

    const auto merged = MeshBuilder::Merge(parts, /*mergeSubMeshes=*/true);
    EXPECT_EQ(merged->vertexCount(), 24 + 18);
    EXPECT_EQ(merged->subMeshCount(), 1);
    EXPECT_FLOAT_EQ(merged->positions[0].x, box->positions[0].x + 10.0f);
    EXPECT_EQ(merged->colors[24], glm::vec4(0, 1, 0, 1));

    const auto separate = MeshBuilder::Merge(parts, /*mergeSubMeshes=*/false);
    ASSERT_EQ(separate->subMeshCount(), 2);
    EXPECT_EQ(separate->subMesh(0).indexCount, 36u);
    EXPECT_EQ(separate->subMesh(1).firstIndex, 36u);
    // The second part's indices point at its own vertices, after the first part's.
    EXPECT_GE(separate->indices[36], 24u);
}

TEST(MeshBuilder, MergeOfAMirroredPartStillFacesOutwards) {
    const auto box = MeshBuilder::Box({1, 1, 1});
    const std::array<MeshPart, 1> parts{
        MeshPart{box.get(), glm::scale(glm::mat4(1.0f), {-1, 1, 1})}};
    const auto merged = MeshBuilder::Merge(parts);
    for (size_t i = 0; i < merged->indices.size(); i += 3) {
        const glm::vec3 a = merged->positions[merged->indices[i]];
        const glm::vec3 b = merged->positions[merged->indices[i + 1]];
        const glm::vec3 c = merged->positions[merged->indices[i + 2]];
        const glm::vec3 wound = glm::cross(b - a, c - a);
        EXPECT_GT(glm::dot(wound, (a + b + c) / 3.0f), 0.0f);
        EXPECT_GT(glm::dot(wound, merged->normals[merged->indices[i]]), 0.0f);
    }
}

}  // namespace
}  // namespace engine::render
