/*
 * Encrypts and decrypts save text under a per-install key, with a built-in key as the fallback.
 * InitializeSaveCipher prepares the shared object: it loads the built-in key if none is set, then
 * Initialize takes the per-install key from the key file, the preference store or a new random
 * one. An empty key_ means that the built-in key serves, and the paths that end without a usable
 * kept key leave it empty. Encrypt uses the current key only, while Decrypt may try both.
 */
#include "foundation/persistence/CriptoSaveLoad.h"

#include <cstdint>
#include <exception>
#include <system_error>

#include "engine/core/World.h"
#include "engine/crypto/Aes.h"
#include "engine/crypto/Base64.h"
#include "engine/crypto/Bytes.h"
#include "engine/crypto/SecureRandom.h"
#include "engine/log/Log.h"
#include "engine/scene/Application.h"
#include "engine/scene/AssetDatabase.h"
#include "engine/storage/DataDirectory.h"
#include "engine/storage/Files.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/text/Utf8.h"

namespace Zundrel::Data::Persistence {

namespace {

namespace fs = std::filesystem;
using Engine::Log;

std::string Quoted(const fs::path& path) {
    return "'" + path.string() + "'";
}

// An empty text passes, so the caller has to check the length as well.
bool IsAlphanumeric(std::string_view text) {
    for (const char c : text) {
        if (Engine::Crypto::kAlphanumeric.find(c) == std::string_view::npos) {
            return false;
        }
    }
    return true;
}

// The key file stays readable by its owner only, whatever umask or an older copy left.
void ProtectFile(const fs::path& path) {
    std::error_code error;
    const fs::perms wanted = fs::perms::owner_read | fs::perms::owner_write;
    // When the status cannot be read the permissions come back as unknown, which differs from the
    // wanted value, so the change is still tried and its error logged.
    if (fs::status(path, error).permissions() == wanted) {
        return;
    }
    // The replace option sets exactly owner read and write (0600) and so takes away group and
    // other rights instead of adding to them.
    fs::permissions(path, wanted, fs::perm_options::replace, error);
    if (error) {
        Log::Error("save cipher: cannot restrict the key file " + Quoted(path) + " to its owner (" +
                   error.message() + ")");
    }
}

// The returned status tells only whether the key was written; a failure to restrict the file is
// logged by ProtectFile and does not count as a failed store.
Engine::Status StoreKey(const fs::path& path, std::string_view key) {
    Engine::Status written = Engine::Files::WriteAllTextAtomic(path, key);
    if (written) {
        ProtectFile(path);
    }
    return written;
}

// Moves an unusable key file to "<file>.bad" (or ".bad-<n>"); false when it cannot be moved.
bool SetAsideKeyFile(const fs::path& path) {
    std::error_code error;
    fs::path aside = path;
    aside += ".bad";
    // Looks for a free name first, because a rename may replace an existing file. With ".bad" and
    // ".bad-2" taken, the file goes to ".bad-3". symlink_status looks at a link itself, so a
    // dangling link also counts as taken.
    for (int n = 2; fs::exists(fs::symlink_status(aside, error)); ++n) {
        aside = path;
        aside += ".bad-" + std::to_string(n);
    }
    fs::rename(path, aside, error);
    if (error) {
        Log::Error("save cipher: the key file " + Quoted(path) +
                   " holds no usable key and cannot be moved to " + Quoted(aside) + " (" + error.message() +
                   ")");
        return false;
    }
    Log::Error("save cipher: the key file " + Quoted(path) + " holds no usable key; moved it to " +
               Quoted(aside));
    return true;
}

// The plain copy of the key an older build kept goes once protected storage holds the key.
void DropLegacyEntry(Engine::PreferenceStore* preferences) {
    if (preferences == nullptr || !preferences->HasKey(CriptoSaveLoad::kKeyEntryName)) {
        return;
    }
    preferences->DeleteKey(CriptoSaveLoad::kKeyEntryName);
    // The deletion has to reach the disk, or the plain entry could be back in the next run.
    if (Engine::Status flushed = preferences->Flush(); !flushed) {
        Log::Error("save cipher: the preference store could not be written after the key was moved out (" +
                   flushed.Error() + ")");
    }
}

}  // namespace

CriptoSaveLoad& CriptoSaveLoad::Shared() {
    // Built on the first call and kept until the process ends, so the keys are shared by all
    // callers.
    static CriptoSaveLoad cipher;
    return cipher;
}

bool CriptoSaveLoad::SetDefaultKey(std::string_view key) {
    if (key.size() != kKeyLength || !IsAlphanumeric(key)) {
        Log::Error("save cipher: the built-in key of the build settings must be " +
                   std::to_string(kKeyLength) + " letters and digits; it is ignored");
        return false;
    }
    defaultKey_ = std::string(key);
    return true;
}

void CriptoSaveLoad::Initialize(const KeyStores& stores) {
    // A repeated call starts over; an early return below that sets no key leaves the built-in one
    // in force.
    key_.clear();
    if (!stores.protectedDirectory.empty()) {
        const fs::path file = stores.protectedDirectory / std::string(kKeyEntryName);
        if (Engine::Files::Exists(file)) {
            Engine::Result<std::string> stored = Engine::Files::ReadAllText(file);
            if (!stored) {
                // Making a new key would write over the old one and orphan every save made with it.
                Log::Error("save cipher: " + stored.Error() +
                           "; using the built-in key for this run and leaving the key file alone");
                // A key file exists, so Encrypted() reports true although key_ is empty and the
                // built-in key serves.
                encrypted_ = true;
                return;
            }
            std::string key = std::move(stored).Value();
            // Drops line ends after the key: 32 characters followed by "\r\n" make 34 bytes, and
            // two removals bring them back to 32. Other trailing characters stay and make the
            // length wrong.
            while (!key.empty() && (key.back() == '\n' || key.back() == '\r')) {
                key.pop_back();
            }
            if (key.size() == kKeyLength) {
                ProtectFile(file);
                key_ = std::move(key);
                encrypted_ = true;
                DropLegacyEntry(stores.preferences);
                return;
            }
            // If the unusable file cannot be moved, no new key is made, since storing one would
            // write over it. Once it is moved, the search goes on with the preference store.
            if (!SetAsideKeyFile(file)) {
                encrypted_ = true;
                return;
            }
        }
    }
    if (stores.preferences != nullptr && stores.preferences->HasKey(kKeyEntryName)) {
        std::string legacy = stores.preferences->GetString(kKeyEntryName);
        if (legacy.size() == kKeyLength) {
            key_ = std::move(legacy);
            encrypted_ = true;
            // Without a folder for a key file the preference entry is the only copy of the key, so
            // it must not be deleted.
            if (stores.protectedDirectory.empty()) {
                Log::Warning(
                    "save cipher: no protected storage; the per-install key stays in the preference store");
                return;
            }
            const fs::path file = stores.protectedDirectory / std::string(kKeyEntryName);
            // The entry is dropped only after the file is written, so one of the two stores holds
            // the key throughout. If the run ends in between, the next one reads the file and
            // drops the entry then.
            if (Engine::Status moved = StoreKey(file, key_); !moved) {
                Log::Error("save cipher: cannot move the per-install key to protected storage (" +
                           moved.Error() + "); it stays in the preference store");
                return;
            }
            DropLegacyEntry(stores.preferences);
            Log::Info(
                "save cipher: moved the per-install key from the preference store to protected storage");
            return;
        }
        Log::Warning("save cipher: the preference-store key entry holds no usable key; making a new key");
    }
    // Reached when neither store gave a usable key. The call may leave key_ empty, and the
    // built-in key then serves.
    EncryptKeyArray(kKeyEntryName, stores);
    encrypted_ = false;
}

void CriptoSaveLoad::EncryptKeyArray(std::string_view entryName, const KeyStores& stores) {
    key_.clear();
    Engine::Result<std::string> made = Engine::Crypto::RandomAlphanumeric(kKeyLength);
    if (!made) {
        Log::Error("save cipher: cannot make a per-install key (" + made.Error() +
                   "); using the built-in key for this run");
        return;
    }
    if (stores.protectedDirectory.empty()) {
        Log::Error(
            "save cipher: no protected storage to keep a per-install key in; using the built-in key for "
            "this run");
        return;
    }
    const fs::path file = stores.protectedDirectory / std::string(entryName);
    if (Engine::Status stored = StoreKey(file, made.Value()); !stored) {
        // A key that is not kept would make this run's saves unreadable in the next one.
        Log::Error("save cipher: cannot store the per-install key (" + stored.Error() +
                   "); using the built-in key for this run");
        return;
    }
    // Made current only now that the file holds it; each early return above leaves key_ empty.
    key_ = std::move(made).Value();
}

Engine::Result<std::string> CriptoSaveLoad::Encrypt(std::string_view toEncrypt) const {
    const std::string& key = CurrentKey();
    // Empty only when both keys are missing, since CurrentKey() already falls back to the built-in
    // one.
    if (key.empty()) {
        return Engine::Failure{"save cipher: no key (the build settings give no built-in key)"};
    }
    // Padding fills the text up to the next 16-byte block, with a whole block added when it
    // already fits: 20 bytes become 32, which give 44 Base64 characters.
    Engine::Result<Engine::Crypto::Bytes> sealed =
        Engine::Crypto::Aes256EcbEncrypt(Engine::Crypto::AsBytes(key), Engine::Crypto::AsBytes(toEncrypt));
    if (!sealed) {
        return Engine::Failure{"save cipher: " + sealed.Error()};
    }
    return Engine::Crypto::Base64Encode(sealed.Value());
}

// Writes `plain` only when every step has succeeded, so Decrypt can pass the same string to a
// second try. The length check also turns away the empty key that CurrentKey() gives when none is
// set.
bool CriptoSaveLoad::TryDecrypt(const std::string& key, std::string_view text, std::string& plain) const {
    if (key.size() != kKeyLength) {
        return false;
    }
    Engine::Result<Engine::Crypto::Bytes> sealed = Engine::Crypto::Base64Decode(text);
    if (!sealed) {
        return false;
    }
    Engine::Result<Engine::Crypto::Bytes> opened =
        Engine::Crypto::Aes256EcbDecrypt(Engine::Crypto::AsBytes(key), sealed.Value());
    if (!opened) {
        return false;
    }
    std::string decoded = Engine::Crypto::ToString(opened.Value());
    // A wrong key that passes the padding check gives bytes that are almost never whole UTF-8.
    if (!Engine::Utf8::IsValid(decoded)) {
        return false;
    }
    plain = std::move(decoded);
    return true;
}

std::string CriptoSaveLoad::Decrypt(std::string_view toDecrypt) const {
    std::string plain;
    if (TryDecrypt(CurrentKey(), toDecrypt, plain)) {
        return plain;
    }
    // Saves made before a per-install key existed, or in a run that could not keep its key.
    if (!key_.empty() && !defaultKey_.empty() && defaultKey_ != key_ &&
        TryDecrypt(defaultKey_, toDecrypt, plain)) {
        return plain;
    }
    // Nothing is logged or reported here, so a caller cannot tell from the call itself that no key
    // fitted.
    return std::string(toDecrypt);
}

std::string CriptoSaveLoad::DecryptString(std::string_view value, std::string_view fallback) const {
    return value.empty() ? std::string(fallback) : Decrypt(value);
}

void InitializeSaveCipher(Engine::World& world) {
    CriptoSaveLoad& cipher = CriptoSaveLoad::Shared();
    // A key once accepted is not loaded again by later modules. A refused one leaves
    // HasDefaultKey() false, so the next call tries again.
    if (!cipher.HasDefaultKey()) {
        if (Engine::AssetDatabase* assets = world.Get<Engine::AssetDatabase>()) {
            try {
                cipher.SetDefaultKey(
                    assets->Load<SaveCipherSettings>(CriptoSaveLoad::kSettingsAsset)->defaultKey);
            } catch (const std::exception& e) {
                Log::Error(std::string("save cipher: cannot read the build settings: ") + e.what());
                // Settings that are there but broken are bad build data, like a broken scene: the run
                // stops with the data-error code. Without the file, saves are refused (logged above).
                std::error_code error;
                if (fs::exists(assets->dataFolder() / CriptoSaveLoad::kSettingsAsset, error)) {
                    Engine::Application::Quit(world, 1);
                }
            }
        }
    }
    CriptoSaveLoad::KeyStores stores;
    // On failure protectedDirectory stays empty, which Initialize takes as having no protected
    // storage.
    if (Engine::Result<fs::path> directory = Engine::DataDirectory::Get()) {
        stores.protectedDirectory = std::move(directory).Value();
    } else {
        Log::Error("save cipher: no persistent data directory (" + directory.Error() + ")");
    }
    stores.preferences = world.Get<Engine::PreferenceStore>();
    // Runs for each module that prepares the cipher. If the first call makes and stores a new key,
    // Encrypted() is false after it, but true after the second call, which finds the file.
    cipher.Initialize(stores);
}

}  // namespace Zundrel::Data::Persistence
