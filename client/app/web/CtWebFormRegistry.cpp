#include "client/app/web/CtWebFormRegistry.h"

#include "platform/Text.h"

CtWebFormRegistry& CtWebFormRegistry::GetInstance() {
    static CtWebFormRegistry* const instance = new CtWebFormRegistry;
    return *instance;
}

bool CtWebFormRegistry::Open(const std::string& name, const CtWebRect& rect, std::string_view url, uint64_t parent) {
    CtWebForm* form = Find(name);
    if (form) {
        form->Move(rect);
    } else {
        form = &Register(name, std::make_unique<CtWebForm>());
        form->Create(parent, rect);
    }
    // One that does not fit empties the page rather than leave the last one standing.
    return form->Navigate(platform::GbkToUtf16(url).size() <= kMaxUrlLength ? url : std::string_view());
}

void CtWebFormRegistry::Show(const std::string& name) const {
    if (CtWebForm* form = Find(name)) form->Show();
}

void CtWebFormRegistry::Hide(const std::string& name) const {
    if (CtWebForm* form = Find(name)) form->Hide();
}

CtWebForm* CtWebFormRegistry::Find(const std::string& name) const {
    const auto entry = m_forms.find(name);
    return entry == m_forms.end() ? nullptr : entry->second.get();
}

CtWebForm& CtWebFormRegistry::Register(const std::string& name, std::unique_ptr<CtWebForm> form) {
    return *(m_forms[name] = std::move(form));
}
