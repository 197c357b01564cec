#include "zumi/Utility/GUtLList.h"

#include <algorithm>
#include <cstring>

#include "zumi/Utility/GUtLog.h"

void GUtLList::AppendChain(Node first) {
    while (first) {
        Node next = std::move(first->m_pNext);
        Append(std::move(first));
        first = std::move(next);
    }
}

void GUtLList::InsertAt(int index, Node node) {
    if (!node) return;
    index = std::clamp(index, 0, GetCount());
    m_nodes.insert(m_nodes.begin() + index, std::move(node));
    if (index <= m_iCursor) ++m_iCursor;
}

void GUtLList::CopyFrom(const GUtLList& other, const std::function<Node(const GUtListData&)>& clone) {
    for (int index = 0, count = other.GetCount(); index < count; ++index) Append(clone(*other.GetAt(index)));
}

GUtLList::Node GUtLList::UnlinkAt(int index) {
    if (!GetAt(index)) return nullptr;
    Node node = std::move(m_nodes[index]);
    m_nodes.erase(m_nodes.begin() + index);
    if (index <= m_iCursor) --m_iCursor;
    return node;
}

bool GUtLList::DeleteList(int index, int count) {
    if (m_nodes.empty()) return false;
    const char* const title = "GUtLList::DeleteList warning !";
    if (index < 0 || count < 0) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, title, "iIdx or iCount is illeagle(iIdx:%d, iCount:%d)",
                             index, count);
        return false;
    }
    if (index >= GetCount() || count > GetCount() - index) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Warning, title,
                             "iIdx or iCount is out of bound(iIdx:%d, iCount:%d, listLen:%d)", index, count,
                             GetCount());
        return false;
    }
    while (count > 0) DeleteAt(index + --count);
    return true;
}

void GUtLList::Clear() {
    // The list is empty before the first destructor runs.
    const std::vector<Node> nodes = std::exchange(m_nodes, {});
    m_iCursor = kNone;
}

GUtListData* GUtLList::GetAtSetCursor(int index) {
    GUtListData* const node = GetAt(index);
    m_iCursor = node ? index : kNone;
    return node;
}

int GUtLList::IndexOf(const GUtListData* node) const {
    const auto found =
        std::find_if(m_nodes.begin(), m_nodes.end(), [&](const Node& held) { return held.get() == node; });
    return found == m_nodes.end() ? kNone : static_cast<int>(found - m_nodes.begin());
}

GUtListData* GUtLList::FindNext(const void* data, Compare compare) {
    return FindFrom(std::max(m_iCursor, 0) + 1, data, compare);
}

GUtListData* GUtLList::FindFrom(int index, const void* data, Compare compare) {
    while (index < GetCount() && compare(m_nodes[index]->GetData(), data) != 0) ++index;
    return GetAtSetCursor(index);
}

void GUtLList::Sort(Compare compare) {
    const GUtListData* const current = GetAt(m_iCursor);
    std::stable_sort(m_nodes.begin(), m_nodes.end(),
                     [&](const Node& a, const Node& b) { return compare(a->GetData(), b->GetData()) < 0; });
    MoveCursorTo(current);
}

bool GUtLList::SaveToFile(platform::File& file) const {
    const int32_t count = GetCount();
    if (!file.Write(&count, sizeof count)) return false;
    for (const Node& node : m_nodes) node->SaveCreateInfo(file);
    for (const Node& node : m_nodes) node->SaveData(file);
    return file.Flush();
}

bool GUtLList::LoadFromFile(const CreateFromFile& create, platform::File& file) {
    const auto status = file.Status();
    int32_t count = 0;
    if (!status || file.Read(&count, sizeof count) != sizeof count) return false;

    const int first = GetCount();
    for (int64_t left = std::min<int64_t>(count, status->size); left > 0 && file.Tell() < status->size; --left) {
        Node node = create(file);
        if (!node) break;
        Append(std::move(node));
    }
    for (int index = first; index < GetCount(); ++index) m_nodes[index]->LoadData(file);
    return GetCount() - first == count;
}

size_t GUtLList::SaveToBuffer(uint8_t* buffer) const {
    const int32_t count = GetCount();
    if (buffer) std::memcpy(buffer, &count, sizeof count);
    size_t size = sizeof count;
    for (const auto save : {&GUtListData::SaveCreateInfoToBuffer, &GUtListData::SaveDataToBuffer}) {
        for (const Node& node : m_nodes) size += (*node.*save)(buffer ? buffer + size : nullptr);
    }
    return size;
}

size_t GUtLList::LoadFromBuffer(const CreateFromBuffer& create, std::span<const uint8_t> buffer) {
    int32_t count = 0;
    if (buffer.size() < sizeof count) return 0;
    std::memcpy(&count, buffer.data(), sizeof count);
    std::span<const uint8_t> rest = buffer.subspan(sizeof count);
    const auto skip = [&](size_t size) { rest = rest.subspan(std::min(size, rest.size())); };

    const int first = GetCount();
    for (int64_t left = std::min<int64_t>(count, std::ssize(rest)); left > 0 && !rest.empty(); --left) {
        size_t consumed = 0;
        Node node = create(rest, consumed);
        if (!node) break;
        Append(std::move(node));
        skip(consumed);
    }
    for (int index = first; index < GetCount() && !rest.empty(); ++index)
        skip(m_nodes[index]->LoadDataFromBuffer(rest));
    return buffer.size() - rest.size();
}
