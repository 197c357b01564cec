//X7A

// The chat window of a region. ai/room.es loads it.
UI {
    LoadSkin = "ui/skin"
    Style = "Chat Messages" {
        Margins = 8 28 24 42
        Font = "Global 14"
        Alpha = 0
    }
    Style = "Chat Fold" {
        Face = "Flat"
        Anchor = "Top Right"
        Rect = -2 0 28 24
    }
    Layout {
        Frame = "Chat Frame" {
            Face = "Glass"
            Anchor = "Bottom Left"
            Rect = 8 0 412 220
            Label {
                Style = "Note"
                Rect = 10 0 200 24
                Text = "Chat"
            }
            Button = "Open Button" {
                Style = "Chat Fold"
                Icon = "Arrow Up"
                Tooltip = "Show the chat"
                Alpha = 0
            }
            Button = "Close Button" {
                Style = "Chat Fold"
                Icon = "Arrow Down"
                Tooltip = "Hide the chat"
            }
            Area = "Message Well" {
                Face = "Well"
                Margins = 4 24 4 38
                Button = "SCrollUp Button" {
                    Style = "Scroll Up"
                }
                Button = "SCrollDown Button" {
                    Style = "Scroll Down"
                }
                Slider = "Message Slider" {
                    Style = "Scroll"
                }
            }
            Text Area = "Message General" {
                Style = "Chat Messages"
                Alpha = 1
            }
            Text Area = "Message Region" {
                Style = "Chat Messages"
            }
            Text Area = "Message Desk" {
                Style = "Chat Messages"
            }
            Text Area = "Message Private" {
                Style = "Chat Messages"
            }
            List = "Channel List" {
                Anchor = "Bottom Left"
                Rect = 4 -5 92 28
                Text = 2010
                Entries {
                    Entry = 2010
                    Entry = 2011
                    Entry = 2012
                    Entry = 2013
                }
            }
            Input = "Message Input" {
                Anchor = "Bottom Left"
                Rect = 100 -5 308 28
                Max Length = 100
            }
        }
    }
}
