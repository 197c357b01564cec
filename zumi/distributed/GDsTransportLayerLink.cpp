#include "zumi/distributed/GDsTransportLayerLink.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/distributed/GDsPacketBody.h"
#include "zumi/distributed/GDsSystemMsgs.h"
#include "zumi/distributed/GDsTransportLayer.h"
#include "zumi/distributed/GDsTransportLayerLinkImpl.h"

namespace {

// A forwarded message has no object to tell its name.
const char* NameOf(const GDsMsg* msg) {
    return msg ? msg->GetName() : "StreamMsg";
}

void ReportDroppedMsg(const GDsMsg* msg, bool overflow) {
    constexpr const char* kTitle = "GDsTransportLayerLink::_SendMsg() error !";
    if (overflow) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kTitle,
                             "Buffer overflow but can't repack to another packet...(Msg:%s)", NameOf(msg));
    } else if (msg) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kTitle, "Msg: %s write error", msg->GetName());
    } else {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, kTitle, "Stream write error");
    }
}

bool WriteMsg(GUtMemoryStream& stream, GDsMsg& msg) {
    if (!msg.GetAddress().Serialize(stream)) return false;
    if (msg.GetID() != ID_OF_GDsMsgRouteMsg) return msg.Serialize(stream);

    // A route message holds another message's key and body, and has no key of its own.
    stream.AlignToByte();
    const GUtTypeInfoScope typed(stream, true);
    return msg.SerializeTo(stream);
}

}  // namespace

GDsTransportLayerLink::GDsTransportLayerLink(GDsTransportLayer& layer, int protocol)
    : GDsTransportLayerLink(layer, protocol, nullptr) {}

GDsTransportLayerLink::GDsTransportLayerLink(GDsTransportLayer& layer, int protocol,
                                             std::unique_ptr<GDsTransportLayerLinkImpl> impl)
    : m_layer(layer),
      m_iProtocol(protocol),
      m_iLinkType(impl ? GDS_TRANSPORT_LINKTYPE_CONNECTOR : GDS_TRANSPORT_LINKTYPE_NONE),
      m_pImpl(std::move(impl)),
      m_pGuaranteed(std::make_unique<GDsPacketWriter>()),
      m_pNonGuaranteed(std::make_unique<GDsPacketWriter>()),
      m_pReader(std::make_unique<GDsPacketReader>()) {}

GDsTransportLayerLink::~GDsTransportLayerLink() = default;

GDsTransportLayerLinkImpl* GDsTransportLayerLink::Impl() {
    if (!m_pImpl) m_pImpl = GDsTransportLayerLinkImpl::Construct(m_iProtocol);
    return m_pImpl.get();
}

template <class Write>
bool GDsTransportLayerLink::_SendMsg(bool guaranteed, GDsMsg* msg, const Write& write, bool mayRepack) {
    GDsPacketWriter& writer = Writer(guaranteed);
    GUtMemoryStream& stream = writer.BeginMsg();
    if (!stream.HasError() && write(stream) && !stream.HasError()) {
        const int bits = writer.EndMsg();
        if (msg) msg->SetSizeInBits(bits);
        return !writer.IsFull() || Flush(guaranteed);
    }

    const bool overflow = stream.TakeError() == GUtStream::ERROR_OVERFLOW;
    writer.CancelMsg();
    if (!overflow || !mayRepack) {
        ReportDroppedMsg(msg, overflow);
        return false;
    }
    debug_out.Warning("GDsTransportLayerLink::_SendMsg() warning !",
                      "Msg: %s buffer overflow, repack to another packet.", NameOf(msg));
    const bool flushed = Flush(guaranteed);
    return _SendMsg(guaranteed, msg, write, false) && flushed;
}

bool GDsTransportLayerLink::SendMsg(GDsMsg& msg, bool guaranteed) {
    return _SendMsg(guaranteed, &msg, [&msg](GUtMemoryStream& stream) { return WriteMsg(stream, msg); });
}

