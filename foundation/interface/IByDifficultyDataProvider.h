#pragma once

namespace Zundrel::Utils {

// A tuning value chosen by the current difficulty, read at the moment it is needed.
template <class T>
class IByDifficultyDataProvider {
public:
    virtual ~IByDifficultyDataProvider() = default;

    virtual T GetData() = 0;
};

}  // namespace Zundrel::Utils
