#pragma once

#include <string>

namespace Zundrel::Game::EasterEggs {

// One channel the player can greet by typing its key.
struct EasterEggData {
    std::string channelKey;   // the name to type (any letter case)
    std::string channelName;  // the name to show
    std::string videoURL;
    std::string iconURL;  // web address of the channel's icon image
    std::string comment;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("channelKey", &EasterEggData::channelKey);
        f.Field("channelName", &EasterEggData::channelName);
        f.Field("videoURL", &EasterEggData::videoURL);
        f.Field("iconURL", &EasterEggData::iconURL);
        f.Field("comment", &EasterEggData::comment);
    }
};

// One place of a texture to paint a channel's icon into: lower-left pixel and size there, in pixels.
struct WriteYoutuberLogoData {
    int writeX = 0;
    int writeY = 0;
    int logoSizeX = 0;
    int logoSizeY = 0;

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("writeX", &WriteYoutuberLogoData::writeX);
        f.Field("writeY", &WriteYoutuberLogoData::writeY);
        f.Field("logoSizeX", &WriteYoutuberLogoData::logoSizeX);
        f.Field("logoSizeY", &WriteYoutuberLogoData::logoSizeY);
    }
};

}  // namespace Zundrel::Game::EasterEggs
