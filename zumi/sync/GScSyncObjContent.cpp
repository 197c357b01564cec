// A sync object's content block: an entry count, then either all values and the active flag, or pairs of an index and
// a value. The index one past the last element stands for the active flag.
#include <algorithm>
#include <utility>

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtMemoryStream.h"
#include "zumi/sync/GScConnectedSyncObj.h"
#include "zumi/sync/GScStreamTools.h"
#include "zumi/sync/GScSyncObj.h"

bool GScSyncObj::WriteContent(GUtMemoryStream& stream, GScConnectedSyncObj& view, GScContent content,
                              GScDirection direction, bool guaranteed) const {
    const bool full = content == GScContent::Full;
    const bool withElements = content != GScContent::Changed || view.IsActive();
    const bool withActiveFlag = full || ((guaranteed || withElements) && view.IsActive() != view.IsSentActive());

    const GScFieldPatch countField(stream, m_iIndexBits);
    int count = 0;
    bool written = true;
    if (full) {
        written = _WriteAllContentToStream(stream, view, count) && stream.WriteBool(view.IsActive());
    } else {
        if (withElements) written = _WriteChangedContentToStream(stream, view, direction, count);
        if (written && withActiveFlag) {
            written = stream.WriteInt(GetElementCount(), m_iIndexBits) && stream.WriteBool(view.IsActive());
            ++count;
        }
    }
    written = written && countField.Fill(count);
    if (stream.TakeError() != GUtStream::ERROR_NONE || !written) return false;

    if (withElements) RecordSentElements(view, full ? GScDirection::Download : direction);
    if (withActiveFlag) view.SetActive(view.IsActive());
    return true;
}

bool GScSyncObj::_WriteAllContentToStream(GUtMemoryStream& stream, const GScConnectedSyncObj& view, int& count) const {
    for (size_t index = 0; index < view.GetConnectedElementList().size(); ++index) {
        const GScElement& element = *m_elements[index];
        if (!view.Carries(element, GScDirection::Download)) continue;
        if (!element.SerializeTo(stream)) return false;
        ++count;
    }
    return true;
}

bool GScSyncObj::_WriteChangedContentToStream(GUtMemoryStream& stream, const GScConnectedSyncObj& view,
                                              GScDirection direction, int& count) const {
    const auto& sent = view.GetConnectedElementList();
    for (size_t index = 0; index < sent.size(); ++index) {
        const GScElement& element = *m_elements[index];
        if (element.GetChangeCounter() == sent[index].GetSentCounter() || !view.Carries(element, direction)) continue;
        if (!stream.WriteInt(index, m_iIndexBits) || !element.SerializeTo(stream)) return false;
        ++count;
    }
    return true;
}

void GScSyncObj::RecordSentElements(GScConnectedSyncObj& view, GScDirection direction) const {
    auto& sent = view.GetConnectedElementList();
    for (size_t index = 0; index < sent.size(); ++index) {
        if (view.Carries(*m_elements[index], direction)) sent[index].SetSent(m_elements[index]->GetChangeCounter());
    }
}

bool GScSyncObj::ReadContent(GUtMemoryStream& stream, GScConnectedSyncObj& view, GScContent content,
                             GScDirection direction) {
    int count = 0;
    if (!stream.ReadInt(count, m_iIndexBits)) return false;
    if (content == GScContent::Full) return _ReadAllContentToStream(stream, view, count);
    for (int entry = 0; entry < count; ++entry) {
        if (!ReadContentFromStream(stream, view, direction)) return false;
    }
    return true;
}

bool GScSyncObj::_ReadAllContentToStream(GUtMemoryStream& stream, GScConnectedSyncObj& view, int count) {
    const auto carried = [&](const GScElement* element) { return view.Carries(*element, GScDirection::Download); };
    const int expected = static_cast<int>(std::count_if(m_elements.begin(), m_elements.end(), carried));
    if (expected != count) {
        debug_out.Error("GScSyncObj::_ReadAllContentToStream() error!",
                        "SyncElement size mismatch in syncObj(type:%d,id:%d c(%d) w(%d)", GetSyncType(), GetSyncID(),
                        expected, count);
        return false;
    }
    for (int index = 0; index < GetElementCount(); ++index) {
        if (carried(m_elements[index]) && !ReadElement(stream, view, index)) return false;
    }
    return stream.ReadBool(m_bActive);
}

// One entry of the changed form.
bool GScSyncObj::ReadContentFromStream(GUtMemoryStream& stream, GScConnectedSyncObj& view, GScDirection direction) {
    int index = 0;
    if (!stream.ReadInt(index, m_iIndexBits)) return false;
    if (index == GetElementCount()) return ReadActiveEntry(stream, direction);

    GScElement* element = GetElement(index);
    if (!element) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, "GScSyncObj::ReadContentFromStream() warning!",
                             "can't find syncElement idx: %d in syncOBJ(type:%d, id:%d)", index, GetSyncType(),
                             GetSyncID());
        return false;
    }
    if (!view.Carries(*element, direction)) return element->SerializeFrom(stream, /*skip=*/true);
    if (!ReadElement(stream, view, index)) return false;
    if (element->GetGroup() == GScElement::kNoGroup)
        m_changedIndexes.insert(index);
    else
        m_changedGroups.insert(element->GetGroup());
    return true;
}

bool GScSyncObj::ReadActiveEntry(GUtMemoryStream& stream, GScDirection direction) {
    bool active = true;
    if (!stream.ReadBool(active)) return false;
    // Only the owner decides this.
    if (direction == GScDirection::Download && active != m_bActive) {
        m_bActive = active;
        m_bActiveChanged = true;
    }
    return true;
}

bool GScSyncObj::ReadElement(GUtMemoryStream& stream, GScConnectedSyncObj& view, int index) {
    // OnElementModified may disconnect or delete the object, and the view goes with it.
    const GUtWeak<GScConnectedSyncObj> liveView = &view;
    if (!m_elements[index]->SerializeFrom(stream) || !liveView) return false;
    // So that the value is not echoed to where it came from.
    auto& sent = view.GetConnectedElementList();
    if (std::cmp_less(index, sent.size())) sent[index].SetSent(m_elements[index]->GetChangeCounter());
    return true;
}

void GScSyncObj::ProcessReceivedChanges() {
    const GUtWeak<GScSyncObj> self = this;
    for (const int index : std::exchange(m_changedIndexes, {})) {
        OnElementChanged(index, *m_elements[index]);
        if (!self) return;
    }
    for (const uint16_t group : std::exchange(m_changedGroups, {})) {
        OnGroupChanged(group);
        if (!self) return;
    }
    _CommitElements();
    if (std::exchange(m_bActiveChanged, false)) OnActiveChanged(m_bActive);
}

void GScSyncObj::_CommitElements() {
    for (GScElement* element : m_elements) {
        if (element->IsChanged()) element->CommitChange();
    }
}
