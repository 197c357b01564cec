-- The lobby: the player's card, the games with their rooms, and the bar that opens the other windows.

local catalog = require "ai/catalog"
local widgets = require "ai/widgets"
local Find = widgets.Find

local system = gClient:GetUISystem()

-- The layout has this many of each.
local GAME_ROWS, ROOM_CARDS = 6, 4

local TOOLS = {
    ["Lobby Bank Button"] = function() system:GetUIBank():SwapBankShow() end,
    ["Lobby Bag Button"] = function() system:GetUIItemBag():SwapBagShow() end,
    ["Lobby Market Button"] = function() system:GetUIMarket():ShowWindow(true) end,
    ["Lobby Mail Button"] = function() system:GetUIMail():SwapMailShow() end,
    ["Lobby Friends Button"] = function() system:GetUIFriend():OnFriendButton() end,
    ["Logout Button"] = function() gClient:SetNextStage(STAGE_LOGIN) end,
}

local lobby
local games, rooms = {}, {}
local shownMoney, shownGameMoney
local showsDownload = false
local askingToQuit = false

local function Clamp(number, low, high)
    return math.max(low, math.min(number, high))
end

local function GroupDigits(number)
    local text, replaced = tostring(number), 1
    while replaced > 0 do text, replaced = text:gsub("^(-?%d+)(%d%d%d)", "%1,%2") end
    return text
end

local function SetLabel(name, text, parent)
    Find("Label", name, parent or lobby):SetText(text)
end

local function SetPicture(name, file, parent)
    Find("Picture", name, parent):SetTexture(gClient:GetGraphics():GetTexture(file))
end

-- The player

local function ShowMoney(player)
    shownMoney, shownGameMoney = player:GetMoney(), player:GetGameMoney()
    SetLabel("Player Money", GroupDigits(shownMoney))
    SetLabel("Player Game Money", GroupDigits(shownGameMoney))
end

local function ShowPlayer()
    local player = gClient:GetMainPlayer()
    SetLabel("Player Name", player:GetPlayerName(""))
    SetLabel("Player Level", "Level " .. player:GetLevel() .. (player:IsVIP() and "  [E8BC5E]VIP" or ""))
    ShowMoney(player)
end

-- The games and their rooms

-- Returns the first row that a list of `count` can start at, as near to `first` as may be, and sets its arrows.
local function ScrollList(name, first, count, shown)
    local last = math.max(count - shown + 1, 1)
    first = Clamp(first, 1, last)
    widgets.SetShown(Find("Area", name .. " Arrows", lobby), last > 1)
    Find("Button", name .. " Up", lobby):SetEnabled(first > 1)
    Find("Button", name .. " Down", lobby):SetEnabled(first < last)
    return first
end

local function DescribeState(room)
    local progress = gClient:GetDownLoadProcess(gClient:GetGameID(room))
    if progress >= 0 then return "[E8BC5E]Updating " .. progress .. "%" end
    local players = gClient:FindRegionState(room:GetRegionID())
    if players < 0 then return "Closed" end
    return players == 0 and "[4DB380]Open" or "[4DB380]" .. players .. " playing"
end

