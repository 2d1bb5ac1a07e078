#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/core/Fields.h"
#include "engine/result/Result.h"

namespace Zundrel::Engine {
class PreferenceStore;
class World;
}  // namespace Zundrel::Engine

namespace Zundrel::Data::Persistence {

// The build's save settings (data/settings/SaveCipher.asset.json): the built-in key used until a
// per-install key is set up.
class SaveCipherSettings final : public Engine::Asset {
public:
    std::string defaultKey;  // 32 letters and digits

    template <class F>
    static void DeclareFields(F& f) {
        f.Field("defaultKey", &SaveCipherSettings::defaultKey);
    }
};

// The save cipher: AES-256 in ECB mode with PKCS7 padding and no IV under a 32-byte key, cipher text as one
// line of standard padded Base64. The key is a per-install secret made once and kept in the platform's
// protected storage: here a file readable by its owner only, in the persistent data directory, named after
// the key entry. Keys are never written to the log.
class CriptoSaveLoad {
public:
    static constexpr std::string_view kKeyEntryName = "Kd3tPw9ZbN2qLx7VmR4sHy6JcF8gTa1E";
    static constexpr std::string_view kSettingsAsset = "settings/SaveCipher.asset.json";
    static constexpr size_t kKeyLength = 32;

    // Where the per-install key is looked for.
    struct KeyStores {
        std::filesystem::path protectedDirectory;        // the key file's folder; empty: none
        Engine::PreferenceStore* preferences = nullptr;  // where older builds kept the key in plain text
    };

    // The process's cipher, which every module shares.
    static CriptoSaveLoad& Shared();

    // The built-in key; anything but 32 letters and digits is refused (logged, the old key stays).
    bool SetDefaultKey(std::string_view key);
    bool HasDefaultKey() const { return !defaultKey_.empty(); }

    // Makes the stored per-install key current: from the key file, else from the preference store (moved
    // into the key file, the plain entry deleted), else a new one (EncryptKeyArray). Encrypted() tells
    // whether a key existed before this call.
    void Initialize(const KeyStores& stores);
    // Makes a new per-install key, stores it under the entry name and makes it current. When it cannot be
    // stored the built-in key serves for this run, so what is saved still loads in the next one.
    void EncryptKeyArray(std::string_view entryName, const KeyStores& stores);
    bool Encrypted() const { return encrypted_; }

    // Fails only when there is no usable key at all.
    Engine::Result<std::string> Encrypt(std::string_view toEncrypt) const;
    Engine::Result<std::string> EncryptString(std::string_view value) const { return Encrypt(value); }
    // The plain text, or the input unchanged when it does not decrypt (not Base64, padding that does not
    // check out, bytes that are not UTF-8) under the current key nor the built-in one; so plain JSON passes.
    std::string Decrypt(std::string_view toDecrypt) const;
    // `fallback` for an empty value.
    std::string DecryptString(std::string_view value, std::string_view fallback) const;

private:
    const std::string& CurrentKey() const { return key_.empty() ? defaultKey_ : key_; }
    bool TryDecrypt(const std::string& key, std::string_view text, std::string& plain) const;

    std::string defaultKey_;  // the build's key
    std::string key_;         // the per-install key; empty until Initialize
    bool encrypted_ = false;  // a per-install key existed when Initialize last ran
};

// Prepares the shared cipher for a module of this world: the built-in key from the build settings (once),
// then Initialize with the world's data directory and preference store.
void InitializeSaveCipher(Engine::World& world);

}  // namespace Zundrel::Data::Persistence
