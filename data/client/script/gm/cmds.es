-- The commands that the chat input accepts after a "#", and the game-master right that each needs. The server knows a
-- command by its position, so add new ones at the end; there is room for 35.
CmdsParsedByClient = {
    {Name = "sy", Lv = 1},   -- #sy TEXT: announces the text to everyone
    {Name = "lie", Lv = 1},  -- #lie ROBOT TEXT: makes a robot say the text
    {Name = "kick", Lv = 1}, -- #kick PLAYER: puts the player out of the room
}
