#pragma once

#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "engine/events/Event.h"
#include "foundation/easter_eggs/EasterEggData.h"

namespace Zundrel::Game::EasterEggs {

// The channel list as a data asset, shared by the levels. A control of the interface can hand a typed
// name to it (OnIntroduceName), which reaches the managers listening to it.
class YoutubersParseableSC : public Engine::Asset {
public:
    const std::vector<EasterEggData>& EasterEggDatas() const { return easterEggDatas; }
    void SetEasterEggDatas(std::vector<EasterEggData> datas) { easterEggDatas = std::move(datas); }

    // Listeners come and go at run time on the shared asset, hence mutable.
    Engine::Event<const std::string&>& OnIntroduceNameEvent() const { return onIntroduceNameEvent_; }
    void OnIntroduceName(const std::string& name) const { onIntroduceNameEvent_.Invoke(name); }

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("easterEggDatas", &YoutubersParseableSC::easterEggDatas);
    }

    std::vector<EasterEggData> easterEggDatas;

private:
    mutable Engine::Event<const std::string&> onIntroduceNameEvent_;
};

}  // namespace Zundrel::Game::EasterEggs
