#include "client/model/NetEntity.h"

#include "client/model/Player.h"

namespace X7 {

namespace {

constexpr int kPublic = 35;
constexpr int kPrivate = 75;
// Seen by all, and the player's own client may change it.
constexpr int kUploaded = -kPublic;
constexpr int32_t kUnbounded = INT32_MAX;
constexpr int32_t kMaxBuff = 900'000'000;

}  // namespace

struct NetEntity::ElementLayout {
    PlayerProperty property;
    int syncLevel = kPublic;
    int32_t max = kUnbounded;
    int32_t min = 0;
    int32_t initial = 0;
};

NetEntity::NetEntity(int entityType, ESvCtEntitySystem* system) {
    using enum PlayerProperty;
    // Messages address an element by its position in this list, and its range gives its width.
    static constexpr ElementLayout kWireOrder[] = {
        {PlayerID},
        {GMRight},
        {DebugMode},
        {GameID, kPublic, 1'000'000},
        {GameTypeID, kPublic, 1'000'000},
        {GameType, kPublic, 1000},
        {GameStatusType, kPublic, 100},
        {Scene, kPublic, 10'000},
        {State, kUploaded, 15},
        {ResourceID, kPublic, 9'999'999},
        {Name},
        {.property = Level, .max = 99, .min = 1, .initial = 1},
        {Gender, kPublic, 2},
        {Charisma, kPublic, 9999},
        {Status, kPublic, 15},
        {Money, kPrivate},
        {BlackOptions, kPrivate},
        {ClubID},
        {ClubMemberClass, kPrivate, 7},
        {PartyID, kUploaded},
        {PartyLeader, kUploaded, 1},
        {PartyLight, kPublic, 7},
        {Mode, kPublic, 15},
        {Icon},
        {Show},
        {Skin},
        {MatchID},
        {DeskID},
        {SeatID},
        {Job},
        {Exp},
        {NextExp},
        {HP},
        {BagSize, kPublic, 255},
        {GameMoney},
        {OnlineTime},
        {GameTime},
        {LastLogInTime},
        {LastLogOutTime},
        {.property = Online, .max = 1, .initial = 1},
        {LoginStatus, kPublic, 15},
        {IP},
        {ProxyID},
    };

    SetEntityType(entityType);
    for (const ElementLayout& layout : kWireOrder) Attach(layout);
    for (int buff = 0; buff < kBuffCount; ++buff) {
        Attach({BuffProperty(FirstBuffValue, buff), kPublic, kMaxBuff});
        Attach({BuffProperty(FirstBuffFrame, buff), kPublic, kMaxBuff});
    }
    for (int index = 0; index < GetElementCount(); ++index) {
        GScElement* element = GetElement(index);
        m_integersByID[element->GetElementID()] = dynamic_cast<GScInteger*>(element);
    }
    if (system) SetEntitySystem(system);
}

NetEntity::~NetEntity() {
    m_pPlayer = nullptr;
}

void NetEntity::Attach(const ElementLayout& layout) {
    GScElement* element = &m_name;
    if (layout.property != PlayerProperty::Name) {
        GScInteger& integer = m_integers.emplace_back(layout.initial);
        if (layout.max != kUnbounded) {
            integer.SetRange(layout.min, layout.max, true);
            integer.SetAutoClamp(true);
        }
        element = &integer;
    }
    element->SetElementID(static_cast<int32_t>(layout.property));
    InsertSyncElement(*element);
    element->SetSyncLevel(layout.syncLevel);
}

void NetEntity::SetPlayer(Player* player) {
    m_pPlayer = player;
}

GScInteger* NetEntity::FindInteger(PlayerProperty property) const {
    const auto id = static_cast<size_t>(property);
    return id < m_integersByID.size() ? m_integersByID[id] : nullptr;
}

int32_t NetEntity::GetProperty(PlayerProperty property) const {
    const GScInteger* element = FindInteger(property);
    return element ? element->GetValue() : 0;
}

void NetEntity::SetProperty(PlayerProperty property, int32_t value) {
    if (GScInteger* element = FindInteger(property)) *element = value;
}

void NetEntity::OnElementChanged(int index, GScElement& element) {
    if (m_pPlayer) m_pPlayer->OnPropertyChanged(index, element);
}

void NetEntity::OnGroupChanged(uint16_t group) {
    if (m_pPlayer) m_pPlayer->OnEntityUpdate(group);
    NotifyOwner(group);
}

void NetEntity::OnActiveChanged(bool active) {
    if (m_pPlayer) m_pPlayer->OnEntityNotify(active);
}

}  // namespace X7
