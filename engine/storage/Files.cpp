/*
 * Reads whole files into memory and replaces them by way of a temporary, turning errno from the
 * POSIX calls into Failure messages. Both readers go through the ReadAll template and both writers
 * through WriteAtomic, which runs create, write, sync, close, rename and directory sync in that
 * order. A step that fails before the rename has taken effect removes the temporary and leaves the
 * target as it was. CreateTemporary and RemoveStaleTemporaries both build on TemporaryPathFor, so
 * a change to the naming has to keep them in agreement.
 */
#include "engine/storage/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string>

namespace Zundrel::Engine::Files {

namespace {

std::string Quoted(const std::filesystem::path& path) {
    return "'" + path.string() + "'";
}

Failure SystemFailure(std::string what, int error) {
    return Failure{std::move(what) + ": " + std::strerror(error)};
}

// Closes on scope exit unless released; close errors on the write path are checked explicitly.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;

    int Get() const { return fd_; }
    // Gives up ownership: the caller must close the returned descriptor, and the destructor then
    // does nothing.
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }

private:
    int fd_;  // -1 when closed
};

template <class Buffer>
Result<Buffer> ReadAll(const std::filesystem::path& path) {
    FileDescriptor file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.Get() < 0) {
        return SystemFailure("cannot open " + Quoted(path), errno);
    }
    // Inspects the open descriptor rather than the path, so the file checked is the file read even
    // if the path is replaced meanwhile.
    struct stat info {};
    if (::fstat(file.Get(), &info) != 0) {
        return SystemFailure("cannot inspect " + Quoted(path), errno);
    }
    // A directory can be opened read-only without error, so it has to be turned away here.
    if (!S_ISREG(info.st_mode)) {
        return Failure{"cannot read " + Quoted(path) + ": not a regular file"};
    }
    Buffer buffer;
    // The size is only a first guess. For a 10-byte file the first read fills the buffer, the
    // buffer grows to 4106, the next read returns 0 and the final resize trims it back to 10.
    buffer.resize(static_cast<size_t>(info.st_size));
    size_t done = 0;
    while (true) {
        // The file may have grown since fstat; keep reading until end of file.
        if (done == buffer.size()) {
            // Growing here also keeps the requested count above zero, so a read that returns 0 can
            // only mean end of file.
            buffer.resize(buffer.size() + 4096);
        }
        const ssize_t got = ::read(file.Get(), buffer.data() + done, buffer.size() - done);
        if (got < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemFailure("cannot read " + Quoted(path), errno);
        }
        if (got == 0) {
            break;
        }
        done += static_cast<size_t>(got);
    }
    buffer.resize(done);
    return buffer;
}

// One write may accept fewer bytes than asked, so the loop continues from what was taken: if 100
// of 250 bytes go out, the next call offers the remaining 150. A size of zero succeeds without a
// call.
Status WriteFully(int fd, const char* data, size_t size, const std::filesystem::path& path) {
    size_t done = 0;
    while (done < size) {
        const ssize_t put = ::write(fd, data + done, size - done);
        if (put < 0) {
            if (errno == EINTR) {
                continue;
            }
            return SystemFailure("cannot write " + Quoted(path), errno);
        }
        done += static_cast<size_t>(put);
    }
    return {};
}

// Runs after the rename, so a failure here means the new contents are in place but may not survive
// a power loss; the messages say "wrote" for that reason.
Status SyncDirectory(const std::filesystem::path& directory, const std::filesystem::path& file) {
    FileDescriptor dir(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (dir.Get() < 0) {
        return SystemFailure("wrote " + Quoted(file) + " but cannot open its directory to sync it", errno);
    }
    // Some file systems cannot sync a directory; the rename is as durable there as it can be made.
    if (::fsync(dir.Get()) != 0 && errno != EINVAL && errno != ENOTSUP) {
        return SystemFailure("wrote " + Quoted(file) + " but cannot sync its directory", errno);
    }
    return {};
}

// A new file of this process only: O_EXCL so nothing already there (a stale temporary, a planted link) is
// reused, O_NOFOLLOW so a link is never followed, mode 0600 from the first moment.
FileDescriptor CreateTemporary(const std::filesystem::path& path, std::filesystem::path& temporary) {
    static uint64_t count = 0;
    // For "saves/a.json" in process 42 the first name tried is "saves/a.json.tmp-42-1". The count
    // runs on across calls, so later writes start from a fresh number.
    const std::string prefix = TemporaryPathFor(path).string() + "-" + std::to_string(::getpid()) + "-";
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = prefix + std::to_string(++count);
        FileDescriptor file(
            ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600));
        // Only a name already in use is worth another try; other errors go back at once with errno
        // still describing them.
        if (file.Get() >= 0 || errno != EEXIST) {
            return FileDescriptor(file.Release());
        }
    }
    // The caller reads errno for its message, so running out of attempts has to set it.
    errno = EEXIST;
    return FileDescriptor(-1);
}

