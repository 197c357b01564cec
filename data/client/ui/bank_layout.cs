//X7A

// The bank window; see CtUIBank.
UI {
    LoadSkin = "ui/skin"
    Style = "Bank Page" {
        Margins = 16 166 16 16
        Alpha = 0
    }
    Style = "Bank Caption" {
        Style = "Field"
        Size = 108 28
    }
    Style = "Bank Name" {
        Size = 268 28
        Max Length = 32
    }
    Style = "Bank Amount" {
        Size = 268 28
        Max Length = 10
    }
    Style = "Bank Password" {
        Size = 268 28
        Max Length = 32
        Mask = true
    }
    Style = "Bank Ok" {
        Face = "Primary"
        Anchor = "Bottom Right"
        Rect = 0 0 96 30
    }

    Layout {
        Window = "Bank_Window" {
            Title = "Bank"
            Anchor = "Center"
            Size = 420 420
            Alpha = 0
            Button = "close_bt" {
                Style = "Close"
            }
            SubPicture = "Balances" {
                Face = "Well"
                Rect = 16 14 388 92
                Label = "Bank Heading" {
                    Style = "Note"
                    Rect = 96 8 130 24
                    Align = "Right"
                    Text = "In the bank"
                }
                Label = "Carried Heading" {
                    Style = "Note"
                    Rect = 242 8 130 24
                    Align = "Right"
                    Text = "Carried"
                }
                Label = "Money Caption" {
                    Style = "Muted"
                    Rect = 16 34 100 24
                    Text = "Money"
                }
                Label = "Bank_Money_Lab" {
                    Style = "Money"
                    Rect = 96 34 130 24
                    Align = "Right"
                    Text = "-"
                }
                Label = "Carried_Money_Lab" {
                    Style = "Money"
                    Rect = 242 34 130 24
                    Align = "Right"
                    Text = "-"
                }
                Label = "GameMoney Caption" {
                    Style = "Muted"
                    Rect = 16 60 100 24
                    Text = "Game money"
                }
                Label = "Bank_GameMoney_Lab" {
                    Style = "Money"
                    Rect = 96 60 130 24
                    Align = "Right"
                    Text = "-"
                }
                Label = "Carried_GameMoney_Lab" {
                    Style = "Money"
                    Rect = 242 60 130 24
                    Align = "Right"
                    Text = "-"
                }
            }
            Frame = "Operatebt Frame" {
                Rect = 16 118 388 30
                Button = "savings_bt" {
                    Style = "Tab"
                    Rect = 0 0 97 30
                    Text = "Deposit"
                }
                Button = "getmoney_bt" {
                    Style = "Tab"
                    Rect = 97 0 97 30
                    Text = "Withdraw"
                }
                Button = "changeaccounts_bt" {
                    Style = "Tab"
                    Rect = 194 0 97 30
                    Text = "Transfer"
                }
                Button = "changepassword_bt" {
                    Style = "Tab"
                    Rect = 291 0 97 30
                    Text = "Password"
                }
            }
            Frame = "Savings Frame" {
                Style = "Bank Page"
                Label = "savingmoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "Money"
                }
                Input = "savingmoney Input" {
                    Style = "Bank Amount"
                    Position = 120 0
                }
                Label = "savingGamemoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "Game money"
                }
                Input = "savingGamemoney Input" {
                    Style = "Bank Amount"
                    Position = 120 38
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "Deposit"
                }
            }
            Frame = "Getmoney Frame" {
                Style = "Bank Page"
                Label = "getmoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "Money"
                }
                Input = "getmoney Input" {
                    Style = "Bank Amount"
                    Position = 120 0
                }
                Label = "getGamemoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "Game money"
                }
                Input = "getGamemoney Input" {
                    Style = "Bank Amount"
                    Position = 120 38
                }
                Label = "password Caption" {
                    Style = "Bank Caption"
                    Position = 0 76
                    Text = "Password"
                }
                Input = "password Input" {
                    Style = "Bank Password"
                    Position = 120 76
                }
                Label = "LabPasswordNotify" {
                    Style = "Note"
                    Rect = 120 110 268 20
                    Text = "At first, the one that you log in with."
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "Withdraw"
                }
            }
            Frame = "Changeaccouts Frame" {
                Style = "Bank Page"
                Label = "recvuser Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "Receiver"
                }
                Input = "recvuser Input" {
                    Style = "Bank Name"
                    Position = 120 0
                }
                Label = "recvuserok Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "Once more"
                }
                Input = "recvuserok Input" {
                    Style = "Bank Name"
                    Position = 120 38
                }
                Label = "transferaccount Caption" {
                    Style = "Bank Caption"
                    Position = 0 76
                    Text = "Money"
                }
                Input = "transferaccount Input" {
                    Style = "Bank Amount"
                    Position = 120 76
                }
                Label = "password Caption" {
                    Style = "Bank Caption"
                    Position = 0 114
                    Text = "Password"
                }
                Input = "password Input" {
                    Style = "Bank Password"
                    Position = 120 114
                }
                Label = "NotifyMsg_label" {
                    Style = "Note"
                    Rect = 120 148 268 20
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "Transfer"
                }
            }
            Frame = "Changepassword Frame" {
                Style = "Bank Page"
                Label = "oldpassword Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "Old password"
                }
                Input = "oldpassword Input" {
                    Style = "Bank Password"
                    Position = 120 0
                }
                Label = "newpassword Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "New password"
                }
                Input = "newpassword Input" {
                    Style = "Bank Password"
                    Position = 120 38
                }
                Label = "newpasswordok Caption" {
                    Style = "Bank Caption"
                    Position = 0 76
                    Text = "Once more"
                }
                Input = "newpasswordok Input" {
                    Style = "Bank Password"
                    Position = 120 76
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "Change"
                }
            }
        }
    }
}
