/*
 * Finds the folder for the user's data, creates it when needed and guards it against a second
 * running game. Resolve only picks a path; Get also makes the folder exist with owner-only access,
 * and PathOf builds on Get to place one file inside it. The override is process-wide state that
 * Resolve consults first. DataDirectoryLock is separate: it locks a file in a folder that must
 * already exist and holds the lock for as long as the object owns the descriptor.
 */
#include "engine/storage/DataDirectory.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string>
#include <system_error>

namespace Zundrel::Engine {

namespace {

std::filesystem::path& Override() {
    static std::filesystem::path directory;
    return directory;
}

// Unset and set-but-empty variables both come back as an empty view, so callers treat them alike.
std::string_view Variable(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

std::filesystem::path Absolute(const std::filesystem::path& path) {
    std::error_code error;
    std::filesystem::path absolute = std::filesystem::absolute(path, error);
    return error ? path : absolute;
}

}  // namespace

// Made absolute at once, so a later change of working directory does not move the data. An empty
// path clears the override and must stay empty, because Resolve takes that as none set.
void DataDirectory::SetOverride(const std::filesystem::path& directory) {
    Override() = directory.empty() ? directory : Absolute(directory);
}

// The first source that gives a path wins: override, the game's own variable, XDG_DATA_HOME, then
// HOME. The first two name the folder itself, while the others get a zundrel folder beneath them.
Result<std::filesystem::path> DataDirectory::Resolve() {
    if (!Override().empty()) {
        return Override();
    }
    if (const std::string_view fromEnvironment = Variable(kEnvironmentVariable.data());
        !fromEnvironment.empty()) {
        return Absolute(std::filesystem::path(fromEnvironment));
    }
    // A relative XDG_DATA_HOME is ignored, as the XDG rules ask, and the search goes on to HOME.
    if (const std::filesystem::path xdg(Variable("XDG_DATA_HOME")); xdg.is_absolute()) {
        return xdg / "zundrel";
    }
    if (const std::string_view home = Variable("HOME"); !home.empty()) {
        return std::filesystem::path(home) / ".local" / "share" / "zundrel";
    }
    return Failure{"no data directory: pass --user-data DIR or set " + std::string(kEnvironmentVariable) +
                   ", XDG_DATA_HOME or HOME"};
}

Result<std::filesystem::path> DataDirectory::Get() {
    Result<std::filesystem::path> directory = Resolve();
    if (!directory) {
        return directory;
    }
    const std::filesystem::path& path = directory.Value();
    std::error_code error;
    if (std::filesystem::is_directory(path, error)) {
        // A folder made by hand or by an older build may let others in; the keys and saves are the user's.
        const std::filesystem::perms mode = std::filesystem::status(path, error).permissions();
        if (!error && (mode & (std::filesystem::perms::group_all | std::filesystem::perms::others_all)) !=
                          std::filesystem::perms::none) {
            // Replaces the whole mode instead of clearing single bits, so a folder with 0755
            // becomes 0700.
            std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
        }
        return directory;
    }
    // create_directories also returns false when the folder already exists, for example because
    // another process just made it, so only a set error counts as failure.
    if (!std::filesystem::create_directories(path, error) && error) {
        return Failure{"cannot create data directory '" + path.string() + "': " + error.message()};
    }
    std::filesystem::permissions(path, std::filesystem::perms::owner_all, error);
    if (!std::filesystem::is_directory(path, error)) {
        return Failure{"data directory '" + path.string() + "' is not a directory"};
    }
    return directory;
}

// The check covers name and extension joined, so neither part can bring in a separator. It runs
// before Get, so a refused name creates no folder.
Result<std::filesystem::path> DataDirectory::PathOf(std::string_view name, std::string_view extension) {
    const std::string fileName = std::string(name) + std::string(extension);
    // A name is data; it must not reach outside the directory ("../x", "/etc/x") or name the directory
    // itself.
    if (fileName.empty() || fileName == "." || fileName == ".." ||
        fileName.find_first_of(std::string_view("/\0", 2)) != std::string::npos) {
        return Failure{"file name '" + fileName + "' is not a plain name inside the data directory"};
    }
    Result<std::filesystem::path> directory = Get();
    if (!directory) {
        return directory;
    }
    return directory.Value() / fileName;
}

Result<DataDirectoryLock> DataDirectoryLock::Acquire(const std::filesystem::path& directory) {
    const std::filesystem::path file = directory / kFileName;
    // O_CLOEXEC keeps programs started by the game from inheriting the descriptor, which would
    // hold the lock after the game exits. O_NOFOLLOW makes the open fail if the name is a symbolic
    // link.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0) {
        return Failure{"cannot open the lock file '" + file.string() + "': " + std::strerror(errno)};
    }
    // LOCK_NB reports a held lock at once instead of waiting for the other game to end. The kernel
    // drops the lock when the descriptor closes, even after a crash, so a leftover lock file
    // blocks nobody.
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first because close may overwrite errno.
        const int error = errno;
        ::close(fd);
        if (error == EWOULDBLOCK) {
            return Failure{"the data folder '" + directory.string() + "' is in use by another running game"};
        }
        return Failure{"cannot lock '" + file.string() + "': " + std::strerror(error)};
    }
    return DataDirectoryLock(fd);
}

// Releases the lock held so far, then takes over the other's descriptor and leaves it at -1, so
// that only one object closes it. Without the self check, assigning to itself would drop the lock.
DataDirectoryLock& DataDirectoryLock::operator=(DataDirectoryLock&& other) noexcept {
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

DataDirectoryLock::~DataDirectoryLock() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

}  // namespace Zundrel::Engine
