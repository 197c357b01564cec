// A named part of a model: one mesh drawn with one material. It owns neither.
#pragma once

#include "engine/basic/String.h"
#include "engine/render/IMaterial.h"
#include "engine/render/ITechnique.h"

namespace X7 {

class Mesh;

class Limb {
public:
    explicit Limb(String name) : m_strName(std::move(name)) {}

    const String& GetName() const { return m_strName; }
    Mesh* GetMesh() const { return m_pMesh; }
    IMaterial* GetMaterial() const { return m_pMaterial; }

    void SetName(const String& name) {
        // Names compare without case, but a change of case is still a change to save.
        m_bModified |= m_strName.IsNotEmpty() && m_strName.View() != name.View();
        m_strName = name;
    }
    void SetMesh(Mesh* mesh) {
        m_bModified |= m_pMesh && m_pMesh != mesh;
        m_pMesh = mesh;
    }
    void SetMaterial(IMaterial* material) {
        m_bModified |= m_pMaterial && m_pMaterial != material;
        m_pMaterial = material;
    }

    // Whether something that it had was replaced. A template that has a source saves only such limbs.
    bool IsModified() const { return m_bModified; }
    bool IsComplete() const { return m_pMesh && m_pMaterial; }
    bool IsVisibleIn(const ITechnique& technique) const {
        return IsComplete() && (m_pMaterial->GetTechniqueMask() & technique.GetMask()) != 0;
    }

private:
    String m_strName;
    Mesh* m_pMesh = nullptr;
    GUtWeak<IMaterial> m_pMaterial;
    bool m_bModified = false;
};

}  // namespace X7
