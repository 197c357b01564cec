// A typed stream of text tokens, one per value. Bit counts mean nothing here, and every write succeeds.
#pragma once

#include <vector>

#include "zumi/Utility/GUtStream.h"

class GUtNumber;

class GUtStringStream : public GUtStream {
public:
    // Tokens that are given are read as they stand, as the words of a command line are.
    explicit GUtStringStream(std::vector<GUtString> tokens = {})
        : GUtStream(STREAM_STRING), m_tokens(std::move(tokens)) {}

    // Reading starts over; the tokens stay.
    void Reset() override { m_nReadIndex = 0; }

    bool WriteLongLong(int64_t value, int bitCount) override;
    bool WriteBool(bool value) override { return WriteInt(value, 1); }
    bool WriteString(const GUtString& text, int lengthHint = 0) override;
    bool WriteInt(uint32_t value, int bitCount) override;
    bool WriteFloat(float value, int bitCount) override;

    using GUtStream::ReadInt;
    bool ReadLongLong(int64_t& value, int bitCount) override;
    bool ReadBool(bool& value) override { return ReadInt(value, 1); }
    // The token as it stands, with the quotes that WriteString put around it.
    bool ReadString(GUtString& text, int lengthHint = 0) override;
    bool ReadInt(int32_t& value, int bitCount) override;
    bool ReadFloat(float& value, int bitCount) override;

    bool IsEnd() const { return m_nReadIndex == m_tokens.size(); }
    // Appends the tokens, separated by commas and with every backslash doubled.
    void ToString(GUtString& out) const;

private:
    bool WriteNumber(const GUtNumber& number);
    template <class Value>
    bool ReadNumber(Value& value, Value (GUtString::*parse)() const);

    std::vector<GUtString> m_tokens;
    size_t m_nReadIndex = 0;
};
