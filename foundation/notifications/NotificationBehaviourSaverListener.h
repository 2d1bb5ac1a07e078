#pragma once

#include "engine/core/Fields.h"
#include "engine/core/Object.h"
#include "engine/events/Event.h"
#include "foundation/interface/DataSaverListener.h"
#include "foundation/interface/PersistentDataParameterAssets.h"

namespace Zundrel::Game::Notifications {

class NotificationBehaviour;

// Keeps a notification's can-show and watched flags in the persistent-data module, under the labels its two
// parameter assets name.
class NotificationBehaviourSaverListener final : public Data::Persistence::DataSaverListener {
public:
    void Awake() override;
    void OnDestroy() override;

    template <class F>
    static void DeclareFields(F& f) {
        DataSaverListener::DeclareFields(f);
        f.Field("canShow", &NotificationBehaviourSaverListener::canShow);
        f.Field("isWatched", &NotificationBehaviourSaverListener::isWatched);
    }

    Engine::AssetRef<Data::Persistence::PersistentDataParameterBoolAsset> canShow;
    Engine::AssetRef<Data::Persistence::PersistentDataParameterBoolAsset> isWatched;

protected:
    void Initialized() override;
    void Save() override {}

private:
    // Watched first, so a notification already seen stays silent when it becomes showable.
    void Refresh();

    Engine::Ref<NotificationBehaviour> provider_;                       // the notification of this object
    Data::Persistence::PersistentData<bool>* canShowData_ = nullptr;    // bound at initialisation
    Data::Persistence::PersistentData<bool>* isWatchedData_ = nullptr;  // bound at initialisation
    Engine::EventHandle canShowHandle_;
    Engine::EventHandle isWatchedHandle_;
};

}  // namespace Zundrel::Game::Notifications
