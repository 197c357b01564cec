// The methods of ui.pkg that have no native twin. Children and entries count from 1, as in Lua's own lists.
#pragma once

#include "engine/ui/UIList.h"

namespace X7 {

inline size_t GetChildCount(const UIArea* area) {
    return area->GetChildren().size();
}

inline UIArea* GetChild(const UIArea* area, size_t number) {
    return number >= 1 && number <= GetChildCount(area) ? area->GetChildren()[number - 1].get() : nullptr;
}

inline void SetFont(UICaptionedArea* area, const char* name) {
    area->GetLabel().SetFont(name);
}

inline void ClearEntries(UIList* list) {
    list->SetEntries({});
}

inline void AddEntry(UIList* list, const char* text) {
    std::vector<String> entries = list->GetEntries();
    entries.emplace_back(text);
    list->SetEntries(std::move(entries));
}

// 0 when the text is no entry's.
inline int GetCurrentEntry(const UIList* list) {
    return list->GetCurrentIndex() + 1;
}

}  // namespace X7
