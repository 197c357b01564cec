//X7A

// Tells a newcomer how to get an account.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Window = "Register_Window" {
            Title = "注册账号"
            Anchor = "Center"
            Size = 400 200
            Alpha = 0
            Button = "RegisterClose_Btn" {
                Style = "Close"
            }
            SubPicture = "Register_Icon" {
                Face = "Icon_Information"
                Rect = 24 24 40 40
            }
            Label = "Register_Heading" {
                Style = "Heading"
                Rect = 80 24 296 40
                Text = "欢迎加入 TezroGame"
            }
            Text Area = "Register_Text" {
                Style = "Muted"
                Margins = 80 72 24 16
                Linespacing = 1.5
                Text = "请前往平台官方网站注册账号，完成后回到这里登录。一个账号即可畅玩平台上的所有游戏。"
            }
        }
    }
}
