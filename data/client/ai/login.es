-- The login screen. The client's login dialog works the inputs; this opens the window and says why a login failed.

local widgets = require "ai/widgets"

local FAILURES = {
    [1] = "该账号不存在。",
    [2] = "密码错误，请重新输入。",
    [3] = "该账号已被停用。",
    [4] = "客户端版本过旧，请更新后再登录。",
    [6] = "与服务器的连接已断开，请稍后再试。",
    [7] = "请输入账号。",
    [8] = "请输入密码。",
    [9] = "服务器没有响应，请检查网络后再试。",
}

function Initialize()
    local system = gClient:GetUISystem()
    assert(gClient:LoadScene("scene/login"), "scene/login cannot be loaded")
    system:LoadLayout("ui/login")
    widgets.OnClick(widgets.Find("Button", "Register Button"), function() system:GetUIRegister():SwapRegisterShow() end)
    widgets.OnClick(widgets.Find("Button", "Exit Button"), function() gClient:ExitProcess() end)
end

function OnLoginFailed(code)
    X7_MsgBox(FAILURES[code] or ("登录失败（" .. code .. "）。"), "登录失败", true, -1, {btStyle_OK}, "", iconStyle_Warning)
end

-- A stage's script must have these three.
function Finalize() end
function Update(ticks, elapsed) end
function OnMessage(id, text) end
