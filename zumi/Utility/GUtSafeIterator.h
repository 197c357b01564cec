// Holds one numbered cursor of a safe container, and frees it at the end of its life.
#pragma once

#include "zumi/Utility/GUtCursorContainer.h"

template <class Container>
class GUtSafeIterator {
public:
    explicit GUtSafeIterator(const Container* source) : m_pSrc(source) {}
    ~GUtSafeIterator() {
        if (m_pSrc) End();
    }
    GUtSafeIterator(const GUtSafeIterator&) = delete;
    GUtSafeIterator& operator=(const GUtSafeIterator&) = delete;

    // Over pointers.
    auto* Begin() { return End() ? m_pSrc->BeginIterate(m_iKey) : nullptr; }
    auto* Next(bool restart = false) { return IsWalking() ? m_pSrc->GetNext(m_iKey, restart) : nullptr; }

    // Over values.
    template <class Value>
    bool Begin(Value& value) {
        return End() && m_pSrc->BeginIterate(value, m_iKey);
    }
    template <class Value>
    bool Next(Value& value, bool restart) {
        return IsWalking() && m_pSrc->GetNext(value, m_iKey, restart);
    }

    // False without a container.
    bool End() {
        if (!GUtCheck(m_pSrc, "m_pSrc")) return false;
        m_pSrc->EndIteration(m_iKey);
        m_iKey = kNoCursor;
        return true;
    }

private:
    bool IsWalking() const { return GUtCheck(m_pSrc, "m_pSrc") && GUtCheck(m_iKey != kNoCursor, "m_iKey != -1"); }

    int m_iKey = kNoCursor;
    const Container* m_pSrc;
};
