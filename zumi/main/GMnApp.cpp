#include "zumi/main/GMnApp.h"

#include "zumi/main/GMnMain.h"

void GMnApp::AttachChild(GDsApp* app) {
    GDsApp::AttachChild(app);
    if (auto* child = dynamic_cast<GMnApp*>(app)) child->SetMain(GetMain());
}

void GMnApp::DetachChild(GDsApp* app) {
    auto* child = dynamic_cast<GMnApp*>(app);
    if (child && child->GetParentApp() == this) child->SetMain(nullptr);
    GDsApp::DetachChild(app);
}

void GMnApp::SetMain(GMnMain* main) {
    m_pMain = main;
}
