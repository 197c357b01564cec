// One mail, as the mailbox keeps it and messages carry it.
#pragma once

#include "zumi/Utility/GUtString.h"
#include "zumi/distributed/GDsArchive.h"

namespace X7::mail {

enum class MailType : uint8_t { System = 1, SystemParcel, Plain, Parcel };

struct CMailDetails {
    bool IsFromSystem() const { return m_eType == MailType::System || m_eType == MailType::SystemParcel; }
    bool HasAttachment() const { return m_iMoney > 0 || m_iItemCount > 0; }
    void ClearAttachment() { m_iMoney = m_iItemTID = m_iItemCount = 0; }
    // Empty until the mail has been fetched.
    GUtString GetContent() const { return m_strContent; }

    bool Fields(GDsArchive& a) {
        return a.Int(m_eType, 8) && a.Int(m_iMailID, 32) && a.Int(m_iSenderID, 32) && a.Int(m_iReservedID, 32) &&
               a.Int(m_iItemTID, 32) && a.Int(m_iItemCount, 32) && a.Int(m_iMoney, 32) && a.String(m_strSender) &&
               a.String(m_strReceiver) && a.String(m_strTitle) && a.String(m_strContent) && a.Flag(m_bRead) &&
               a.String(m_strSentTime) && a.Flag(m_bReservedFlag) && a.String(m_strReadTime);
    }
    bool SerializeTo(GUtMemoryStream& stream) const {
        GDsArchive writer = GDsArchive::Writer(stream);
        return CMailDetails(*this).Fields(writer);
    }
    bool SerializeFrom(GUtMemoryStream& stream) {
        GDsArchive reader = GDsArchive::Reader(stream);
        return Fields(reader);
    }

    bool operator==(const CMailDetails&) const = default;

    MailType m_eType = MailType::Plain;
    int32_t m_iMailID = 0;
    int32_t m_iSenderID = 0;
    GUtString m_strSender;
    GUtString m_strReceiver;
    GUtString m_strTitle;
    GUtString m_strContent;
    bool m_bRead = false;
    // Local times such as "2009-3-7 9:9:0". The mail is kept from the first while unread, and then from the second.
    GUtString m_strSentTime;
    GUtString m_strReadTime;
    // The client works this out; it does not travel.
    int32_t m_iDaysLeft = 0;

    int32_t m_iItemTID = 0;
    int32_t m_iItemCount = 0;
    // Game money.
    int32_t m_iMoney = 0;

    // The servers give these their meaning; the client only carries them.
    int32_t m_iReservedID = 0;
    bool m_bReservedFlag = false;
};

}  // namespace X7::mail
