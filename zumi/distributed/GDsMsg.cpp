#include "zumi/distributed/GDsMsg.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsSerializableFactory.h"

namespace {

constexpr int kStreamedBodyBytes = 8192;

using FieldList = bool (*)(GDsMsg&, GDsArchive&);

bool TransferStreamed(GDsArchive& outer, GDsMsg& msg, FieldList fields) {
    GUtMemoryStream body(kStreamedBodyBytes);
    if (!outer.IsReading()) {
        GDsArchive writer = GDsArchive::Writer(body);
        return fields(msg, writer) && outer.Stream(body);
    }
    if (!outer.Stream(body)) return false;
    // Only the bytes that came: a short body must fail, and not read as zeros.
    GUtMemoryStream received(body.GetBytes());
    GDsArchive reader = GDsArchive::Reader(received);
    return fields(msg, reader);
}

}  // namespace

bool GDsTransferBody(GDsArchive archive, GDsEncoding encoding, GDsMsg& msg, FieldList fields) {
    archive.GetStream().SetTypeInfo(encoding == GDsEncoding::Typed);
    return encoding == GDsEncoding::Streamed ? TransferStreamed(archive, msg, fields) : fields(msg, archive);
}

bool GDsMsg::Serialize(GUtMemoryStream& stream) {
    stream.AlignToByte();
    if (!stream.WriteInt(GetKey(), kKeyBits)) return false;
    stream.SetTypeInfo(true);
    if (!SerializeTo(stream) && !stream.HasError()) stream.SetLastError(GUtStream::ERROR_RANGE);
    stream.SetTypeInfo(false);
    return !stream.HasError();
}

std::unique_ptr<GDsMsg> GDsMsg::UnSerialize(GUtMemoryStream& stream, GDsSerializableFactory& factory, bool& error) {
    stream.AlignToByte();
    int key = 0;
    std::unique_ptr<GDsMsg> msg = stream.ReadInt(key, kKeyBits) ? factory.Construct(key, &stream) : nullptr;
    error = msg == nullptr;
    if (error) {
        debug_out.Error("GDsMsg::UnSerialize() error !", "Msg of system Type:%d, MsgID:%d not found",
                        key / (GDS_MAX_MSG_ID + 1), key & GDS_MAX_MSG_ID);
    }
    return msg;
}

void GDsMsg::Dump() const {
    debug_out.DisplayMsg(kNoBox, "Dump Info:", "{ Obj:%s(#0x%x),[ %s ], cmdline: %s} ", GetName(), GetKey(), GetDesc(),
                         GetCmdLine());
}

GUtString GDsMsg::Describe() const {
    GUtString text;
    text.Format("{ Obj:%s(#%d),[ %s ], cmdline: %s}\n", GetName(), GetKey(), GetDesc(), GetCmdLine());
    return text;
}