bool GDsTransportLayerLink::ForwardCurrentMsg(GDsTransportLayerLink& destination, int destinationStubType) {
    const GDsPacketReader& reader = *m_pReader;
    if (!reader.HasMsg()) return false;
    GDsVirAddress address = reader.GetAddress();
    const bool guaranteed = address.IsGuaranteed();
    if (address.GetStubType() == destinationStubType) address.ClearStub();

    return destination._SendMsg(guaranteed, nullptr, [&](GUtMemoryStream& stream) {
        // The length of a forwarded message includes its old padding, which moves to its end.
        return address.Serialize(stream) && stream.WriteStream(reader.GetContent(), reader.GetContentBits(), false) &&
               stream.WriteInt(0, reader.GetPaddingBits());
    });
}

bool GDsTransportLayerLink::Flush(bool guaranteed) {
    GDsPacketWriter& writer = Writer(guaranteed);
    if (writer.IsEmpty()) return true;
    GNwPacketPtr packet = writer.TakePacket();
    if (Impl() && m_pImpl->Send(std::move(packet), guaranteed ? PT_GUARANTEED_ORDERED : PT_NOT_GUARANTEED)) return true;
    debug_out << (guaranteed ? "GDsTransportLayerLink::_SendingGuaranteedMsg(), send error!\n"
                             : "GDsTransportLayerLink::_SendingNonGuaranteedMsg(), send error!\n");
    return false;
}

bool GDsTransportLayerLink::_SendingGuaranteedMsg() {
    return Flush(true);
}

bool GDsTransportLayerLink::_SendingNonGuaranteedMsg() {
    return Flush(false);
}

bool GDsTransportLayerLink::FlushAll() {
    const bool guaranteedSent = _SendingGuaranteedMsg();
    return _SendingNonGuaranteedMsg() && guaranteedSent;
}

bool GDsTransportLayerLink::PrepareNextMsg() {
    while (!m_pReader->HasMsg()) {
        if (m_pReader->IsOpen()) {
            m_pReader->BeginMsg();
            continue;
        }
        GNwPacketPtr packet = Impl() ? m_pImpl->Recv() : nullptr;
        if (!packet) return false;
        m_pReader->Open(std::move(packet));
    }
    return true;
}

const GDsVirAddress& GDsTransportLayerLink::GetCurrentAddress() const {
    return m_pReader->GetAddress();
}

std::unique_ptr<GDsMsg> GDsTransportLayerLink::RecvMsgWithFactory(GDsSerializableFactory& factory, bool& error) {
    return FinishBuiltMsg(m_pReader->HasMsg() ? GDsMsg::UnSerialize(m_pReader->GetStream(), factory, error) : nullptr,
                          error);
}

std::unique_ptr<GDsMsg> GDsTransportLayerLink::RecvMsg(bool& error) {
    if (!GUtCheck(m_pFactory, "pFactory") || !m_pReader->HasMsg()) return FinishBuiltMsg(nullptr, error);
    const GDsVirAddress& address = GetCurrentAddress();
    if (address.GetStubType() == 0 && address.GetChannelType() == 0) return RecvMsgWithFactory(*m_pFactory, error);

    std::unique_ptr<GDsMsg> msg = m_pFactory->Construct(GDsMsgRouteMsg::kKey, nullptr);
    auto* route = dynamic_cast<GDsMStreamMsg*>(msg.get());
    if (!route) {
        debug_out.Error("GDsTransportLayerLink::RecvMsg() error !", "Msg of system Type:%d, MsgID:%d not found",
                        GDsMsgRouteMsg::kType, GDsMsgRouteMsg::kID);
        return FinishBuiltMsg(nullptr, error);
    }
    m_pReader->GetStream().AlignToByte();
    route->SetReadSize(m_pReader->GetContentBits());
    route->SetWriteSizeField(false);
    if (!route->SerializeFrom(m_pReader->GetStream())) msg.reset();
    return FinishBuiltMsg(std::move(msg), error);
}

std::unique_ptr<GDsMsg> GDsTransportLayerLink::FinishBuiltMsg(std::unique_ptr<GDsMsg> msg, bool& error) {
    if (msg && m_pReader->HasOverrun()) {
        debug_out.Warning("GDsTransportLayerLink::RecvMsg() warning !", "Msg: %s read past its end, dropped",
                          msg->GetName());
        msg.reset();
    }
    if (msg) {
        msg->SetAddress(m_pReader->GetAddress());
        msg->SetSizeInBits(m_pReader->GetMsgBits());
        msg->SetReceived();
    }
    error = !msg;
    FinishMsg();
    return msg;
}

