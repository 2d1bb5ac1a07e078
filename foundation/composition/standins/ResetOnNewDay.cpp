/*
 * Subscribes to the start of a new life, and on each one resets the target and traces its position
 * before and after. Start needs the injected service in place; OnDestroy takes the subscription
 * back.
 */
#include "foundation/composition/standins/ResetOnNewDay.h"

#include "engine/core/SceneObject.h"
#include "engine/log/Log.h"
#include "engine/trace/Trace.h"
#include "game/interaction/interface/IResetable.h"

namespace Zundrel::Composition {
namespace {

nlohmann::ordered_json Position(const Engine::SceneObject& object) {
    return Engine::Trace::Position(object.transform().position());
}

}  // namespace

void ResetOnNewDay::Start() {
    if (!resetable) {
        resetable = &gameObject();
    }
    subscribed_.Reset(gameProgressService);
    handle_ = gameProgressService->OnNewLifeStarts().Add([this] { OnNewDay(); });
}

void ResetOnNewDay::OnDestroy() {
    // An empty handle means Start never subscribed; a null service leaves nothing to unsubscribe
    // from.
    if (auto* service = subscribed_.Get(); service != nullptr && handle_) {
        service->OnNewLifeStarts().Remove(handle_);
    }
    handle_ = {};
}

void ResetOnNewDay::OnNewDay() {
    Engine::SceneObject* object = resetable.Get();
    // Looked up again on each new day, so a target that has gone, or has no IResetable, ends in
    // the error below.
    auto* target =
        object != nullptr ? object->GetComponent<Game::Interaction::Resetables::IResetable>() : nullptr;
    if (target == nullptr) {
        Engine::Log::Error("ResetOnNewDay on '" + gameObject().name + "': no Resetable to reset");
        return;
    }
    // The old position has to be taken before Reset can move the object; "to" is added after it.
    nlohmann::ordered_json values = {{"object", object->name}, {"from", Position(*object)}};
    target->Reset();
    values["to"] = Position(*object);
    Engine::Trace::Record("reset", "NewDay", values);
}

}  // namespace Zundrel::Composition
