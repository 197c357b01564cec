//X7A

// The look of the client. Every layout begins with LoadSkin = "ui/skin". See docs/ui.md.
UI {
    LoadSkin = "ui/skin_faces"
    Default Skin = "Default"
    Default Font = "Global 15"
    Tooltip Delay = 0.4

    // Labels and text areas
    Style = "Title" {
        Font = "Global 26"
    }
    Style = "Heading" {
        Font = "Global 18"
    }
    Style = "Muted" {
        Color = 0xA3B3C6
    }
    Style = "Note" {
        Font = "Global 13"
        Color = 0x93A4B8
    }
    // What stands to the left of an input.
    Style = "Field" {
        Color = 0xA3B3C6
        Align = "Right"
    }
    Style = "Money" {
        Color = 0xE8BC5E
    }
    Style = "Warning" {
        Color = 0xF08A84
    }
    // For text on paper.
    Style = "Ink" {
        Color = 0x1B2533
    }

    // Buttons
    Style = "Tab" {
        Face = "Tab"
    }
    Style = "Tool" {
        Face = "Flat"
    }
    Style = "Row" {
        Face = "Row"
        Align = "Left"
        Padding = 8 0
    }
    // In the title bar of a window.
    Style = "Close" {
        Face = "Close"
        Icon = "Cross"
        Anchor = "Top Right"
        Rect = -5 -28 24 24
    }

    // A scroll bar along the right edge of its parent: two buttons and a slider.
    Style = "Scroll Up" {
        Face = "Flat"
        Icon = "Arrow Up"
        Anchor = "Top Right"
        Rect = -2 2 16 16
    }
    Style = "Scroll Down" {
        Face = "Flat"
        Icon = "Arrow Down"
        Anchor = "Bottom Right"
        Rect = -2 -2 16 16
    }
    Style = "Scroll" {
        Left = 1 -16
        Top = 20
        Right = 1 -4
        Bottom = 1 -20
    }
}
