-- The sample game: a table at which everyone in the region may move the pieces.

GAME_DIR = "../games/1/"

dofile(GAME_DIR .. "board.es")
dofile(GAME_DIR .. "effects.es")
dofile(GAME_DIR .. "scores.es")

local room = require "ai/room"
local widgets = require "ai/widgets"

local MOUSE_LEFT = 240

-- The game messages. A move is "piece column row", and the server answers everyone with the whole board.
local MSG_MOVE = 1001
local MSG_BOARD = 1002

local system = gClient:GetUISystem()
local match

-- The players' names by their IDs. The list is rebuilt once in a frame, however many have come or gone.
local names = {}
local namesChanged = true

local function ShowPlayers()
    local list = system:FindTextArea(nil, "Table Player Names")
    if not list then return end
    local ids = {}
    for id in pairs(names) do ids[#ids + 1] = id end
    table.sort(ids)

    local me = gClient:GetMainPlayer()
    list:Clear()
    for _, id in ipairs(ids) do
        list:AddParagraph((me and id == me:GetPlayerID() and "[E8BC5E]" or "") .. names[id])
    end
    widgets.Find("Label", "Table Player Count"):SetText("At the table: " .. #ids)
end

local function GoToLobby()
    gClient:SetNextStage(STAGE_LOBBY)
end

function Initialize()
    board.Open()
    system:LoadLayout(GAME_DIR .. "layout")
    room.Open()
    match = _MainMatch and tolua.cast(_MainMatch, "CtMatchInstance")
    scores.Open(match)
    widgets.OnClick(widgets.Find("Button", "Table Leave Button"), GoToLobby)
end

-- Leaving releases the scene, and the widgets with it. They stay only when the scene could not be loaded.
function Finalize()
    local frame = system:FindFrame(nil, "Table Frame")
    if frame then frame:Hide() end
end

function Update()
    if namesChanged then ShowPlayers() end
    namesChanged = false
    scores.Update()
end

function OnMessage(id, text)
end

function OnMatchMessage(matchID, subID, id, text)
    if id ~= MSG_BOARD then return end
    local number = 0
    for column, row in text:gmatch("(%d+) (%d+)") do
        number = number + 1
        board.Place(number, tonumber(column), tonumber(row))
    end
end

function OnPlayerScoreChanged()
    scores.Invalidate()
end

function OnPlayerEnter(player)
    player = tolua.cast(player, "CtPlayer")
    names[player:GetPlayerID()] = player:GetPlayerName("")
    namesChanged = true
    scores.Invalidate()
end

function OnPlayerLeave(playerID)
    names[playerID] = nil
    namesChanged = true
    scores.Invalidate()
end

function OnLeaveAnswered(box, button)
    if button == btStyle_Yes then GoToLobby() end
end

function OnExit()
    X7_MsgBox("Go back to the lobby?", "Leave the table", true, -1, {btStyle_Yes, btStyle_No}, "OnLeaveAnswered", iconStyle_Question)
end

control = {}

function control.KeyListener(x, y, key, down)
    if key ~= MOUSE_LEFT or not down then return false end
    local number, column, row = board.Click(x, y)
    if number and match then match:SendGameMessage(0, MSG_MOVE, table.concat({number, column, row}, " "), 0) end
    return true
end

function control.ScrollListener(x, y, steps)
    board.Zoom(steps)
    return true
end
