#include "platform/storage/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

namespace pf {
namespace {

std::string describeErrno(std::string_view what, const std::string& path) {
    return std::string(what) + " '" + path + "': " + std::strerror(errno);
}

void setError(std::string* error, std::string message) {
    if (error) *error = std::move(message);
}

// Closes a descriptor on every path out of a function.
class Fd {
public:
    explicit Fd(int fd) : fd_(fd) {}
    ~Fd() { close(); }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    bool valid() const { return fd_ >= 0; }
    // Reports a failing close, which is where some file systems report lost writes.
    bool close() {
        if (fd_ < 0) return true;
        int rc = ::close(fd_);
        fd_ = -1;
        return rc == 0;
    }

private:
    int fd_;
};

bool writeAll(int fd, std::string_view data) {
    while (!data.empty()) {
        ssize_t n = ::write(fd, data.data(), data.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        data.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

std::string folderOf(const std::string& path) {
    std::string folder = std::filesystem::path(path).parent_path().string();
    return folder.empty() ? "." : folder;
}

int callSync(const std::function<int(int)>& sync, int fd) { return sync ? sync(fd) : ::fsync(fd); }

// Makes a rename or a new name in `folder` survive a power cut.
bool syncFolder(const std::string& folder, const std::function<int(int)>& sync = {}) {
    Fd dir(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    return dir.valid() && callSync(sync, dir.get()) == 0;
}

constexpr std::string_view kTempSuffix = ".tmp-";
constexpr std::size_t kTempRandomChars = 6;  // what mkstemp puts in place of "XXXXXX"

bool isTempNameOf(const std::string& name, const std::string& fileName) {
    if (name.size() != fileName.size() + kTempSuffix.size() + kTempRandomChars) return false;
    if (name.compare(0, fileName.size(), fileName) != 0) return false;
    if (name.compare(fileName.size(), kTempSuffix.size(), kTempSuffix) != 0) return false;
    return std::all_of(name.end() - kTempRandomChars, name.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)); });
}

}  // namespace

int removeLeftoverTemporaries(const std::string& path) {
    const std::string fileName = std::filesystem::path(path).filename().string();
    std::error_code ec;
    std::filesystem::directory_iterator it(folderOf(path), ec);
    int removed = 0;
    for (; !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (isTempNameOf(name, fileName) && it->is_regular_file(ec) && std::filesystem::remove(it->path(), ec)) ++removed;
    }
    return removed;
}

bool writeFileAtomically(const std::string& path, std::string_view contents, std::string* error, const SyncCalls& sync) {
    std::string tempPath = path + std::string(kTempSuffix) + std::string(kTempRandomChars, 'X');
    std::vector<char> name(tempPath.begin(), tempPath.end());
    name.push_back('\0');
    Fd file(::mkstemp(name.data()));
    if (!file.valid()) {
        setError(error, describeErrno("cannot create a temporary file beside", path));
        return false;
    }
    tempPath = name.data();
    ::fchmod(file.get(), 0644);  // mkstemp creates 0600; keep the usual file mode

    bool ok = writeAll(file.get(), contents);
    if (!ok) setError(error, describeErrno("cannot write", tempPath));
    if (ok && callSync(sync.file, file.get()) != 0) {
        ok = false;
        setError(error, describeErrno("cannot sync", tempPath));
    }
    if (!file.close() && ok) {
        ok = false;
        setError(error, describeErrno("cannot close", tempPath));
    }
    if (ok && ::rename(tempPath.c_str(), path.c_str()) != 0) {
        ok = false;
        setError(error, describeErrno("cannot replace", path));
    }
    if (!ok) {
        ::unlink(tempPath.c_str());
        return false;
    }
    if (!syncFolder(folderOf(path), sync.folder)) {
        // The new contents are in place; only their durability is in doubt.
        setError(error, describeErrno("cannot sync the folder of", path));
        return false;
    }
    return true;
}

SmallFile readSmallFile(const std::string& path, std::size_t maxBytes) {
    SmallFile result;
    Fd file(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!file.valid()) {
        if (errno == ENOENT || errno == ENOTDIR) return result;  // Missing
        result.status = SmallFile::Status::Unreadable;
        result.error = describeErrno("cannot open", path);
        return result;
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0 || !S_ISREG(info.st_mode)) {
        result.status = SmallFile::Status::Unreadable;
        result.error = "'" + path + "' is not a regular file";
        return result;
    }
    // Read one byte more than allowed to tell "exactly maxBytes" from "too large".
    std::string bytes(maxBytes + 1, '\0');
    std::size_t used = 0;
    while (used < bytes.size()) {
        ssize_t n = ::read(file.get(), bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            result.status = SmallFile::Status::Unreadable;
            result.error = describeErrno("cannot read", path);
            return result;
        }
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    result.status = used > maxBytes ? SmallFile::Status::TooLarge : SmallFile::Status::Ok;
    bytes.resize(std::min(used, maxBytes));
    result.bytes = std::move(bytes);
    return result;
}

std::string copyAsideAsCorrupt(const std::string& path, std::string* error) {
    Fd source(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
    if (!source.valid()) {
        setError(error, describeErrno("cannot open", path));
        return {};
    }
    constexpr int kMaxCopies = 1000;
    for (int n = 1; n <= kMaxCopies; ++n) {
        std::string copyPath = path + ".corrupt";
        if (n > 1) copyPath.append("-").append(std::to_string(n));
        // O_EXCL: never replace an earlier copy, even if another process races us.
        Fd copy(::open(copyPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644));
        if (!copy.valid() && errno == EEXIST) continue;
        if (!copy.valid()) {
            setError(error, describeErrno("cannot create", copyPath));
            return {};
        }
        char buffer[64 * 1024];
        bool ok = true;
        for (;;) {
            ssize_t got = ::read(source.get(), buffer, sizeof buffer);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0) ok = false;
            if (got <= 0) break;
            if (!writeAll(copy.get(), {buffer, static_cast<std::size_t>(got)})) {
                ok = false;
                break;
            }
        }
        ok = ok && ::fsync(copy.get()) == 0;
        ok = copy.close() && ok;
        if (!ok) {
            setError(error, describeErrno("cannot copy to", copyPath));
            ::unlink(copyPath.c_str());
            return {};
        }
        syncFolder(folderOf(copyPath));
        return copyPath;
    }
    setError(error, "too many earlier copies of '" + path + "'");
    return {};
}

}  // namespace pf
