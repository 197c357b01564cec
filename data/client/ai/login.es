-- The login screen. The client's login dialog works the inputs; this opens the window and says why a login failed.

local widgets = require "ai/widgets"

local FAILURES = {
    [1] = "There is no such account.",
    [2] = "The password is wrong.",
    [3] = "This account has been suspended.",
    [4] = "Your client is too old. Please update it.",
    [6] = "The connection to the server was lost. Please try again later.",
    [7] = "Please enter your account.",
    [8] = "Please enter your password.",
    [9] = "The server does not answer. Please check your network and try again.",
}

function Initialize()
    local system = gClient:GetUISystem()
    assert(gClient:LoadScene("scene/login"), "scene/login cannot be loaded")
    system:LoadLayout("ui/login")
    widgets.OnClick(widgets.Find("Button", "Register Button"), function() system:GetUIRegister():SwapRegisterShow() end)
    widgets.OnClick(widgets.Find("Button", "Exit Button"), function() gClient:ExitProcess() end)
end

function OnLoginFailed(code)
    local reason = FAILURES[code] or ("The server has refused the login (code " .. code .. ").")
    X7_MsgBox(reason, "Login failed", true, -1, {btStyle_OK}, "", iconStyle_Warning)
end

-- A stage's script must have these three.
function Finalize() end
function Update(ticks, elapsed) end
function OnMessage(id, text) end
