// Messages whose body is an opaque block of bits: the sender fills the write stream, and the handler takes the read
// stream apart. A body with a fixed shape is simpler as a GDsMsgT with GDsEncoding::Streamed.
//
//     struct SampleMsg : GDsKeyedMsgT<SampleMsg, kGroup, 4, GDsStreamMsgT<8192>> {};
#pragma once

#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/distributed/GDsMsg.h"

class GDsMStreamMsg : public GDsMsg {
public:
    static constexpr int kAllBits = -1;

    explicit GDsMStreamMsg(int capacityBytes);
    // Stream messages are not copied: this asserts and leaves the streams alone.
    GDsMStreamMsg& operator=(const GDsMStreamMsg& other);

    // A message that was received writes its read stream, so it can be passed on unchanged.
    bool SerializeTo(GUtStream& stream) override;
    bool SerializeFrom(GUtStream& stream) override;
    void ResetData() override;
    GUtMemoryStream* GetWriteStream() override { return &m_writeStream; }
    GUtMemoryStream* GetReadStream() override { return &m_readStream; }

    void SetWriteSize(int bits) { m_iWriteSize = bits; }
    // With kAllBits the size is read from the wire.
    void SetReadSize(int bits) { m_iReadSize = bits; }
    int GetReadSize() const { return m_iReadSize; }
    void SetWriteSizeField(bool on) { m_bWriteSizeField = on; }

private:
    GUtMemoryStream m_writeStream;
    GUtMemoryStream m_readStream;
    int m_iWriteSize = kAllBits;
    int m_iReadSize = kAllBits;
    bool m_bWriteSizeField = true;
};

template <int iMaxSize>
class GDsStreamMsgT : public GDsMStreamMsg {
public:
    static_assert(iMaxSize <= GDS_MAXIMUM_MSG_DATA_SIZE);

    GDsStreamMsgT() : GDsMStreamMsg(iMaxSize) {}
};
