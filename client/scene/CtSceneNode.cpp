#include "client/scene/CtSceneNode.h"

#include "engine/basic/Time.h"
#include "engine/scene/Animatable.h"

namespace X7 {

CtSceneNode::CtSceneNode(Object& parent, const String& name)
    : m_pNode(ObjectCast<Animatable>(parent.GetOrCreateChild(Animatable::kClassID, name))) {}

CtSceneNode::~CtSceneNode() {
    if (m_pNode) m_pNode->Unlink();
}

void CtSceneNode::Show() {
    if (m_pNode) m_pNode->SetActive(true);
}

void CtSceneNode::Hide() {
    if (m_pNode) m_pNode->SetActive(false);
}

bool CtSceneNode::IsShown() const {
    return m_pNode && m_pNode->IsActive();
}

Vector3f CtSceneNode::GetPosition() const {
    return m_pNode ? m_pNode->GetAbsolutePosition() : Vector3f();
}

void CtSceneNode::SetPosition(float x, float y, float z) {
    if (m_pNode) m_pNode->SetRelativePosition({x, y, z});
}

Vector3f CtSceneNode::GetRotation() const {
    return m_pNode ? m_pNode->GetRelativeRotation().ToEuler() : Vector3f();
}

void CtSceneNode::SetRotation(float x, float y, float z) {
    if (m_pNode) m_pNode->SetRelativeRotation(Quaternion::FromEuler(x, y, z));
}

Vector3f CtSceneNode::GetDirection() const {
    return m_pNode ? m_pNode->GetRelativeRotation().GetForward() : Vector3f();
}

void CtSceneNode::SetDirection(float x, float y, float z) {
    if (m_pNode) m_pNode->SetRelativeRotation(Quaternion::FromDirection({x, y, z}));
}

float CtSceneNode::GetScale() const {
    return m_pNode ? m_pNode->GetRelativeScale() : 0.0f;
}

void CtSceneNode::SetScale(float scale) {
    if (m_pNode) m_pNode->SetRelativeScale(scale);
}

int CtSceneNode::MoveTo(float x, float y, float z, float seconds) {
    if (!m_pNode) return 0;
    m_pNode->GetPositionTrack().AddPoint(GetTime() + seconds, {x, y, z});
    return 1;
}

int CtSceneNode::RotationTo(float x, float y, float z, float seconds) {
    if (!m_pNode) return 0;
    m_pNode->GetRotationTrack().AddPoint(GetTime() + seconds, Quaternion::FromEuler(x, y, z));
    return 1;
}

int CtSceneNode::ScaleTo(float scale, float seconds) {
    if (!m_pNode) return 0;
    m_pNode->GetScaleTrack().AddPoint(GetTime() + seconds, scale);
    return 1;
}

void CtSceneNode::Stop(bool position, bool rotation, bool scale) {
    if (m_pNode) m_pNode->ClearTracks(position, rotation, scale);
}

bool CtSceneNode::IsAnimated() const {
    return m_pNode &&
           (m_pNode->GetPositionTrack().GetPoints().size() > 1 || m_pNode->GetRotationTrack().GetPoints().size() > 1 ||
            m_pNode->GetScaleTrack().GetPoints().size() > 1);
}

}  // namespace X7
