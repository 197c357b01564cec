//X7A

// The template from which each private conversation's window is copied.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Window = "Private_Chat_Dialog_Window" {
            Anchor = "Center"
            Size = 420 360
            Alpha = 0
            Label = "Title_Label" {
                Rect = 16 -32 360 32
            }
            Button = "window_close_bt" {
                Style = "Close"
            }
            Area = "Chat_paper" {
                Face = "Paper"
                Margins = 16 12 34 98
            }
            Text Area = "Chat_area" {
                Margins = 24 18 40 104
                Font = "Global 14"
            }
            Slider = "list_slider" {
                Left = 1 -28
                Top = 12
                Right = 1 -16
                Bottom = 1 -98
            }
            Input = "Message Input" {
                Anchor = "Bottom Left"
                Rect = 16 -58 388 30
                Max Length = 100
            }
            Button = "close_bt" {
                Anchor = "Bottom Right"
                Rect = -112 -16 88 30
                Text = "Close"
            }
            Button = "send_bt" {
                Face = "Primary"
                Anchor = "Bottom Right"
                Rect = -16 -16 88 30
                Text = "Send"
            }
        }
    }
}