local function ShowRooms(step)
    local first = ScrollList("Rooms", gClient:GetRegionStartRenderIndex() + (step or 0), #rooms, ROOM_CARDS)
    gClient:SetRegionStartRenderIndex(first)
    for slot = 1, ROOM_CARDS do
        local card, room = Find("Frame", "Room " .. slot, lobby), rooms[first + slot - 1]
        widgets.SetShown(card, room ~= nil)
        if room then
            SetPicture("Room Logo", room:GetLogoName(), card)
            SetLabel("Room Name", room:GetName(), card)
            SetLabel("Room Text", room:GetText(), card)
            SetLabel("Room State", DescribeState(room), card)
        end
    end
end

local function ShowGames(step)
    local first = ScrollList("Games", gClient:GetGameStartRenderIndex() + (step or 0), #games, GAME_ROWS)
    gClient:SetGameStartRenderIndex(first)
    for slot = 1, GAME_ROWS do
        local index = first + slot - 1
        local row, game = Find("Button", "Game " .. slot, lobby), games[index]
        widgets.SetShown(row, game ~= nil)
        if game then
            row:SetText(game:Name())
            SetPicture("Game Icon", game:Icon(), row)
            widgets.SetShown(Find("SubPicture", "Game Selection", row), index == gClient:GetGameSelectIndex())
        end
    end
end

local function SelectGame(index)
    index = Clamp(index, 1, #games)
    gClient:SetGameSelectIndex(index)
    local game = games[index]
    rooms = game and catalog.GetRooms(game) or {}
    SetLabel("Game Title", game and game:Name() or "No games")
    SetLabel("Game Summary", #rooms > 0 and "Pick a room and take a seat." or "No room is open at present.")
    ShowGames()
    ShowRooms()
end

local function EnterRoom(index)
    gClient:SetRegionSelectIndex(index)
    gClient:UpdateToNewVersion(rooms[index])
end

local function BindScrolling(name, show)
    widgets.OnClick(Find("Button", name .. " Up", lobby), function() show(-1) end)
    widgets.OnClick(Find("Button", name .. " Down", lobby), function() show(1) end)
    widgets.OnWheel(Find("Frame", name, lobby), show)
end

local function BindWidgets()
    for name, action in pairs(TOOLS) do widgets.OnClick(Find("Button", name, lobby), action) end
    for slot = 1, GAME_ROWS do
        widgets.OnClick(Find("Button", "Game " .. slot, lobby), function()
            gClient:SetRegionStartRenderIndex(1)
            SelectGame(gClient:GetGameStartRenderIndex() + slot - 1)
        end)
    end
    for slot = 1, ROOM_CARDS do
        local enter = Find("Button", "Enter Button", Find("Frame", "Room " .. slot, lobby))
        widgets.OnClick(enter, function() EnterRoom(gClient:GetRegionStartRenderIndex() + slot - 1) end)
    end
    BindScrolling("Games", ShowGames)
    BindScrolling("Rooms", ShowRooms)
end

-- The stage's hooks

function Initialize()
    gClient:LoadScene("scene/lobby")
    system:LoadLayout("ui/lobby")
    lobby = Find("Frame", "Lobby Frame")
    BindWidgets()
    games = catalog.GetGames()
    SelectGame(gClient:GetGameSelectIndex())
    -- After a login the player's data are still on their way.
    if gClient:GetPrevStageType() ~= STAGE_LOGIN then ShowPlayer() end
end

function Update(ticks, elapsed)
    -- No hook tells of an update that has failed or timed out.
    if showsDownload and not gClient:IsBusying() then
        showsDownload = false
        ShowRooms()
    end
    -- Nor of the money that the bank, the bag and the market move.
    if not shownMoney then return end
    local player = gClient:GetMainPlayer()
    if player:GetMoney() ~= shownMoney or player:GetGameMoney() ~= shownGameMoney then ShowMoney(player) end
end

function OnMainPlayerUpdate()
    ShowPlayer()
end

function OnRegionUpdate()
    ShowRooms()
end

function OnDownloadUpdate(gameID, progress)
    showsDownload = true
    ShowRooms()
end

function OnSwapEmailButton(hasUnread)
    widgets.SetShown(Find("SubPicture", "Unread Mail Mark", lobby), hasUnread ~= 0)
end

-- Returning any value would quit at once.
function OnExit()
    if askingToQuit then return end
    askingToQuit = true
    X7_MsgBox("Do you want to quit TezroGame?", "Quit", true, -1, {btStyle_Yes, btStyle_No}, "OnExitAnswer", iconStyle_Question)
end

function OnExitAnswer(box, button)
    askingToQuit = false
    if button == btStyle_Yes then gClient:ExitProcess() end
end

-- A stage's script must have these two.
function Finalize() end
function OnMessage(id, text) end
