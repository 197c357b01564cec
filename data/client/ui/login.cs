//X7A

// The login screen. CtUILogin runs the form; "Register Button" and "Exit Button" are the login script's.
UI {
    LoadSkin = "ui/skin"

    // The focus must not raise an input above the button and the list that lie on it.
    Style = "Login Input" {
        Receives Bound = false
    }

    Layout {
        Frame = "Login Frame" {
            Face = "Backdrop"

            Area = "Login Welcome" {
                Anchor = "Center"
                Rect = -220 -12 440 460
                Picture = "Login Art" {
                    Texture = "ui/login_art.png"
                    Rect = 0 0 440 340
                }
                Label = "Login Name" {
                    Font = "Global 44"
                    Align = "Center"
                    Rect = 0 336 440 56
                    Text = "Tezro[E8BC5E]Game"
                }
                Label = "Login Motto" {
                    Style = "Muted"
                    Font = "Global 18"
                    Align = "Center"
                    Rect = 0 398 440 28
                    Text = "Games, matches and friends in one place"
                }
            }

            SubPicture = "Login Card" {
                Face = "Popup"
                Anchor = "Center"
                Rect = 232 -8 360 436

                Label = "Login Heading" {
                    Style = "Title"
                    Rect = 40 32 280 36
                    Text = "Welcome back"
                }
                Label = "Account Caption" {
                    Style = "Note"
                    Rect = 40 86 280 20
                    Text = "Account"
                }
                Input = "Account Input" {
                    Style = "Login Input"
                    Rect = 40 108 280 36
                    Padding = 10 0 36 0
                }
                Button = "AccountPopup Button" {
                    Face = "Flat"
                    Icon = "Arrow Down"
                    Rect = 288 112 28 28
                    Sticky = true
                    Pressed = false
                    Tooltip = "Accounts used here"
                }
                Label = "Password Caption" {
                    Style = "Note"
                    Rect = 40 156 280 20
                    Text = "Password"
                }
                Input = "Password Input" {
                    Style = "Login Input"
                    Rect = 40 178 280 36
                    Padding = 10 0
                    Mask = true
                }
                Checkbox = "Keep Psw" {
                    Rect = 40 228 132 24
                    Text = "Keep password"
                }
                Checkbox = "Varave" {
                    Face = "Radio"
                    Rect = 178 228 70 24
                    Text = "Line 1"
                }
                Checkbox = "Zirozez" {
                    Face = "Radio"
                    Rect = 252 228 70 24
                    Text = "Line 2"
                }
                Button = "Login Button" {
                    Face = "Primary"
                    Font = "Global 18"
                    Rect = 40 280 280 42
                    Text = "Log in"
                }
                SubPicture = "Login Rule" {
                    Face = "Line"
                    Rect = 40 350 280 1
                }
                Button = "Register Button" {
                    Face = "Flat"
                    Rect = 40 374 134 30
                    Color = 0x7DB8F0
                    Text = "Create account"
                }
                Button = "Exit Button" {
                    Face = "Flat"
                    Rect = 186 374 134 30
                    Color = 0xA3B3C6
                    Text = "Quit"
                }

                // The remembered accounts. The client sets the height, and ends the rows at the fraction of one of the
                // slider's two edges.
                Window = "Accounts Frame" {
                    Face = "Popup"
                    Titlebar Height = 0
                    Movable = false
                    Rect = 40 146 280 32
                    Alpha = 0
                    Frame = "Accounts Ctrl" {
                        Button = "ModelItem Button" {
                            Style = "Row"
                            Left = 1
                            Right = 1 -1
                            Bottom = 32
                            Alpha = 0
                            Label = "AccountName" {
                                Margins = 10 0 32 0
                                Clip = true
                            }
                            Button = "Close Button" {
                                Face = "Close"
                                Icon = "Cross"
                                Anchor = "Right"
                                Rect = -5 0 22 22
                                Tooltip = "Forget this account"
                            }
                        }
                    }
                    Button = "Up Button" {
                        Style = "Scroll Up"
                    }
                    Slider = "Accounts Slider" {
                        Style = "Scroll"
                        Left = 0.925 5
                        Value = 1
                    }
                    Button = "Down Button" {
                        Style = "Scroll Down"
                    }
                }
            }
        }
    }
}
