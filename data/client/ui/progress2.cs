//X7A

// The waiting screen while a game is loaded. It covers everything.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Frame = "progress2" {
            Face = "Backdrop"
            Alpha = 0
            Movie Clip = "progress_mc" {
                Anchor = "Center"
                Rect = 0 -26 32 32
            }
            Label = "progress_lb" {
                Style = "Heading"
                Anchor = "Center"
                Rect = 0 22 600 30
                Align = "Center"
            }
        }
    }
}
