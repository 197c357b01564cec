//X7A

// The friend window and its menu; see CtUIFriend, which places the columns.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Window = "Friend Window" {
            Title = "Friends"
            Anchor = "Right"
            Rect = -24 0 224 396
            Alpha = 0
            Button = "Close Button" {
                Style = "Close"
            }
            Frame = "ListFrame" {
                Face = "Well"
                Margins = 10
                Frame = "TitleFrame" {
                    Margins = 4 4 4 0
                    Bottom = 28
                    Button = "Label_But0" {
                        Face = "Column"
                    }
                    Button = "Label_But1" {
                        Face = "Column"
                    }
                }
                Frame = "ListCtrlFrame" {
                    Margins = 4 30 4 2
                    SubPicture = "Button Select" {
                        Face = "Row Selection"
                        Alpha = 0
                    }
                    Button = "ModelItem" {
                        Style = "Row"
                        Bottom = 0.0833333 0
                        Alpha = 0
                        SubPicture = "SubPic0" {
                            Top = 0.5 -7
                            Bottom = 0.5 7
                        }
                        Label = "Label0" {
                            Clip = true
                        }
                        Label = "Label1" {
                            Style = "Note"
                            Align = "Center"
                        }
                        Picture = "Pic0" {
                            Anchor = "Left"
                            Rect = 162 0 16 16
                        }
                    }
                }
                Slider = "Scroll" {
                    Style = "Scroll"
                    Top = 32
                    Bottom = 1 -4
                }
            }
        }

        Frame = "FriendContextMenu Frame" {
            Face = "Popup"
            Size = 108 120
            Alpha = 0
            Frame = "ListFrame" {
                Margins = 4
                Frame = "ListCtrlFrame" {
                    SubPicture = "Button Select" {
                    }
                    Button = "ModelItem" {
                        Style = "Row"
                        Bottom = 0.25 0
                        Alpha = 0
                        Label = "Label0" {
                            Margins = 12 0
                        }
                    }
                }
            }
        }
    }
}
