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

            Label = "Table Hint" {
                Style = "Muted"
                Anchor = "Top"
                Align = "Center"
                Rect = -16 40 480 24
                Text = "Click a piece, then a free square. The wheel zooms."
            }
        }
    }
}
