// The friend window: a sortable list with the online friends on top, and a menu of what to do with one of them. The
// records are the friend system's.
#pragma once

#include <array>
#include <memory>
#include <span>
#include <unordered_map>

#include "client/ui/CtUIDialog.h"

namespace X7 {

struct CtFriend;
class CtUIContextMenu;
class CtUIListEx;

class CtUIFriend : public CtUIDialog {
public:
    explicit CtUIFriend(CtUISystem& ui);
    ~CtUIFriend() override;

    // The lobby's in the lobby, and the room's elsewhere; or null.
    static CtUIFriend* GetCurrent();

    bool Initialize() override;
    // In the lobby, a window that was hidden starts empty and asks for the list.
    void Show();
    void Hide();
    void OnFriendButton();
    void ShowMenu(int32_t playerID, Vector2i position);
    void HideMenu();

    // A player who has a row keeps it, and it follows the new record from the next refresh on.
    bool AddFriend(const CtFriend* record);
    // The same for many, with one sorting.
    void AddFriends(std::span<const GUtWeak<const CtFriend>> records);
    bool RemoveFriend(int32_t playerID);
    void RefreshFriendList();

private:
    // In the order of the title buttons.
    enum SortColumn { kByName, kByLevel, kByOnline, kByValue, kColumnCount };
    enum MenuEntry { kChat, kDelete, kMail, kCopyName };

    void CreateList(UIArea* window);
    void CreateMenu(UIArea* frame);

    const CtFriend* FindFriend(int32_t playerID) const;
    // The same, but null for the player himself and while there is no player.
    const CtFriend* FindOtherPlayer(int32_t playerID) const;
    void FillFriendRow(const CtFriend& record);
    bool GoesBefore(const CtFriend* a, const CtFriend* b) const;
    void SortFriendList();

    void OnSortColumn(int column);
    void OnListRightClick(int32_t playerID, bool pressed);
    void OnMenuItem(int entry, int32_t playerID);
    void ChatWithFriend(int32_t playerID);
    void DeleteFriend(int32_t playerID);
    void MailToFriend(int32_t playerID);
    void CopyFriendName(int32_t playerID);

    std::unique_ptr<CtUIListEx> m_pList;
    std::unique_ptr<CtUIContextMenu> m_pMenu;
    // By player ID, which is the ID of the list's item too.
    std::unordered_map<int32_t, GUtWeak<const CtFriend>> m_friends;
    SortColumn m_eSortColumn = kByName;
    std::array<bool, kColumnCount> m_aAscending = {true, true, true, true};
};

}  // namespace X7
