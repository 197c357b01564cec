-- The score list at the right edge, best first, and the button that registers for a match that asks for it.

local widgets = require "ai/widgets"

local SHOWN = 6
local OWN_COLOUR = "[E8BC5E]"

local system = gClient:GetUISystem()
local match
local changed = true

scores = {}

-- Those of the players who are here. The server erases the others' a moment later, and no hook tells of that.
local function Collect()
    local rows = {}
    local item, cursor = match:GetFirstScore(0)
    while item do
        local player = gClient:GetPlayer(item:GetPlayerID())
        if player then rows[#rows + 1] = {id = item:GetPlayerID(), name = player:GetPlayerName(""), points = item:GetScore()} end
        item = match:GetNextScore(cursor)
    end
    match:CloseGetScore(cursor)
    table.sort(rows, function(a, b) return a.points > b.points or (a.points == b.points and a.id < b.id) end)
    return rows
end

local function Show()
    local names, points = system:FindTextArea(nil, "Score Names"), system:FindTextArea(nil, "Score Points")
    local me = gClient:GetMainPlayer()
    if not names or not points then return end
    names:Clear()
    points:Clear()
    local rows = Collect()
    for place = 1, math.min(#rows, SHOWN) do
        local colour = me and rows[place].id == me:GetPlayerID() and OWN_COLOUR or ""
        names:AddParagraph(colour .. rows[place].name)
        points:AddParagraph(colour .. rows[place].points)
    end
    widgets.SetShown(widgets.Find("Button", "Score Register Button"), me and match:MustRegister())
end

function scores.Open(mainMatch)
    match = mainMatch
    local app = match and match:GetAppEntry()
    if app then widgets.Find("Label", "Score Title"):SetText(app:ScoreName()) end
    widgets.OnClick(widgets.Find("Button", "Score Register Button"), function() match:RequestRegister(0) end)
end

-- The list is rebuilt once in a frame, however many scores have changed.
function scores.Invalidate()
    changed = true
end

function scores.Update()
    if changed and match then Show() end
    changed = false
end
