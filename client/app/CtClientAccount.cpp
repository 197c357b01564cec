// The client's account, the cookies made from it, and what it knows of its install.
#include "client/app/CtClient.h"
#include "client/app/accounts/CtUserDB.h"
#include "client/model/Settings.h"
#include "platform/FileSystem.h"
#include "platform/Process.h"
#include "platform/Text.h"
#include "platform/WebView.h"
#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMD5.h"
#include "zumi/Utility/GUtSettings.h"

namespace X7 {

void CtClient::SetAccount(const GUtString& account, const GUtString& password) {
    m_strAccount = account;
    m_strPassword = password;
}

void CtClient::OpenUserDB() {
    if (!m_pUserDB) m_pUserDB = std::make_unique<CtUserDB>();
    m_pUserDB->Initialize(m_strAccount);
}

GUtString CtClient::GetLoginCodeCookie() const {
    return GUtMD5Text(m_strPassword);
}

GUtString CtClient::GetCookie() const {
    GUtString text;
    text.Format("%s_%s_%d", m_strAccount.c_str(), GetLoginCodeCookie().c_str(), m_iLoginCode);
    return GUtMD5Text(text);
}

GUtString CtClient::GetPromotionCodeCookie() const {
    return GUtString(m_iPromotion);
}

void CtClient::SetInternetCookie() const {
    // The cookie is as good as the password, so it stays out of the log.
    debug_out.DisplayMsg(kNoBox, "CtClient::SetInternetCookie", "Setting the login cookie");
    const std::string site(GUtSettings::Shared().Get("WebSite", ""));
    const GUtString cookie = "Accounts=" + m_strAccount + ";Password=" + GetLoginCodeCookie() + ';';
    if (!site.empty() && !platform::SetWebCookies(site, cookie)) {
        debug_out.DisplayMsg(kNoBox, "CtClient::SetInternetCookie", "%s", "写入失败"_gbk);
    }
}

int32_t CtClient::_ReadConfigInt(const char* key) {
    const std::string text = platform::ReadFile(GetPathes().config + "config.ini").value_or("");
    return GUtString(GUtSettings(text, "Section").Get(key, "0")).ToInt();
}

int32_t CtClient::GetSpnumber() const {
    const int32_t spnumber = _ReadConfigInt("Spnumber");
    return spnumber != 0 ? spnumber : GetOption().spnumber;
}

GUtString CtClient::GetCurrentDirectory() const {
    return platform::CurrentDirectory();
}

void CtClient::ShellOpen(const GUtString& target) const {
    if (!platform::OpenOnDesktop(target)) debug_out.Error("CtClient::ShellOpen", "Cannot open %s", target.c_str());
}

}  // namespace X7
