// The body of a correctly sealed packet. Each message in it is forwarded and then built.
#include "tests/support/RawPeer.h"
#include "zumi/distributed/GDsSystemMsgs.h"
#include "zumi/distributed/GDsTransportLayer.h"
#include "zumi/distributed/GDsTransportLayerLink.h"
#include "zumi/distributed/GDsTransportLayerLinkImpl.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size > GNwPacket::kMaxWireSize - GNwPacket::kHeaderSize) return 0;
    GNwNetwork::Initialize();
    static GDsSystemMsgFactory factory;

    auto [near, far] = platform::Socket::Pair();
    auto socket = GNwTCPSocket::Create(std::make_unique<GNwSocket>(std::move(near), GNwSocket::kTCP));
    GDsTransportLayer layer;
    GDsTransportLayerLink link(layer, GDSLINKPROTOCOL_TCP,
                               std::make_unique<GDsTransportLayerLinkTCPImpl>(std::move(socket)));
    link.SetMsgFactory(&factory);

    test::RawPeer peer{std::move(far)};
    peer.WritePacket(test::MakePacket({data, data + size}));
    layer.Poll();
    while (link.PrepareNextMsg()) {
        link.ForwardCurrentMsg(link, 1);
        bool error = false;
        if (const std::unique_ptr<GDsMsg> msg = link.RecvMsg(error)) link.SendMsg(*msg, true);
    }
    link.FlushAll();
    return 0;
}
