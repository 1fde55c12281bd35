#include "engine/render/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <utility>

#include <glm/geometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

namespace engine::render {
namespace {

/// Adds a flat polygon (3 or 4 corners, in order around it) facing `outward`, turning the
/// corner order round when needed so the winding is clockwise seen from outside.
template <size_t N>
void AddFace(Mesh& mesh, std::array<glm::vec3, N> corners, std::array<glm::vec2, N> uvs,
             glm::vec3 outward, glm::vec4 color) {
    glm::vec3 normal = glm::normalize(glm::cross(corners[1] - corners[0], corners[2] - corners[0]));
    if (glm::dot(normal, outward) < 0.0f) {
        std::reverse(corners.begin(), corners.end());
        std::reverse(uvs.begin(), uvs.end());
        normal = -normal;
    }
    const auto base = static_cast<std::uint32_t>(mesh.positions.size());
    for (size_t i = 0; i < N; ++i) {
        mesh.positions.push_back(corners[i]);
        mesh.normals.push_back(normal);
        mesh.colors.push_back(color);
        mesh.uvs.push_back(uvs[i]);
    }
    for (std::uint32_t i = 1; i + 1 < N; ++i) {
        mesh.indices.insert(mesh.indices.end(), {base, base + i, base + i + 1});
    }
}

constexpr std::array<glm::vec2, 4> kQuadUvs{glm::vec2{0, 0}, {0, 1}, {1, 1}, {1, 0}};

std::shared_ptr<Mesh> Finish(std::shared_ptr<Mesh> mesh, const char* name) {
    mesh->name = name;
    mesh->Changed();
    return mesh;
}

}  // namespace

std::shared_ptr<Mesh> MeshBuilder::Box(glm::vec3 size, glm::vec4 color) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (float side : {-1.0f, 1.0f}) {
            std::array<glm::vec3, 4> corners;
            const std::array<glm::vec2, 4> signs{glm::vec2{-1, -1}, {-1, 1}, {1, 1}, {1, -1}};
            for (size_t i = 0; i < 4; ++i) {
                glm::vec3 p;
                p[axis] = side * h[axis];
                p[u] = signs[i].x * h[u];
                p[v] = signs[i].y * h[v];
                corners[i] = p;
            }
            glm::vec3 outward(0.0f);
            outward[axis] = side;
            AddFace(*mesh, corners, kQuadUvs, outward, color);
        }
    }
    return Finish(std::move(mesh), "Box");
}

std::shared_ptr<Mesh> MeshBuilder::Cylinder(float radius, float height, int segments,
                                            glm::vec4 color) {
    segments = std::max(segments, 3);
    auto mesh = std::make_shared<Mesh>();
    const float h = height * 0.5f;
    auto ring = [&](int i, float y) {
        const float a =
            2.0f * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(segments);
        return glm::vec3(radius * std::cos(a), y, radius * std::sin(a));
    };
    for (int i = 0; i < segments; ++i) {
        const glm::vec3 mid = (ring(i, 0) + ring(i + 1, 0)) * 0.5f;
        const float u0 = static_cast<float>(i) / static_cast<float>(segments);
        const float u1 = static_cast<float>(i + 1) / static_cast<float>(segments);
        AddFace<4>(*mesh, {ring(i, -h), ring(i, h), ring(i + 1, h), ring(i + 1, -h)},
                   {glm::vec2{u0, 0}, {u0, 1}, {u1, 1}, {u1, 0}}, mid, color);
    }
    // A cap is a fan around its centre; all its triangles share one normal, so they share
    // vertices without losing the flat look.
    for (float side : {-1.0f, 1.0f}) {
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        const glm::vec3 normal(0.0f, side, 0.0f);
        mesh->positions.push_back({0.0f, side * h, 0.0f});
        for (int i = 0; i < segments; ++i) mesh->positions.push_back(ring(i, side * h));
        for (size_t i = base; i < mesh->positions.size(); ++i) {
            mesh->normals.push_back(normal);
            mesh->colors.push_back(color);
            const glm::vec3& p = mesh->positions[i];
            mesh->uvs.push_back(glm::vec2(p.x, p.z) / (2.0f * radius) + 0.5f);
        }
        for (int i = 0; i < segments; ++i) {
            const std::uint32_t a = base + 1 + static_cast<std::uint32_t>(i);
            const std::uint32_t b = base + 1 + static_cast<std::uint32_t>((i + 1) % segments);
            // Seen from +y the ring runs counter-clockwise as i grows (x towards z), so the
            // top cap takes the ring backwards.
            if (side > 0.0f)
                mesh->indices.insert(mesh->indices.end(), {base, b, a});
            else
                mesh->indices.insert(mesh->indices.end(), {base, a, b});
        }
    }
    return Finish(std::move(mesh), "Cylinder");
}

