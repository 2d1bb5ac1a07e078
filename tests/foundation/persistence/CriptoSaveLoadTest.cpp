/*
 * Checks the cipher for saved data: its output against a file made by openssl, its answer to text
 * it cannot open, and where its key comes from. SetDefaultKey supplies a built-in key; Initialize
 * takes the install key from a key file, else from the preference store, else makes a new one and
 * stores it. Most tests prepare a temporary directory, run Initialize on it and then look at the
 * files left behind. Several seal text with one cipher object and open it with another, which
 * shows which key was really used.
 */
#include "foundation/persistence/CriptoSaveLoad.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <string>

#include "engine/log/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/persistence/Encrypting.h"
#include "tests/foundation/persistence/PersistenceTestSupport.h"

namespace Zundrel::Data::Persistence {
namespace {

using Testing::ReadFile;
using Testing::TempDataDirectory;
using Testing::TestData;
using Testing::WriteFile;

constexpr std::string_view kHandMadeKey = "HandMadeKey0123456789abcdefghijk";
constexpr std::string_view kOtherKey = "OtherInstallKeyZYXWVUTSRQPONMLKJ";

bool IsAlphanumeric(const std::string& text) {
    // Empty text passes too, so a caller has to check the length as well.
    return text.find_first_not_of("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789") ==
           std::string::npos;
}

// No log line carries the secret, whole or as the greater part of it.
void ExpectNeverLogged(const Engine::CaptureSink& log, std::string_view secret) {
    for (const Engine::LogRecord& record : log.records) {
        // The last four characters are left off, so for a key of 32 the first 28 are enough to
        // fail the test. The secret must be longer than four characters, since an empty search
        // text is found in every message.
        EXPECT_EQ(record.message.find(secret.substr(0, secret.size() - 4)), std::string::npos)
            << "logged: " << record.message;
    }
}

// A cipher whose current key is `key`, as after Initialize found it in protected storage.
CriptoSaveLoad CipherWithKey(const TempDataDirectory& dir, std::string_view key) {
    // The key file has to be in place before Initialize, which would otherwise make a key of its
    // own. The null preference store leaves the file as the only source.
    WriteFile(dir / std::string(CriptoSaveLoad::kKeyEntryName), key);
    CriptoSaveLoad cipher;
    cipher.SetDefaultKey(Testing::kTestDefaultKey);
    cipher.Initialize({dir.Path(), nullptr});
    return cipher;
}

TEST(CriptoSaveLoadTest, WritesWhatTheStandardToolWritesAndReadsWhatItWrites) {
    // HandMade.json was made from HandMade.plain.json with
    //   openssl enc -aes-256-ecb -K <hex of the key> -nosalt -base64 -A
    const std::string plain = ReadFile(TestData("HandMade.plain.json"));
    const std::string sealed = ReadFile(TestData("HandMade.json"));
    // Two empty files would let the comparisons below pass without proving anything.
    ASSERT_FALSE(plain.empty());
    ASSERT_FALSE(sealed.empty());
    const TempDataDirectory dir;
    const CriptoSaveLoad cipher = CipherWithKey(dir, kHandMadeKey);

    EXPECT_EQ(cipher.Decrypt(sealed), plain);
    // ECB mode without a salt has no random part, so the same text and key give the same output
    // each time, and a comparison of bytes is possible.
    const Engine::Result<std::string> ours = cipher.EncryptString(plain);
    ASSERT_TRUE(ours.Ok()) << ours.Error();
    EXPECT_EQ(ours.Value(), sealed) << "byte for byte the tool's one-line padded Base64";
}

TEST(CriptoSaveLoadTest, TextThatDoesNotDecryptComesBackUnchanged) {
    const TempDataDirectory dir;
    const CriptoSaveLoad mine = CipherWithKey(dir, kHandMadeKey);
    // Puts another key into the same file; the first cipher keeps working with the key it has
    // already read.
    const CriptoSaveLoad other = CipherWithKey(dir, kOtherKey);
    // The literal is split because a hex escape takes in every hex digit that follows: without the
    // break, the "a" of "and" would become part of \xB1.
    const std::string text =
        "{\"a\": \"\xC3\xB1"
        "and\xC3\xBA\"}";
    const std::string sealed = mine.Encrypt(text).Value();

    EXPECT_EQ(mine.Decrypt(sealed), text);
    EXPECT_EQ(other.Decrypt(sealed), sealed) << "another key gives the cipher text back";
    EXPECT_EQ(mine.Decrypt(text), text) << "plain JSON passes through";
    // The text is 16 bytes, padded to 32 and written as 44 Base64 characters. Cutting four leaves
    // 40, which is 30 bytes and no longer a whole number of 16-byte blocks.
    EXPECT_EQ(mine.Decrypt(sealed.substr(0, sealed.size() - 4)), sealed.substr(0, sealed.size() - 4));
    EXPECT_EQ(mine.DecryptString("", "fallback"), "fallback");
    EXPECT_EQ(mine.DecryptString(sealed, "fallback"), text);
}

TEST(CriptoSaveLoadTest, SavesMadeUnderTheBuiltInKeyStillOpenOnceAnInstallKeyExists) {
    const TempDataDirectory dir;
    // Initialize is not called, so this cipher has only the built-in key. The later one holds both
    // keys and must fall back to the built-in one when its install key does not open the text.
    CriptoSaveLoad beforeKey;
    beforeKey.SetDefaultKey(Testing::kTestDefaultKey);
    const std::string sealed = beforeKey.Encrypt("{\"old\": 1}").Value();

    const CriptoSaveLoad withKey = CipherWithKey(dir, kOtherKey);
    EXPECT_EQ(withKey.Decrypt(sealed), "{\"old\": 1}");
}

TEST(CriptoSaveLoadTest, TheBuiltInKeyMustBe32LettersAndDigits) {
    CriptoSaveLoad cipher;
    const Engine::CaptureSink log;
    EXPECT_FALSE(cipher.SetDefaultKey("short"));
    // This one has the right length of 32, so only the "-" and "!" can get it refused.
    EXPECT_FALSE(cipher.SetDefaultKey("TestBuiltInKey0123456789abcdef-!"));
    EXPECT_FALSE(cipher.HasDefaultKey());
    EXPECT_FALSE(cipher.Encrypt("x").Ok()) << "no key at all: refused, not written in plain text";
    EXPECT_TRUE(cipher.SetDefaultKey(Testing::kTestDefaultKey));
    EXPECT_TRUE(cipher.Encrypt("x").Ok());
    // Both refused keys are covered by the ban on logging: the errors may say that a key was
    // turned down, but not quote it.
    EXPECT_EQ(log.Count(Engine::LogLevel::Error), 2u);
    ExpectNeverLogged(log, "TestBuiltInKey0123456789abcdef-!");
}

// Where the per-install key comes from, and what is left behind.
TEST(CriptoSaveLoadTest, InstallKeyIsMadeOnceKeptOwnerOnlyAndMovedOutOfThePreferenceStore) {
    struct Case {
        const char* name;
        bool keyFile;      // a key file exists
        bool legacyEntry;  // the preference store holds the key (older builds)
        bool encrypted;    // Encrypted() after Initialize
    };
    const Case cases[] = {
        {"nothing stored: a new key", false, false, false},
        {"key file", true, false, true},
        {"legacy preference entry: moved", false, true, true},
        {"both: the key file wins", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TempDataDirectory dir;
        const auto keyFile = dir / std::string(CriptoSaveLoad::kKeyEntryName);
        Engine::PreferenceStore preferences(dir / "preferences.json");
        if (c.keyFile) {
            WriteFile(keyFile, kHandMadeKey);
            ::chmod(keyFile.c_str(), 0644);
        }
        if (c.legacyEntry) {
            // When both sources exist they hold different keys, so the content of the key file
            // afterwards shows which one won.
            preferences.SetString(CriptoSaveLoad::kKeyEntryName, c.keyFile ? kOtherKey : kHandMadeKey);
            // Written to disk first, so that the search of the store's file further down can show
            // that the removal reached the disk too.
            ASSERT_TRUE(preferences.Save().Ok());
        }
        const Engine::CaptureSink log;
        CriptoSaveLoad cipher;
        cipher.SetDefaultKey(Testing::kTestDefaultKey);
        cipher.Initialize({dir.Path(), &preferences});

        // Encrypted tells whether Initialize found a stored key, not whether encrypting works: it
        // is false in the first row, although Encrypt succeeds there as well.
        EXPECT_EQ(cipher.Encrypted(), c.encrypted);
        const std::string key = ReadFile(keyFile);
        ASSERT_EQ(key.size(), 32u);
        EXPECT_TRUE(IsAlphanumeric(key));
        if (c.keyFile || c.legacyEntry) {
            EXPECT_EQ(key, kHandMadeKey);
        }
        // Holds in every row, also for the existing file that was opened to other readers with
        // 0644 above, so Initialize narrows the rights of a file it finds.
        EXPECT_EQ(std::filesystem::status(keyFile).permissions(),
                  std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
        if (c.legacyEntry) {
            EXPECT_FALSE(preferences.HasKey(CriptoSaveLoad::kKeyEntryName)) << "the plain copy is deleted";
            const std::string onDisk = ReadFile(dir / "preferences.json");
            EXPECT_EQ(onDisk.find(kHandMadeKey), std::string::npos) << "and gone from the store's file";
            EXPECT_EQ(onDisk.find(kOtherKey), std::string::npos);
        }
        const std::string sealed = cipher.Encrypt("{}").Value();
        EXPECT_EQ(CipherWithKey(dir, key).Decrypt(sealed), "{}") << "the stored key is the one in use";
        for (const Engine::LogRecord& record : log.records) {
            EXPECT_EQ(record.message.find(key), std::string::npos) << "the key is never logged";
        }

        CriptoSaveLoad again;
        // No built-in key is set this time, so the answer rests on the key file left by the first
        // start.
        again.Initialize({dir.Path(), &preferences});
        EXPECT_TRUE(again.Encrypted()) << "the second start finds the key";
        EXPECT_EQ(ReadFile(keyFile), key);
    }
}

TEST(CriptoSaveLoadTest, AKeyFileWithoutAUsableKeyIsSetAsideAndReplaced) {
    const TempDataDirectory dir;
    const auto keyFile = dir / std::string(CriptoSaveLoad::kKeyEntryName);
    WriteFile(keyFile, "not a key");
    CriptoSaveLoad cipher;
    cipher.Initialize({dir.Path(), nullptr});
    // A replaced key counts as a new one, so the answer is the same as when nothing was stored.
    EXPECT_FALSE(cipher.Encrypted());
    EXPECT_EQ(ReadFile(keyFile).size(), 32u);
    auto aside = keyFile;
    // Appends to the file name itself; the / operator would name an entry inside it instead.
    aside += ".bad";
    EXPECT_EQ(ReadFile(aside), "not a key");
}

TEST(CriptoSaveLoadTest, AKeyThatCannotBeStoredIsNotUsedTheBuiltInKeyServesInstead) {
    const TempDataDirectory dir;
    // Nothing can be created below a plain file, whoever runs the test, whereas a directory
    // without write permission would not stop the root user.
    WriteFile(dir / "not-a-directory", "");
    const Engine::CaptureSink log;
    CriptoSaveLoad cipher;
    cipher.SetDefaultKey(Testing::kTestDefaultKey);
    cipher.Initialize({dir / "not-a-directory", nullptr});
    EXPECT_FALSE(cipher.Encrypted());
    EXPECT_TRUE(log.Contains(Engine::LogLevel::Error, "using the built-in key"));
    EXPECT_FALSE(cipher.Decrypt("not a save").empty());
    ExpectNeverLogged(log, Testing::kTestDefaultKey);

    CriptoSaveLoad builtIn;
    // Has only the built-in key, so opening the text proves that the key which could not be stored
    // was not used. A save sealed with that key would be unreadable after a restart.
    builtIn.SetDefaultKey(Testing::kTestDefaultKey);
    EXPECT_EQ(builtIn.Decrypt(cipher.Encrypt("{}").Value()), "{}")
        << "the next run can read this run's saves";
}

TEST(CriptoSaveLoadTest, MD5IsTheRfcDigestInDashedUpperCaseHex) {
    EXPECT_EQ(Encrypting::MD5("abc"), "90-01-50-98-3C-D2-4F-B0-D6-96-3F-7D-28-E1-7F-72");
    // The digest is 16 bytes: 32 hex digits and 15 dashes between the pairs make 47, whatever the
    // input.
    EXPECT_EQ(Encrypting::MD5("").size(), 47u);
}

}  // namespace
}  // namespace Zundrel::Data::Persistence
