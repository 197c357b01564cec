//X7A

// Tells a newcomer how to get an account.
UI {
    LoadSkin = "ui/skin"
    Layout {
        Window = "Register_Window" {
            Title = "Create account"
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
                Text = "Join TezroGame"
            }
            Text Area = "Register_Text" {
                Style = "Muted"
                Margins = 80 72 24 16
                Linespacing = 1.5
                Text = "Register on the platform's web site, then come back here and log in. One account is all you need for every game."
            }
        }
    }
}
