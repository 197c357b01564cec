#include "client/model/PlayerProperties.h"

#include <algorithm>

namespace X7 {

namespace {

bool IsBuff(int index) {
    return index >= 0 && index < kBuffCount;
}

int32_t SaturatedSum(int32_t a, int32_t b) {
    return static_cast<int32_t>(std::clamp<int64_t>(int64_t{a} + b, INT32_MIN, INT32_MAX));
}

}  // namespace

int32_t PlayerProperties::GetBuff(int index) const {
    return IsBuff(index) ? GetProperty(BuffProperty(PlayerProperty::FirstBuffValue, index)) : 0;
}

void PlayerProperties::SetBuff(int index, int32_t value) {
    if (IsBuff(index)) SetProperty(BuffProperty(PlayerProperty::FirstBuffValue, index), value);
}

int32_t PlayerProperties::GetBuffFrame(int index) const {
    return IsBuff(index) ? GetProperty(BuffProperty(PlayerProperty::FirstBuffFrame, index)) : 0;
}

void PlayerProperties::SetBuffFrame(int index, int32_t length) {
    if (IsBuff(index)) SetProperty(BuffProperty(PlayerProperty::FirstBuffFrame, index), length);
}

void PlayerProperties::AddBufferExpTimeLen(int32_t length, int32_t times) {
    SetBuffFrame(kBuffExp, SaturatedSum(GetBuffFrame(kBuffExp), length));
    SetBuff(kBuffExp, SaturatedSum(GetBuff(kBuffExp), times));
}

void PlayerProperties::SetTimeLen(BuffIndex buff, int32_t length, int32_t kind) {
    SetBuff(buff, kind);
    SetBuffFrame(buff, length);
}

void PlayerProperties::AddTimeLen(BuffIndex buff, int32_t length, int32_t kind) {
    SetTimeLen(buff, SaturatedSum(length, GetTimeLen(buff, kind)), kind);
}

}  // namespace X7
