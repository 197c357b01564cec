//X7A

// The client's window, and the empty scene behind the login screen. This loads again after each log-out.
Root {
    Window {
        Title = "TezroGame"
        Position = 100 60
        Size = 1024 768
        Full Screen = false
    }
    Scene {
        Object = "GameScene" {
        }
    }
}
