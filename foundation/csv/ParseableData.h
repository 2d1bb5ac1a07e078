#pragma once

#include "engine/core/Component.h"

namespace Zundrel::Data {

// Carriers meant for data parsed from tables; they hold nothing yet.
class ParseableData : public Engine::Component {
protected:
    ParseableData() = default;
};

class DataParser final : public Engine::Component {};

class YoutubersParseable final : public ParseableData {};

}  // namespace Zundrel::Data
