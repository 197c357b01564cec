-- What the stage scripts share: finding widgets, and tying functions to their clicks and to the wheel.

local MOUSE_LEFT = 240

local system = gClient:GetUISystem()
local clickActions, wheelActions = {}, {}
local widgets = {}

-- `kind` is "Button", "Label", "Area" and so on. Without a parent it searches the whole UI.
function widgets.Find(kind, name, parent)
    return assert(system["Find" .. kind](system, parent, name), kind .. " '" .. name .. "' is missing from the layout")
end

function widgets.SetShown(widget, shown)
    widget:SetAlpha(shown and 1 or 0)
end

function widgets.OnClick(widget, action)
    clickActions[widget] = action
    system:ActionListener(widget, "key")
end

-- The action gets 1 for a step down the list and -1 for a step up.
function widgets.OnWheel(widget, action)
    wheelActions[widget] = action
    system:ActionListener(widget, "scroll")
end

ui = {}

function ui.KeyListener(widget, x, y, key, pressed)
    local action = clickActions[tolua.cast(widget, "UIArea")]
    if not action or key ~= MOUSE_LEFT then return false end
    if not pressed then action() end
    return true
end

function ui.ScrollListener(widget, notches)
    local action = wheelActions[tolua.cast(widget, "UIArea")]
    if action then action(notches > 0 and -1 or 1) end
    return action ~= nil
end

return widgets
