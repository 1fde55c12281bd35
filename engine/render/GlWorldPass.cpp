#include "engine/render/GlWorldPass.h"

#include <epoxy/gl.h>

#include "engine/render/GlMesh.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace engine::render {

bool GlWorldPass::Init() {
    for (size_t i = 0; i < variants_.size(); ++i) {
        if (!variants_[i].Build((i & 1) != 0, (i & 2) != 0, (i & 4) != 0)) return false;
    }
    return true;
}

void GlWorldPass::BeginFrame(const FramePlan& plan, unsigned shadowMap) {
    shadow_ = plan.shadow.enabled;
    glActiveTexture(GL_TEXTURE1);
    glBindTexture(GL_TEXTURE_2D, shadowMap);
    glActiveTexture(GL_TEXTURE0);
    for (bool lamps : {false, true}) {
        for (bool texture : {false, true}) variants_[Index(lamps, texture)].SetFrame(plan);
    }
}

void GlWorldPass::DrawOpaque(const FramePlan& plan, const ViewPlan& view) {
    DrawRange(plan, view, view.firstDraw, view.opaqueCount);
}

void GlWorldPass::DrawTransparent(const FramePlan& plan, const ViewPlan& view) {
    if (view.transparentCount == 0) return;
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawRange(plan, view, view.firstDraw + view.opaqueCount, view.transparentCount);
    glDisable(GL_BLEND);
    glDepthMask(GL_TRUE);
}

void GlWorldPass::DrawRange(const FramePlan& plan, const ViewPlan& view, std::uint32_t first,
                            std::uint32_t count) {
    if (count == 0) return;
    for (bool lamps : {false, true}) {
        for (bool texture : {false, true}) {
            GlWorldProgram& program = variants_[Index(lamps, texture)];
            glUseProgram(program.id());
            program.SetView(view);
        }
    }
    GlWorldProgram* current = nullptr;
    for (std::uint32_t i = first; i < first + count; ++i) {
        const DrawItem& item = plan.draws[i];
        GlWorldProgram& program = variants_[Index(item.lights != 0 || item.projectors != 0,
                                                  item.material->mainTexture != nullptr)];
        if (&program != current) {
            current = &program;
            glUseProgram(program.id());
        }
        program.SetLamps(plan.lighting, item.lights, item.projectors);
        program.SetMaterial(*item.material);
        program.SetModel(item.model);
        const SubMesh range = item.mesh->subMesh(item.subMesh);
        glBindVertexArray(GlMesh::Of(*item.mesh).vertexArray());
        glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(range.indexCount), GL_UNSIGNED_INT,
                       reinterpret_cast<const void*>(range.firstIndex * sizeof(std::uint32_t)));
    }
    glBindVertexArray(0);
}

}  // namespace engine::render
