// The application that a main object runs: an application frame that knows its main object and has a configuration.
#pragma once

#include "zumi/Utility/GUtConfiguration.h"
#include "zumi/distributed/GDsApp.h"
#include "zumi/distributed/GMnAppKind.h"

class GMnMain;

class GMnApp : public GDsApp {
public:
    using GDsApp::GDsApp;

    GUtString GetName() const override = 0;
    virtual bool IsWindowApp() const { return false; }

    // A child shares its parent's main object while it is attached.
    void AttachChild(GDsApp* app) override;
    void DetachChild(GDsApp* app) override;

    void SetMain(GMnMain* main);
    GMnMain* GetMain() const { return m_pMain; }
    GUtConfiguration& GetConfiguration() { return m_configuration; }

private:
    GUtWeak<GMnMain> m_pMain;
    GUtConfiguration m_configuration;
};
