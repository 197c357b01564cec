-- The client's start-up settings. This runs before anything else, so a mistake in it cannot be reported.

local folders = tolua.cast(path, "Pathes")
folders.config = "config/"
folders.scene = "scene/"
folders.table = "table/"
folders.script = "script/"
folders.ai = "ai/"
folders.log = "log/"
folders.music = "music/"
folders.model = "model/"
folders.ui = "ui/"
folders.font = "font/"
folders.accounts = "accounts/"
folders.games = "../games/"
folders.gmScript = "script/gm/"
-- The program that brings a game up to date.
folders.update = "../patcher.exe"

local options = tolua.cast(option, "Option")
-- The scene inspector on F1 to F3.
options.debug = false
-- Echo the log to the terminal.
options.console = false
-- 0 writes no log, 1 the errors, 2 also the warnings, 3 everything.
options.loglevel = 3
-- Run only when started through the launcher and its updater.
options.forceupdate = false
options.fps = 60
-- Allow only one client at a time.
options.single = true