std::shared_ptr<Mesh> MeshBuilder::Wedge(glm::vec3 size, glm::vec4 color) {
    auto mesh = std::make_shared<Mesh>();
    const glm::vec3 h = size * 0.5f;
    const glm::vec3 frontLeft{-h.x, -h.y, -h.z}, frontRight{h.x, -h.y, -h.z};
    const glm::vec3 backLeft{-h.x, -h.y, h.z}, backRight{h.x, -h.y, h.z};
    const glm::vec3 topLeft{-h.x, h.y, h.z}, topRight{h.x, h.y, h.z};
    AddFace<4>(*mesh, {frontLeft, backLeft, backRight, frontRight}, kQuadUvs, {0, -1, 0}, color);
    AddFace<4>(*mesh, {backLeft, topLeft, topRight, backRight}, kQuadUvs, {0, 0, 1}, color);
    AddFace<4>(*mesh, {frontLeft, topLeft, topRight, frontRight}, kQuadUvs, {0, h.z, -h.y}, color);
    const std::array<glm::vec2, 3> triUvs{glm::vec2{0, 0}, {1, 0}, {1, 1}};
    AddFace<3>(*mesh, {frontLeft, backLeft, topLeft}, triUvs, {-1, 0, 0}, color);
    AddFace<3>(*mesh, {frontRight, backRight, topRight}, triUvs, {1, 0, 0}, color);
    return Finish(std::move(mesh), "Wedge");
}

std::shared_ptr<Mesh> MeshBuilder::PlaneStrip(float width, float length, int lengthSegments,
                                              glm::vec4 color) {
    lengthSegments = std::max(lengthSegments, 1);
    auto mesh = std::make_shared<Mesh>();
    const float h = width * 0.5f;
    for (int row = 0; row <= lengthSegments; ++row) {
        const float t = static_cast<float>(row) / static_cast<float>(lengthSegments);
        for (float side : {-1.0f, 1.0f}) {
            mesh->positions.push_back({side * h, 0.0f, t * length});
            mesh->normals.push_back({0.0f, 1.0f, 0.0f});
            mesh->colors.push_back(color);
            mesh->uvs.push_back({side > 0.0f ? 1.0f : 0.0f, t * length / width});
        }
    }
    for (int row = 0; row < lengthSegments; ++row) {
        const auto l0 = static_cast<std::uint32_t>(row * 2);
        const std::uint32_t r0 = l0 + 1, l1 = l0 + 2, r1 = l0 + 3;
        // Seen from above (+y) with +z up the page and +x to the right: l0, l1, r1 is clockwise.
        mesh->indices.insert(mesh->indices.end(), {l0, l1, r1, l0, r1, r0});
    }
    return Finish(std::move(mesh), "PlaneStrip");
}

std::shared_ptr<Mesh> MeshBuilder::Merge(std::span<const MeshPart> parts, bool mergeSubMeshes) {
    auto mesh = std::make_shared<Mesh>();
    // A merged mesh stays in memory for the whole scene: room for exactly its parts, instead of
    // what doubling on the way leaves over, keeps the scene load's peak down.
    size_t vertexTotal = 0, indexTotal = 0, subMeshTotal = 0;
    for (const MeshPart& part : parts) {
        vertexTotal += static_cast<size_t>(part.mesh->vertexCount());
        for (int s = 0; s < part.mesh->subMeshCount(); ++s)
            indexTotal += part.mesh->subMesh(s).indexCount / 3 * 3;
        subMeshTotal += static_cast<size_t>(part.mesh->subMeshCount());
    }
    mesh->positions.reserve(vertexTotal);
    mesh->normals.reserve(vertexTotal);
    mesh->colors.reserve(vertexTotal);
    mesh->uvs.reserve(vertexTotal);
    mesh->indices.reserve(indexTotal);
    if (!mergeSubMeshes) mesh->subMeshes.reserve(subMeshTotal);
    for (const MeshPart& part : parts) {
        const Mesh& src = *part.mesh;
        const auto base = static_cast<std::uint32_t>(mesh->positions.size());
        const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(part.transform)));
        for (int i = 0; i < src.vertexCount(); ++i) {
            const auto k = static_cast<size_t>(i);
            mesh->positions.push_back(glm::vec3(part.transform * glm::vec4(src.positions[k], 1)));
            mesh->normals.push_back(glm::normalize(normalMatrix * src.normals[k]));
            mesh->colors.push_back(k < src.colors.size() ? src.colors[k] : glm::vec4(1.0f));
            mesh->uvs.push_back(k < src.uvs.size() ? src.uvs[k] : glm::vec2(0.0f));
        }
        // A mirroring transform (negative scale) turns the winding inside out; swapping two
        // corners of every triangle keeps the faces towards the outside.
        const bool mirrored = glm::determinant(glm::mat3(part.transform)) < 0.0f;
        for (int s = 0; s < src.subMeshCount(); ++s) {
            const SubMesh range = src.subMesh(s);
            const auto first = static_cast<std::uint32_t>(mesh->indices.size());
            for (std::uint32_t i = 0; i + 2 < range.indexCount; i += 3) {
                const std::uint32_t* tri = &src.indices[range.firstIndex + i];
                if (mirrored)
                    mesh->indices.insert(mesh->indices.end(),
                                         {base + tri[0], base + tri[2], base + tri[1]});
                else
                    mesh->indices.insert(mesh->indices.end(),
                                         {base + tri[0], base + tri[1], base + tri[2]});
            }
            if (!mergeSubMeshes) mesh->subMeshes.push_back({first, range.indexCount});
        }
    }
    return Finish(std::move(mesh), "Merged");
}

}  // namespace engine::render
