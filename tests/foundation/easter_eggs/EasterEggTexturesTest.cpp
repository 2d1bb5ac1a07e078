/*
 * Checks that a greeted channel's icon is downloaded and painted into a copy of a poster texture,
 * and that the pixel writer scales, multiplies and clips as it should. The component tests serve
 * images from a loopback HTTP server, hand a name to the manager and pump frames until the
 * download has ended. The material then shows the painted copy, or still the original after a
 * failure or once the painter is gone. The last test calls the writer directly on small textures,
 * with no world or server.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/net/ImageDecoder.h"
#include "engine/net/WebDownloader.h"
#include "foundation/easter_eggs/UpdateTexturesOnActivateEasterEgg.h"
#include "tests/engine/net/LoopbackHttpServer.h"
#include "tests/engine/net/TestImages.h"
#include "tests/foundation/easter_eggs/EasterEggFixture.h"

namespace Zundrel::Game::EasterEggs {
namespace {

using Engine::Color32;
using Engine::Texture2D;

constexpr Color32 kGrey{128, 128, 128, 255};
// Its alpha differs from the 255 of kGrey, so a pixel equal to kIcon proves that alpha was
// replaced along with the colour.
constexpr Color32 kIcon{255, 0, 0, 128};  // half-transparent red

class EasterEggTexturesTest : public ::testing::Test, protected Testing::EasterEggFixture {
protected:
    EasterEggTexturesTest() {
        downloader.Install(world, loop);
        // The icon has one colour throughout, so scaling it to any size leaves the expected pixel
        // value the same.
        server.Serve("/icon.png", {200, "image/png", Engine::Testing::EncodePng(Texture2D(8, 8, kIcon))});
        server.Serve("/page.html", {200, "text/html", "<html></html>"});
        original->path = "textures/poster.json";
        // The material starts out with `original`, which lets the tests compare pointers to tell
        // whether a copy was put in its place.
        material->SetMainTexture(original);
    }

    // Makes a manager with one channel, whose icon address points at `iconPath` on the loopback
    // server. The path need not be served: a missing one is how the 404 case is made.
    void AddManager(const std::string& iconPath) {
        Spawn<EasterEggsManager>("EasterEggs", [&](EasterEggsManager& m) {
            m.easterEggs = {{"Tolvar", "Tolvar TV", "", server.Url(iconPath), ""}};
        });
    }
    // Works for each painter type that has these two fields. The caller can set further ones, such
    // as placesToWrite, on the returned reference before the next Frame starts the component.
    template <class T>
    T& AddPainter() {
        return Spawn<T>("Poster", [&](T& p) {
            p.textureToInsertLogo = original;
            p.materialToUpdateTexture = material;
        });
    }
    // Dereferences the search result at once, so a manager must have been added and not yet
    // destroyed.
    EasterEggsManager& Manager() { return *world.FindObjectOfType<EasterEggsManager>(); }

    // Frames until the server has answered `requests` requests and the painting is done.
    void PumpDownloads(int requests) {
        // Both conditions are needed: the server may have seen the request while the reply is
        // still on its way to the downloader. The request count runs from the server's start, so a
        // second download in one test waits for 2, not 1.
        const bool done = Engine::Testing::PumpUntil(
            [&] { Frame(); }, server,
            [&] { return server.requestsSeen() >= requests && downloader.pendingCount() == 0; });
        // A failed ASSERT returns from this helper only, and it needs a function that returns
        // void.
        ASSERT_TRUE(done);
        // One more frame lets work that waited for the finished download run before the test looks
        // at the texture.
        Frame();
    }
    // Asks the material anew on each call, so after a repaint it reads the texture that is shown
    // now.
    const Texture2D& Shown() const { return *material->mainTexture(); }

    Engine::WebDownloader downloader;
    Engine::Testing::LoopbackHttpServer server;
    std::shared_ptr<Texture2D> original = std::make_shared<Texture2D>(200, 150, kGrey);
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>();
};

TEST_F(EasterEggTexturesTest, TheIconIsMultipliedIntoACopyInTheLowerLeftCornerAndTheMaterialShowsIt) {
    AddManager("/icon.png");
    auto& painter = AddPainter<UpdateTexturesOnActivateEasterEgg>();
    Frame();
    Manager().OnIntroduceName("tolvar");
    PumpDownloads(1);

    ASSERT_NE(painter.readableTexture, nullptr);
    EXPECT_EQ(material->mainTexture(), painter.readableTexture);
    EXPECT_EQ(Shown().width(), 200);
    EXPECT_EQ(Shown().height(), 150);
    EXPECT_EQ(Shown().GetPixel(0, 0), kIcon * kGrey);
    // The painted square covers 0 to 127 on both axes. This is its last pixel, and the two checks
    // that follow read the first column and the first row outside it.
    EXPECT_EQ(Shown().GetPixel(127, 127), kIcon * kGrey);
    EXPECT_EQ(Shown().GetPixel(128, 0), kGrey);
    EXPECT_EQ(Shown().GetPixel(0, 128), kGrey);
    EXPECT_EQ(original->GetPixel(0, 0), kGrey);  // the material's own texture is untouched

    world.DestroyImmediate(painter.gameObject());
    EXPECT_EQ(material->mainTexture(), original);
}

TEST_F(EasterEggTexturesTest, EachPlaceGetsTheIconReplacingItsPixelsAlphaIncludedAndEdgesAreClipped) {
    AddManager("/icon.png");
    auto& painter = AddPainter<UpdateTexturesOnActivateEasterEggBrolle>();
    // Each place is x, y, width and height. The first covers 10 to 13 by 20 to 22, the second is
    // cut to 195 to 199 by 145 to 149, the third keeps 0 to 2 on both axes, and the last reaches
    // far past the 200 by 150 copy.
    painter.placesToWrite = {
        {10, 20, 4, 3}, {195, 145, 10, 10}, {-5, -5, 8, 8}, {0, 0, 2000000000, 2000000000}};
    painter.multiplyColorWithOriginalTexture = false;
    Frame();
    Manager().OnIntroduceName("TOLVAR");
    PumpDownloads(1);

    EXPECT_EQ(Shown().GetPixel(10, 20), kIcon);
    EXPECT_EQ(Shown().GetPixel(13, 22), kIcon);
    EXPECT_EQ(Shown().GetPixel(199, 149), kIcon);  // the place past the corner keeps its inside part
    EXPECT_EQ(Shown().GetPixel(2, 2), kIcon);      // and so does the one before the origin
    EXPECT_EQ(Shown().width(), 200);               // nothing was written beyond the copy
}

TEST_F(EasterEggTexturesTest, ASecondGreetingDownloadsAgainAndPaintsFromAFreshCopy) {
    AddManager("/icon.png");
    auto& painter = AddPainter<UpdateTexturesOnActivateEasterEggTolvar>();
    painter.placesToWrite = {{0, 0, 4, 4}};
    painter.multiplyColorWithOriginalTexture = true;
    Frame();
    Manager().OnIntroduceName("Tolvar");
    PumpDownloads(1);
    // Taken before the second greeting, which replaces the painter's readableTexture.
    const auto first = painter.readableTexture;
    Manager().OnIntroduceName("Tolvar");
    PumpDownloads(2);

    EXPECT_EQ(server.requestsSeen(), 2);
    EXPECT_NE(painter.readableTexture, first);
    EXPECT_EQ(Shown().GetPixel(1, 1), kIcon * kGrey);  // not multiplied twice
    // The place covers 0 to 3 on both axes, so this is the nearest diagonal pixel outside it.
    EXPECT_EQ(Shown().GetPixel(4, 4), kGrey);
}

TEST_F(EasterEggTexturesTest, AFailedOrUnreadableDownloadIsLoggedAndTheMaterialKeepsItsTexture) {
    const struct {
        const char* path;
        const char* says;
    } cases[] = {{"/missing.png", "HTTP error 404"}, {"/page.html", "not a PNG or JPEG"}};
    for (const auto& c : cases) {
        Engine::CaptureSink log;
        AddManager(c.path);
        auto& painter = AddPainter<UpdateTexturesOnActivateEasterEgg>();
        Frame();
        // The server keeps counting across the cases, so each round waits for one request more
        // than it has seen so far.
        const int before = server.requestsSeen();
        Manager().OnIntroduceName("Tolvar");
        PumpDownloads(before + 1);
        EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, c.says)) << c.path;
        EXPECT_EQ(material->mainTexture(), original) << c.path;
        EXPECT_EQ(painter.readableTexture, nullptr) << c.path;
        world.DestroyImmediate(painter.gameObject());
        // Both objects go before the next round, otherwise Manager() could find the old one and
        // the old painter could react again.
        world.DestroyImmediate(Manager().gameObject());
    }
}

TEST_F(EasterEggTexturesTest, AFailedNameDownloadsNothingAndAGonePainterStopsItsDownload) {
    // A silent reply leaves the download pending for as long as the test needs it.
    server.Serve("/slow.png", {.silent = true});
    AddManager("/slow.png");
    auto& painter = AddPainter<UpdateTexturesOnActivateEasterEgg>();
    Frame();
    Manager().OnIntroduceName("nobody");
    Frame();
    EXPECT_EQ(downloader.pendingCount(), 0u);

    Manager().OnIntroduceName("Tolvar");
    // The download is already registered when OnIntroduceName returns, with no frame in between;
    // destroying the painter takes it off the list just as directly.
    EXPECT_EQ(downloader.pendingCount(), 1u);
    world.DestroyImmediate(painter.gameObject());
    EXPECT_EQ(downloader.pendingCount(), 0u);
    EXPECT_EQ(material->mainTexture(), original);
}

TEST(EasterEggTexturePainterTest, WritingMatchesScalingThenWritingAndClipsAtEveryEdge) {
    Texture2D logo(3, 2, Color32{0, 0, 0, 255});
    // Two pixels get colours of their own so that a shifted, mirrored or flipped result differs
    // from the reference. Scaled() supplies that reference for the 7 by 5 size.
    logo.SetPixel(2, 1, Color32{255, 255, 255, 255});
    logo.SetPixel(0, 1, Color32{40, 80, 120, 60});
    const Texture2D scaled = logo.Scaled(7, 5);

    Texture2D target(20, 12, kGrey);
    // The arguments after the logo are x, y, width, height and whether to multiply. The logo
    // covers columns 3 to 9 and rows 4 to 8, so the columns 2 and 10 checked below must stay grey.
    EasterEggTexturePainter::WriteYoutuberLogoInTexture(target, logo, 3, 4, 7, 5, true);
    for (int y = 0; y < 5; ++y) {
        for (int x = 0; x < 7; ++x) {
            EXPECT_EQ(target.GetPixel(3 + x, 4 + y), scaled.GetPixel(x, y) * kGrey) << x << "," << y;
        }
    }
    EXPECT_EQ(target.GetPixel(2, 4), kGrey);
    EXPECT_EQ(target.GetPixel(10, 4), kGrey);

    Texture2D corner(4, 4, kGrey);
    const uint32_t version = corner.version();
    // Clipping cuts the scaled logo and does not squeeze it: with x at -2, column 0 of the target
    // takes scaled column 2, and column 3 takes column 5. Row 2 takes scaled row 0.
    EasterEggTexturePainter::WriteYoutuberLogoInTexture(corner, logo, -2, 2, 7, 5, false);
    EXPECT_EQ(corner.GetPixel(0, 2), scaled.GetPixel(2, 0));
    EXPECT_EQ(corner.GetPixel(3, 3), scaled.GetPixel(5, 1));
    EXPECT_EQ(corner.GetPixel(0, 1), kGrey);
    // The version rises by one for the whole write, not once per pixel.
    EXPECT_EQ(corner.version(), version + 1);  // applied once

    // Sizes of zero or less and places outside the target have nothing to write.
    EasterEggTexturePainter::WriteYoutuberLogoInTexture(corner, logo, 100, -100, 0, -3, false);
    // 2147483000 + 1000 is more than the 32-bit maximum of 2147483647, so an end edge computed in
    // plain int would overflow here.
    EasterEggTexturePainter::WriteYoutuberLogoInTexture(corner, logo, 2147483000, 2147483000, 1000, 1000,
                                                        false);
    EXPECT_EQ(corner.GetPixel(0, 1), kGrey);
}

}  // namespace
}  // namespace Zundrel::Game::EasterEggs
