-- The games and their rooms, as the tables "game_show" and "worldshow" list them for this edition of the platform.

local catalog = {}

-- An edition without rows of its own shows those of the table's first one.
local function ReadRows(source, indexOf)
    local edition = gClient:GetSpnumber()
    if source:GetEntryCount(edition) == 0 then edition = source:GetFirstSpNumber() end

    local rows = {}
    local row, cursor = source:GetFirstEntry(0)
    while row do
        if row:GetSpNumber() == edition then table.insert(rows, row) end
        row = source:GetNextEntry(cursor)
    end
    source:CloseGetEntry(cursor)
    table.sort(rows, function(a, b) return indexOf(a) < indexOf(b) end)
    return rows
end

function catalog.GetGames()
    return ReadRows(gClient:GetTableCenter():GetGameShowTable(), function(game) return game:Index() end)
end

function catalog.GetRooms(game)
    local rooms = {}
    local all = ReadRows(gClient:GetTableCenter():GetWorldShowTable(), function(room) return room:GetIndex() end)
    for _, room in ipairs(all) do
        if room:GetRootID() == game:EntryID() then table.insert(rooms, room) end
    end
    return rooms
end

return catalog
