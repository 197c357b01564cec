//X7A

// The game's own widgets. The bottom left corner is the chat's, and the right edge the score list's.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Frame = "Table Frame" {
            Receives Events = false

            Frame = "Table Players" {
                Face = "Glass"
                Rect = 12 12 168 232
                Label = "Table Player Count" {
                    Style = "Muted"
                    Rect = 12 6 144 28
                }
                Area {
                    Face = "Line"
                    Rect = 12 38 144 1
                }
                Text Area = "Table Player Names" {
                    Margins = 12 46 12 52
                    Linespacing = 1.4
                    Scroll = 1
                }
                Button = "Table Leave Button" {
                    Icon = "Exit"
                    Anchor = "Bottom"
                    Rect = 0 -12 144 30
                    Text = "Lobby"
                }
            }

            Frame = "Table Scores" {
                Face = "Glass"
                Anchor = "Top Right"
                Rect = -12 12 184 232
                Label = "Score Title" {
                    Style = "Muted"
                    Rect = 12 6 160 28
                    Text = "Scores"
                }
                Area {
                    Face = "Line"
                    Rect = 12 38 160 1
                }
                Text Area = "Score Names" {
                    Margins = 12 46 56 12
                    Linespacing = 1.4
                    Scroll = 1
                }
                Text Area = "Score Points" {
                    Margins = 124 46 12 12
                    Align = "Right"
                    Linespacing = 1.4
                    Scroll = 1
                }
                Button = "Score Register Button" {
                    Face = "Primary"
                    Anchor = "Bottom"
                    Rect = 0 -12 160 30
                    Text = "Register"
                    Alpha = 0
                }
            }

            Label = "Table Hint" {
                Style = "Muted"
                Anchor = "Top"
                Align = "Center"
                Rect = -16 40 480 24
                Text = "Click a piece, then a free square. The far row wins a round."
            }
        }
    }
}
