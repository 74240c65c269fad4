#include "platform/module_loader.h"

#include <dlfcn.h>

#include <mutex>

namespace sonari {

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
        const char* why = dlerror();
        reason = why ? why : std::string(module) + ": cannot be loaded";
        return nullptr;
    }
    void* symbol = dlsym(handle, entry);
    if (!symbol) {
        reason = std::string(module) + ": " + entry + " is missing";
        return nullptr;
    }
    return symbol;
}

}  // namespace sonari
