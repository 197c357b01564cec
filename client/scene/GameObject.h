// One numbered piece of a game's scene, as the script sees it. Its scene makes and owns it. Once that scene is released
// the piece has no nodes, and its operations do nothing.
#pragma once

#include "client/scene/CtSceneNode.h"
#include "client/scene/CtSceneObject.h"

namespace X7 {

class Text;

// What scripts may pass to AddObject. OBJECT_GAME makes a facets node, and every other a model instance.
enum ObjectType : int32_t { OBJECT_CHAR, OBJECT_SCENE, OBJECT_GAME, OBJECT_GAME_NOMAL, OBJECT_NUM };

class GameObject : public GUtWeakTarget {
public:
    // Its nodes are named by its number.
    GameObject(Object& scene, int32_t id, int32_t type);

    bool HasNodes() const { return m_node.GetNode() && m_object.GetNode(); }
    Animatable* GetNativeObject() const { return m_node.GetNode(); }
    CtSceneObject& GetSceneObject() { return m_object; }

    int32_t GetID() const { return m_iID; }
    int32_t GetType() const { return m_iType; }
    // These are only kept for the script, except that an offset, once set, raises a facets node in picking.
    int32_t GetGUID() const { return m_iGUID; }
    void SetGUID(int32_t guid) { m_iGUID = guid; }
    bool IsSelected() const { return m_bSelected; }
    void SetSelected(bool selected) { m_bSelected = selected; }
    float GetOffset() const { return m_fOffset; }
    void SetOffset(float offset);

    // See CtSceneObject.
    void SetRes(const String& name) { m_object.SetRes(name); }
    bool SetTexture(const String& name) { return m_object.SetTexture(name); }
    void SetColor(float r, float g, float b, float a) { m_object.SetColor(r, g, b, a); }
    // Without a material it is black, and `a` stays as it is.
    void GetColor(float& r, float& g, float& b, float& a) const;

    // See CtSceneNode.
    bool IsVisable() const { return m_node.IsShown(); }
    void SetVisable(bool visible) { visible ? m_node.Show() : m_node.Hide(); }
    Vector3f GetPosition() const { return m_node.GetPosition(); }
    void GetPosition(float& x, float& y, float& z) const;
    void SetPosition(float x, float y, float z) { m_node.SetPosition(x, y, z); }
    Vector3f GetRotation() const { return m_node.GetRotation(); }
    void GetRotation(float& x, float& y, float& z) const;
    void SetRotation(float x, float y, float z) { m_node.SetRotation(x, y, z); }
    Vector3f GetDirection() const { return m_node.GetDirection(); }
    void SetDirection(float x, float y, float z) { m_node.SetDirection(x, y, z); }
    float GetScale() const { return m_node.GetScale(); }
    void SetScale(float scale) { m_node.SetScale(scale); }
    int MoveTo(float x, float y, float z, float seconds) { return m_node.MoveTo(x, y, z, seconds); }
    int RotationTo(float x, float y, float z, float seconds) { return m_node.RotationTo(x, y, z, seconds); }
    int ScaleTo(float scale, float seconds) { return m_node.ScaleTo(scale, seconds); }
    void Stop(bool position = true, bool rotation = true, bool scale = true) { m_node.Stop(position, rotation, scale); }
    bool IsAnimated() const { return m_node.IsAnimated(); }

    // With `create` a direct child, made if need be; without, any descendant. Null when it is no text.
    Text* GetText(const String& name, bool create = true) const;
    bool SetText(const String& name, const String& text);

private:
    int32_t m_iID;
    int32_t m_iType;
    int32_t m_iGUID = -1;
    float m_fOffset = 1.0f;
    bool m_bSelected = false;
    CtSceneNode m_node;
    CtSceneObject m_object;
};

}  // namespace X7
