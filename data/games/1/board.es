-- The board and its pieces. A click picks a piece up, and a click on a free square sends it there.

local SQUARES = 6
local SQUARE_SIZE = 2
local LIFT = 0.5
local HOP_HEIGHT = 1.4
local HOP_SECONDS = 0.4
local HOP_STEPS = 8
local POSITION_TRACK = 0

-- By piece number. Columns count from the left and rows from the near edge.
local START = {
    {colour = "red", column = 1, row = 1},
    {colour = "red", column = 3, row = 1},
    {colour = "red", column = 5, row = 1},
    {colour = "blue", column = 2, row = 6},
    {colour = "blue", column = 4, row = 6},
    {colour = "blue", column = 6, row = 6},
}

local tableScene
local held

board = {pieces = {}}
scene = {}

local function CentreOf(line)
    return (line - (SQUARES + 1) / 2) * SQUARE_SIZE
end

local function LineAt(coordinate)
    return math.floor(coordinate / SQUARE_SIZE + SQUARES / 2) + 1
end

local function IsFree(column, row)
    for _, piece in ipairs(board.pieces) do
        if piece.column == column and piece.row == row then return false end
    end
    return column >= 1 and column <= SQUARES and row >= 1 and row <= SQUARES
end

local function Rest(piece, height)
    piece.object:Stop()
    piece.object:SetPosition(CentreOf(piece.column), CentreOf(piece.row), height)
end

local function Hold(piece)
    if held then
        Rest(held, 0)
        held.object:SetColor(1, 1, 1, 1)
    end
    held = piece
    if held then
        Rest(held, LIFT)
        held.object:SetColor(1.5, 1.5, 1.3, 1)
    end
end

function board.Open()
    tableScene = gClient:LoadScene(GAME_DIR .. "table")
    if not tableScene then return end
    gClient:GetSfxSystem():LoadBank(GAME_DIR .. "effects", true)
    for number, start in ipairs(START) do
        local object = tableScene:AddObject(number, OBJECT_GAME)
        object:SetRes(GAME_DIR .. "model/piece")
        object:SetTexture(GAME_DIR .. "model/" .. start.colour)
        tableScene:ActionListener(object)
        board.pieces[number] = {object = object, column = start.column, row = start.row}
        Rest(board.pieces[number], 0)
    end
end

-- Sends a piece to a square whatever stands there, as the server's word holds.
function board.Place(number, column, row)
    local piece = board.pieces[number]
    if not piece or (piece.column == column and piece.row == row) then return end
    if piece == held then Hold(nil) end

    local x, y = CentreOf(piece.column), CentreOf(piece.row)
    local dx, dy = CentreOf(column) - x, CentreOf(row) - y
    piece.object:Stop()
    for step = 0, HOP_STEPS do
        local t = step / HOP_STEPS
        piece.object:MoveTo(x + dx * t, y + dy * t, 4 * HOP_HEIGHT * t * (1 - t), HOP_SECONDS * t)
    end
    piece.column, piece.row = column, row
end

-- False when there is no such piece or the square is not free.
function board.Move(number, column, row)
    if not board.pieces[number] or not IsFree(column, row) then return false end
    board.Place(number, column, row)
    return true
end

-- Returns the piece's number, its column and its row when the click has moved one.
function board.Click(x, y)
    if not tableScene then return end
    local picked = tableScene:PickObject(x, y)
    if picked then
        local piece = board.pieces[picked:GetID()]
        Hold(piece ~= held and piece or nil)
    elseif held then
        local point = tableScene:ConvertTo3D(Vector2i(x, y), 0)
        local number, column, row = held.object:GetID(), LineAt(point.x), LineAt(point.y)
        Hold(nil)
        if board.Move(number, column, row) then return number, column, row end
    end
end

function board.Zoom(steps)
    local camera = tableScene and tableScene:GetCamera()
    if not camera then return end
    local dolly = camera:GetDolly()
    dolly.y = math.max(dolly.x, math.min(dolly.z, dolly.y - steps))
    camera:SetDolly(dolly)
end

function scene.ObjectListener(object, track)
    if track ~= POSITION_TRACK then return end
    gClient:GetSfxSystem():PlaySfx("landing", tolua.cast(object, "GameObject"))
    local knock = gClient:GetAudio():GetSound(GAME_DIR .. "sound/knock.ogg")
    if knock then knock:Play(LAYER_DUBBING) end
end
