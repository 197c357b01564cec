//X7A

// The templates of the message boxes, and the two notices of a room.
UI {
    LoadSkin = "ui/skin"

    Style = "Box Button" {
        Rect = 0 0 92 30
    }
    Style = "Notice Row" {
        Face = "Glass"
        Alpha = 0
        Receives Events = false
        Label = "LabContent" {
            Align = "Center"
            Color = 0xE8BC5E
        }
    }

    Layout {
        Frame = "Common_Widget_MsgBox_Frame" {
            Face = "Shade"
            Alpha = 0
        }
        // The client centres the window and lines the buttons up, each at the size of Ok. Keep both sizes in pixels.
        Window = "Common_Widget_MsgBox_Window" {
            Face = "Paper Window"
            Rect = 0 0 420 196
            Padding = 0
            Alpha = 0
            SubPicture = "Icon" {
                Rect = 24 20 40 40
            }
            Text Area = "Content" {
                Margins = 80 28 24 56
                Scroll = 1
            }
            Button = "Button_Ok" {
                Style = "Box Button"
                Face = "Primary"
            }
            Button = "Button_Cancel" {
                Style = "Box Button"
            }
            Button = "Button_Yes" {
                Style = "Box Button"
                Face = "Primary"
            }
            Button = "Button_No" {
                Style = "Box Button"
            }
            Button = "Button_Abort" {
                Style = "Box Button"
            }
            Button = "Button_Giveup" {
                Style = "Box Button"
            }
            Button = "Button_Retry" {
                Style = "Box Button"
            }
            Button = "Button_Ignore" {
                Style = "Box Button"
            }
        }

        Frame = "Common_Widget_Hor_ScrollMsg_Frame" {
            Face = "Glass"
            Anchor = "Top"
            Rect = 0 64 520 30
            Alpha = 0
            Clip = true
            Receives Events = false
            Frame = "FrmScrollShell_Temp" {
                Alpha = 0
                Receives Events = false
                Label = "LabContent" {
                }
            }
        }

        Frame = "Common_Widget_Uppder_Fade_Msg_Frame" {
            Anchor = "Top"
            Rect = 0 102 520 98
            Receives Events = false
            Frame = "Frm_Content1" {
                Style = "Notice Row"
                Rect = 0 0 520 30
            }
            Frame = "Frm_Content2" {
                Style = "Notice Row"
                Rect = 0 34 520 30
            }
            Frame = "Frm_Content3" {
                Style = "Notice Row"
                Rect = 0 68 520 30
            }
        }
    }
}
