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
        Size = 92 28
    }
    Style = "Bank Name" {
        Size = 240 28
        Max Length = 32
    }
    Style = "Bank Amount" {
        Size = 240 28
        Max Length = 10
    }
    Style = "Bank Password" {
        Size = 240 28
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
            Title = "银行"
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
                    Text = "银行存款"
                }
                Label = "Carried Heading" {
                    Style = "Note"
                    Rect = 242 8 130 24
                    Align = "Right"
                    Text = "随身携带"
                }
                Label = "Money Caption" {
                    Style = "Muted"
                    Rect = 16 34 72 24
                    Text = "元宝"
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
                    Rect = 16 60 72 24
                    Text = "游戏币"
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
                    Text = "存款"
                }
                Button = "getmoney_bt" {
                    Style = "Tab"
                    Rect = 97 0 97 30
                    Text = "取款"
                }
                Button = "changeaccounts_bt" {
                    Style = "Tab"
                    Rect = 194 0 97 30
                    Text = "转账"
                }
                Button = "changepassword_bt" {
                    Style = "Tab"
                    Rect = 291 0 97 30
                    Text = "修改密码"
                }
            }
            Frame = "Savings Frame" {
                Style = "Bank Page"
                Label = "savingmoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "存入元宝"
                }
                Input = "savingmoney Input" {
                    Style = "Bank Amount"
                    Position = 104 0
                }
                Label = "savingGamemoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "存入游戏币"
                }
                Input = "savingGamemoney Input" {
                    Style = "Bank Amount"
                    Position = 104 38
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "存入"
                }
            }
            Frame = "Getmoney Frame" {
                Style = "Bank Page"
                Label = "getmoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "取出元宝"
                }
                Input = "getmoney Input" {
                    Style = "Bank Amount"
                    Position = 104 0
                }
                Label = "getGamemoney Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "取出游戏币"
                }
                Input = "getGamemoney Input" {
                    Style = "Bank Amount"
                    Position = 104 38
                }
                Label = "password Caption" {
                    Style = "Bank Caption"
                    Position = 0 76
                    Text = "银行密码"
                }
                Input = "password Input" {
                    Style = "Bank Password"
                    Position = 104 76
                }
                Label = "LabPasswordNotify" {
                    Style = "Note"
                    Rect = 104 110 284 20
                    Text = "银行的初始密码与登录密码相同。"
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "取出"
                }
            }
            Frame = "Changeaccouts Frame" {
                Style = "Bank Page"
                Label = "recvuser Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "收款人"
                }
                Input = "recvuser Input" {
                    Style = "Bank Name"
                    Position = 104 0
                }
                Label = "recvuserok Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "确认收款人"
                }
                Input = "recvuserok Input" {
                    Style = "Bank Name"
                    Position = 104 38
                }
                Label = "transferaccount Caption" {
                    Style = "Bank Caption"
                    Position = 0 76
                    Text = "转账元宝"
                }
                Input = "transferaccount Input" {
                    Style = "Bank Amount"
                    Position = 104 76
                }
                Label = "password Caption" {
                    Style = "Bank Caption"
                    Position = 0 114
                    Text = "银行密码"
                }
                Input = "password Input" {
                    Style = "Bank Password"
                    Position = 104 114
                }
                Label = "NotifyMsg_label" {
                    Style = "Note"
                    Rect = 104 148 284 20
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "转账"
                }
            }
            Frame = "Changepassword Frame" {
                Style = "Bank Page"
                Label = "oldpassword Caption" {
                    Style = "Bank Caption"
                    Position = 0 0
                    Text = "原密码"
                }
                Input = "oldpassword Input" {
                    Style = "Bank Password"
                    Position = 104 0
                }
                Label = "newpassword Caption" {
                    Style = "Bank Caption"
                    Position = 0 38
                    Text = "新密码"
                }
                Input = "newpassword Input" {
                    Style = "Bank Password"
                    Position = 104 38
                }
                Label = "newpasswordok Caption" {
                    Style = "Bank Caption"
                    Position = 0 76
                    Text = "确认新密码"
                }
                Input = "newpasswordok Input" {
                    Style = "Bank Password"
                    Position = 104 76
                }
                Button = "ok_bt" {
                    Style = "Bank Ok"
                    Text = "修改"
                }
            }
        }
    }
}
