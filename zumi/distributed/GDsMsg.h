// The base of everything that two peers exchange, and the templates that a message class derives from:
//
//     struct SampleMsg : GDsMsgT<SampleMsg, kGroup, 3> {
//         int32_t m_iAmount = 0;
//
//         bool Fields(GDsArchive& a) { return a.Int(m_iAmount, 32); }
//     };
#pragma once

#include <memory>

#include "zumi/Utility/GUtString.h"
#include "zumi/distributed/GDsArchive.h"
#include "zumi/distributed/GDsBase.h"
#include "zumi/distributed/GDsClassName.h"
#include "zumi/distributed/GDsVirAddress.h"

class GDsSerializableFactory;

constexpr int GDsMakeKey(int type, int id) {
    return type * (GDS_MAX_MSG_ID + 1) + id;
}

class GDsSerializable {
public:
    virtual ~GDsSerializable() = default;

    virtual int GetType() const = 0;
    virtual int GetID() const = 0;
    virtual int GetKey() const = 0;
    virtual const char* GetDesc() const = 0;
    virtual const char* GetName() const = 0;
    // The word that builds it from text.
    virtual const char* GetCmdLine() const = 0;
    // The body alone. The stream arrives with its type information on.
    virtual bool SerializeTo(GUtStream& stream) = 0;
    virtual bool SerializeFrom(GUtStream& stream) = 0;
    virtual void ResetData() = 0;
};

class GDsMsg : public GDsSerializable {
public:
    static constexpr int kKeyBits = 16;

    int GetType() const override { return m_iSystemType; }
    int GetKey() const override { return GDsMakeKey(GetType(), GetID()); }
    const char* GetDesc() const override { return "<no-desc>"; }
    const char* GetName() const override { return "<no-name>"; }
    const char* GetCmdLine() const override { return "NULL"; }
    void ResetData() override {}
    // Only stream messages have these.
    virtual GUtMemoryStream* GetWriteStream() { return nullptr; }
    virtual GUtMemoryStream* GetReadStream() { return nullptr; }

    // The key from the next byte boundary, then the body. A failure also leaves an error in the stream.
    bool Serialize(GUtMemoryStream& stream);
    // Null, with `error` set, when the key is unknown or the body is bad.
    static std::unique_ptr<GDsMsg> UnSerialize(GUtMemoryStream& stream, GDsSerializableFactory& factory, bool& error);

    GDsVirAddress& GetAddress() { return m_address; }
    const GDsVirAddress& GetAddress() const { return m_address; }
    void SetAddress(const GDsVirAddress& address) { m_address = address; }
    void SetSystemType(int type) { m_iSystemType = type; }
    // The link notes these when it packs or reads the message.
    int GetSizeInBits() const { return m_iSizeInBits; }
    void SetSizeInBits(int bits) { m_iSizeInBits = bits; }
    bool IsReceived() const { return m_bReceived; }
    void SetReceived(bool received = true) { m_bReceived = received; }

    void Dump() const;
    // Its line in a factory's listing.
    GUtString Describe() const;

    // The list of a message that has no body.
    bool Fields(GDsArchive&) { return true; }

private:
    GDsVirAddress m_address;
    int m_iSizeInBits = 0;
    int m_iSystemType = 0;
    bool m_bReceived = false;
};

// Gives a message class its key and name. Use it directly for one that does not list fields, or that takes its body
// from `Base`.
template <class Derived, int Type, int ID, class Base = GDsMsg>
class GDsKeyedMsgT : public Base {
public:
    static constexpr int kType = Type;
    static constexpr int kID = ID;
    static constexpr int kKey = GDsMakeKey(Type, ID);

    using Base::Base;

    int GetType() const override { return Type; }
    int GetID() const override { return ID; }
    const char* GetName() const override { return GDsClassName<Derived>(); }
};

enum class GDsEncoding {
    // Bare bit fields.
    Raw,
    // Each field between a type tag and an end mark.
    Typed,
    // Bare bit fields inside an embedded stream: on the wire, a stream message of 8192 bytes. A text that is too long
    // goes out cut here, where it would fail the other two.
    Streamed,
};

// Runs `fields` on `msg` in the given encoding.
bool GDsTransferBody(GDsArchive archive, GDsEncoding encoding, GDsMsg& msg, bool (*fields)(GDsMsg&, GDsArchive&));

// A message whose body is the list in Derived::Fields(). `Base` may be another message whose fields it shares.
template <class Derived, int Type, int ID, GDsEncoding Encoding = GDsEncoding::Raw, class Base = GDsMsg>
class GDsMsgT : public GDsKeyedMsgT<Derived, Type, ID, Base> {
public:
    using GDsKeyedMsgT<Derived, Type, ID, Base>::GDsKeyedMsgT;

    bool SerializeTo(GUtStream& stream) override { return Transfer(GDsArchive::Writer(stream)); }
    bool SerializeFrom(GUtStream& stream) override { return Transfer(GDsArchive::Reader(stream)); }

private:
    bool Transfer(GDsArchive archive) {
        return GDsTransferBody(archive, Encoding, *this,
                               [](GDsMsg& msg, GDsArchive& a) { return static_cast<Derived&>(msg).Fields(a); });
    }
};
