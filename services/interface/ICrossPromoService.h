#pragma once

namespace Zundrel::Services {

// Cross-promotion interstitials. Declared for the composition root; its area adds the operations.
class ICrossPromoService {
public:
    virtual ~ICrossPromoService() = default;
};

}  // namespace Zundrel::Services
