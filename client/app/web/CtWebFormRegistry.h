// The embedded web pages by name. A form outlives the script that opened it: closing only hides it.
#pragma once

#include <map>

#include "client/app/web/CtWebForm.h"

class CtWebFormRegistry {
public:
    // In characters. A longer address is not followed: the form shows an empty page.
    static constexpr size_t kMaxUrlLength = 499;

    static CtWebFormRegistry& GetInstance();

    // Makes the form if the name is new, then moves, shows and navigates it.
    bool Open(const std::string& name, const CtWebRect& rect, std::string_view url, uint64_t parent);
    // An unknown name is ignored.
    void Show(const std::string& name) const;
    void Hide(const std::string& name) const;

    CtWebForm* Find(const std::string& name) const;
    CtWebForm& Register(const std::string& name, std::unique_ptr<CtWebForm> form);
    // The forms must go before the client's window does.
    void Clear() { m_forms.clear(); }

private:
    std::map<std::string, std::unique_ptr<CtWebForm>> m_forms;
};
