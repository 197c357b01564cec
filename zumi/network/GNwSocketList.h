// All sockets of one class. The list owns them, so that one which is given up in mid-update lives to the update's end;
// whoever uses a socket holds a GNwHandle, which kills it.
#pragma once

#include <memory>
#include <vector>

#include "zumi/Utility/GUtAssert.h"

struct GNwSocketKiller {
    void operator()(auto* socket) const { socket->Kill(); }
};

template <class Socket>
using GNwHandle = std::unique_ptr<Socket, GNwSocketKiller>;

template <class Socket>
class GNwSocketList {
public:
    // Never destroyed, because static objects hold handles.
    static GNwSocketList& Instance() {
        static auto* list = new GNwSocketList;
        return *list;
    }

    GNwHandle<Socket> Add(std::unique_ptr<Socket> socket) {
        return GNwHandle<Socket>(m_sockets.emplace_back(std::move(socket)).get());
    }
    const std::vector<std::unique_ptr<Socket>>& All() const { return m_sockets; }

    void AddUse() { ++m_nInitCnt; }
    // True when it was the last.
    bool RemoveUse() { return GUtCheck(m_nInitCnt > 0, "m_nInitCnt >= 0") && --m_nInitCnt == 0; }
    void DeleteAll() { m_sockets.clear(); }
    void DeleteKilled() {
        std::erase_if(m_sockets, [](const auto& socket) { return socket->IsKilled(); });
    }

private:
    std::vector<std::unique_ptr<Socket>> m_sockets;
    int m_nInitCnt = 0;
};