void GDsTransportLayerLink::FinishMsg() {
    m_pReader->FinishMsg();
}

bool GDsTransportLayerLink::BindAndListen(const GDsAddress& address) {
    m_ownAddress = address;
    return Impl() && m_pImpl->BindAndListen(address);
}

GDsTransportLayerLink* GDsTransportLayerLink::Accept() {
    GUtCheck(m_iLinkType != GDS_TRANSPORT_LINKTYPE_CONNECTOR, "m_iLinkType != GDS_TRANSPORT_LINKTYPE_CONNECTOR");
    m_iLinkType = GDS_TRANSPORT_LINKTYPE_ACCEPTOR;
    std::unique_ptr<GDsTransportLayerLinkImpl> accepted = Impl() ? m_pImpl->Accept() : nullptr;
    if (!accepted) return nullptr;
    return m_layer.AddLink(std::make_unique<GDsTransportLayerLink>(m_layer, m_iProtocol, std::move(accepted)));
}

bool GDsTransportLayerLink::Connect(bool noWait, float timeoutSeconds, bool logFailure, bool checkAddress) {
    GUtCheck(m_iLinkType != GDS_TRANSPORT_LINKTYPE_ACCEPTOR, "m_iLinkType != GDS_TRANSPORT_LINKTYPE_ACCEPTOR");
    m_iLinkType = GDS_TRANSPORT_LINKTYPE_CONNECTOR;
    if (Impl() && m_pImpl->Connect(m_peerAddress, noWait, timeoutSeconds, logFailure, checkAddress)) return true;
    // What a lost connection left behind must not go out ahead of the next hand-shake.
    DiscardMessages();
    return false;
}

bool GDsTransportLayerLink::IsConnected() const {
    return m_pReader->IsOpen() || (m_pImpl && m_pImpl->IsConnected());
}

void GDsTransportLayerLink::Disconnect() {
    DiscardMessages();
    if (m_pImpl) m_pImpl->Disconnect();
}

void GDsTransportLayerLink::Reset() {
    DiscardMessages();
    if (m_pImpl) m_pImpl->Reset();
}

void GDsTransportLayerLink::DiscardMessages() {
    m_pGuaranteed->Clear();
    m_pNonGuaranteed->Clear();
    m_pReader->Close();
}

bool GDsTransportLayerLink::IsUsable(const GDsAddress& address) const {
    GUtCheck(m_iProtocol >= GDSLINKPROTOCOL_TCP && m_iProtocol <= GDSLINKPROTOCOL_TWIN, "0");
    return address.IsValid(m_iProtocol == GDSLINKPROTOCOL_TWIN);
}

GDsAddress GDsTransportLayerLink::GetSocketPeerAddress() const {
    return m_pImpl ? m_pImpl->GetPeerAddress() : GDsAddress();
}

GDsAddress GDsTransportLayerLink::GetSocketLocalAddress() const {
    return m_pImpl ? m_pImpl->GetLocalAddress() : GDsAddress();
}

void GDsTransportLayerLink::SetSocketFlag(bool on) {
    if (m_pImpl) m_pImpl->SetSocketFlag(on);
}

bool GDsTransportLayerLink::GetSocketFlag() const {
    return m_pImpl && m_pImpl->GetSocketFlag();
}

int GDsTransportLayerLink::GetSentCount() const {
    return m_pImpl ? m_pImpl->GetSentCount() : 0;
}

int GDsTransportLayerLink::GetFullCount() const {
    return m_pImpl ? m_pImpl->GetFullCount() : 0;
}

void GDsTransportLayerLink::ResetCounters() {
    if (m_pImpl) m_pImpl->ResetCounters();
}

bool GDsTransportLayerLink::IsSendBufferFull() const {
    return m_pImpl && m_pImpl->IsSendBufferFull();
}

int GDsTransportLayerLink::GetPendingSendCount() const {
    return m_pImpl ? m_pImpl->GetPendingSendCount() : 0;
}

int GDsTransportLayerLink::GetPendingRecvCount() const {
    return m_pImpl ? m_pImpl->GetPendingRecvCount() : 0;
}
