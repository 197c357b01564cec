// The scores of one player in one application. A match keeps one per player, and a player a copy per application.
// Changes are local: the server overwrites them.
#pragma once

#include <algorithm>
#include <cstdint>

#include "zumi/Utility/GUtWeak.h"

namespace X7 {

// What a copy takes along.
struct AppScoreValues {
    int32_t m_iFirstValue = -1;
    int32_t m_iPlayerID = 0;
    int32_t m_iAppID = 0;
    int32_t m_iScore = 0;
    int32_t m_iAppMoney = 0;
    int32_t m_iWinRound = 0;
    int32_t m_iLoseRound = 0;
    int32_t m_iPeaceRound = 0;
    int32_t m_iOnLineTimeLen = 0;
    int32_t m_iPlayTimeLen = 0;
    int8_t m_iUserAppStatus = 0;
    int32_t m_iTax = 0;
    int32_t m_iExp = 0;
    int32_t m_iHP = 0;
    int32_t m_iChrisma = 0;
};

class AppScoreItem : public GUtWeakTarget, public AppScoreValues {
public:
    AppScoreItem() = default;
    ~AppScoreItem() override = default;
    // The highest score stays with the item that reached it.
    AppScoreItem(const AppScoreItem& other) : GUtWeakTarget(), AppScoreValues(other) {}
    AppScoreItem& operator=(const AppScoreItem& other) {
        AppScoreValues::operator=(other);
        return *this;
    }

    int32_t GetPlayerID() const { return m_iPlayerID; }
    int32_t GetTurnCount() const { return Sum(Sum(m_iWinRound, m_iLoseRound), m_iPeaceRound); }
    int32_t GetScore() const { return m_iScore; }
    int32_t GetHighestScore() const { return m_iHighestScore; }
    int32_t GetAppMoney() const { return m_iAppMoney; }
    int32_t GetWinRound() const { return m_iWinRound; }
    int32_t GetLoseRound() const { return m_iLoseRound; }
    int32_t GetPeaceRound() const { return m_iPeaceRound; }
    int32_t GetOnLineTimeLen() const { return m_iOnLineTimeLen; }
    int32_t GetPlayTimeLen() const { return m_iPlayTimeLen; }
    int32_t GetUserAppStatus() const { return m_iUserAppStatus; }
    int32_t GetTax() const { return m_iTax; }
    int32_t GetExp() const { return m_iExp; }
    int32_t GetHP() const { return m_iHP; }
    int32_t GetChrisma() const { return m_iChrisma; }

    // Each returns the new value. Sums wrap.
    int32_t AddScore(int32_t amount) {
        m_iHighestScore = std::max(m_iHighestScore, Add(m_iScore, amount));
        return m_iScore;
    }
    int32_t AddAppMoney(int32_t amount) { return Add(m_iAppMoney, amount); }
    int32_t AddWinRound(int32_t amount) { return Add(m_iWinRound, amount); }
    int32_t AddLoseRound(int32_t amount) { return Add(m_iLoseRound, amount); }
    int32_t AddPeaceRound(int32_t amount) { return Add(m_iPeaceRound, amount); }
    int32_t AddOnLineTimeLen(int32_t amount) { return Add(m_iOnLineTimeLen, amount); }
    int32_t AddPlayTimeLen(int32_t amount) { return Add(m_iPlayTimeLen, amount); }
    int32_t AddTax(int32_t amount) { return Add(m_iTax, amount); }
    int32_t SetUserAppStatus(int32_t status) { return m_iUserAppStatus = static_cast<int8_t>(status); }

private:
    static int32_t Sum(int32_t a, int32_t b) { return static_cast<int32_t>(int64_t{a} + b); }
    static int32_t Add(int32_t& value, int32_t amount) { return value = Sum(value, amount); }

    int32_t m_iHighestScore = 0;
};

}  // namespace X7
