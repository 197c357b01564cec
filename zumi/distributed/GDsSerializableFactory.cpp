#include "zumi/distributed/GDsSerializableFactory.h"

#include "zumi/Utility/GUtLog.h"
#include "zumi/Utility/GUtStringStream.h"

namespace {

void ReadBody(GDsMsg& msg, GUtStream* stream) {
    if (!stream) return;
    stream->SetTypeInfo(true);
    // A field list can refuse what the stream found nothing wrong with, such as a count beyond its limit.
    if (!msg.SerializeFrom(*stream) && !stream->HasError()) stream->SetLastError(GUtStream::ERROR_RANGE);
    stream->SetTypeInfo(false);
}

bool WasReadWhole(const GDsMsg& msg, GUtStream* stream) {
    if (!stream || stream->TakeError() == GUtStream::ERROR_NONE) return true;
    debug_out.Warning("GDsSerializableFactory::Construct()", "Constructs msg-%s#%d fail!(stream issue)", msg.GetName(),
                      msg.GetKey());
    return false;
}

}  // namespace

std::unique_ptr<GDsMsg> GDsSerializableFactoryEntry::CreateFrom(GUtStream* stream) const {
    std::unique_ptr<GDsMsg> msg = Create();
    ReadBody(*msg, stream);
    return msg;
}

GDsMsg& GDsSerializableFactoryEntry::ReadInto(GUtStream* stream) {
    ReadBody(GetInstance(), stream);
    return GetInstance();
}

void GDsSerializableFactory::Range::Check(const char* what, int value) const {
    if (min == max || (min <= value && value <= max)) return;
    const char* const title = "GDsSerializableFactory::_RegisterFactoryEntry() error ! ";
    if (value > max) {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, title,
                             "The %s you registering(%d) is greater than MaxRegistry%s(%d)", what, value, what, max);
    } else {
        debug_out.DisplayMsg(kShowBox, GUtLogType::Error, title,
                             "The %s you registering(%d) is smaller than MinRegistry%s(%d)", what, value, what, min);
    }
    GUtAssert("0");
}

void GDsSerializableFactory::SetRegistryRange(int minType, int maxType, int minID, int maxID) {
    m_types = {minType, maxType};
    m_ids = {minID, maxID};
}

bool GDsSerializableFactory::_RegisterFactoryEntry(EntryPtr entry, bool merge) {
    if (!GUtCheck(entry, "pFactoryEntry")) return false;
    m_types.Check("Type", entry->GetType());
    m_ids.Check("ID", entry->GetID());

    const int key = entry->GetKey();
    if (m_entries.try_emplace(key, std::move(entry)).second) return true;
    if (!merge) {
        debug_out.DisplayMsg(kShowBox, "Assertion Info.", "\"Insert FactoryEntry Fail\"");
        GUtAssert("bMerge");
    }
    return false;
}

void GDsSerializableFactory::ReplaceFactoryEntry(EntryPtr entry) {
    if (!GUtCheck(entry, "pFactoryEntry")) return;
    RemoveFactoryEntry(entry->GetKey());
    RegisterFactoryEntry(std::move(entry));
}

void GDsSerializableFactory::RemoveFactoryEntries(int type) {
    std::erase_if(m_entries, [type](const auto& item) { return item.second->GetType() == type; });
}

void GDsSerializableFactory::RegisterFactory(const GDsSerializableFactory& other, bool merge) {
    for (const auto& [key, entry] : other.m_entries) _RegisterFactoryEntry(entry->NewEntry(), merge);
}

void GDsSerializableFactory::UnregisterFactory(const GDsSerializableFactory& other) {
    std::erase_if(m_entries, [&other](const auto& item) { return other.HasEntry(item.first); });
}

GDsSerializableFactoryEntry* GDsSerializableFactory::FindOrReport(int key) {
    const auto found = m_entries.find(key);
    if (found != m_entries.end()) return found->second.get();
    debug_out.Error("GDsSerializableFactory::Construct() error !", "factory entry: 0x%x not found", key);
    return nullptr;
}

std::unique_ptr<GDsMsg> GDsSerializableFactory::Construct(int key, GUtStream* stream) {
    GDsSerializableFactoryEntry* entry = FindOrReport(key);
    if (!entry) return nullptr;
    std::unique_ptr<GDsMsg> msg = entry->CreateFrom(stream);
    return WasReadWhole(*msg, stream) ? std::move(msg) : nullptr;
}

GDsMsg* GDsSerializableFactory::ConstructInPrototype(int key, GUtStream* stream) {
    GDsSerializableFactoryEntry* entry = FindOrReport(key);
    if (!entry) return nullptr;
    GDsMsg& msg = entry->ReadInto(stream);
    return WasReadWhole(msg, stream) ? &msg : nullptr;
}

std::unique_ptr<GDsMsg> GDsSerializableFactory::CloneMsg(const GDsMsg& msg) const {
    const auto found = m_entries.find(msg.GetKey());
    return found == m_entries.end() ? nullptr : found->second->Clone(msg);
}

std::unique_ptr<GDsMsg> GDsSerializableFactory::ConstructFromCmdLine(GUtStringStream& stream) {
    GUtString word;
    if (!stream.ReadString(word)) return nullptr;
    for (const auto& [key, entry] : m_entries) {
        if (word == entry->GetCmdLine()) return Construct(key, &stream);
    }
    return nullptr;
}

void GDsSerializableFactory::ListEntries(GUtStringStream& stream) const {
    for (const auto& [key, entry] : m_entries) stream.WriteString(entry->GetInstance().Describe());
}
