//X7A

// The mail list, and the windows for reading and writing; see CtUIMail.
UI {
    LoadSkin = "ui/skin"
    Style = "Mail Column" {
        Style = "Note"
        Top = 8
        Bottom = 30
    }
    Style = "Mail Cell" {
        Clip = true
        Padding = 0
    }
    // A label that only holds a value for the dialog.
    Style = "Mail Value" {
        Rect = 0 0 0 0
        Clip = true
        Alpha = 0
    }
    Style = "Mail Line" {
        Face = ""
        Size = 388 24
        Padding = 0
        Max Length = 280
        SubPicture = "Rule" {
            Face = "Line"
            Top = 1 -1
        }
    }
    Style = "Mail Item" {
        Face = "Slot"
        Size = 52 52
        Picture = "Item_Image" {
            Margins = 3 3 5 5
        }
        Label = "Item_Num" {
            Face = "Well"
            Anchor = "Bottom Right"
            Rect = -1 -1 22 16
            Font = "Global 13"
            Align = "Center"
            Alpha = 0
        }
        Label = "Lab_ItemID" {
            Style = "Mail Value"
        }
    }

    Layout {
        // All three windows end left of x = 700, where the bag opens for a new mail.
        Window = "Mail_List_Window" {
            Title = "Mail"
            Anchor = "Center"
            Rect = -140 -20 640 424
            Alpha = 0
            Button = "close_bt" {
                Style = "Close"
            }
            Label = "Sender Column" {
                Style = "Mail Column"
                Left = 80
                Text = "From"
            }
            Label = "Title Column" {
                Style = "Mail Column"
                Left = 200
                Text = "Subject"
            }
            Label = "Time Column" {
                Style = "Mail Column"
                Left = 448
                Text = "Sent"
            }
            Label = "Days Column" {
                Style = "Mail Column"
                Left = 566
                Text = "Kept"
            }
            Frame = "Receive Frame" {
                Face = "Well"
                Rect = 16 32 608 300
                Frame = "MailTemplate Frame" {
                    Rect = 0 0 590 30
                    SubPicture = "background" {
                        Margins = 1
                    }
                    Checkbox = "Recv_Checkbox" {
                        Rect = 8 5 20 20
                    }
                    SubPicture = "read" {
                        Rect = 36 5 20 20
                    }
                    Label = "RecvMailID_Label" {
                        Style = "Mail Value"
                    }
                    Label = "RecvSender_Label" {
                        Style = "Mail Cell"
                        Rect = 64 0 114 30
                    }
                    Label = "RecvTheme_Label" {
                        Style = "Mail Cell"
                        Rect = 184 0 218 30
                    }
                    SubPicture = "attach" {
                        Rect = 406 5 20 20
                    }
                    Label = "RecvTime_Label" {
                        Style = "Note"
                        Rect = 432 0 112 30
                    }
                    Label = "RecvInTime_Label" {
                        Style = "Note"
                        Rect = 550 0 40 30
                    }
                }
                Slider = "list_slider" {
                    Style = "Scroll"
                    Top = 4
                    Bottom = 1 -4
                    Value = 1
                }
            }
            Frame = "OperatemailBt Frame" {
                Anchor = "Bottom Left"
                Rect = 16 -16 608 30
                Button = "allselected_bt" {
                    Rect = 0 0 96 30
                    Text = "Select all"
                }
                Button = "deletemail_bt" {
                    Rect = 104 0 88 30
                    Text = "Delete"
                    Tooltip = "Deletes the ticked mails. Collect their attachments first."
                }
                Button = "invert_bt" {
                    Rect = 200 0 104 30
                    Text = "Collect all"
                    Tooltip = "Collects the attachments of the mails in view."
                }
                Button = "writemail_bt" {
                    Face = "Primary"
                    Anchor = "Top Right"
                    Rect = 0 0 104 30
                    Text = "New mail"
                }
            }
        }

        Window = "Read_Mail_Window" {
            Title = "Read mail"
            Anchor = "Center"
            Rect = -60 0 440 432
            Alpha = 0
            Button = "close_bt" {
                Style = "Close"
            }
            Label = "MailID_Label" {
                Style = "Mail Value"
            }
            Label = "Real_Sender Label" {
                Style = "Mail Value"
            }
            Label = "Sender Caption" {
                Style = "Field"
                Rect = 16 10 56 28
                Text = "From"
            }
            Label = "Sender Label" {
                Style = "Mail Cell"
                Rect = 84 10 340 28
            }
            Label = "Title Caption" {
                Style = "Field"
                Rect = 16 38 56 28
                Text = "Subject"
            }
            Label = "Title Label" {
                Style = "Mail Cell"
                Rect = 84 38 340 28
            }
            Frame = "Message Frame" {
                Face = "Well"
                Rect = 16 74 408 184
                Text Area = "Message Region" {
                    Margins = 10 8 22 8
                    Padding = 0
                    Scroll = 1
                }
                Slider = "list_slider" {
                    Style = "Scroll"
                    Top = 4
                    Bottom = 1 -4
                    Value = 1
                }
            }
            Button = "scene_bt1" {
                Style = "Mail Item"
                Position = 16 270
            }
            Label = "Money Caption" {
                Style = "Muted"
                Rect = 80 270 96 52
                Text = "Game money"
            }
            Label = "Money Label" {
                Style = "Money"
                Rect = 180 270 120 52
            }
            Button = "receiveattach_bt" {
                Face = "Primary"
                Rect = 312 281 112 30
                Text = 20037
                Enabled = false
            }
            Text Area = "Txt_ExpressExpiredNotify" {
                Rect = 16 327 408 22
                Padding = 0
                Scroll = 1
                Receives Events = false
            }
            Button = "answer_bt" {
                Anchor = "Bottom Right"
                Rect = -112 -16 88 30
                Text = "Answer"
            }
            Button = "cancel_bt" {
                Anchor = "Bottom Right"
                Rect = -16 -16 88 30
                Text = "Close"
            }
        }

        Window = "Write_Mail_Window" {
            Title = "New mail"
            Anchor = "Center"
            Rect = -40 0 440 470
            Alpha = 0
            Button = "close_bt" {
                Style = "Close"
            }
            Label = "Receiver Caption" {
                Style = "Field"
                Rect = 16 14 56 28
                Text = "To"
            }
            Input = "Receiver Input" {
                Rect = 84 14 340 28
                Max Length = 32
            }
            Label = "Title Caption" {
                Style = "Field"
                Rect = 16 50 56 28
                Text = "Subject"
            }
            Input = "Title Input" {
                Rect = 84 50 340 28
            }
            Frame = "Message Frame" {
                Face = "Well"
                Rect = 16 88 408 184
                Input = "Content Input1" {
                    Style = "Mail Line"
                    Position = 10 6
                }
                Input = "Content Input2" {
                    Style = "Mail Line"
                    Position = 10 30
                }
                Input = "Content Input3" {
                    Style = "Mail Line"
                    Position = 10 54
                }
                Input = "Content Input4" {
                    Style = "Mail Line"
                    Position = 10 78
                }
                Input = "Content Input5" {
                    Style = "Mail Line"
                    Position = 10 102
                }
                Input = "Content Input6" {
                    Style = "Mail Line"
                    Position = 10 126
                }
                Input = "Content Input7" {
                    Style = "Mail Line"
                    Position = 10 150
                }
            }
            Label = "Lab_Notify_Content_Input" {
                Style = "Note"
                Rect = 16 274 408 22
                Align = "Right"
            }
            Button = "scene_bt1" {
                Style = "Mail Item"
                Position = 16 304
                Picture = "Item_Image" {
                    Tooltip = "Click to open the bag."
                }
                Label = "Lab_SlotIndex" {
                    Style = "Mail Value"
                }
                Button = "close_bt" {
                    Icon = "Cross"
                    Anchor = "Top Right"
                    Rect = 6 -6 20 20
                    Alpha = 0
                }
            }
            Label = "Item Hint" {
                Style = "Note"
                Rect = 80 304 120 52
                Text = "Drag an item here"
            }
            Label = "Money Caption" {
                Style = "Field"
                Rect = 204 316 100 28
                Text = "Game money"
            }
            Input = "Money Input" {
                Rect = 314 316 110 28
                Max Length = 10
            }
            Label = "Lab_Notify" {
                Style = "Note"
                Rect = 16 362 408 22
            }
            Button = "send_bt" {
                Anchor = "Bottom Right"
                Face = "Primary"
                Rect = -112 -16 104 30
                Text = 20034
            }
            Button = "cancel_bt" {
                Anchor = "Bottom Right"
                Rect = -16 -16 88 30
                Text = "Cancel"
            }
            Frame = "Write_Mail_Set_Item_Num_Frame" {
                Face = "Shade"
                Alpha = 0
                Window = "Write_Mail_Set_Item_Num_Window" {
                    Title = "How many?"
                    Anchor = "Center"
                    Size = 220 136
                    Movable = false
                    Button = "set_item_close_bt" {
                        Style = "Close"
                    }
                    Button = "set_item_left_bt" {
                        Icon = "Minus"
                        Rect = 16 16 30 28
                    }
                    Input = "Set_Item_Num" {
                        Rect = 54 16 112 28
                        Align = "Center"
                        Max Length = 9
                    }
                    Button = "set_item_right_bt" {
                        Icon = "Plus"
                        Rect = 174 16 30 28
                    }
                    Button = "set_item_ok_bt" {
                        Face = "Primary"
                        Anchor = "Bottom"
                        Rect = 0 -16 88 30
                        Text = 10601
                    }
                }
            }
        }
    }
}
