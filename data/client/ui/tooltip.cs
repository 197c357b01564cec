//X7A

// The notification bar of a region: unread mails, system prompts and waiting private messages.
UI {
    LoadSkin = "ui/skin"
    Style = "Notification" {
        Face = "Flat"
        Movie Clip = "animation" {
            Face = "Pulse"
            Loop = false
        }
        Frame = "Num" {
            Receives Events = false
            Anchor = "Top Right"
            Rect = -1 1 21 14
            SubPicture = "Hundreds" {
                Rect = 0 0 7 14
            }
            SubPicture = "Tens" {
                Rect = 7 0 7 14
            }
            SubPicture = "Units" {
                Rect = 14 0 7 14
            }
        }
    }
    Layout {
        Window = "ToolTip_Window" {
            Face = "Glass"
            Titlebar Height = 0
            Movable = false
            Anchor = "Bottom Left"
            Rect = 428 -8 200 44
            Button = "mail_bt" {
                Style = "Notification"
                Rect = 4 4 64 36
                Icon = "Mail"
                Tooltip = "Mail"
            }
            Button = "hint_bt" {
                Style = "Notification"
                Rect = 68 4 64 36
                Icon = "Bell"
                Tooltip = "System prompts"
            }
            Button = "message_bt" {
                Style = "Notification"
                Rect = 132 4 64 36
                Icon = "Chat"
                Tooltip = "Private messages and friends"
            }
        }
    }
}
