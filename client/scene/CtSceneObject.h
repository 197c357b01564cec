// The visible side of a game object: a model instance with a model and a material of its own, so that a change of
// texture or colour touches no other object. All three go when this does. If the node goes first, every operation does
// nothing.
#pragma once

#include "engine/basic/Color.h"
#include "engine/basic/String.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class CtSceneNode;
class IMaterial;
class Model;
class ModelInstance;
class Object;

class CtSceneObject {
public:
    // Takes the child of that name, or makes one. No root, or a child of another class, leaves it without a node.
    CtSceneObject(Object* root, const String& name, bool isFacets);
    ~CtSceneObject();
    CtSceneObject(const CtSceneObject&) = delete;
    CtSceneObject& operator=(const CtSceneObject&) = delete;

    ModelInstance* GetNode() const { return m_pNode; }
    Model* GetModel() const;
    // That of the first limb; null without a model.
    IMaterial* GetMaterial() const { return m_pMaterial; }
    void Attach(const CtSceneNode& parent);

    // Copies the model of that name, or else reads the template file. A failure keeps the present model.
    bool SetRes(const String& name);
    bool SetTexture(const String& name);
    // Zero without a material.
    Color4f GetColor() const;
    void SetColor(float r, float g, float b, float a);
    Color4f GetSpecular() const;
    void SetSpecular(const Color4f& color);
    float GetGlow() const;
    void SetGlow(float glow);
    // The extra height that a facets node has in picking.
    void SetOffset(float offset);

    // The node's own transform, below the one that moves the game object.
    Vector3f GetPosition() const;
    void SetPosition(float x, float y, float z);
    // The x, y and z of the quaternion, where the setter takes Euler angles.
    Vector3f GetRotation() const;
    void SetRotation(float x, float y, float z);
    float GetScale() const;
    void SetScale(float scale);

private:
    void DeleteCopies();

    const uint32_t m_uSerial;
    GUtWeak<ModelInstance> m_pNode;
    GUtWeak<Model> m_pModel;
    GUtWeak<IMaterial> m_pMaterial;
};

}  // namespace X7
