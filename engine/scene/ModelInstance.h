// The objects that place a model in the scene. They are culled and picked by a box around it, so a model that is to be
// picked needs some thickness, or "Culling Bounds" that give it some.
#pragma once

#include "engine/basic/BoundingBox.h"
#include "engine/basic/Matrix.h"
#include "engine/scene/Object.h"

namespace X7 {

class Model;

class ModelInstance : public Object {
    X7_OBJECT_CLASS("Model Instance", Object)

    ~ModelInstance() override;

    Model* GetModel() const;
    void SetModel(Model* model);
    // In scene coordinates, as of the last update.
    const BoundingBox& GetCullingBounds() const { return m_cullingBounds; }
    // Shows the box and the bones too.
    void SetDebug(bool debug) { m_bDebug = debug; }
    int DrawBounds(IGraphics& graphics, const ITechnique& technique) const;

    void Update() override;
    bool Cull(CullContext& context, bool parentVisible, bool enqueue) override;
    int Draw(IGraphics& graphics, const ITechnique& technique, bool flipCulling) override;
    // Of the boxes that hold the point, the one with the nearest centre wins.
    void Pick(const Vector3f& point, Object*& hit, float& bestDistance) override;
    void Save(TreeNode& node) const override;
    bool Load(const TreeNode& entry) override;

private:
    virtual int32_t _GetQueueLayer(const Model& model) const;
    void _LoadModel(const String& name);

    GUtWeak<Model> m_pModel;
    BoundingBox m_bounds;       // from the node; it adds to the model's
    BoundingBox m_modelBounds;  // as they were when the culling bounds were made
    BoundingBox m_cullingBounds;
    Matrix44 m_world;
    bool m_bDebug = false;
};

// For flat pieces that lie on one another, such as cards: always on layer 0, and the topmost one is picked.
class Facets : public ModelInstance {
    X7_OBJECT_CLASS("Facets", ModelInstance)

    // Counts as extra height in picking.
    float GetPickOffset() const { return m_fPickOffset; }
    void SetPickOffset(float offset) { m_fPickOffset = offset; }

    void Pick(const Vector3f& point, Object*& hit, float& bestDistance) override;

private:
    int32_t _GetQueueLayer(const Model&) const override { return 0; }

    float m_fPickOffset = 0.0f;
};

}  // namespace X7
