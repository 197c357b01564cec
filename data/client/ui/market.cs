//X7A

// The market; see CtUIMarket. "Main_Category", "Sub_Category" and "Show_Cell" are the models of the tabs and cells.
UI {
    LoadSkin = "ui/skin"
    Style = "Goods Tooltip" {
        Font = "Global 13"
        Linespacing = 1.4
        Padding = 0
        Scroll = 1
        Receives Events = false
    }

    Layout {
        Window = "Market_Window" {
            Title = "Market"
            Anchor = "Center"
            Size = 736 534
            Alpha = 0
            Button = "Close_Button" {
                Style = "Close"
            }
            Button = "Main_Category" {
                Style = "Tab"
                Rect = 16 10 114 32
            }
            SubPicture = "Tab Line" {
                Face = "Line"
                Rect = 16 42 704 1
            }
            Button = "Sub_Category" {
                Style = "Tab"
                Rect = 16 50 84 26
                Font = "Global 13"
            }
            SubPicture = "Upper Shelf" {
                Face = "Line"
                Rect = 16 245 704 1
            }
            Frame = "Show_Cell" {
                Face = "Card"
                Rect = 16 88 233 140
                Label = "Goods_Title" {
                    Rect = 12 8 156 24
                }
                Picture = "Recommend_1" {
                    Rect = 199 8 24 24
                }
                Picture = "Recommend_2" {
                    Rect = 173 8 24 24
                }
                Button = "Btn_Goods_Img_Back" {
                    Face = "Slot"
                    Rect = 12 42 80 80
                    Picture = "Goods_Image" {
                        Rect = 8 8 64 64
                    }
                }
                Text Area = "SellInfo" {
                    Rect = 100 38 130 62
                    Font = "Global 13"
                    Linespacing = 1.1
                    Padding = 0
                    Scroll = 1
                    Receives Events = false
                }
                Button = "Btn_Buy" {
                    Rect = 137 102 84 28
                }
            }
            Button = "Pre_Page" {
                Icon = "Arrow Left"
                Rect = 276 414 32 28
            }
            Label = "Local_Page_Msg" {
                Rect = 308 414 120 28
                Align = "Center"
            }
            Button = "Next_Page" {
                Icon = "Arrow Right"
                Rect = 428 414 32 28
            }
            SubPicture = "Purse" {
                Face = "Well"
                Rect = 16 456 400 30
                Label = "Money Caption" {
                    Style = "Muted"
                    Rect = 12 0 56 30
                    Text = "Money"
                }
                Label = "Remain_Money" {
                    Style = "Money"
                    Rect = 70 0 100 30
                }
                Label = "Game Money Caption" {
                    Style = "Muted"
                    Rect = 186 0 100 30
                    Text = "Game money"
                }
                Label = "Gold_Money" {
                    Style = "Money"
                    Rect = 290 0 100 30
                }
            }
            Button = "MyBag_Button" {
                Anchor = "Bottom Right"
                Rect = -128 -16 104 30
                Text = "My bag"
            }
            Button = "Btn_Recharge" {
                Face = "Primary"
                Anchor = "Bottom Right"
                Rect = -16 -16 104 30
                Text = "Recharge"
            }
        }

        // The two windows below are so high that their buttons lie under no goods, where a double click would buy.
        Frame = "Settle_Up_Frame" {
            Face = "Shade"
            Alpha = 0
            Window = "Settle_Up_Window" {
                Title = "Buy"
                Rect = 0 0 440 420
                Button = "Close_Button" {
                    Style = "Close"
                }
                SubPicture = "Goods Back" {
                    Face = "Well"
                    Rect = 16 14 80 80
                    Picture = "Goods_Img" {
                        Rect = 8 8 64 64
                    }
                }
                Label = "Goods_Title" {
                    Style = "Heading"
                    Rect = 112 24 312 28
                }
                Label = "Price_Explain" {
                    Style = "Money"
                    Rect = 112 56 312 24
                }
                SubPicture = "Product" {
                    Face = "Well"
                    Rect = 16 106 408 96
                    Label = "DestGoods_Info_Name" {
                        Rect = 12 6 384 24
                    }
                    Text Area = "DestGoods_Info" {
                        Margins = 12 32 12 6
                        Font = "Global 13"
                        Linespacing = 1.4
                        Padding = 0
                        Scroll = 1
                    }
                }
                Label = "Number Caption" {
                    Style = "Muted"
                    Rect = 28 214 220 28
                    Text = "How many"
                }
                Input = "Buy_Num" {
                    Rect = 324 214 56 28
                    Align = "Center"
                    Max Length = 9
                }
                Button = "Btn_Reduce" {
                    Icon = "Minus"
                    Rect = 292 214 28 28
                }
                Button = "Btn_Add" {
                    Icon = "Plus"
                    Rect = 384 214 28 28
                }
                Label = "Money_In_Pocket_Title" {
                    Style = "Muted"
                    Rect = 28 248 220 28
                }
                Label = "Money_In_Pocket" {
                    Rect = 252 248 160 28
                    Align = "Right"
                }
                Label = "Total Caption" {
                    Style = "Muted"
                    Rect = 28 274 220 28
                    Text = "Total"
                }
                Label = "Total_Price" {
                    Style = "Money"
                    Rect = 252 274 160 28
                    Align = "Right"
                }
                Label = "Remain_Money_Title" {
                    Style = "Muted"
                    Rect = 28 300 220 28
                }
                Label = "Remain_Money" {
                    Rect = 252 300 160 28
                    Align = "Right"
                }
                Button = "Btn_Confirm" {
                    Face = "Primary"
                    Anchor = "Bottom Right"
                    Rect = -120 -16 96 30
                }
                Button = "Btn_Cancel" {
                    Anchor = "Bottom Right"
                    Rect = -16 -16 96 30
                    Text = 10602
                }
            }
        }

        Frame = "Combin_Frame" {
            Face = "Shade"
            Alpha = 0
            Window = "Market_Combin" {
                Title = "Combine"
                Anchor = "Center"
                Size = 440 440
                Button = "Close_Button" {
                    Style = "Close"
                }
                SubPicture = "Goods Back" {
                    Face = "Well"
                    Rect = 16 14 80 80
                    Picture = "DestGoods_Img" {
                        Rect = 8 8 64 64
                    }
                }
                Label = "DestGoods_Name" {
                    Style = "Heading"
                    Rect = 112 40 312 28
                }
                Label = "Ingredients Caption" {
                    Style = "Note"
                    Rect = 16 106 408 24
                    Text = "Ingredients: what you have / what it takes"
                }
                SubPicture = "Ingredient 1" {
                    Face = "Well"
                    Rect = 16 134 96 104
                    Picture = "Goods_Img1" {
                        Rect = 24 8 48 48
                    }
                    Label = "Goods_Name1" {
                        Rect = 0 58 96 20
                        Font = "Global 13"
                        Align = "Center"
                    }
                    Label = "Goods_Num1" {
                        Rect = 0 78 96 20
                        Align = "Center"
                    }
                }
                SubPicture = "Ingredient 2" {
                    Face = "Well"
                    Rect = 120 134 96 104
                    Picture = "Goods_Img2" {
                        Rect = 24 8 48 48
                    }
                    Label = "Goods_Name2" {
                        Rect = 0 58 96 20
                        Font = "Global 13"
                        Align = "Center"
                    }
                    Label = "Goods_Num2" {
                        Rect = 0 78 96 20
                        Align = "Center"
                    }
                }
                SubPicture = "Ingredient 3" {
                    Face = "Well"
                    Rect = 224 134 96 104
                    Picture = "Goods_Img3" {
                        Rect = 24 8 48 48
                    }
                    Label = "Goods_Name3" {
                        Rect = 0 58 96 20
                        Font = "Global 13"
                        Align = "Center"
                    }
                    Label = "Goods_Num3" {
                        Rect = 0 78 96 20
                        Align = "Center"
                    }
                }
                SubPicture = "Ingredient 4" {
                    Face = "Well"
                    Rect = 328 134 96 104
                    Picture = "Goods_Img4" {
                        Rect = 24 8 48 48
                    }
                    Label = "Goods_Name4" {
                        Rect = 0 58 96 20
                        Font = "Global 13"
                        Align = "Center"
                    }
                    Label = "Goods_Num4" {
                        Rect = 0 78 96 20
                        Align = "Center"
                    }
                }
                SubPicture = "Product" {
                    Face = "Well"
                    Rect = 16 250 408 100
                    Label = "DestGoods_Info_Name" {
                        Rect = 12 6 384 24
                    }
                    Text Area = "DestGoods_Info" {
                        Margins = 12 32 12 6
                        Font = "Global 13"
                        Linespacing = 1.4
                        Padding = 0
                        Scroll = 1
                    }
                }
                Button = "Btn_Combin" {
                    Face = "Primary"
                    Anchor = "Bottom Right"
                    Rect = -16 -16 104 30
                    Text = 10213
                }
            }
        }

        Window = "Goods_Tooltip_Wnd" {
            Face = "Popup"
            Titlebar Height = 10
            Movable = false
            Receives Events = false
            Rect = 0 0 200 100
            Alpha = 0
            Text Area = "Goods_Title" {
                Style = "Goods Tooltip"
                Rect = 10 0 180 20
                Font = "Global 15"
            }
            Text Area = "Goods_Desc" {
                Style = "Goods Tooltip"
                Rect = 10 24 180 40
            }
            Text Area = "Goods_Addition_Info" {
                Style = "Goods Tooltip"
                Rect = 10 69 180 20
            }
        }
    }
}