Status WriteAtomic(const std::filesystem::path& path, const char* data, size_t size) {
    // A path such as "saves/" has an empty file name and would otherwise put a temporary inside
    // the directory.
    if (path.filename().empty()) {
        return Failure{"cannot write " + Quoted(path) + ": not a file name"};
    }
    std::filesystem::path temporary;
    FileDescriptor file = CreateTemporary(path, temporary);
    if (file.Get() < 0) {
        return SystemFailure("cannot create a temporary " + Quoted(temporary) + " to write " + Quoted(path),
                             errno);
    }
    // The failure is built before this runs, so the unlink cannot overwrite the errno it reports.
    const auto discard = [&](Status failure) {
        ::unlink(temporary.c_str());
        return failure;
    };
    if (Status written = WriteFully(file.Get(), data, size, temporary); !written) {
        return discard(std::move(written));
    }
    if (::fsync(file.Get()) != 0) {
        return discard(SystemFailure("cannot sync " + Quoted(temporary), errno));
    }
    // Released first so the destructor cannot close the same number again, even when this close
    // reports an error.
    if (::close(file.Release()) != 0) {
        return discard(SystemFailure("cannot close " + Quoted(temporary), errno));
    }
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
        return discard(SystemFailure("cannot rename " + Quoted(temporary) + " over " + Quoted(path), errno));
    }
    const std::filesystem::path parent = path.parent_path();
    // A bare name such as "a.json" has an empty parent, which stands for the current directory.
    return SyncDirectory(parent.empty() ? std::filesystem::path(".") : parent, path);
}

}  // namespace

bool Exists(const std::filesystem::path& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

Result<std::string> ReadAllText(const std::filesystem::path& path) {
    return ReadAll<std::string>(path);
}

Result<std::vector<std::byte>> ReadAllBytes(const std::filesystem::path& path) {
    return ReadAll<std::vector<std::byte>>(path);
}

Status WriteAllTextAtomic(const std::filesystem::path& path, std::string_view text) {
    return WriteAtomic(path, text.data(), text.size());
}

Status WriteAllBytesAtomic(const std::filesystem::path& path, std::span<const std::byte> bytes) {
    return WriteAtomic(path, reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// Uses lstat, so a symbolic link is judged and removed as itself and its target stays, even when
// that is a directory.
Status Delete(const std::filesystem::path& path) {
    struct stat info {};
    if (::lstat(path.c_str(), &info) != 0) {
        if (errno == ENOENT) {
            return {};
        }
        return SystemFailure("cannot inspect " + Quoted(path), errno);
    }
    if (S_ISDIR(info.st_mode)) {
        return Failure{"cannot delete " + Quoted(path) + ": it is a directory"};
    }
    // The file may vanish between the two calls, which is still the result asked for.
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) {
        return SystemFailure("cannot delete " + Quoted(path), errno);
    }
    return {};
}

std::filesystem::path TemporaryPathFor(const std::filesystem::path& path) {
    std::filesystem::path temporary = path;
    // Appends to the name itself, "a.json" to "a.json.tmp"; the / operator would make a child
    // path.
    temporary += ".tmp";
    return temporary;
}

std::vector<std::filesystem::path> RemoveStaleTemporaries(const std::filesystem::path& path) {
    std::vector<std::filesystem::path> removed;
    const std::string stem = TemporaryPathFor(path).filename().string();
    const std::filesystem::path parent = path.parent_path().empty() ? "." : path.parent_path();
    std::error_code error;
    // With the error code given, a directory that cannot be opened yields an empty range and so an
    // empty result.
    for (const auto& entry : std::filesystem::directory_iterator(parent, error)) {
        const std::string name = entry.path().filename().string();
        // "<name>.tmp" (older builds) and "<name>.tmp-<process>-<count>"; links and files alike, never
        // followed.
        if (name != stem && name.rfind(stem + "-", 0) != 0) {
            continue;
        }
        std::error_code kind;
        // is_directory follows links, so the second test keeps a link to a directory among the
        // entries to remove.
        if (entry.is_directory(kind) && !entry.is_symlink(kind)) {
            continue;
        }
        // An entry that cannot be unlinked is skipped and left out of the result.
        if (::unlink(entry.path().c_str()) == 0) {
            removed.push_back(entry.path());
        }
    }
    return removed;
}

}  // namespace Zundrel::Engine::Files
