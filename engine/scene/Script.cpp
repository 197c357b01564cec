#include "engine/scene/Script.h"

#include "engine/scene/FactoryTable.h"

namespace X7 {
namespace {

FactoryTable<Script>& Factories() {
    static FactoryTable<Script> factories;
    return factories;
}

}  // namespace

void Script::Register(const String& typeName, Factory factory) {
    Factories().Register(typeName, std::move(factory));
}

std::unique_ptr<Script> Script::Create(const String& typeName) {
    return Factories().Create(typeName);
}

}  // namespace X7
