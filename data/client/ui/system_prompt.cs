//X7A

// The list of stored system prompts. ai/room.es loads it.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Window = "SystemPrompt Window" {
            Title = "System prompts"
            Anchor = "Center"
            Size = 440 320
            Alpha = 0
            Button = "Close Button" {
                Style = "Close"
            }
            Frame = "ListFrame" {
                Face = "Well"
                Margins = 16 12 16 36
                Frame = "ListCtrlFrame" {
                    Left = 0
                    Top = 0
                    Right = 1 -16
                    Bottom = 1 0
                    Button = "ModelItem" {
                        Style = "Row"
                        Bottom = 0.125 0
                        Alpha = 0
                        Label = "Label0" {
                            Margins = 10 0 140 0
                            Clip = true
                        }
                        Label = "Label1" {
                            Style = "Note"
                            Align = "Right"
                            Left = 1 -136
                            Right = 1 -8
                        }
                    }
                    SubPicture = "Button Select" {
                        Alpha = 0
                    }
                }
                Slider = "Scroll" {
                    Style = "Scroll"
                    Top = 4
                    Bottom = 1 -4
                }
            }
            Label {
                Style = "Note"
                Anchor = "Bottom Left"
                Rect = 16 -6 400 24
                Text = "Click a prompt to delete it."
            }
        }
    }
}
