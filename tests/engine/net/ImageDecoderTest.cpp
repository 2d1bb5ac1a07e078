/*
 * Checks DecodeImage by feeding it image files made in memory and comparing the pixels or the
 * error text that come back. The two round-trip tests encode a small Texture2D with the test
 * encoders, while the failure table mixes foreign bytes, cut files and a handmade header. Bytes
 * turns each string into the span the decoder takes.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "engine/net/ImageDecoder.h"
#include "tests/engine/net/TestImages.h"

namespace Zundrel::Engine {
namespace {

// The span doesn't own the characters. Passing a temporary string is fine only while the call that
// uses the span is in the same full expression.
std::span<const std::byte> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::byte*>(s.data()), s.size()};
}

TEST(ImageDecoderTest, APngComesBackPixelForPixelWithItsLowerLeftCornerAtTheOrigin) {
    Texture2D picture(3, 2, Color32{0, 0, 0, 255});
    picture.SetPixel(0, 0, Color32{255, 0, 0, 255});  // lower left
    picture.SetPixel(2, 1, Color32{0, 255, 0, 128});  // upper right, half transparent
    // Colour under zero alpha must survive too, so a decoder that multiplies colour by alpha would
    // fail here.
    picture.SetPixel(1, 1, Color32{10, 20, 30, 0});
    const Result<Texture2D> decoded = DecodeImage(Bytes(Testing::EncodePng(picture)));
    ASSERT_TRUE(decoded) << decoded.Error();
    ASSERT_EQ(decoded.Value().width(), 3);
    ASSERT_EQ(decoded.Value().height(), 2);
    for (int y = 0; y < 2; ++y) {
        for (int x = 0; x < 3; ++x) {
            EXPECT_EQ(decoded.Value().GetPixel(x, y), picture.GetPixel(x, y)) << x << "," << y;
        }
    }
}

TEST(ImageDecoderTest, AJpegDecodesToOpaquePixelsCloseToTheOriginal) {
    const Color32 orange{240, 120, 20, 255};
    const Result<Texture2D> decoded = DecodeImage(Bytes(Testing::EncodeJpeg(Texture2D(16, 8, orange))));
    ASSERT_TRUE(decoded) << decoded.Error();
    EXPECT_EQ(decoded.Value().width(), 16);
    const Color32 got = decoded.Value().GetPixel(7, 3);
    // JPEG is lossy, so colours get a tolerance of 4 steps. The format has no alpha, hence exactly
    // 255 below.
    EXPECT_NEAR(got.r, orange.r, 4);
    EXPECT_NEAR(got.g, orange.g, 4);
    EXPECT_NEAR(got.b, orange.b, 4);
    EXPECT_EQ(got.a, 255);
}

// A PNG signature and header chunk announcing a picture of the given size, with no picture data.
std::string PngHeader(uint32_t width, uint32_t height) {
    std::string s("\x89PNG\r\n\x1a\n", 8);
    const auto be32 = [&](uint32_t v) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            s.push_back(static_cast<char>((v >> shift) & 0xFF));
        }
    };
    // The chunk's data length: 4 bytes of width, 4 of height and the 5 bytes appended below.
    be32(13);
    s += "IHDR";
    be32(width);
    be32(height);
    // The explicit length keeps the zero bytes, at which a plain C string would end.
    s += std::string("\x08\x06\x00\x00\x00", 5);
    be32(0);  // the checksum is not checked
    return s;
}

TEST(ImageDecoderTest, AnythingButAWholePngOrJpegWithinTheSizeLimitIsAFailureThatSaysWhy) {
    const std::string png = Testing::EncodePng(Texture2D(4, 4, Color32{1, 2, 3, 4}));
    const struct {
        const char* name;
        std::string bytes;
        const char* says;
    } cases[] = {
        {"empty", "", "not a PNG or JPEG"},
        {"text", "hello, this is not a picture", "not a PNG or JPEG"},
        {"gif", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", "not a PNG or JPEG"},
        {"bmp", std::string("BM\x3a\x00\x00\x00", 6), "not a PNG or JPEG"},
        {"truncated png", png.substr(0, 30), "does not decode"},
        {"png signature then junk", png.substr(0, 8) + std::string(64, 'x'), "does not decode"},
        {"jpeg start then junk", std::string("\xFF\xD8\xFF\xE0", 4) + std::string(64, '\0'),
         "does not decode"},
        {"huge png", PngHeader(5000, 5000), "allowed"},
    };
    // The PNG cut at 30 bytes ends one byte into the header chunk's checksum: 8 of signature, 8 of
    // length and type, 13 of data, then 1.
    for (const auto& c : cases) {
        const Result<Texture2D> decoded = DecodeImage(Bytes(c.bytes));
        EXPECT_FALSE(decoded) << c.name;
        EXPECT_NE(decoded.Error().find(c.says), std::string::npos) << c.name << ": " << decoded.Error();
    }
}

}  // namespace
}  // namespace Zundrel::Engine
