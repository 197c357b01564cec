// Labels, values and the packed form. The file forms are in GUtConfigurationFiles.cpp.
#include "zumi/Utility/GUtConfiguration.h"

#include <algorithm>

#include "zumi/Utility/GUtStream.h"

namespace {

constexpr int kPackedIntBits = 32;

GUtString Join(const GUtConfiguration::Values& values) {
    GUtString text;
    for (const GUtString& value : values) {
        if (&value != &values.front()) text += ',';
        text += value;
    }
    return text;
}

}  // namespace

void GUtConfiguration::Clear() {
    m_mapLabels.clear();
    m_currentLabel = m_walkedLabel = std::nullopt;
}

GUtString GUtConfiguration::StoredForm(std::string_view label) const {
    return m_bCaseInsensitive ? GUtString(label).GetUpper() : GUtString(label);
}

const GUtConfiguration::Values* GUtConfiguration::GetValues(std::string_view label) const {
    const auto found = m_mapLabels.find(StoredForm(label));
    return found == m_mapLabels.end() ? nullptr : &found->second;
}

const GUtString* GUtConfiguration::GetValue(std::string_view label) const {
    const Values* const values = GetValues(label);
    return values && !values->empty() ? &values->front() : nullptr;
}

bool GUtConfiguration::GetValue(std::string_view label, GUtString& value) const {
    const GUtString* const found = GetValue(label);
    if (found) value = *found;
    return found != nullptr;
}

void GUtConfiguration::SetValue(std::string_view label, GUtString value) {
    Values& values = m_mapLabels[StoredForm(label)];
    if (values.empty()) values.emplace_back();
    values.front() = std::move(value);
}

GUtConfiguration::Labels::const_iterator GUtConfiguration::After(const Cursor& cursor) const {
    return cursor ? m_mapLabels.upper_bound(*cursor) : m_mapLabels.end();
}

const GUtConfiguration::Values* GUtConfiguration::WalkTo(Labels::const_iterator position, GUtString& label) {
    m_walkedLabel.reset();
    if (position == m_mapLabels.end()) return nullptr;
    m_walkedLabel = label = position->first;
    return &position->second;
}

const GUtConfiguration::Values* GUtConfiguration::GetFirstLabel(GUtString& label) {
    return WalkTo(m_mapLabels.begin(), label);
}

const GUtConfiguration::Values* GUtConfiguration::GetNextLabel(GUtString& label) {
    return WalkTo(After(m_walkedLabel), label);
}

const GUtString* GUtConfiguration::MakeCurrent(Labels::const_iterator position) {
    m_currentLabel.reset();
    m_nNextValue = 0;
    if (position == m_mapLabels.end()) return nullptr;
    m_currentLabel = position->first;
    return &position->first;
}

bool GUtConfiguration::SelectLabel(std::string_view label) {
    return MakeCurrent(m_mapLabels.find(StoredForm(label))) != nullptr;
}

bool GUtConfiguration::DescribeEntry(const GUtString* current, GUtString& label, GUtString& text) const {
    if (!current) return false;
    label = *current;
    text = Join(m_mapLabels.at(label));
    return true;
}

const GUtString* GUtConfiguration::FirstValue() {
    m_nNextValue = 0;
    return NextValue();
}

const GUtString* GUtConfiguration::NextValue() {
    const Values* const values = CurrentValues();
    return values && m_nNextValue < values->size() ? &(*values)[m_nNextValue++] : nullptr;
}

void GUtConfiguration::SeekValue(int position) {
    m_nNextValue = std::max(std::min(position, GetValueCount()), 0);
}

int GUtConfiguration::GetValueIndex() const {
    const int count = GetValueCount();
    return count <= 0 ? count : static_cast<int>(m_nNextValue) - 1;
}

int GUtConfiguration::GetValueCount() const {
    const Values* const values = CurrentValues();
    return values ? static_cast<int>(values->size()) : -1;
}

bool GUtConfiguration::GetLabelText(GUtString& text) const {
    const Values* const values = CurrentValues();
    if (values) text = *m_currentLabel + " = " + Join(*values) + ';';
    return values != nullptr;
}

void GUtConfiguration::SetValueAt(int index, GUtString value) {
    if (index >= 0 && index < GetValueCount()) {
        (*CurrentValues())[index] = std::move(value);
    } else {
        InsertValueAt(index, std::move(value));
    }
}

void GUtConfiguration::InsertValueAt(int index, GUtString value) {
    Values* const values = CurrentValues();
    if (values && index >= 0) values->insert(values->begin() + std::min(index, GetValueCount()), std::move(value));
}

bool GUtConfiguration::CopyFrom(const GUtConfiguration& other, bool withFileData) {
    if (&other == this) return true;
    for (const auto& [label, values] : other.m_mapLabels) {
        Values& own = m_mapLabels[StoredForm(label)];
        own.insert(own.end(), values.begin(), values.end());
    }
    if (withFileData) {
        m_strFileName = other.m_strFileName;
        m_strTextExtension = other.m_strTextExtension;
        m_strEncryptedExtension = other.m_strEncryptedExtension;
        m_eKind = other.m_eKind;
    }
    return true;
}

bool GUtConfiguration::PackTo(GUtStream& stream) const {
    const GUtTypeInfoScope untyped(stream, false);
    bool written = stream.WriteString(m_strFileName) && stream.WriteString(m_strTextExtension) &&
                   stream.WriteString(m_strEncryptedExtension) &&
                   stream.WriteInt(static_cast<uint32_t>(m_eKind), kPackedIntBits) &&
                   stream.WriteInt(m_mapLabels.size(), kPackedIntBits);
    for (const auto& [label, values] : m_mapLabels) {
        written = written && stream.WriteString(label) && stream.WriteInt(values.size(), kPackedIntBits);
        for (const GUtString& value : values) written = written && stream.WriteString(value);
    }
    return written;
}

bool GUtConfiguration::UnpackFrom(GUtStream& stream) {
    const GUtTypeInfoScope untyped(stream, false);
    GUtConfiguration packed(m_bCaseInsensitive);
    return packed.ReadPacked(stream) && CopyFrom(packed, true);
}

// The counts come from a peer: they reserve nothing, and the first failed read ends their loops.
bool GUtConfiguration::ReadPacked(GUtStream& stream) {
    uint32_t labelCount = 0;
    if (!stream.ReadString(m_strFileName) || !stream.ReadString(m_strTextExtension) ||
        !stream.ReadString(m_strEncryptedExtension) || !stream.ReadInt(m_eKind, kPackedIntBits) ||
        !stream.ReadInt(labelCount, kPackedIntBits)) {
        return false;
    }
    for (; labelCount > 0; --labelCount) {
        GUtString label;
        uint32_t valueCount = 0;
        if (!stream.ReadString(label) || !stream.ReadInt(valueCount, kPackedIntBits)) return false;
        for (Values& values = m_mapLabels[StoredForm(label)]; valueCount > 0; --valueCount) {
            if (!stream.ReadString(values.emplace_back())) return false;
        }
    }
    return true;
}
