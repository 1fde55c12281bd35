#include "game/content/roads/RoadStyle.h"

#include "engine/render/Mesh.h"

namespace game::content {
namespace {

/// A copy of mesh in one colour.
std::shared_ptr<engine::render::Mesh> Recoloured(const engine::render::Mesh& mesh,
                                                 glm::vec4 color) {
    auto copy = std::make_shared<engine::render::Mesh>();
    copy->name = mesh.name;
    copy->positions = mesh.positions;
    copy->normals = mesh.normals;
    copy->uvs = mesh.uvs;
    copy->indices = mesh.indices;
    copy->subMeshes = mesh.subMeshes;
    copy->colors.assign(mesh.positions.size(), color);
    copy->Changed();
    return copy;
}

}  // namespace

RoadStretchArt StyledStretch(float fromZ, float length, const HighwayTuning& highway,
                             const RoadStyle& style) {
    RoadStretchArt art(fromZ, length, highway, style.verge);
    art.asphalt = Recoloured(*art.asphalt, style.asphalt);
    art.dashedLine = Recoloured(*art.dashedLine, style.laneLines);
    art.edgeLine = Recoloured(*art.edgeLine, style.edgeLines);
    if (style.border) {
        art.guardrails[0] = style.border(-1.0f, length);
        art.guardrails[1] = style.border(1.0f, length);
    }
    return art;
}

}  // namespace game::content
