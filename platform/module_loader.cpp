#include "platform/module_loader.h"

#include <dlfcn.h>

#include <filesystem>
#include <mutex>
#include <vector>

namespace sonari {
namespace {

// dlopen by name searches the run path of the object that calls it. Where a
// sanitizer runtime wraps dlopen, that caller is the runtime, not the
// program; so the program's own search path (its run path with $ORIGIN
// expanded, then the system's) is walked here as well.
void* OpenFromProgramPath(const char* module) {
    void* program = dlopen(nullptr, RTLD_LAZY);
    if (!program)
        return nullptr;
    Dl_serinfo size{};
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, &size) != 0 || size.dls_size < sizeof(Dl_serinfo))
        return nullptr;
    // Dl_serinfo's alignment, as the paths are read through it.
    std::vector<Dl_serinfo> storage(size.dls_size / sizeof(Dl_serinfo) + 1);
    auto* info = storage.data();
    *info = size;
    if (dlinfo(program, RTLD_DI_SERINFOSIZE, info) != 0 ||
        dlinfo(program, RTLD_DI_SERINFO, info) != 0)
        return nullptr;
    for (unsigned i = 0; i < info->dls_cnt; ++i) {
        const std::string path = std::string(info->dls_serpath[i].dls_name) + "/" + module;
        if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL))
            return handle;
    }
    return nullptr;
}

// The installed layout: lib/sonari beside the program's bin folder.
void* OpenBesideProgram(const char* module) {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error)
        return nullptr;
    const std::filesystem::path path = program.parent_path() / SONARI_MODULES_FROM_BIN / module;
    return dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

}  // namespace

void* LoadModuleEntry(const char* module, const char* entry, std::string& reason) {
    // dlopen's own error state is per thread, but a module half-loaded by
    // two threads at once is not worth the risk.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    // Never closed: the libraries behind a module keep global state that
    // must not outlive their code. A second dlopen of a loaded module only
    // counts a reference.
    void* handle = dlopen(module, RTLD_NOW | RTLD_LOCAL);
    if (!handle) {
        const char* error = dlerror();
        const std::string why = error ? error : std::string(module) + ": cannot be loaded";
        handle = OpenBesideProgram(module);
        if (!handle)
            handle = OpenFromProgramPath(module);
        if (!handle) {
            reason = why;
            return nullptr;
        }
    }
    void* symbol = dlsym(handle, entry);
    if (!symbol) {
        reason = std::string(module) + ": " + entry + " is missing";
        return nullptr;
    }
    return symbol;
}

}  // namespace sonari
