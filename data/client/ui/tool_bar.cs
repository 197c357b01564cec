//X7A

// The buttons that open a room's dialogs. ai/room.es loads and wires them.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Frame = "Tool Frame" {
            Face = "Glass"
            Anchor = "Bottom Right"
            Rect = -8 -8 218 44
            Button = "Room Bag Button" {
                Style = "Tool"
                Rect = 4 4 42 36
                Icon = "Bag"
                Tooltip = "Bag"
            }
            Button = "Room Market Button" {
                Style = "Tool"
                Rect = 46 4 42 36
                Icon = "Market"
                Tooltip = "Market"
            }
            Button = "Room Bank Button" {
                Style = "Tool"
                Rect = 88 4 42 36
                Icon = "Bank"
                Tooltip = "Bank"
            }
            Button = "Room Mail Button" {
                Style = "Tool"
                Rect = 130 4 42 36
                Icon = "Mail"
                Tooltip = "Mail"
            }
            Button = "Room Friends Button" {
                Style = "Tool"
                Rect = 172 4 42 36
                Icon = "Friends"
                Tooltip = "Friends"
            }
        }
    }
}
