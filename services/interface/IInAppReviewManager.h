#pragma once

namespace Zundrel::Services {

// The store-review prompt. Declared for the composition root; its area adds the operations.
class IInAppReviewManager {
public:
    virtual ~IInAppReviewManager() = default;
};

}  // namespace Zundrel::Services
