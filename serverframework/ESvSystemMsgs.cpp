#include "serverframework/ESvSystemMsgs.h"

#include "zumi/Utility/GUtAssert.h"

ESvConfigurationMsg& ESvConfigurationMsg::operator=(const ESvConfigurationMsg&) {
    GUtAssert("0");
    return *this;
}

bool ESvConfigurationMsg::Fields(GDsArchive& a) {
    return a.IsReading() ? m_configuration.UnpackFrom(a.GetStream()) : m_configuration.PackTo(a.GetStream());
}

ESvMsgIdentityInfo& ESvMsgIdentityInfo::operator=(const ESvMsgIdentityInfo& other) {
    ESvConfigurationMsg::operator=(other);
    return *this;
}

void ESvMsgIdentityInfo::ResetData() {
    m_iID = 0;
    ESvConfigurationMsg::ResetData();
}

void ESvMsgServerAddr::SetServerAddress(ESvConnectionType type, const GDsAddress& address) {
    m_eConnectionType = type;
    m_serverAddress = address;
}

void ESvMsgServerAddr::SetTarget(ESvConnectionType type, const GDsVirAddress& target) {
    m_eConnectionType = type;
    m_target = target;
}

void ESvMsgServerAddr::SetClientInfo(int32_t clientID, int32_t loginCode) {
    m_iClientID = clientID;
    m_uLoginCode = static_cast<uint16_t>(loginCode);
}

bool ESvMsgEcho::Fields(GDsArchive& a) {
    if (!a.Int(m_uSendTime, 32) || !a.String(m_strText) || !a.Int(m_iHops, 32)) return false;
    if (a.IsReading()) m_iHops = m_iHops > 0 ? m_iHops - 1 : -1;
    return true;
}

ESvSystemMsgFactory::ESvSystemMsgFactory() {
    SetRegistryRange(0, 0, 467, 491);
    Register<ESvMsgIdentityInfo, ESvMsgRequestIdentityInfo, ESvMsgRunGameServer, ESvMsgServerAddr, ESvMsgEnterRequest,
             ESvMsgEnterRequestResult, ESvMsgDisconnectReq, ESvMsgClientReady, ESvMsgStageReady, ESvMsgString,
             ESvMsgConfigSetting, ESvMsgGameWorldTime, ESvMsgQueryRemoteAddress, ESvMsgRemoteAddress,
             ESvMsgGamebaseDeletePlayer, ESvMsgEcho, ESvMsgShutdownProcess, ESvMsgRegionState>();
}
