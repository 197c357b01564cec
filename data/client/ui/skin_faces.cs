//X7A

// Written by tools/skin/make_skin.py: change that, not this.
UI {
    Skin = "Default" {
        Texture = "ui/skin.png"
        Face = "Window" {
            Rect = 1 1 40 66
            Border = 18 44 18 18
            Outset = 10
        }
        Face = "Paper Window" {
            Rect = 43 1 40 66
            Border = 18 44 18 18
            Outset = 10
        }
        Face = "Popup" {
            Rect = 91 1 40 40
            Border = 18 18 18 18
            Outset = 10
        }
        Face = "Backdrop" {
            Rect = 85 1 4 64
        }
        Face = "Bar" {
            Rect = 343 1 4 32
        }
        Face = "Panel" {
            Rect = 307 69 24 24
            Border = 8
        }
        Face = "Glass" {
            Rect = 333 69 24 24
            Border = 8
        }
        Face = "Card" {
            Rect = 359 69 24 24
            Border = 6
        }
        Face = "Well" {
            Rect = 385 69 24 24
            Border = 6
        }
        Face = "Paper" {
            Rect = 411 69 24 24
            Border = 6
        }
        Face = "Tooltip" {
            Rect = 437 69 24 24
            Border = 6
        }
        Face = "Badge" {
            Rect = 249 181 18 16
            Border = 8 0 8 0
        }
        Face = "White" {
            Rect = 469 181 4 4
        }
        Face = "Line" {
            Rect = 475 181 4 4
        }
        Face = "Shade" {
            Rect = 481 181 4 4
        }
        Face = "Caret" {
            Rect = 487 181 4 4
        }
        Face = "Selection" {
            Rect = 493 181 4 4
        }
        Face = "Button" {
            Rect = 463 69 24 24
            Border = 6
            Hover = 1 103
            Pressed = 27 103
            Disabled = 53 103
        }
        Face = "Primary" {
            Rect = 79 103 24 24
            Border = 6
            Hover = 105 103
            Pressed = 131 103
            Disabled = 157 103
        }
        Face = "Danger" {
            Rect = 183 103 24 24
            Border = 6
            Hover = 209 103
            Pressed = 235 103
            Disabled = 261 103
        }
        Face = "Flat" {
            Rect = 287 103 24 24
            Border = 6
            Hover = 313 103
            Pressed = 339 103
        }
        Face = "Close" {
            Rect = 287 103 24 24
            Border = 6
            Hover = 365 103
            Pressed = 391 103
        }
        Face = "Row" {
            Rect = 287 103 24 24
            Border = 6
            Hover = 417 103
            Pressed = 443 103
        }
        Face = "Row Selection" {
            Rect = 469 103 24 24
            Border = 6
        }
        Face = "Slot" {
            Rect = 1 129 24 24
            Border = 6
            Hover = 27 129
            Pressed = 53 129
            Disabled = 79 129
        }
        Face = "Slot Selection" {
            Rect = 105 129 24 24
            Border = 6
        }
        Face = "Tab" {
            Rect = 131 129 24 24
            Border = 6
            Hover = 157 129
            Pressed = 183 129
        }
        Face = "Column" {
            Rect = 209 129 24 24
            Border = 6
            Hover = 235 129
            Pressed = 261 129
        }
        Face = "Input" {
            Rect = 339 129 24 24
            Border = 6
            Hover = 365 129
            Pressed = 391 129
        }
        Face = "Track" {
            Rect = 413 181 12 12
            Border = 5
        }
        Face = "Knob" {
            Rect = 427 181 12 12
            Border = 5
            Hover = 441 181
            Pressed = 455 181
        }
        Face = "Checkbox" {
            Rect = 89 181 18 18
            Hover = 109 181
            Pressed = 129 181
            Pressed Hover = 149 181
        }
        Face = "Radio" {
            Rect = 169 181 18 18
            Hover = 189 181
            Pressed = 209 181
            Pressed Hover = 229 181
        }
        Face = "Arrow Up" {
            Rect = 269 181 16 16
        }
        Face = "Arrow Down" {
            Rect = 287 181 16 16
        }
        Face = "Arrow Left" {
            Rect = 305 181 16 16
        }
        Face = "Arrow Right" {
            Rect = 323 181 16 16
        }
        Face = "Cross" {
            Rect = 341 181 16 16
        }
        Face = "Minus" {
            Rect = 359 181 16 16
        }
        Face = "Plus" {
            Rect = 377 181 16 16
        }
        Face = "Coin" {
            Rect = 395 181 16 16
        }
        Face = "Man" {
            Rect = 469 155 20 20
        }
        Face = "Woman" {
            Rect = 491 155 20 20
        }
        Face = "Man_Gray" {
            Rect = 1 181 20 20
        }
        Face = "zero" {
            Text = "0"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "one" {
            Text = "1"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "two" {
            Text = "2"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "three" {
            Text = "3"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "four" {
            Text = "4"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "five" {
            Text = "5"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "six" {
            Text = "6"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "seven" {
            Text = "7"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "eight" {
            Text = "8"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "nine" {
            Text = "9"
            Font = "Global 12"
            Color = 0xffffffff
        }
        Face = "MailItemBackground: Even" {
            Rect = 499 181 4 4
        }
        Face = "MailItemBackground: Hover" {
            Rect = 505 181 4 4
        }
        Face = "Text:UnRead" {
            Rect = 23 181 20 20
        }
        Face = "Text:IsRead" {
            Rect = 45 181 20 20
        }
        Face = "Text:IsAttach" {
            Rect = 67 181 20 20
        }
        Face = "Icon_Critical" {
            Rect = 133 1 40 40
        }
        Face = "Icon_Information" {
            Rect = 175 1 40 40
        }
        Face = "Icon_Question" {
            Rect = 217 1 40 40
        }
        Face = "Icon_Warning" {
            Rect = 259 1 40 40
        }
        Face = "Icon_Error" {
            Rect = 301 1 40 40
        }
        Face = "Bank" {
            Rect = 417 129 24 24
        }
        Face = "Bag" {
            Rect = 443 129 24 24
        }
        Face = "Market" {
            Rect = 469 129 24 24
        }
        Face = "Mail" {
            Rect = 1 155 24 24
        }
        Face = "Friends" {
            Rect = 27 155 24 24
        }
        Face = "Chat" {
            Rect = 53 155 24 24
        }
        Face = "Bell" {
            Rect = 79 155 24 24
        }
        Face = "Exit" {
            Rect = 105 155 24 24
        }
        Face = "Spinner" {
            Rect = 383 1 32 32
            Frame = 383 1
            Frame = 417 1
            Frame = 451 1
            Frame = 1 69
            Frame = 35 69
            Frame = 69 69
            Frame = 103 69
            Frame = 137 69
            Frame = 171 69
            Frame = 205 69
            Frame = 239 69
            Frame = 273 69
        }
        Face = "Pulse" {
            Rect = 157 155 24 24
            Frame = 157 155
            Frame = 183 155
            Frame = 209 155
            Frame = 235 155
            Frame = 261 155
            Frame = 287 155
            Frame = 313 155
            Frame = 339 155
            Frame = 365 155
            Frame = 391 155
            Frame = 417 155
            Frame = 443 155
            Border = 6
        }
    }
    Skin = "Friendlist_Nickname_Button" {
        Texture = "ui/skin.png"
        Face = "Column" {
            Rect = 287 129 24 24
            Text = "Name"
            Font = "Global 12"
            Color = 0xe6edf5ff
            Border = 6
            Hover = 235 129
            Pressed = 261 129
        }
    }
    Skin = "Friendlist_Level_Button" {
        Texture = "ui/skin.png"
        Face = "Column" {
            Rect = 313 129 24 24
            Text = "Level"
            Font = "Global 12"
            Color = 0xe6edf5ff
            Border = 6
            Hover = 235 129
            Pressed = 261 129
        }
    }
    Skin = "Room Playerlist" {
        Texture = "ui/skin.png"
        Face = "Man" {
            Rect = 469 155 20 20
        }
        Face = "Woman" {
            Rect = 491 155 20 20
        }
        Face = "Man_Gray" {
            Rect = 1 181 20 20
        }
    }
}
