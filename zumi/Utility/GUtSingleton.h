// One instance of a class, created on first use. Each GUtSingleton object registers a user, and the instance is deleted
// with the last of them.
#pragma once

template <class Type>
class GUtSingleton {
public:
    GUtSingleton() { ++s_iUsers; }
    virtual ~GUtSingleton() {
        if (--s_iUsers > 0) return;
        delete s_pInstance;
        s_pInstance = nullptr;
    }
    GUtSingleton(const GUtSingleton&) = delete;
    GUtSingleton& operator=(const GUtSingleton&) = delete;

    static Type& Instance() {
        if (!s_pInstance) s_pInstance = new Type;
        return *s_pInstance;
    }
    static bool HasInstance() { return s_pInstance != nullptr; }

private:
    // Neither has a destructor, so users that are static objects themselves may end in any order.
    static inline int s_iUsers = 0;
    static inline Type* s_pInstance = nullptr;
};
