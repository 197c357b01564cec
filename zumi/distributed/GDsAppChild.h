// What ties a system, stub manager, filter or child application to the application that it is registered in.
#pragma once

#include "zumi/Utility/GUtWeak.h"

class GDsApp;

class GDsAppChild {
public:
    virtual ~GDsAppChild() = default;

    GDsApp* GetParentApp() const { return m_pParentApp; }

private:
    friend class GDsApp;

    GUtWeak<GDsApp> m_pParentApp;
};
