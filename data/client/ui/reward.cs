//X7A

// What a region shows when it rewards the player.
UI {
    LoadSkin = "ui/skin"
    Style = "Reward Slot" {
        Face = "Slot"
        Size = 64 64
        Picture = "Item_Image" {
            Margins = 9 6 9 12
        }
        Label = "Item_Num" {
            Anchor = "Bottom Right"
            Rect = -5 -2 54 18
            Align = "Right"
        }
        // The tooltip reads it.
        Label = "Item_ID" {
            Alpha = 0
        }
    }
    Layout {
        Window = "RewardMsg_Window" {
            Title = "Reward"
            Anchor = "Center"
            Rect = 0 -60 400 264
            Alpha = 0
            Text Area = "Scene_Hints" {
                Style = "Heading"
                Rect = 16 16 368 44
                Align = "Center"
                Scroll = 1
            }
            Button = "Slot_1" {
                Style = "Reward Slot"
                Position = 24 62
            }
            Button = "Slot_2" {
                Style = "Reward Slot"
                Position = 96 62
            }
            Button = "Slot_3" {
                Style = "Reward Slot"
                Position = 168 62
            }
            Button = "Slot_4" {
                Style = "Reward Slot"
                Position = 240 62
            }
            Button = "Slot_5" {
                Style = "Reward Slot"
                Position = 312 62
            }
            Text Area = "Presented_Hints" {
                Rect = 16 138 368 44
                Align = "Center"
                Scroll = 1
            }
            Button = "Ok_Button" {
                Face = "Primary"
                Anchor = "Bottom"
                Rect = 0 -16 104 30
                Text = 10601
            }
        }
    }
}
