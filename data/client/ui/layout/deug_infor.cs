//X7A

// The debug inspector: F1 the camera, F2 the lights, F3 a game object. F9 loads this file again.
UI {
    LoadSkin = "ui/skin"
    Style = "Inspector Caption" {
        Style = "Field"
        Font = "Global 13"
        Rect = 0 0 76 28
    }
    Style = "Inspector Value" {
        Font = "Global 13"
        Rect = 84 0 286 28
    }
    Style = "Inspector Go" {
        Font = "Global 13"
        Rect = 376 0 40 28
        Text = "Go"
    }
    Layout {
        Window = "Camera_Setting_Window" {
            Title = "Camera"
            Rect = 12 12 440 276
            Alpha = 0
            Area {
                Rect = 12 12 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Position"
                }
                Input = "Camera_Position" {
                    Style = "Inspector Value"
                }
                Button = "PositionGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 44 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Rotation"
                }
                Input = "Camera_Rotation" {
                    Style = "Inspector Value"
                }
                Button = "RotationGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 76 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Scale"
                }
                Input = "Camera_Scale" {
                    Style = "Inspector Value"
                }
                Button = "ScaleGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 108 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Range"
                }
                Input = "Camera_Range" {
                    Style = "Inspector Value"
                }
                Button = "RangeGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 140 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Dolly"
                }
                Input = "Camera_Dolly" {
                    Style = "Inspector Value"
                }
                Button = "DollyGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 172 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Seconds"
                }
                Input = "Camera_AnimTime" {
                    Style = "Inspector Value"
                    Text = "1.0"
                }
                Button = "AnimTimeGo" {
                    Style = "Inspector Go"
                }
            }
            Checkbox = "Active_Checkbox" {
                Rect = 96 204 300 28
                Font = "Global 13"
                Text = "Fly with the mouse"
            }
        }

        Window = "Light_Setting_Window" {
            Title = "Lights"
            Rect = 12 300 440 340
            Alpha = 0
            Area {
                Rect = 12 12 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Ambient"
                }
                Input = "Light_Ambient" {
                    Style = "Inspector Value"
                }
                Button = "AmbientGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 44 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Diffuse"
                }
                Input = "Light_Diffuse" {
                    Style = "Inspector Value"
                }
                Button = "DiffuseGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 76 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Specular"
                }
                Input = "Light_Specular" {
                    Style = "Inspector Value"
                }
                Button = "SpecularGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 108 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Range"
                }
                Input = "Light_Range" {
                    Style = "Inspector Value"
                }
                Button = "RangeGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 140 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Power"
                }
                Input = "Light_Power" {
                    Style = "Inspector Value"
                }
                Button = "PowerGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 172 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Brightness"
                }
                Input = "Light_Brightness" {
                    Style = "Inspector Value"
                }
                Button = "BrightnessGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 204 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Position"
                }
                Input = "Light_Postion" {
                    Style = "Inspector Value"
                }
                Button = "PostionGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 236 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Rotation"
                }
                Input = "Light_Rotation" {
                    Style = "Inspector Value"
                }
                Button = "RotationGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 268 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Scale"
                }
                Input = "Light_Scale" {
                    Style = "Inspector Value"
                }
                Button = "ScaleGo" {
                    Style = "Inspector Go"
                }
            }
        }

        Window = "Object_Setting_Window" {
            Title = "Game object"
            Rect = 572 12 440 428
            Alpha = 0
            Area {
                Rect = 12 12 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "ID"
                }
                Input = "Object_ID" {
                    Style = "Inspector Value"
                }
                Button = "IDGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 44 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Model"
                }
                Input = "Object_Model" {
                    Style = "Inspector Value"
                }
                Button = "ModelGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 76 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Texture"
                }
                Input = "Object_Texture" {
                    Style = "Inspector Value"
                }
                Button = "TextureGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 108 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Diffuse"
                }
                Input = "Object_Diffuse" {
                    Style = "Inspector Value"
                }
                Button = "DiffuseGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 140 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Specular"
                }
                Input = "Object_Specular" {
                    Style = "Inspector Value"
                }
                Button = "SpecularGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 172 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Glow"
                }
                Input = "Object_Glow" {
                    Style = "Inspector Value"
                }
                Button = "GlowGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 204 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Position"
                }
                Input = "Object_Postion" {
                    Style = "Inspector Value"
                }
                Button = "PosGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 236 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Rotation"
                }
                Input = "Object_Rotation" {
                    Style = "Inspector Value"
                }
                Button = "RotGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 268 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Scale"
                }
                Input = "Object_Scale" {
                    Style = "Inspector Value"
                }
                Button = "ScaleGo" {
                    Style = "Inspector Go"
                }
            }
            Area {
                Rect = 12 300 416 28
                Label {
                    Style = "Inspector Caption"
                    Text = "Seconds"
                }
                Input = "Object_Animation_Time" {
                    Style = "Inspector Value"
                    Text = "1.0"
                }
                Button = "AnimTimeGo" {
                    Style = "Inspector Go"
                }
            }
            Checkbox = "Pick_Checkbox" {
                Rect = 96 332 300 28
                Font = "Global 13"
                Text = "Pick with the mouse"
            }
            Label = "Object_Postion_Label" {
                Style = "Note"
                Font = "Global 12"
                Rect = 12 362 416 22
            }
        }
    }
}
