// The transform side of a game object: an "Animatable" under the scene's node, which goes when this does. If the node
// goes first, every operation does nothing and answers zero.
#pragma once

#include "engine/basic/String.h"
#include "engine/basic/Vector.h"
#include "zumi/Utility/GUtWeak.h"

namespace X7 {

class Animatable;
class Object;

class CtSceneNode {
public:
    // Takes the child of that name, or makes one. A child of another class leaves it without a node.
    CtSceneNode(Object& parent, const String& name);
    ~CtSceneNode();
    CtSceneNode(const CtSceneNode&) = delete;
    CtSceneNode& operator=(const CtSceneNode&) = delete;

    Animatable* GetNode() const { return m_pNode; }

    void Show();
    void Hide();
    bool IsShown() const;

    // The position is set relative to the scene, and read as the absolute one of the last tick.
    Vector3f GetPosition() const;
    void SetPosition(float x, float y, float z);
    // Euler angles.
    Vector3f GetRotation() const;
    void SetRotation(float x, float y, float z);
    Vector3f GetDirection() const;
    void SetDirection(float x, float y, float z);
    float GetScale() const;
    void SetScale(float scale);

    // Each adds a key at that many seconds from now, and returns the number of keys added. A lone key is a jump, so a
    // glide begins with a key for the present value at 0 seconds.
    int MoveTo(float x, float y, float z, float seconds);
    int RotationTo(float x, float y, float z, float seconds);
    int ScaleTo(float scale, float seconds);
    void Stop(bool position, bool rotation, bool scale);
    bool IsAnimated() const;

private:
    GUtWeak<Animatable> m_pNode;
};

}  // namespace X7
