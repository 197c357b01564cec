//X7A

// Every widget type, in the looks of the skin.
UI {
    LoadSkin = "ui/skin"
    Layout {
        SubPicture = "Backdrop" {
            Face = "Backdrop"
        }
        Frame = "Bar" {
            Face = "Bar"
            Bottom = 48
            Label {
                Style = "Heading"
                Rect = 20 0 200 48
                Text = "游戏大厅"
            }
            Area = "Tools" {
                Anchor = "Top Right"
                Rect = -12 0 364 48
                Button {
                    Style = "Tool"
                    Rect = 0 6 88 36
                    Icon = "Bank"
                    Text = "银行"
                }
                Button {
                    Style = "Tool"
                    Rect = 92 6 88 36
                    Icon = "Bag"
                    Text = "背包"
                }
                Button {
                    Style = "Tool"
                    Rect = 184 6 88 36
                    Icon = "Market"
                    Text = "商城"
                }
                Button {
                    Style = "Tool"
                    Rect = 276 6 88 36
                    Icon = "Mail"
                    Text = "邮件"
                }
            }
        }
        Frame = "Chat" {
            Face = "Glass"
            Anchor = "Bottom Left"
            Rect = 32 -32 340 110
            Text Area = "Log" {
                Margins = 10
                Text = "[FFF06E]系统: [E6EDF5]欢迎来到游戏大厅，祝您玩得愉快。Long Latin sentences break between their words."
            }
        }
        Window = "Friends" {
            Title = "好友"
            Anchor = "Top Right"
            Rect = -32 80 252 296
            Button = "Close Button" {
                Style = "Close"
            }
            Frame {
                Face = "Well"
                Margins = 12 12 12 76
                Button {
                    Face = "Column"
                    Skin = "Friendlist_Nickname_Button"
                    Rect = 4 4 140 24
                }
                Button {
                    Face = "Column"
                    Skin = "Friendlist_Level_Button"
                    Rect = 146 4 58 24
                }
                Button {
                    Style = "Row"
                    Rect = 4 32 200 28
                    Icon = "Man"
                    Text = "小明"
                    Pressed = true
                }
                Button {
                    Style = "Row"
                    Rect = 4 60 200 28
                    Icon = "Woman"
                    Text = "Alice"
                }
                Button {
                    Style = "Row"
                    Rect = 4 88 200 28
                    Icon = "Man_Gray"
                    Text = "老王"
                }
                Button {
                    Style = "Row"
                    Rect = 4 116 200 28
                    Icon = "Text:UnRead"
                    Text = "未读邮件"
                }
                Button {
                    Style = "Row"
                    Rect = 4 144 200 28
                    Icon = "Text:IsAttach"
                    Text = "附件"
                }
                Button {
                    Style = "Scroll Up"
                }
                Slider {
                    Style = "Scroll"
                    Value = 1
                }
                Button {
                    Style = "Scroll Down"
                }
            }
            Button {
                Face = "Slot"
                Icon = "Bell"
                Anchor = "Bottom Left"
                Rect = 12 -12 52 52
                SubPicture {
                    Face = "Badge"
                    Anchor = "Top Right"
                    Rect = 4 -4 18 16
                    SubPicture {
                        Face = "seven"
                    }
                }
            }
            Picture = "Atlas" {
                Face = "Slot"
                Texture = "ui/skin.png"
                Anchor = "Bottom Left"
                Rect = 72 -12 104 52
            }
            Movie Clip = "Spinner" {
                Anchor = "Bottom Right"
                Rect = -22 -22 32 32
                Playing = true
            }
        }
        Window = "Form" {
            Title = "银行"
            Rect = 32 80 368 296
            Button = "Close Button" {
                Style = "Close"
            }
            Button = "First Tab" {
                Style = "Tab"
                Rect = 16 12 112 32
                Text = "存款"
                Pressed = true
            }
            Button = "Second Tab" {
                Style = "Tab"
                Rect = 128 12 112 32
                Text = "取款"
            }
            Button = "Third Tab" {
                Style = "Tab"
                Rect = 240 12 112 32
                Text = "转账"
            }
            Label {
                Style = "Field"
                Rect = 16 60 56 28
                Text = "账号"
            }
            Input = "Account" {
                Rect = 84 60 268 28
                Text = "玩家 player01"
                Tooltip = "请输入账号"
            }
            Label {
                Style = "Field"
                Rect = 16 98 56 28
                Text = "密码"
            }
            Input = "Password" {
                Rect = 84 98 268 28
                Text = "secret"
                Mask = true
            }
            Label {
                Style = "Field"
                Rect = 16 136 56 28
                Text = "频道"
            }
            List = "Channel" {
                Rect = 84 136 128 28
                Entries {
                    Entry = "综合"
                    Entry = "区域"
                    Entry = "本桌"
                }
            }
            Slider = "Volume" {
                Rect = 224 144 128 12
                Value = 0.5
            }
            Checkbox = "Keep" {
                Rect = 84 174 96 24
                Text = "记住密码"
                Pressed = true
            }
            Checkbox = "Line" {
                Face = "Radio"
                Rect = 190 174 72 24
                Text = "电信"
                Pressed = true
            }
            Checkbox = "Other Line" {
                Face = "Radio"
                Rect = 272 174 72 24
                Text = "网通"
            }
            Button = "Disabled" {
                Anchor = "Bottom Left"
                Rect = 16 -16 88 30
                Text = "不可用"
                Enabled = false
            }
            Button = "Ok" {
                Face = "Primary"
                Anchor = "Bottom Right"
                Rect = -112 -16 88 30
                Text = "确定"
                Tooltip = "提交 [E8BC5E]1,000[E6EDF5] 金币"
            }
            Button = "Cancel" {
                Anchor = "Bottom Right"
                Rect = -16 -16 88 30
                Text = "取消"
            }
        }
        Window = "Box" {
            Face = "Paper Window"
            Title = "消息提示"
            Anchor = "Center"
            Rect = 0 110 340 170
            SubPicture = "Icon" {
                Face = "Icon_Question"
                Rect = 20 22 40 40
            }
            Text Area = "Content" {
                Style = "Ink"
                Margins = 76 22 20 56
                Text = "确定要丢弃这件物品吗？This cannot be undone afterwards."
            }
            Button = "Drop" {
                Face = "Danger"
                Anchor = "Bottom"
                Rect = 0 -16 88 30
                Text = "丢弃"
            }
        }
    }
}
