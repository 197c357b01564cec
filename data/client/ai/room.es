-- What every game has around its table: the chat, the notices and the tool bar.

local widgets = require "ai/widgets"

local system = gClient:GetUISystem()
local room = {}

local TOOLS = {
    Bag = function(dialogs) dialogs:GetItemBag():SwapBagShow() end,
    Market = function(dialogs) dialogs:GetMarket():ShowWindow(true) end,
    Bank = function(dialogs) dialogs:GetBank():SwapBankShow() end,
    Mail = function(dialogs) dialogs:GetMail():SwapMailShow() end,
    Friends = function(dialogs) dialogs:GetUIFriend():OnFriendButton() end,
}

-- Call it from Initialize: the client makes the room's dialogs right afterwards, and they need these widgets.
function room.Open()
    for _, layout in ipairs {"chat", "tool_bar", "system_prompt", "lobby_common_widgets"} do
        system:LoadLayout("ui/" .. layout)
    end
    for name, open in pairs(TOOLS) do
        widgets.OnClick(widgets.Find("Button", "Room " .. name .. " Button"), function() open(system:GetUIRoom()) end)
    end
end

return room
