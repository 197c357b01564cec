// The client's proxy of the region's score map. It turns each record into a score item of its match.
#pragma once

#include "serverframework/ESvEnScoreMap.h"

class ESvCtClient;

namespace X7 {

class CtMatchInstance;

class CtEnScoreMap : public ESvEnScoreMap {
public:
    explicit CtEnScoreMap(CtMatchInstance& match) : m_match(match) {}

    // Asks the stage's region for the records.
    void Attach(const ESvCtClient& stage);

    void OnConnected() override;
    void OnContainerInserted(GScContainer& container) override { OnContainerUpdated(container); }
    void OnContainerUpdated(GScContainer& container) override;
    void OnContainerErasing(GScContainer& container) override;

private:
    CtMatchInstance& m_match;
};

}  // namespace X7
