//X7A

// The bag, with its award window, the item tooltip and the frame that carries a dragged icon.
UI {
    LoadSkin = "ui/skin"
    Style = "Award Field" {
        Style = "Field"
        Size = 72 28
    }
    Layout {
        // No wider than 324: a new mail moves it to x = 700.
        Window = "Item_Bag_Window" {
            Title = "Bag"
            Anchor = "Right"
            Rect = -12 -16 324 562
            Alpha = 0
            Button = "Close_Button" {
                Style = "Close"
            }
            // The model of the 8 by 8 slots, and the place of the first.
            Button = "Slot" {
                Face = "Slot"
                Rect = 10 10 38 38
                Picture = "Item_Image" {
                    Margins = 2 2 4 4
                    Alpha = 0
                }
                Label = "Item_Num" {
                    Face = "Well"
                    Anchor = "Bottom Right"
                    Rect = 0 0 18 14
                    Font = "Global 12"
                    Align = "Center"
                    Alpha = 0
                }
            }
            SubPicture = "Slot_SelectState" {
                Face = "Slot Selection"
                Alpha = 0
            }

            SubPicture = "Pane" {
                Face = "Panel"
                Rect = 10 322 304 132
            }
            SubPicture = "Item_Well" {
                Face = "Well"
                Rect = 18 330 72 72
            }
            Picture = "Item_Image" {
                Rect = 22 334 64 64
            }
            Label = "Item_Name" {
                Style = "Money"
                Rect = 100 328 206 22
                Text = "Choose an item"
            }
            Text Area = "Item_Info" {
                Style = "Note"
                Rect = 100 352 208 68
                Padding = 0
                Scroll = 1
                Text = "Drag items to arrange them, or out of the bag to throw them away."
            }
            Button = "Slot_UseBtn" {
                Face = "Primary"
                Rect = 154 420 72 28
                Text = "Use"
                Enabled = false
            }
            Button = "Slot_AcceptAwardBtn" {
                Face = "Primary"
                Rect = 154 420 72 28
                Text = "Claim"
                Alpha = 0
            }
            Button = "Slot_GiveBtn" {
                Rect = 234 420 72 28
                Text = "Give"
                Enabled = false
            }

            Label = "Gold_Caption" {
                Style = "Muted"
                Rect = 14 464 96 24
                Text = "Money"
            }
            Label = "Money_Gold" {
                Style = "Money"
                Rect = 112 464 108 24
            }
            Label = "Silver_Caption" {
                Style = "Muted"
                Rect = 14 490 96 24
                Text = "Game money"
            }
            Label = "Money_Silver" {
                Style = "Money"
                Rect = 112 490 108 24
            }
            // There is no third currency.
            Label = "Money_Copper" {
                Alpha = 0
            }
            Button = "Go_Market" {
                Rect = 228 462 86 26
                Text = "Market"
            }
            Button = "Go_Combining" {
                Rect = 228 491 86 26
                Text = "Combine"
            }

            Frame = "Item_Process_Frm" {
                Face = "Shade"
                Alpha = 0
                Label = "Notify_Info" {
                    Align = "Center"
                    Text = "One moment..."
                }
            }
        }

        Frame = "AcceptAward_Frame" {
            Face = "Shade"
            Alpha = 0
            Window = "AcceptAward_Wnd" {
                Title = "Claim an award"
                Anchor = "Center"
                Size = 440 372
                Button = "Close_Button" {
                    Style = "Close"
                }
                Label = "Name_Caption" {
                    Style = "Award Field"
                    Position = 8 12
                    Text = "Award"
                }
                Label = "ItemName" {
                    Style = "Money"
                    Rect = 92 12 332 28
                }
                Label = "Way_Caption" {
                    Style = "Award Field"
                    Position = 8 42
                    Text = "Delivery"
                }
                Label = "AcceptAward_Way" {
                    Rect = 92 42 332 28
                }
                Label = "Description_Caption" {
                    Style = "Award Field"
                    Position = 8 78
                    Text = "Details"
                }
                Text Area = "AcceptAwardDescription" {
                    Face = "Well"
                    Rect = 92 78 332 96
                    Padding = 8 6
                    Scroll = 1
                }
                Label = "LeaveWord_Caption" {
                    Style = "Award Field"
                    Position = 8 186
                    Text = "Message"
                }
                Input = "LeaveWord" {
                    Rect = 92 186 332 28
                }
                Button = "IndentityInfo_Button" {
                    Rect = 92 226 104 28
                    Text = "Identity"
                }
                Button = "BindInfo_Button" {
                    Rect = 206 226 104 28
                    Text = "Link phone"
                }
                Button = "ItemPosition_Button" {
                    Rect = 320 226 104 28
                    Text = "Track award"
                }
                SubPicture = "Rule" {
                    Face = "Line"
                    Rect = 16 276 408 1
                }
                Label = "ExchangeGold" {
                    Style = "Money"
                    Rect = 16 294 208 30
                    Align = "Right"
                }
                Button = "ExchangeGoldConfim_Button" {
                    Rect = 236 294 88 30
                    Text = "Exchange"
                }
                Button = "AcceptAwardConfim_Button" {
                    Face = "Primary"
                    Rect = 336 294 88 30
                    Text = "Claim"
                }
            }
        }

        // The title bar serves as the top margin. It takes no events, or it would end the hover that shows it.
        Window = "Item_Info_Show_Wnd" {
            Face = "Popup"
            Titlebar Height = 10
            Movable = false
            Receives Events = false
            Rect = 0 0 200 80
            Alpha = 0
            Text Area = "Item_Info" {
                Rect = 10 0 180 60
                Font = "Global 13"
                Linespacing = 1.5
                Padding = 0
                Scroll = 1
                Receives Events = false
            }
        }

        Frame = "Draggine_Item_Frame" {
            Alpha = 0
            Picture = "Dragging_Item_Image" {
                Size = 40 40
            }
        }
    }
}
