//X7A

// The empty scene behind the lobby. Releasing it, when the stage is left, also clears the lobby's widgets.
Root {
    Scene {
        Object = "GameScene" {
        }
    }
}
