#include "engine/scene/ModelInstance.h"

#include "engine/basic/Time.h"
#include "engine/basic/TreeNode.h"
#include "engine/scene/Core.h"
#include "engine/scene/CullContext.h"
#include "engine/scene/DebugLines.h"
#include "engine/scene/Model.h"

namespace X7 {
namespace {

// Of the debug box's colour, in radians per second.
constexpr float kPulseRate = 4.0f;

// Each bit of a corner's number chooses the low or the high side of one axis; an edge joins two that differ in one.
std::vector<Vector3f> GetEdgeEnds(const BoundingBox& box) {
    const auto corner = [&box](int number) {
        const Vector3f& low = box.GetMin();
        const Vector3f& high = box.GetMax();
        return Vector3f(number & 1 ? high.x : low.x, number & 2 ? high.y : low.y, number & 4 ? high.z : low.z);
    };
    std::vector<Vector3f> ends;
    for (int number = 0; number < 8; ++number) {
        for (const int axis : {1, 2, 4}) {
            if ((number & axis) == 0) ends.insert(ends.end(), {corner(number), corner(number | axis)});
        }
    }
    return ends;
}

}  // namespace

ModelInstance::~ModelInstance() {
    SetModel(nullptr);
}

Model* ModelInstance::GetModel() const {
    return m_pModel;
}

void ModelInstance::SetModel(Model* model) {
    if (model == m_pModel) return;
    if (m_pModel) m_pModel->RemoveUser();
    m_pModel = model;
    SetChanged();
    if (!model) return;
    model->AddUser();
    // The kernel may have updated the models of this tick already, and would then leave the model out of one frame.
    model->UpdateBounds();
}

void ModelInstance::Update() {
    const BoundingBox modelBounds = m_pModel ? m_pModel->GetBounds() : BoundingBox();
    if (!IsChanged() && modelBounds == m_modelBounds) return;
    m_modelBounds = modelBounds;
    m_world = Matrix44::FromTransform(GetAbsolutePosition(), GetAbsoluteRotation(), GetAbsoluteScale());
    m_cullingBounds = m_bounds;
    m_cullingBounds.AddBox(modelBounds);
    m_cullingBounds.Transform(GetAbsolutePosition(), GetAbsoluteRotation(), GetAbsoluteScale());
}

int32_t ModelInstance::_GetQueueLayer(const Model& model) const {
    return model.GetLayer();
}

bool ModelInstance::Cull(CullContext& context, bool parentVisible, bool enqueue) {
    if (!parentVisible || !m_pModel || !context.GetFrustum().IsVisible(m_cullingBounds)) return false;
    if (enqueue) context.Enqueue(*this, GetAbsolutePosition(), _GetQueueLayer(*m_pModel), m_pModel->GetSerial());
    return true;
}

int ModelInstance::Draw(IGraphics& graphics, const ITechnique& technique, bool) {
    Model* const model = m_pModel;
    if (!model || (model->GetTechniqueMask() & technique.GetMask()) == 0) return 0;
    graphics.SetNormalize(IsNotZero(GetAbsoluteScale() - 1.0f));
    graphics.SetWorldMatrix(m_world);
    int drawn = model->Draw(graphics, technique);
    if (m_bDebug) {
        drawn += model->DrawDebug(graphics, technique);
        drawn += DrawBounds(graphics, technique);
    }
    return drawn;
}

int ModelInstance::DrawBounds(IGraphics& graphics, const ITechnique& technique) const {
    if (!technique.GetColorWrite()) return 0;
    const float pulse = Abs(std::cos(kPulseRate * GetTime()));
    graphics.ResetWorldMatrix();
    return DebugLines(graphics, technique).Draw(GetEdgeEnds(m_cullingBounds), {pulse, 1.0f - pulse, 0.0f});
}

void ModelInstance::Pick(const Vector3f& point, Object*& hit, float& bestDistance) {
    const float distance = (m_cullingBounds.GetCenter() - point).MagnitudeSquared();
    if (!m_cullingBounds.Contains(point) || distance >= bestDistance) return;
    bestDistance = distance;
    hit = this;
}

void ModelInstance::Save(TreeNode& node) const {
    if (!m_pModel) return;
    node.AddChild(m_pModel->GetClassName(), m_pModel->GetName());
    if (m_bounds.IsEmpty()) return;
    TreeNode& bounds = node.AddChild("Culling Bounds");
    bounds.AddChildFloat3("Min", m_bounds.GetMin());
    bounds.AddChildFloat3("Max", m_bounds.GetMax());
}

bool ModelInstance::Load(const TreeNode& entry) {
    if (entry.GetName() == "Model") {
        _LoadModel(entry.GetValue().ToString());
        return true;
    }
    if (entry.GetName() != "Culling Bounds") return false;

    Vector3f min;
    Vector3f max;
    for (const TreeNode& child : entry.Children()) {
        if (child.GetName() == "Min") child.GetValue().GetVector3f(min);
        if (child.GetName() == "Max") child.GetValue().GetVector3f(max);
    }
    m_bounds.Set(min, max);
    SetChanged();
    return true;
}

// A model that has no source is a copy of the template, and so of the file, of its own name.
void ModelInstance::_LoadModel(const String& name) {
    Model* const model = GetCore() ? GetCore()->GetModel(name) : nullptr;
    if (model && !model->GetTemplate()) {
        model->SetTemplate(GetCore()->GetModelTemplate(name));
        model->SetSerializable(false);
    }
    SetModel(model);
}

void Facets::Pick(const Vector3f& point, Object*& hit, float& bestDistance) {
    const float height = GetAbsolutePosition().z + m_fPickOffset;
    if (!GetCullingBounds().Contains(point) || (bestDistance != kNothingPicked && height <= bestDistance)) return;
    bestDistance = height;
    hit = this;
}

}  // namespace X7
