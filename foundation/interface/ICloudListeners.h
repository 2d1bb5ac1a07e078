#pragma once

namespace Zundrel::Data::Persistence {

// A component whose values come from persistent values: re-reads them after a cloud merge.
class ICloudMergeListener {
public:
    virtual ~ICloudMergeListener() = default;
    virtual void Refresh() = 0;
};

// A component told when the cloud account is registered.
class ICloudRegisterListener {
public:
    virtual ~ICloudRegisterListener() = default;
    virtual void OnRegister() = 0;
};

}  // namespace Zundrel::Data::Persistence
