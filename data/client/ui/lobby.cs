//X7A

// The lobby screen, which ai/lobby.es fills. tools/lobby/make_art.py draws its pictures.
UI {
    LoadSkin = "ui/skin"

    Style = "Lobby Game" {
        Style = "Row"
        Padding = 56 0
        Left = 8
        Right = 1 -8
        SubPicture = "Game Selection" {
            Face = "Slot Selection"
        }
        Picture = "Game Icon" {
            Rect = 8 6 40 40
        }
    }
    Style = "Lobby Room" {
        Face = "Card"
        Picture = "Room Logo" {
            Rect = 13 13 64 64
        }
        Label = "Room Name" {
            Style = "Heading"
            Rect = 94 18 360 26
        }
        Label = "Room Text" {
            Style = "Note"
            Rect = 94 50 400 20
        }
        Label = "Room State" {
            Style = "Muted"
            Align = "Right"
            Anchor = "Right"
            Rect = -136 0 120 24
        }
        Button = "Enter Button" {
            Face = "Primary"
            Anchor = "Right"
            Rect = -20 0 96 36
            Text = "Enter"
        }
    }

    Layout {
        Frame = "Lobby Frame" {
            Face = "Backdrop"
            Receives Events = false
            Receives Bound = false

            SubPicture {
                Face = "Bar"
                Bottom = 56
                Picture {
                    Texture = "ui/lobby/logo.png"
                    Rect = 24 12 32 32
                }
                Label {
                    Font = "Global 20"
                    Rect = 66 0 300 56
                    Text = "TezroGame"
                }
                Button = "Logout Button" {
                    Style = "Tool"
                    Icon = "Exit"
                    Text = "Log out"
                    Anchor = "Right"
                    Rect = -24 0 112 36
                }
            }

            SubPicture = "Player Card" {
                Face = "Panel"
                Rect = 24 76 220 164
                Picture {
                    Texture = "ui/lobby/player.png"
                    Rect = 16 16 56 56
                }
                Label = "Player Name" {
                    Style = "Heading"
                    Rect = 84 20 128 26
                    Clip = true
                }
                Label = "Player Level" {
                    Style = "Note"
                    Rect = 84 48 128 20
                }
                SubPicture {
                    Face = "Line"
                    Rect = 16 86 188 1
                }
                Label {
                    Style = "Muted"
                    Rect = 16 98 100 24
                    Text = "Money"
                }
                Label = "Player Money" {
                    Style = "Money"
                    Align = "Right"
                    Rect = 108 98 96 24
                }
                Label {
                    Style = "Muted"
                    Rect = 16 126 100 24
                    Text = "Game money"
                }
                Label = "Player Game Money" {
                    Style = "Money"
                    Align = "Right"
                    Rect = 108 126 96 24
                }
            }

            Frame = "Games" {
                Face = "Panel"
                Rect = 24 256 220 0
                Bottom = 1 -80
                Label {
                    Style = "Muted"
                    Rect = 16 10 120 26
                    Text = "Games"
                }
                Area = "Games Arrows" {
                    Anchor = "Top Right"
                    Rect = -8 10 56 26
                    Button = "Games Up" {
                        Icon = "Arrow Up"
                        Rect = 0 0 26 26
                    }
                    Button = "Games Down" {
                        Icon = "Arrow Down"
                        Rect = 30 0 26 26
                    }
                }
                Button = "Game 1" {
                    Style = "Lobby Game"
                    Top = 48
                    Bottom = 100
                }
                Button = "Game 2" {
                    Style = "Lobby Game"
                    Top = 104
                    Bottom = 156
                }
                Button = "Game 3" {
                    Style = "Lobby Game"
                    Top = 160
                    Bottom = 212
                }
                Button = "Game 4" {
                    Style = "Lobby Game"
                    Top = 216
                    Bottom = 268
                }
                Button = "Game 5" {
                    Style = "Lobby Game"
                    Top = 272
                    Bottom = 324
                }
                Button = "Game 6" {
                    Style = "Lobby Game"
                    Top = 328
                    Bottom = 380
                }
            }

            Picture = "Game Banner" {
                Texture = "ui/lobby/banner.png"
                Rect = 264 76 736 164
                Right = 1 -24
                Label = "Game Title" {
                    Font = "Global 32"
                    Rect = 36 40 400 44
                }
                Label = "Game Summary" {
                    Color = 0xCFE2F7
                    Rect = 36 94 400 24
                }
            }

            Frame = "Rooms" {
                Margins = 264 254 24 80
                Label {
                    Style = "Heading"
                    Rect = 2 10 200 26
                    Text = "Rooms"
                }
                Area = "Rooms Arrows" {
                    Anchor = "Top Right"
                    Rect = 0 10 56 26
                    Button = "Rooms Up" {
                        Icon = "Arrow Up"
                        Rect = 0 0 26 26
                    }
                    Button = "Rooms Down" {
                        Icon = "Arrow Down"
                        Rect = 30 0 26 26
                    }
                }
                Frame = "Room 1" {
                    Style = "Lobby Room"
                    Top = 44
                    Bottom = 134
                }
                Frame = "Room 2" {
                    Style = "Lobby Room"
                    Top = 144
                    Bottom = 234
                }
                Frame = "Room 3" {
                    Style = "Lobby Room"
                    Top = 244
                    Bottom = 334
                }
                Frame = "Room 4" {
                    Style = "Lobby Room"
                    Top = 344
                    Bottom = 434
                }
            }

            SubPicture {
                Face = "Bar"
                Top = 1 -60
                Area {
                    Anchor = "Center"
                    Size = 592 40
                    Button = "Lobby Bank Button" {
                        Style = "Tool"
                        Icon = "Bank"
                        Text = "Bank"
                        Rect = 0 0 112 40
                    }
                    Button = "Lobby Bag Button" {
                        Style = "Tool"
                        Icon = "Bag"
                        Text = "Bag"
                        Rect = 120 0 112 40
                    }
                    Button = "Lobby Market Button" {
                        Style = "Tool"
                        Icon = "Market"
                        Text = "Market"
                        Rect = 240 0 112 40
                    }
                    Button = "Lobby Mail Button" {
                        Style = "Tool"
                        Icon = "Mail"
                        Text = "Mail"
                        Rect = 360 0 112 40
                        SubPicture = "Unread Mail Mark" {
                            Face = "Badge"
                            Anchor = "Top Right"
                            Rect = -6 2 16 16
                            Alpha = 0
                            Label {
                                Font = "Global 13"
                                Align = "Center"
                                Text = "!"
                            }
                        }
                    }
                    Button = "Lobby Friends Button" {
                        Style = "Tool"
                        Icon = "Friends"
                        Text = "Friends"
                        Rect = 480 0 112 40
                    }
                }
            }
        }
    }
}
