//X7A

// The waiting window, over a dimmed screen.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Frame = "progress" {
            Face = "Shade"
            Alpha = 0
            SubPicture = "Card" {
                Face = "Popup"
                Anchor = "Center"
                Size = 340 116
                Movie Clip = "progress_mc" {
                    Anchor = "Top"
                    Rect = 0 22 32 32
                }
                Label = "progress_lb" {
                    Margins = 12 66 12 22
                    Align = "Center"
                }
            }
        }
    }
}
