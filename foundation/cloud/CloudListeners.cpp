/*
 * Connects a listener component found through GetComponent to the cloud service's merge or
 * register event, from Awake until OnDestroy. If the listener or the service is absent, nothing is
 * subscribed and the handle stays empty.
 */
#include "foundation/cloud/CloudListeners.h"

#include "engine/core/SceneObject.h"

namespace Zundrel::Data::Persistence {

void CloudMergerListener::Awake() {
    cloudMergeListener = GetComponent<ICloudMergeListener>();
    if (cloudMergeListener != nullptr && cloudService != nullptr) {
        subscription_ = cloudService->OnMerge().Add(cloudMergeListener, &ICloudMergeListener::Refresh);
    }
}

void CloudMergerListener::OnDestroy() {
    // An empty handle means Awake never subscribed, so there is nothing to remove.
    if (subscription_ && cloudService != nullptr) {
        cloudService->OnMerge().Remove(subscription_);
    }
    subscription_ = {};
}

void CloudRegisterListener::Awake() {
    cloudRegisterListener = GetComponent<ICloudRegisterListener>();
    if (cloudRegisterListener != nullptr && cloudService != nullptr) {
        subscription_ =
            cloudService->OnRegisterEvent().Add(cloudRegisterListener, &ICloudRegisterListener::OnRegister);
    }
}

void CloudRegisterListener::OnDestroy() {
    if (subscription_ && cloudService != nullptr) {
        cloudService->OnRegisterEvent().Remove(subscription_);
    }
    // Clearing the handle makes a repeated call do nothing.
    subscription_ = {};
}

}  // namespace Zundrel::Data::Persistence
